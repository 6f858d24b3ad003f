#pragma once

#include <memory>

#include "battle/RootNode.h"
#include "battle/equip_base.h"

namespace orvo {

// The hero's armor: a stat carrier whose skeleton shows beside the plane in the hangar. Its
// armor value shows up as HP, 100 per point.
class Armor : public RootNode {
 public:
  Armor();
  ~Armor() override;

  void onUpdate(float dt) override { RootNode::onUpdate(dt); }

  // The block is owned.
  virtual equip_base* getEquipBase() const { return _equipBase.get(); }
  virtual void setEquipBase(equip_base* block);
  virtual void changeLaunchers(int) {}

  void initEquipBase(equip_base* block);

 private:
  std::unique_ptr<equip_base> _equipBase;
};

}  // namespace orvo
