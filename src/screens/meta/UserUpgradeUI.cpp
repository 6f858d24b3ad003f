/*
 * Plays the level-up effect and sound once the screen is out, and fills in the gem and gold
 * amounts without paying them. The screen stays in UI_ANIMATING until the effect's opening
 * completes, then turns to UI_SHOWN. "ConfirmBtn" reports MSG_CLOSED before closing.
 */
#include "screens/meta/UserUpgradeUI.h"

#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/ui/Text.h"

namespace orvo {

using namespace engine;

UserUpgradeUI* UserUpgradeUI::create(int level) {
  auto* screen = engine::create<UserUpgradeUI>();
  // Known only after create has returned, so the gold amount that depends on it is filled in
  // later, in onOutCallback.
  if (screen) screen->_level = level;
  return screen;
}

void UserUpgradeUI::onOutCallback() {
  RootUI::onOutCallback();
  Node* panel = childNamed(getCenterPanel(), "InfoPanel");
  if (auto* effect =
          SkeletonAnimation::create("spine/effect/upgradeAni.skel", "spine/effect/upgradeAni.atlas", 1)) {
    effect->setMix("none", "show", 0.3f);
    if (TrackEntry* opening = effect->setAnimation(0, "none", false)) {
      opening->onComplete = [this](TrackEntry&) {
        onRunUIAni(getUIName(), "showAni", false, nullptr, nullptr);
        setUIState(UI_SHOWN);
      };
    }
    // Queued on the same track, so it follows the opening and then loops.
    effect->addAnimation(0, "show", true, 0);
    effect->setPosition({540, 1060});
    effect->setTimeScale(2);
    if (panel) panel->addChild(effect, 2, kEffectTag);
  }
  // Until the opening has played. Without the effect there is nothing to wait for.
  if (panel && panel->getChildByTag(kEffectTag)) setUIState(UI_ANIMATING);
  showAmount("gem", UserDefaultDB::getUpgradeAward());
  showAmount("gold", UserDefaultDB::upgradeRewardGold(_level));
  SoundManager::getInstance()->playSound(SOUND_LEVEL_UP, false);
}

void UserUpgradeUI::showAmount(const char* nodeName, int amount) {
  const Node* row = childNamed(childNamed(getCenterPanel(), "InfoPanel"), nodeName);
  if (auto* text = childNamed<ui::TextBase>(row, "num")) text->setString(std::to_string(amount));
}

void UserUpgradeUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ConfirmBtn") return;
  updateUIData(MSG_CLOSED, 0);
  onIn();
}

}  // namespace orvo
