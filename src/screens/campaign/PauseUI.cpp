#include "screens/campaign/PauseUI.h"

#include "battle/GameModel.h"
#include "core/data/GameManager.h"

namespace orvo {

void PauseUI::onEnter() {
  RootUI::onEnter();
  initMenuBtn();
}

void PauseUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "continueBtn") return onIn();
  if (name != "exitBtn") return;
  // Gone without the HUD's popUI, which would resume the battle. The touch keeps this screen
  // alive to the end of the call.
  removeFromParent();
  if (auto* model = dynamic_cast<GameModel*>(GameManager::getInstance()->getGameModel())) model->gotoFail();
}

}  // namespace orvo
