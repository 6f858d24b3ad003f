/*
 * Shows sparks where a bullet strikes and sometimes plays an impact sound. The bullet's group and
 * id choose an effect kind, and each kind has its own list of particle systems in _hitEffects. A
 * system without a parent counts as idle and is played again before a new one is made, so a list
 * grows only when its effects are all on show at once.
 */
#include <algorithm>
#include <array>
#include <string>

#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/RootNode.h"
#include "core/data/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kHitKinds = 10;
constexpr int kHitZ = 9;
// A roll from 1 to 100 below this plays one of the three impact sounds.
constexpr int kImpactSoundBelow = 30;

// Hit-effect kinds by bullet id.
constexpr std::array<int, 24> kHeroHits = {0, 0, 1, 1, 2, 3, 9, 4, 3, 3, 3, 0,
                                           4, 3, 3, 9, 0, 3, 3, 0, 4, 4, 3, 0};
constexpr int kHeroHitOther = 3;
// Subtracted from an enemy bullet's id before the table lookup: id 2 reads the first entry and id
// 11 the last, while ids 1 and 12 fall to kEnemyHitOther.
constexpr int kFirstEnemyHitId = 2;
constexpr std::array<int, 10> kEnemyHits = {1, 1, 1, 0, 1, 9, 1, 2, 3, 3};
constexpr int kEnemyHitOther = 1;

int hitKind(const RootNode& bullet) {
  const int id = bullet.getID();
  switch (bullet.getGroup()) {
    case GROUP_HERO:
      return id >= 0 && id < static_cast<int>(kHeroHits.size()) ? kHeroHits[static_cast<size_t>(id)]
                                                                : kHeroHitOther;
    case GROUP_ENEMY: {
      const int index = id - kFirstEnemyHitId;
      return index >= 0 && index < static_cast<int>(kEnemyHits.size())
                 ? kEnemyHits[static_cast<size_t>(index)]
                 : kEnemyHitOther;
    }
    default:
      return 0;
  }
}

// Made once, so that a hit formats no text.
const std::string& hitParticle(int kind) {
  static const auto names = formatEach("particle/bulletBomb(%d).plist", kHitKinds);
  return names[static_cast<size_t>(kind)];
}

}  // namespace

void GameModel::addDestoryEff(RootNode* node, const PhysicsContact& contact) {
  if (!node || node->getClassType() != CLASS_BULLET) return;
  addBombParticle(hitKind(*node), contact.point);
}

void GameModel::addBombParticle(int kind, const Vec2& point) {
  // hitParticle indexes its names without a check, so the range is settled here. A kind outside it
  // gets no sound either.
  if (kind < 0 || kind >= kHitKinds) return;
  auto& effects = _hitEffects[static_cast<size_t>(kind)];
  const auto idle =
      std::find_if(effects.begin(), effects.end(), [](const auto& effect) { return !effect->getParent(); });
  ParticleSystem* particle = idle != effects.end() ? idle->get() : nullptr;
  if (particle) {
    // An idle system has already been played, so it is reset before it goes back into the scene.
    particle->resetSystem();
  } else if ((particle = GameFactory::getInstance()->createParicle(hitParticle(kind), true))) {
    effects.emplace_back(particle);
  }
  if (particle) {
    particle->setPosition(point);
    addChild(particle, kHitZ);
  }
  Random& random = Random::getInstance();
  // Rolls 1 to 29 pass, so about 29 hits in 100 are heard, whether or not a particle could be
  // made.
  if (random.range(1, 100) < kImpactSoundBelow)
    SoundManager::getInstance()->playSound(SOUND_IMPACT + random.range(0, 2), false);
}

}  // namespace orvo
