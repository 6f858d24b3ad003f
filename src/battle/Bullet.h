#pragma once

#include <functional>
#include <string>

#include "battle/RootNode.h"
#include "engine/base/Value.h"
#include "engine/effects/MotionStreak.h"
#include "engine/files/TmxMap.h"
#include "engine/scene/Sprite.h"

namespace orvo {

// A projectile of either side: an emit action and up to three scripted phases, then free
// flight; it may home on a target, trail a motion streak and carry particles, and ends when it
// leaves the screen or hits. Pooled; its physics group is the weapons'.
class Bullet : public RootNode {
 public:
  Bullet();

  using RootNode::setPosition;
  void setPosition(float x, float y) override { RootNode::setPosition(x, y); }
  // Starts the enter phase.
  void onEnter() override;
  void onExit() override { RootNode::onExit(); }
  // The bullet keeps its own three scripts.
  const std::string& getEnterInfo() const override { return _enterInfo; }
  void setEnterInfo(const std::string& info) override { _enterInfo = info; }
  const std::string& getExitInfo() const override { return _exitInfo; }
  void setExitInfo(const std::string& info) override { _exitInfo = info; }
  const std::string& getPlayInfo() const override { return _playInfo; }
  void setPlayInfo(const std::string& info) override { _playInfo = info; }
  void onUpdate(float dt) override;
  // Destroyed by a hit unless invincible.
  void onDestroy() override;
  void onRelease() override { RootNode::onRelease(); }
  // Keeps its picture aside for its next life, then goes back to the pool.
  void recycle() override;
  void reuse() override { RootNode::reuse(); }

  virtual int32_t getBulletState() const { return _bulletState; }
  virtual void setBulletState(int32_t state) { _bulletState = state; }
  // The particle follower (tag 10102) at half the content size plus the offset.
  virtual void initParticleFollows(const engine::ValueMap& particle, const engine::Vec2& offset);
  using RootNode::initStreakFollows;
  virtual void initStreakFollows(const engine::ValueMap& streak);
  virtual void enterCallback();
  virtual void exitCallback();
  virtual void playCallback();
  // Gives the bullet its own motion back unless an emit action runs.
  virtual void actionOver();

  void initActions(const std::string& enter, const std::string& play, const std::string& exit);
  void startEnter();
  void startPlay();
  void startExit();
  // The streak follower from the definition map's "Streak" object.
  void initFollows();

  // Bullets are made in every step. One made again from the map of its last life wears the
  // picture, body, streak and particles it had then, instead of new ones: its kit. True when the
  // kit is of this map; otherwise the old kit is dropped and the map starts a new one, keeping
  // only the picture node, which any picture can wear.
  bool takeKit(engine::TmxMap* map);
  bool hasKit(const engine::TmxMap* map) const { return _kitMap.get() == map; }
  // Puts the picture node of its last life back on as its model; false when it kept none. With
  // `redress` it first shows the picture `name` of model kind `kind` (1: a file, 2: a sheet's
  // frame), as a new one would; when that picture is missing the bullet has no model.
  bool wearSparePicture(const std::string& name, int kind, bool redress);
  // The name of the body definition its body was made from.
  const std::string& getBodyName() const { return _bodyName; }
  void setBodyName(const std::string& name) { _bodyName = name; }

 private:
  engine::RefPtr<engine::TmxMap> _kitMap;
  engine::RefPtr<engine::Sprite> _sparePicture;
  engine::RefPtr<engine::Node> _spareParticles;
  engine::RefPtr<engine::MotionStreak> _spareStreak;
  engine::RefPtr<engine::Node> _spareStreakPoint;
  int32_t _bulletState = 0;
  std::string _bodyName;
  std::string _enterInfo;
  std::string _exitInfo;
  std::string _playInfo;
};

}  // namespace orvo
