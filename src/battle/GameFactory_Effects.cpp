/*
 * Makes the visual objects that the battle shows: a sprite playing numbered frames, a particle
 * system and a posed skeleton. Each method hands back null when its source cannot be loaded, so a
 * caller must check the result before adding it to a scene.
 */
#include "battle/GameFactory.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace orvo {

using namespace engine;

Sprite* GameFactory::createFrameAnimation(const std::string& format, int first, int count, float delay,
                                          int repeat) {
  PoolVector<SpriteFrame> frames = findFrames(format, first, count);
  if (frames.empty()) return nullptr;
  // Uses the first frame before the list is moved into the animation below, which leaves `frames`
  // unusable.
  Sprite* sprite = Sprite::createWithSpriteFrame(frames.front());
  if (!sprite) return nullptr;
  Action* animation = act::animate(std::move(frames), delay);
  // -1 is picked out before the cast, which would turn it into 4294967295 plays.
  sprite->runAction(repeat == -1 ? act::repeatForever(animation)
                                 : act::repeat(animation, static_cast<unsigned>(repeat)));
  return sprite;
}

ParticleSystem* GameFactory::createParicle(const std::string& file, bool removeWhenDone) {
  ParticleSystem* particles = ParticleSystem::create(file);
  if (particles) particles->setAutoRemoveOnFinish(removeWhenDone);
  return particles;
}

SkeletonAnimation* GameFactory::produceSpineAnimation(const std::string& path) {
  SkeletonAnimation* skeleton = SkeletonAnimation::createNamed(path);
  if (skeleton) skeleton->update(0);
  return skeleton;
}

}  // namespace orvo
