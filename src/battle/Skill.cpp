#include "battle/Skill.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace orvo {

using namespace engine;

Skill* Skill::createAnimation(const std::string& format, int first, int count, float delay, int,
                              const Callback& done) {
  PoolVector<SpriteFrame> frames = findFrames(format, first, count);
  auto* skill = make<Skill>();
  skill->setCallback(done);
  // Without a frame there is nothing to show, but the skill still ends, in its first frame.
  Action* animation = nullptr;
  if (!frames.empty()) {
    skill->initWithSpriteFrame(frames.front());
    animation = act::animate(std::move(frames), delay);
  }
  skill->runAction(act::sequence({animation, act::call([skill] { skill->onEnd(); })}));
  return skill;
}

void Skill::onEnd() {
  // The completion may be what frees the skill's last owner.
  const RefPtr<Node> keepAlive(this);
  const Callback done = _callback;
  removeFromParent();
  if (done) done();
}

}  // namespace orvo
