#pragma once

#include <functional>
#include <string>

#include "battle/QNPlane.h"
#include "engine/actions/Action.h"

namespace engine {
struct TrackEntry;
}

namespace orvo {

// An enemy or, for ids from 1000, a boss. It flies its enter, play and exit scripts, starts
// its launchers when it first shows on the screen and moves on to its next launcher set a
// while after each complete volley. A boss fires grade 0 sets in its first phase and grade 1
// in its second, and asks for the change below half its HP. Pooled.
//
// Three things differ from a literal reading, on purpose. A set of launchers that has none
// completes nothing, so an enemy without launchers out (a boss before its phase has begun or
// while it changes phase) schedules no change of set, and a phase change drops a change that
// was scheduled before it. A boss whose skeleton cannot play a phase begins that phase at once.
// And an enemy destroyed while a script runs stays destroyed when the script ends.
class EnemyPlane : public QNPlane {
 public:
  static constexpr int kFirstBossId = 1000;

  EnemyPlane();
  ~EnemyPlane() override;

  // Starts the enter script.
  void onEnter() override;
  bool onInit(int id) override;
  void onUpdate(float dt) override;
  void recycle() override;
  void reuse() override { QNPlane::reuse(); }
  // Ignored while a boss changes phase.
  void beHurt(int64_t damage) override;
  void startupLauchers() override;
  void changeMaxAnimation() override {}
  void changeNormalAnimation() override;

  virtual bool getIsBoss() const { return _isBoss; }
  virtual void setIsBoss(bool boss) { _isBoss = boss; }
  // Seconds between a volley and the next set; 0: the enemy does not fire.
  virtual float getAutoChangeLauncherDelay() const { return _autoChangeLauncherDelay; }
  virtual void setAutoChangeLauncherDelay(float seconds) { _autoChangeLauncherDelay = seconds; }
  virtual void changeLaunchers(int) {}
  virtual void enterCallback();
  virtual void exitCallback();
  virtual void playCallback();
  virtual void actionOver();
  using QNPlane::changeNextLaunchers;
  // The next set of the grade, wrapping to 0; `restart` starts at 0.
  virtual void changeNextLaunchers(bool restart);
  using RootNode::EndListener;
  // The phases' way through tracks 1 and 3, which nothing plays on.
  virtual void EndListener(engine::TrackEntry& entry);
  virtual void delayCallback();
  virtual void initActions(const std::string& enter, const std::string& play, const std::string& exit);

  void startEnter();
  void startPlay();
  void startExit();
  void autoChangeLauncherDelayUpdate(float dt);
  // True without a map, or when its "Launchers" group has no set of that name.
  bool isMaxLauncherIndex(int grade, int index) const;
  // Every launcher out has completed its volley, and the enemy fires at all.
  bool launchersComplete() const;
  void initFC(int64_t fc);

  // A pooled enemy keeps the skeleton, blood bar and body of its last life: its kit. True when
  // the kit is of the map of that name; otherwise the old kit is dropped (its body going back to
  // the shape cache) and the name starts a new one.
  bool takeKit(const std::string& mapName);
  // The body is named like the map.
  const std::string& getBodyName() const { return _kitName; }
  engine::ui::ImageView* getSpareBloodBG() const { return _spareBloodBG.get(); }
  engine::ui::LoadingBar* getSpareBloodBar() const { return _spareBloodBar.get(); }
  // A boss in its first phase, active, below half its HP.
  bool needChange() const;
  bool isBossChange() const { return getLauncherGrade() > 0; }
  // The first phase; the boss's launchers start when "shoot1" does.
  void changeOne();
  // The second phase; when "shoot2" starts the boss fires grade 1 and calls back with (10, 0).
  void changeTow(const CompleteCallback& callback);

 private:
  void firstPhaseBegun(bool resumeNode);
  void secondPhaseBegun(bool resumeNode);
  void dropScheduledChange();

  engine::RefPtr<engine::Action> _pendingAction;
  std::string _kitName;
  engine::RefPtr<engine::ui::ImageView> _spareBloodBG;
  engine::RefPtr<engine::ui::LoadingBar> _spareBloodBar;
  bool _changeScheduled = false;
  bool _isBoss = false;
  float _autoChangeLauncherDelay = 0;
};

}  // namespace orvo
