/*
 * Shows SoundManager's music and sound switches in two check boxes and passes taps back to it. The
 * boxes hold no setting of their own: initSet copies the switches into them on entry, after a
 * music tap and after a cancelled one.
 */
#include "screens/meta/SetUI.h"

#include "core/app/SocialManager.h"
#include "core/data/Constants.h"
#include "core/data/SoundManager.h"
#include "engine/ui/CheckBox.h"
#include "framework/SceneManager.h"

namespace orvo {

using engine::childNamed;
using engine::ui::CheckBox;

void SetUI::onEnter() {
  RootUI::onEnter();
  initSet();
}

void SetUI::onExit() {
  RootUI::onExit();
  // The tap handlers here do not call save themselves, so this call must stay.
  SoundManager::getInstance()->save();
}

void SetUI::initSet() {
  const Node* panel = childNamed(getCenterPanel(), "InfoPanel");
  if (auto* box = childNamed<CheckBox>(panel, "Music"))
    box->setSelected(SoundManager::getInstance()->isMusic());
  if (auto* box = childNamed<CheckBox>(panel, "Sound"))
    box->setSelected(SoundManager::getInstance()->isSound());
}

void SetUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") onIn();
  if (name == "Privacy") SocialManager::getInstance()->openUrl(URL_PRIVACY_POLICY);
  if (name == "Sound") SoundManager::getInstance()->changeSound();
  if (name == "Music") {
    const int scene = SceneManager::getInstance()->getSceneID();
    if (scene == SCENE_MAIN || scene == SCENE_MAP) SoundManager::getInstance()->changeMusic(MUSIC_MENU);
    // Elsewhere the box has flipped by itself; it goes back to the switch.
    initSet();
  }
}

// A cancelled tap changes no switch, so the boxes are set back to the switches.
void SetUI::onTCancle(Widget* widget) {
  if (widget->getName() == "Music" || widget->getName() == "Sound") initSet();
}

}  // namespace orvo
