/*
 * Runs one tutorial step at a time: initGuideInfo prepares a dialog and the finger, guideTimer
 * brings them in, and closeDialog takes them out. The end of each talk animation reports to
 * GuideManager, with guideShow after the entrance and gotoNextGuide after the exit. _closing marks
 * the span between closeDialog and closeEnd, so that onExit can finish a step whose closing
 * animation is cut short.
 */
#include "screens/campaign/GuideUI.h"

#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

void setText(const Node* dialog, const std::string& text) {
  UITool::adaptMultiLanguageString(childNamed(childNamed(dialog, "Panel"), "info"), text, false);
}

}  // namespace

bool GuideUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  _leftDialog = childNamed(getUIPanel(), "LeftDialog");
  _rightDialog = childNamed(getUIPanel(), "RightDialog");
  _finger = childNamed(getRootPanel(), "finger");
  _activeDialog = _rightDialog;
  setText(_leftDialog, "");
  setText(_rightDialog, "");
  if (_leftDialog && _rightDialog && _finger) return true;
  logAssetError(getUIName(), "the layout needs \"LeftDialog\", \"RightDialog\" and \"finger\"");
  return false;
}

void GuideUI::onExit() {
  RootUI::onExit();
  // The touch that completed the step also changed the scene, and an outgoing scene stands
  // still: the dialog will never finish closing, but the tutorial must go on.
  if (!_closing || !SceneManager::hasInstance()) return;  // without it, the app is unloading
  if (SceneManager::getInstance()->getRunningScene() != getParentScene()) closeEnd();
}

void GuideUI::initGuideInfo(float delay, const Vec2& dialogPlace, const Vec2& fingerPosition,
                            const std::string& text, bool move) {
  setRootPanelTouch(false);
  // Only the sign of x counts and y is the height: (-1, 400) puts the left dialog at 400, while an
  // x of 0 takes the right one.
  _activeDialog = dialogPlace.x < 0 ? _leftDialog : _rightDialog;
  _activeDialog->setPositionY(dialogPlace.y);
  setText(_activeDialog, text);

  setFingerPosition(fingerPosition);
  _finger->setVisible(false);
  _finger->actions().stopByTag(Timeline::kTag);
  onRunUIAni("prefabs/GuideFingerNode.csb", move ? "moveAni" : "clickAni", true, nullptr, _finger);

  // A negative delay starts nothing here: the finger stays hidden until guideTimer is called from
  // outside.
  if (delay == 0) guideTimer(0);
  if (delay > 0) timers().scheduleOnce("guideTimer", delay, [this](float dt) { guideTimer(dt); });
}

void GuideUI::guideTimer(float) {
  timers().unschedule("guideTimer");  // a screen may show the step before its delay is over
  _finger->setVisible(true);
  playDialog("talkOutAni", [this] { showEnd(); });
  SoundManager::getInstance()->playSound(SOUND_TALK, false);
}

void GuideUI::showEnd() { GuideManager::getInstance()->guideShow(); }

void GuideUI::closeDialog() {
  _closing = true;
  _finger->setVisible(false);
  playDialog("talkInAni", [this] { closeEnd(); });
}

void GuideUI::closeEnd() {
  // Cleared before moving on, so that a later onExit does not advance the tutorial a second time.
  _closing = false;
  GuideManager::getInstance()->gotoNextGuide();
}

void GuideUI::playDialog(const std::string& animation, std::function<void()> onEnd) {
  // Each side has its own animation: "talkOutAni" plays as "talkOutAni0" on the left dialog and as
  // "talkOutAni1" on the right.
  const char* side = _activeDialog == _leftDialog ? "0" : "1";
  onRunUIAni("prefabs/GuideNode.csb", animation + side, false, act::call(std::move(onEnd)), _activeDialog);
}

void GuideUI::setRootPanelTouch(bool enabled) {
  if (auto* panel = dynamic_cast<Widget*>(getRootPanel())) panel->setTouchEnabled(enabled);
}

}  // namespace orvo
