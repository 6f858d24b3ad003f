#include <algorithm>

#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/RootNode.h"
#include "engine/physics/PhysicsWorld.h"

namespace orvo {

using namespace engine;

namespace {

RootNode* entityOf(Node* node) { return dynamic_cast<RootNode*>(node); }

bool sameSide(const RootNode& a, const RootNode& b) { return a.getGroup() == b.getGroup(); }

// What touching `other` does to `self`, by self's kind. True when the contact ends there: a
// pickup is collected and nothing else happens.
bool applyRule(RootNode& self, RootNode& other, const PhysicsContact& contact, GameModel& model) {
  switch (self.getClassType()) {
    case CLASS_HERO:
    case CLASS_ENEMY:
      self.beHurt(other.getAtk());
      return false;
    case CLASS_BULLET:
      self.onDestroy();
      model.addDestoryEff(&self, contact);
      return false;
    case CLASS_LASER:
      self.toFitTarget(&other, 0, other.getWorldPosition());
      return false;
    case CLASS_PROP:
      self.setState(STATE_COLLECTED);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool GameScene::onContactBegin(const PhysicsContact& contact) {
  const RootNode* a = entityOf(contact.getNodeA());
  const RootNode* b = entityOf(contact.getNodeB());
  return a && b && !sameSide(*a, *b);
}

bool GameScene::onContactPreSolve(const PhysicsContact& contact) {
  RootNode* a = entityOf(contact.getNodeA());
  RootNode* b = entityOf(contact.getNodeB());
  if (!_model || !a || !b) return false;
  if (sameSide(*a, *b)) return true;
  if (!a->isActive() || !b->isActive()) return true;
  const std::pair<const RootNode*, const RootNode*> pair = std::minmax<const RootNode*>(a, b);
  if (std::find(_metThisStep.begin(), _metThisStep.end(), pair) != _metThisStep.end()) return false;
  _metThisStep.push_back(pair);
  // Both in turn, with no second look at whether they are still active: a bullet that hits
  // an enemy both hurts it and is destroyed.
  if (!applyRule(*a, *b, contact, *_model)) applyRule(*b, *a, contact, *_model);
  // Entities only pass through one another.
  return false;
}

void GameScene::onContactSeparate(const PhysicsContact& contact) {
  RootNode* a = entityOf(contact.getNodeA());
  RootNode* b = entityOf(contact.getNodeB());
  if (!a || !b || sameSide(*a, *b) || !a->isActive() || !b->isActive()) return;
  if (a->getClassType() == CLASS_LASER) a->toFitTarget(b, 1, b->getWorldPosition());
  if (b->getClassType() == CLASS_LASER) b->toFitTarget(a, 1, a->getWorldPosition());
}

}  // namespace orvo
