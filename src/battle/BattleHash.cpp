/*
 * Folds the battle's state into one number byte by byte, in a fixed order, so moving or adding a
 * value changes the digest. Values of the whole battle go in first; the hero and the listed
 * entities follow only when the scene has a model.
 */
#include "battle/BattleHash.h"

#include <cstring>

#include "battle/FormationManager.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "engine/base/Random.h"

namespace orvo {

namespace {

class Fnv1a {
 public:
  template <typename T>
  void add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char byte : bytes) _hash = (_hash ^ byte) * kPrime;
  }
  void add(const RootNode& entity) {
    add(entity.getClassType());
    add(entity.getID());
    add(entity.getState());
    add(entity.getHp());
    add(entity.getPosition().x);
    add(entity.getPosition().y);
    add(entity.getV());
    add(entity.getAngle());
  }
  uint64_t get() const { return _hash; }

 private:
  static constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace

uint64_t battleStateHash(const GameScene& scene) {
  Fnv1a hash;
  hash.add(scene.getGameState());
  const GameModel* model = scene.get_GameModel();
  // A scene without a model hashes like one whose model is still in state MODEL_CONSTRUCTED.
  hash.add(model ? model->getState() : MODEL_CONSTRUCTED);
  hash.add(GameManager::getInstance()->getScore());
  const FormationManager* waves = FormationManager::getInstance();
  hash.add(waves->getState());
  hash.add(waves->getGroupCounter());
  const engine::Random& random = engine::Random::getInstance();
  hash.add(random.getDraws());
  hash.add(random.getSystemDraws());
  if (!model) return hash.get();
  // The cast selects the RootNode overload. A HeroPlane passed as it is would match the template
  // better, and the raw bytes of the object, pointers included, would be hashed.
  if (const HeroPlane* hero = model->getHeroPlane()) hash.add(static_cast<const RootNode&>(*hero));
  model->forEachListed([&hash](const RootNode& entity) { hash.add(entity); });
  return hash.get();
}

}  // namespace orvo
