#include "screens/meta/PlaneUI.h"

#include "core/data/GameManager.h"
#include "framework/SceneManager.h"

namespace orvo {

void PlaneUI::onOutCallback() {
  RootUI::onOutCallback();
  GameManager::getInstance()->setStrengthen(false);  // or the main menu would send the player straight back
}

void PlaneUI::onTEnd(Widget* widget) {
  if (widget->getName() == "exitBtn")
    SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
}

}  // namespace orvo
