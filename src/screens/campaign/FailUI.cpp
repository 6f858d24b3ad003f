/*
 * Pays a lost level from the session's score while the screen is being built, and lists the star
 * conditions. onOutCallback requests the interstitial and records the failure; the buttons leave
 * through ResultExit::afterInterstitial, either to a replay or to the main menu.
 */
#include "screens/campaign/FailUI.h"

#include "core/app/PlatformManager.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "screens/campaign/ResultExit.h"
#include "screens/campaign/StarConditions.h"

namespace orvo {

using namespace engine;

bool FailUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  const GameManager* session = GameManager::getInstance();
  Node* info = childNamed(getCenterPanel(), "InfoPanel");
  const int score = session->getScore();
  if (auto* gold = childNamed<ui::TextBase>(info, "Gold")) gold->setString(format("%d", score));
  // Paid at building time, so the gold does not depend on which button is pressed.
  UserDefaultDB::getInstance()->bonusGold(score, BONUS_CAMPAIGN);
  // No stars are recorded and no level opens.
  StarConditions::show(info, [session](int row) { return session->completeWin(row); });
  return true;
}

void FailUI::onOutCallback() {
  RootUI::onOutCallback();
  PlatformManager* platform = PlatformManager::getInstance();
  platform->showInterstitial(1);
  platform->recordFail();
}

void FailUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  GameManager* session = GameManager::getInstance();
  if (name == "ContinueBtn") {
    ResultExit::afterInterstitial(*this, [this] { ResultExit::replay(*this); });
  } else if (name == "MapBtn") {
    ResultExit::afterInterstitial(*this, [this, session] {
      onIn();
      // The main menu goes on to the hangar.
      session->setStrengthen(true);
      // Runs before the scene is replaced, so that the main menu does not meet the lost battle's
      // session.
      session->resetGame();
      SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
    });
  }
}

}  // namespace orvo
