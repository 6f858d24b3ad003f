/*
 * Lays tips, dialogs and screens over the running scene. Notices go through pushNotice, which
 * prefers a given parent screen; most other overlays go through pushOverlay, which ties them to
 * the scene's onCallback. Creation may yield null, and the push helpers accept that, so callers
 * can pass a fresh screen straight on. The z-order is set after the push.
 */
#include "core/data/GuideOverlay.h"
#include "engine/base/Strings.h"
#include "framework/SceneManager.h"
#include "framework/ScreenFactory.h"
#include "framework/UITool.h"
#include "framework/dialogs/DialogUI.h"
#include "framework/dialogs/IapMsgUI.h"
#include "framework/dialogs/MessageUI.h"
#include "framework/dialogs/TipDialogUI.h"

namespace orvo {

using namespace engine;

namespace {

// Passes null through, so that a failed create() ends quietly in pushNotice.
NoticeUI* withText(NoticeUI* dialog, const std::string& text) {
  if (dialog) dialog->initInfo(text);
  return dialog;
}

}  // namespace

void SceneManager::onTip(int kind, const std::string& text) {
  constexpr const char* kLayout = "prefabs/TipNode.csb";
  Node* tip = _runningScene ? RootUI::onLoadUI(kLayout) : nullptr;
  if (!tip) return;
  UITool::adaptMultiLanguageString(childNamed(childNamed(tip, "panel"), "info"), text, false);
  tip->setPosition(fitVec2XY(540, 1160));
  _runningScene->addChild(tip, Z_TIP);
  // The tip is already on the scene at this point, because playAnimation runs the callback at once
  // when the animation is missing. Such a tip is removed immediately instead of staying for good.
  UITool::playAnimation(
      kLayout, format("tipAni%d", kind), tip, [tip] { tip->removeFromParent(); }, false);
}

void SceneManager::showTipDialog(const std::string& text, RootUI* parent) {
  pushNotice(withText(TipDialogUI::create(), text), parent);
}

void SceneManager::showIapMagUI(const std::string& text, RootUI* parent) {
  pushNotice(withText(IapMsgUI::create(), text), parent);
}

// The parent wins over the running scene. With neither, the dialog is pushed nowhere.
void SceneManager::pushNotice(RootUI* dialog, RootUI* parent) {
  if (!dialog) return;
  if (parent) {
    parent->pushUI(dialog, parent->forwarder());
  } else if (_runningScene) {
    _runningScene->pushUI(dialog, _runningScene->forwarder());
  }
  dialog->setLocalZOrder(Z_NOTICE);
}

bool SceneManager::pushOverlay(RootUI* screen) {
  RootScene* scene = _runningScene.get();
  if (!scene || !screen) return false;
  // The callback captures this scene and not _runningScene, so messages still reach the scene that
  // holds the screen after a switch has recorded another one.
  scene->pushUI(screen, [scene](int message, int argument) { scene->onCallback(message, argument); });
  return true;
}

MessageUI* SceneManager::openMessageBox() {
  if (auto* box = childNamed<MessageUI>(_runningScene.get(), MessageUI::kName)) return box;
  MessageUI* box = MessageUI::create();
  if (!pushOverlay(box)) return nullptr;
  // The name is what the lookup above finds on the next call; without it each message would open
  // another box.
  box->setName(MessageUI::kName);
  box->setLocalZOrder(Z_MESSAGE_BOX);
  return box;
}

void SceneManager::showMessageUI(const std::string& text, bool close) {
  MessageUI* box = openMessageBox();
  if (!box) return;
  box->updateMessage(text);
  if (close) box->onInCallback();
}

void SceneManager::showMessageUI(int commonTextId, bool close) {
  MessageUI* box = openMessageBox();
  if (!box) return;
  box->updateMessage(commonTextId);
  // onIn here and onInCallback in the text overload are the two ways of closing, so the overloads
  // are not interchangeable.
  if (close) box->onIn();
}

void SceneManager::showDialogUI(const std::vector<UD_Material>& items) {
  DialogUI* dialog = DialogUI::create();
  if (dialog) dialog->initDialogInfo(items);
  pushOverlay(dialog);
}

void SceneManager::showUserUpgrade(int level) {
  RootUI* screen = ScreenFactory::create(SCREEN_LEVEL_UP, level);
  // The z-order is touched only after a successful push, since the screen may be null otherwise.
  if (pushOverlay(screen)) screen->setLocalZOrder(Z_LEVEL_UP);
}

void SceneManager::showVipReward() { pushOverlay(ScreenFactory::create(SCREEN_VIP_REWARD)); }

// The scene is checked first, so no guide screen is made without a place for it. The cast also
// turns away a registered screen that is not a GuideOverlay. The push passes no callback, unlike
// pushOverlay.
GuideOverlay* SceneManager::pushGuideOverlay() {
  RootScene* scene = _runningScene.get();
  RootUI* screen = scene ? ScreenFactory::create(SCREEN_GUIDE) : nullptr;
  auto* overlay = dynamic_cast<GuideOverlay*>(screen);
  if (!overlay) return nullptr;
  scene->pushUI(screen, nullptr);
  screen->setLocalZOrder(Z_GUIDE);
  return overlay;
}

void SceneManager::showPayUI() {
  if (_runningScene) _runningScene->showPayUI(UI_STORE_GEMS);
}

}  // namespace orvo
