/*
 * Runs a shortage popup from the shortcut table and the optional video offer handed to the
 * constructor. Entering dims the locked shortcuts and looks up the countdown text, which each
 * update then rewrites. A tap is matched by widget name against the same table, and the lock is
 * read again at that moment rather than taken from the dimming.
 */
#include "screens/meta/GotoUI.h"

#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

GotoUI::GotoUI(std::vector<Shortcut> shortcuts, const FreeVideoOffer* video)
    : RootUI(PressEffect::On), _shortcuts(std::move(shortcuts)), _video(video) {}

Node* GotoUI::findButton(const std::string& name) const {
  return descendantNamed(descendantNamed(getCenterPanel(), "InfoPanel"), name);
}

bool GotoUI::isLocked(const Shortcut& shortcut) const {
  return shortcut.tutorial != TUTORIAL_NONE &&
         UserDefaultDB::getInstance()->getGuide(shortcut.tutorial).state == TUTORIAL_LOCKED;
}

void GotoUI::onEnter() {
  RootUI::onEnter();
  for (const Shortcut& shortcut : _shortcuts) {
    if (auto* button = dynamic_cast<Widget*>(findButton(shortcut.button)))
      button->setBright(!isLocked(shortcut));
  }
  if (!_video) return;
  Node* videoButton = findButton("VideoBtn");
  // Stays null when the layout has no "time" text; onUpdate then has nothing to write.
  _countdown = childNamed<ui::TextBase>(videoButton, "time");
  if (Node* marker = childNamed(videoButton, "VideoNode"))
    UITool::playAnimation("prefabs/VideoNode.csb", "tipAni", marker, nullptr, true);
  // Fills in the countdown at once instead of leaving the layout's own text until the first
  // update.
  onUpdate(0);
}

bool GotoUI::isVideoReady() const { return _video && _video->isReady(); }

void GotoUI::onUpdate(float) {
  // A countdown implies a video: onEnter sets _countdown only after its check of _video.
  if (_countdown) _countdown->setString(_video->countdownText());
}

void GotoUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") return onIn();
  if (name == "VideoBtn") {
    if (_video) _video->play(*this);
    return;
  }
  for (const Shortcut& shortcut : _shortcuts) {
    if (name != shortcut.button) continue;
    if (isLocked(shortcut)) {
      return SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(shortcut.lockTip));
    }
    onIn();
    return updateUIData(MSG_GO_TO, shortcut.uiId);
  }
}

}  // namespace orvo
