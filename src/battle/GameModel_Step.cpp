#include <algorithm>

#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameModel.h"
#include "battle/HeroPlane.h"
#include "battle/Prop.h"
#include "engine/base/Random.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kLastCoinId = 3;
constexpr float kCoinPull = 200;
// Power-ups drift about the screen until the hero takes them, and an endless run drops them
// without end: past this many, the oldest drift off the screen.
constexpr size_t kMaxDriftingProps = 20;

bool isGone(const RootNode& node) {
  return node.getState() == STATE_FINISHED || node.getState() == STATE_DESTROYED;
}

Prop* driftingProp(const EntityHandle& handle) {
  auto* prop = dynamic_cast<Prop*>(handle.get());
  return prop && prop->isDrifting() ? prop : nullptr;
}

// The list is in the order the pickups came.
void letGoOfTheOldestDrifting(const GameModel::Entities& props) {
  size_t drifting = static_cast<size_t>(std::count_if(props.begin(), props.end(), driftingProp));
  for (auto it = props.begin(); drifting > kMaxDriftingProps && it != props.end(); ++it) {
    if (Prop* prop = driftingProp(*it)) {
      prop->letGo();
      --drifting;
    }
  }
}

}  // namespace

template <typename Visit>
void GameModel::runPass(Entities& list, const Visit& visit) {
  // Kept entries slide down over removed ones as the pass goes: nothing shifts per removal.
  // While the pass runs, a removed entry reads as null where it stood, so the list keeps its
  // order for anyone who looks at it.
  const size_t end = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < end; ++i) {
    RootNode* node = list[i].get();
    // Gone back to its pool without the model: nothing more to do with it.
    const bool removed = !node || visit(*node) == Visited::Removed;
    if (removed) {
      list[i] = EntityHandle();
      if (node) removeRootNode(node);
      continue;
    }
    if (kept != i) {
      list[kept] = list[i];
      list[i] = EntityHandle();
    }
    ++kept;
  }
  // Those the visits appended wait for the next pass, behind the ones kept.
  list.erase(std::move(list.begin() + static_cast<std::ptrdiff_t>(end), list.end(),
                       list.begin() + static_cast<std::ptrdiff_t>(kept)),
             list.end());
}

void GameModel::onUpdate(float dt) {
  FormationManager* waves = FormationManager::getInstance();
  waves->onUpdate(dt);
  if (_state == MODEL_RUNNING) {
    if (!hasListed(_enemies) && waves->canEmitNext() && _hero && _hero->isActive() &&
        !waves->loadNextFormationGroup()) {
      gotoSuc();
    }
    if (_state == MODEL_RUNNING) {
      if (_hero && _hero->getState() == STATE_DESTROYED) HeroPlaneDestoryEff();
      EnemyPlane* boss = getBoss();
      if (boss && boss->needChange()) onBossChange();
    }
  }
  if (_hero) _hero->onUpdate(dt);
  stepEnemyBullets(dt);
  stepProps(dt);
  stepEnemies(dt);
  stepHeroBullets(dt);
}

void GameModel::stepEnemyBullets(float dt) {
  runPass(_enemyBullets, [this, dt](RootNode& bullet) {
    if (isGone(bullet)) return Visited::Removed;
    bullet.onUpdate(dt);
    if (_hero && _hero->isSprinting() && bullet.isActive() && !bullet.isOutScreen())
      bullet.beHurt(bullet.getHp() / 2);
    return Visited::Kept;
  });
}

void GameModel::stepProps(float dt) {
  letGoOfTheOldestDrifting(_props);
  runPass(_props, [this, dt](RootNode& prop) {
    if (isGone(prop)) return Visited::Removed;
    if (prop.getState() == STATE_COLLECTED) return Visited::Kept;
    bool collectable = true;
    if (RootNode* target = prop.getTargetRootNode()) {
      collectable = target->isActive();
      if (collectable) prop.moveTo(target);
    } else if (_hero && prop.getID() >= 0 && prop.getID() <= kLastCoinId && prop.inScanning(_hero)) {
      // A coin in range is pulled in, and can be collected from the next step on.
      prop.setA(kCoinPull);
      prop.moveTo(_hero);
      prop.setTargetRootNode(_hero);
      collectable = false;
    }
    if (collectable && _hero && prop.inDestoryR(_hero)) prop.setState(STATE_COLLECTED);
    prop.onUpdate(dt);
    return Visited::Kept;
  });
}

void GameModel::stepEnemies(float dt) {
  runPass(_enemies, [this, dt](RootNode& enemy) {
    if (isGone(enemy)) return Visited::Removed;
    enemy.setTargetRootNode(_hero);
    enemy.onUpdate(dt);
    enemy.setTargetRootNode(nullptr);
    if (_hero && _hero->isSprinting() && enemy.isActive() && !enemy.isOutScreen())
      enemy.setState(STATE_DESTROYED);
    return Visited::Kept;
  });
}

void GameModel::stepHeroBullets(float dt) {
  runPass(_heroBullets, [this, dt](RootNode& bullet) {
    if (bullet.getState() == STATE_ACTIVE) {
      const RootNode* target = bullet.getTargetRootNode();
      if (bullet.getIsTrack() && (!target || !target->isActive()))
        bullet.setTargetRootNode(findTrackTarget(&bullet, _enemies));
    } else if (isGone(bullet)) {
      return Visited::Removed;
    }
    bullet.onUpdate(dt);
    return Visited::Kept;
  });
}

RootNode* GameModel::findTrackTarget(RootNode* tracker, const Entities& candidates) {
  if (!tracker) return nullptr;
  for (const EntityHandle& handle : candidates) {
    RootNode* candidate = handle.get();
    if (candidate && candidate->isActive() && candidate->inScanning(tracker)) return candidate;
  }
  return nullptr;
}

RootNode* GameModel::findTrackTarget(RootNode* tracker, bool random) {
  if (!tracker || tracker->getGroup() != GROUP_HERO) return nullptr;
  return random ? pickRandomly(tracker, _enemies) : findTrackTarget(tracker, _enemies);
}

RootNode* GameModel::findTrackTargetRandom(RootNode* tracker, const Entities& candidates) {
  return tracker ? pickRandomly(tracker, candidates) : nullptr;
}

RootNode* GameModel::pickRandomly(RootNode* tracker, const Entities& candidates) {
  // A copy, since the list given may be one of the model's own.
  _searchCopy.assign(candidates.begin(), candidates.end());
  Random& random = Random::getInstance();
  while (!_searchCopy.empty()) {
    const auto pick = static_cast<size_t>(random.range(0, static_cast<int>(_searchCopy.size()) - 1));
    RootNode* candidate = _searchCopy[pick].get();
    if (candidate && candidate->isActive() && candidate->inScanning(tracker)) return candidate;
    _searchCopy.erase(_searchCopy.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return nullptr;
}

}  // namespace orvo
