/*
 * Puts a new planet map on the scene at every entry.
 */
#include "screens/campaign/MapScene.h"

#include "screens/campaign/MapUI.h"

namespace orvo {

void MapScene::onEnter() {
  RootScene::onEnter();
  showMenu(MapUI::create());
}

}  // namespace orvo
