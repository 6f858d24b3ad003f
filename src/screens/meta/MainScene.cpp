/*
 * Creates the main menu on entry, names it and hands it to the scene.
 */
#include "screens/meta/MainScene.h"

#include "screens/meta/MainUI.h"

namespace orvo {

void MainScene::onEnter() {
  RootScene::onEnter();
  MainUI* menu = MainUI::create();
  if (menu) menu->setName(kMainMenuName);
  showMenu(menu);
}

}  // namespace orvo
