#pragma once

#include <memory>
#include <vector>

#include "battle/Launcher.h"
#include "battle/RootNode.h"
#include "battle/equip_base.h"
#include "engine/base/Value.h"

namespace orvo {

// Base of every plane: its launcher set, chosen by the "%d_%d" (grade, index) name of the
// "Launchers" objects of its definition map, its stat block and its centre in that map. The
// launcher index is the weapon power level, 0 to 3.
class QNPlane : public RootNode {
 public:
  static constexpr int kMaxLauncherIndex = 3;

  QNPlane();
  ~QNPlane() override;

  using RootNode::moveTo;
  using RootNode::setPosition;
  void setPosition(float x, float y) override { RootNode::setPosition(x, y); }
  void onEnter() override;
  // The launchers go back to their pool, apart from the plane, before it leaves the stage.
  void onExit() override;
  bool init() override { return RootNode::init(); }
  // Only while active: motion, then each launcher aimed at an active target and stepped.
  void onUpdate(float dt) override;
  bool onInit(int id) override;
  void onReset(int id) override { RootNode::onReset(id); }
  void onRelease() override { RootNode::onRelease(); }
  void onDestroy() override { RootNode::onDestroy(); }
  // A pooled plane also frees its stat block and gives back its launchers.
  void recycle() override;
  void reuse() override { RootNode::reuse(); }
  // Planes take no damage unless a kind says so.
  void beHurt(int64_t) override {}

  // The block is owned; null for planes built without one.
  virtual equip_base* getEquipBase() const { return _equipBase.get(); }
  virtual void setEquipBase(equip_base* block);
  virtual int32_t getLauncherGrade() const { return _launcherGrade; }
  virtual void setLauncherGrade(int32_t grade) { _launcherGrade = grade; }
  virtual int32_t getLauncherIndex() const { return _launcherIndex; }
  virtual void setLauncherIndex(int32_t index) { _launcherIndex = index; }
  virtual void changeNextLaunchers();
  virtual void startupLauchers();
  virtual void pauseAllLaunchers();
  virtual void resumeAllLaunchers();
  virtual void changeMaxAnimation();
  virtual void changeNormalAnimation();
  // Takes the block and sets attack, armor, HP, shoot speed and maximum HP from it.
  virtual void initEquipBase(equip_base* block);

  // A relative move over 0.05 s, tagged 100.
  void moveTo(const engine::Vec2& delta);
  void onShoot(float) {}
  void setCenterPos(const engine::Vec2& centre) { _centerPos = centre; }
  const engine::Vec2& getCenterPos() const { return _centerPos; }
  // A point of the definition map in this node's own space.
  engine::Vec2 converToRealPos(const engine::Vec2& point) const;
  void changeSpineScale(float scale);
  void equipLauncher(Launcher* launcher);
  void equipLaunchers(int grade, int index);
  void equipLaunchers(const engine::ValueMap& object);
  void recycleOldLaunchers();
  void changeMaxLaunchers();
  void changeInitLaunchers();
  bool isMaxLaunchers() const { return _launcherIndex == kMaxLauncherIndex; }
  // The level a plane falls back to: 2 in the battle scene, 0 elsewhere.
  static int initialLauncherIndex();

  // Calls visit(Launcher*) on each launcher of the current set that is still alive, in the
  // order they were built.
  template <typename Visit>
  void forEachLauncher(const Visit& visit) const;

 private:
  // Launchers are pooled: the list names them by handle.
  engine::PoolVector<EntityHandle> _launchers;
  engine::Vec2 _centerPos;
  std::unique_ptr<equip_base> _equipBase;
  int32_t _launcherGrade = 0;
  int32_t _launcherIndex = 0;
};

template <typename Visit>
void QNPlane::forEachLauncher(const Visit& visit) const {
  for (size_t i = 0; i < _launchers.size(); ++i) {
    if (RootNode* launcher = _launchers[i].get()) visit(static_cast<Launcher*>(launcher));
  }
}

}  // namespace orvo
