/*
 * Plays the particles of one skill, waits, and then reports to the battle. onOutCallback starts
 * the effect and the timer, so the skill id must be set before it runs. The timer and "ExitBtn"
 * both lead to end.
 */
#include "screens/campaign/SkillUI.h"

#include "battle/GameScene.h"
#include "core/data/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

struct SkillEffect {
  float scale;
  float seconds;  // before the end
};

// Skill 5 gives scale 4 and 0.75 seconds; an id without a case of its own, such as 3, gives scale
// 2 and 1 second.
SkillEffect effectOf(int skill) {
  switch (skill) {
    case 0:
    case 6:
      return {3, 0.75f};
    case 1:
      return {3, 0.8f};
    case 5:
      return {4, 0.75f};
    default:
      return {2, 1};
  }
}

constexpr Vec2 kMiddle{540, 960};
constexpr float kSecondEffectSeconds = 1.3f;

}  // namespace

void SkillUI::onOutCallback() {
  RootUI::onOutCallback();
  const SkillEffect effect = effectOf(_skillId);
  const std::string file = format("particle/skill%d(0).plist", _skillId);
  Node* center = getCenterPanel();
  if (_skillId == 5) {
    // Skill 5 plays three effects side by side: these two lie 300 to the left and right of the
    // middle one at 540.
    for (float x : {240.f, 840.f}) UITool::playParticle(center, file, {x, kMiddle.y}, effect.scale);
  }
  UITool::playParticle(center, file, kMiddle, effect.scale);
  runAction(act::sequence({act::delay(effect.seconds), act::call([this] { end(); })}));
  // Shown only while the close animation still runs; it goes with the overlay.
  if (_skillId == 3) {
    // The timer above ends skill 3 after 1 second, so this effect starts 0.3 seconds later.
    runAction(act::sequence({act::delay(kSecondEffectSeconds), act::call([this] {
                               UITool::playParticle(getCenterPanel(), "particle/skill3(1).plist", kMiddle, 1);
                             })}));
  }
}

void SkillUI::onTEnd(Widget* widget) {
  if (widget->getName() == "ExitBtn") end();
}

void SkillUI::end() {
  // "ExitBtn" does not stop the delayed end: whichever comes first applies the skill.
  if (_ended) return;
  _ended = true;
  onIn();
  if (auto* battle = dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene()))
    battle->useSkillEnd();
}

}  // namespace orvo
