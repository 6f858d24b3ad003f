#include "battle/Armor.h"

#include "engine/effects/SkeletonAnimation.h"
#include "engine/math/Numbers.h"

namespace orvo {

using engine::truncateTo;

Armor::Armor() { setClassType(CLASS_ARMOR); }
Armor::~Armor() = default;

void Armor::setEquipBase(equip_base* block) {
  if (block != _equipBase.get()) _equipBase.reset(block);
}

void Armor::initEquipBase(equip_base* block) {
  setEquipBase(block);
  if (!block) return;
  setAtk(truncateTo<int64_t>(block->value(block->atk)));
  // The armor's protection shows as HP: 100 for each point of its armor value, fraction included.
  const double hp =
      static_cast<double>(truncateTo<int64_t>(block->value(block->hp))) + 100 * block->value(block->armor);
  setHp(truncateTo<int32_t>(hp));
  setShootspeed(static_cast<float>(block->value(block->shootSpeed)));
  setHpAll(getHp());
  if (engine::SkeletonAnimation* model = getSpineAnimation()) model->setAnimation(0, "none", true);
}

}  // namespace orvo
