#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The full-screen effect of the hero's skill, on the HUD while the battle goes on: the plane's
// particles, then, after a delay that depends on the skill, it closes and the battle applies
// the skill (GameScene::useSkillEnd). Its "ExitBtn" ends it at once; either way the skill is
// applied once.
class SkillUI : public RootUI {
 public:
  // The skill id is the hero plane's id.
  static SkillUI* create(int skillId) {
    SkillUI* overlay = engine::create<SkillUI>();
    if (overlay) overlay->setSkillID(skillId);
    return overlay;
  }

  virtual int getSkillID() const { return _skillId; }
  virtual void setSkillID(int id) { _skillId = id; }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/SkillUI.csb"); }
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;

  // Whether the skill has been handed to the battle.
  bool isEnded() const { return _ended; }

 private:
  void end();

  int _skillId = 0;
  bool _ended = false;
};

}  // namespace orvo
