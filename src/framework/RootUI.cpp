/*
 * Takes a screen from its layout to its removal. init() loads the layout and finds the panels,
 * onEnter() makes the screen wait or appear, and onOut() and onIn() play the opening and closing
 * animations, whose end actions call onOutCallback() and onInCallback(). The last of these has the
 * scene or the parent screen remove this one. _state records each step, and other code relies on
 * it: the scene looks for waiting screens, and taps need a shown one.
 */
#include "framework/RootUI.h"

#include "core/app/AppManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/RootScene.h"

namespace orvo {

using namespace engine;

namespace {

// A little under a real frame, so an end action comes just before its timeline's end.
constexpr float kEndActionSecondsPerFrame = 0.016f;

}  // namespace

bool RootUI::init() {
  _state = UI_INITIALISED;
  // The order matters: initWidgets() searches the tree that initUI() has loaded. The empty path is
  // for overrides, which put their own in its place.
  return Widget::init() && initUI("") && initWidgets();
}

Node* RootUI::onLoadUI(const std::string& path) {
  Node* root = loadLayout(path);
  if (root) root->setContentSize(AppManager::getInstance()->getVisibaleSize());
  return root;
}

bool RootUI::initUI(const std::string& path) {
  if (path.empty()) return true;
  _layoutPath = path;
  _layoutRoot = onLoadUI(path);
  addChild(_layoutRoot);
  foreachAddTouchEventListener(_layoutRoot);
  return _layoutRoot != nullptr;
}

bool RootUI::initWidgets() {
  _rootPanel = childNamed(_layoutRoot, "RootPanel");
  _centerPanel = childNamed(_rootPanel, "CenterPanel");
  _uiPanel = childNamed(_rootPanel, "UIPanel");
  // Only "RootPanel" is required; the other two panels may stay null.
  if (!_rootPanel) logAssetError(_layoutPath, "the layout has no \"RootPanel\"");
  return _rootPanel != nullptr;
}

void RootUI::onEnter() {
  // Only the pointer's lifetime counts, not the bool. Each entry makes a new one, so callbacks
  // wrapped during an earlier stay remain dead after the screen returns.
  _onStage = std::make_shared<bool>();
  Widget::onEnter();
  timers().schedule("onUpdate", FRAME_SECONDS, [this](float dt) { onUpdate(dt); });
  // After an exit the state is UI_EXITED, so a screen that enters again does not play its opening
  // a second time.
  if (_state != UI_INITIALISED) return;
  _state = UI_WAITING;
  _parentScene ? _parentScene->appearUI(this) : onOut();
}

void RootUI::onExit() {
  Widget::onExit();
  timers().unschedule("onUpdate");
  _state = UI_EXITED;
  _onStage.reset();
}

Timeline* RootUI::getAniByName(const std::string& name, bool loop, const std::string& path) {
  Timeline* timeline = loadTimeline(path);
  if (timeline) timeline->play(name, loop);
  return timeline;
}

void RootUI::onRunUIAni(const std::string& path, const std::string& name, bool loop, Action* endAction,
                        Node* node) {
  Timeline* timeline = getAniByName(name, loop, path);
  if (endAction) {
    // 30 frames at speed 1 give a delay of 0.48 s, at speed 2 0.24 s. Without a timeline the delay
    // is 0, so the end action still runs and the screen does not hang in UI_ANIMATING.
    const float frames =
        timeline ? (timeline->getEndFrame() - timeline->getStartFrame()) / timeline->getTimeSpeed() : 0;
    runAction(act::sequence({act::delay(kEndActionSecondsPerFrame * frames), endAction}));
    ++_aniCount;
  }
  if (Node* target = node ? node : _layoutRoot) target->runAction(timeline);
}

void RootUI::onOut() {
  // Makes up for the one that onRunUIAni() adds: on the first opening the count goes from -1 to -2
  // and back to -1.
  --_aniCount;
  _state = UI_ANIMATING;
  onRunUIAni(_layoutPath, "outAni", false, act::call([this] { onOutCallback(); }), nullptr);
}

void RootUI::onOutCallback() {
  --_aniCount;
  _state = UI_SHOWN;
}

void RootUI::onIn() {
  _state = UI_ANIMATING;
  onRunUIAni(_layoutPath, "inAni", false, act::call([this] { onInCallback(); }), nullptr);
}

void RootUI::onInCallback() {
  --_aniCount;
  // The scene comes before a parent screen. Popping may release this screen, so nothing after it
  // may use a member.
  if (_parentScene) {
    _parentScene->popUI(this);
  } else if (_parentUI) {
    _parentUI->popUI(this);
  }
}

void RootUI::pushUI(RootUI* child, const UICallback& callback) {
  if (!child) return;
  if (callback) child->setUIcallback(callback);
  // Stops this screen from acting on taps until popUI() sets UI_SHOWN again.
  _state = UI_COVERED;
  child->setParentUI(this);
  addChild(child);
}

void RootUI::popUI(RootUI* child) {
  if (!child) return;
  // Cleared while the child surely still exists, since removeChild() may destroy it. Messages it
  // sends later reach nobody.
  child->setUIcallback(nullptr);
  removeChild(child);
  _state = UI_SHOWN;
}

void RootUI::updateUIData(int message, int argument) {
  // A copy: the receiver may pop this screen, which clears its callback.
  if (const UICallback callback = _callback) callback(message, argument);
}

UICallback RootUI::forwarder() {
  return [this](int message, int argument) { updateUIData(message, argument); };
}

}  // namespace orvo
