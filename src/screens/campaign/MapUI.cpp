#include "screens/campaign/MapUI.h"

#include "framework/SceneManager.h"

namespace orvo {

void MapUI::onTEnd(Widget* widget) {
  if (widget->getName() == "exitBtn")
    SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
}

}  // namespace orvo
