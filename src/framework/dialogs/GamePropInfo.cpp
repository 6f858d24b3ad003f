/*
 * Asks the guide for tutorial step 1 and, on a ConfirmBtn press that the guide accepts, closes and
 * sends kResumeBattle through updateUIData.
 */
#include "framework/dialogs/GamePropInfo.h"

#include "core/data/GuideManager.h"

namespace orvo {

void GamePropInfo::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager::getInstance()->showGuideUI(TUTORIAL_FIRST_BATTLE, 1, this, nullptr);
}

void GamePropInfo::onTEnd(Widget* widget) {
  if (widget->getName() != "ConfirmBtn" || !GuideManager::getInstance()->clickCallbackDefault(false)) return;
  onIn();
  updateUIData(kResumeBattle, 0);
}

}  // namespace orvo
