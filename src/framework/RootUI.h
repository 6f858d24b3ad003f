#pragma once

// Kept as they are, though they look wrong: `onTCancle`, the handler of a cancelled touch.

#include <memory>
#include <string>

#include "core/data/UIMessage.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/ScrollView.h"

namespace orvo {

class RootScene;

enum UI_STATE : int {
  UI_CONSTRUCTED = -1,
  UI_INITIALISED = 0,
  UI_WAITING = 1,  // on stage, before its appear animation
  UI_ANIMATING = 2,
  UI_SHOWN = 3,
  UI_COVERED = 4,  // by a child screen
  UI_EXITED = 5,
};

// Base of every screen: loads a layout, plays its "outAni" to appear and its "inAni" to
// close, passes the touches of its widgets through one gate, and reports to its opener.
class RootUI : public engine::ui::Widget {
 public:
  using Widget = engine::ui::Widget;

  // Fails, and so does create(), when the layout is missing or has no "RootPanel".
  bool init() override;
  // engine::create, then the screen's onInit(argument); null when either fails.
  template <typename Screen>
  static Screen* createWith(int argument) {
    Screen* screen = engine::create<Screen>();
    return screen && screen->onInit(argument) ? screen : nullptr;
  }
  void onEnter() override;
  void onExit() override;
  // Screens override it to pass their own layout; an empty path loads nothing.
  virtual bool initUI(const std::string& path);
  virtual bool initWidgets();
  // A layout's tree, laid out for the visible screen; null when it cannot be loaded.
  static Node* onLoadUI(const std::string& path);
  // Every frame while on stage.
  virtual void onUpdate(float /*dt*/) {}

  // Appearing and closing; closing ends with the screen's removal.
  virtual void onOut();
  virtual void onOutCallback();
  virtual void onIn();
  virtual void onInCallback();
  bool isUIAni() const { return _aniCount != 0 && _state != UI_SHOWN; }
  // Appeared and neither closing nor covered: the only state in which a screen acts on taps.
  bool isShown() const { return _state == UI_SHOWN; }
  // Null when the layout cannot be loaded.
  static engine::Timeline* getAniByName(const std::string& name, bool loop, const std::string& path);
  // Plays the animation on the node (null: the layout root). The end action, if any, runs on this screen.
  virtual void onRunUIAni(const std::string& path, const std::string& name, bool loop,
                          engine::Action* endAction, Node* node);

  // Touches (RootUI_Touch.cpp). The gate: the screen is shown, and no tutorial forbids the widget.
  virtual void onTouch(engine::Ref* sender, engine::TouchPhase type);
  virtual void onTBegin(Widget*) {}
  virtual void onTMove(Widget*) {}
  virtual void onTEnd(Widget*) {}
  virtual void onTCancle(Widget*) {}
  virtual void onScrollViewTouch(engine::Ref*, engine::ui::ScrollEvent) {}
  virtual void onListViewTouch(engine::Ref*, engine::ui::ScrollEvent) {}
  // Applies the name markers below the node and wires every touch-enabled widget to onTouch.
  void foreachAddTouchEventListener(Node* node);
  // An empty handler means onTouch.
  void addTouchListener(Widget* widget, TouchHandler handler = nullptr);
  static engine::Action* touchBeginAction(int tag);
  static engine::Action* touchEndAction(int tag);

  // Child screens. A null child is skipped; an empty callback leaves the child's own.
  virtual void pushUI(RootUI* child, const UICallback& callback);
  virtual void popUI(RootUI* child);

  // Sends the message on to this screen's opener.
  virtual void updateUIData(int message, int argument);
  // A callback to this screen's updateUIData, for the screens it opens.
  UICallback forwarder();
  virtual void onCallback(int /*message*/, int /*argument*/) {}
  virtual void onParentCallback(int, int) {}

  // Wraps a callback for a service that may answer late: once this screen has left the
  // stage, the call does nothing. To be used while on stage.
  template <typename Callback>
  auto whileOnStage(Callback callback) const {
    return [onStage = std::weak_ptr(_onStage), callback = std::move(callback)](auto&&... args) {
      if (!onStage.expired()) callback(args...);
    };
  }

  virtual const std::string& getUIName() const { return _layoutPath; }
  virtual void setUIName(const std::string& path) { _layoutPath = path; }
  virtual const UICallback& getUIcallback() const { return _callback; }
  virtual void setUIcallback(const UICallback& callback) { _callback = callback; }
  virtual int getUIState() const { return _state; }
  virtual void setUIState(int state) { _state = state; }
  virtual Node* getUI() const { return _layoutRoot; }
  virtual void setUI(Node* root) { _layoutRoot = root; }
  virtual Node* getRootPanel() const { return _rootPanel; }
  virtual void setRootPanel(Node* panel) { _rootPanel = panel; }
  virtual Node* getCenterPanel() const { return _centerPanel; }
  virtual void setCenterPanel(Node* panel) { _centerPanel = panel; }
  virtual Node* getUIPanel() const { return _uiPanel; }
  virtual void setUIPanel(Node* panel) { _uiPanel = panel; }
  virtual RootScene* getParentScene() const { return _parentScene; }
  virtual void setParentScene(RootScene* scene) { _parentScene = scene; }
  virtual RootUI* getParentUI() const { return _parentUI; }
  virtual void setParentUI(RootUI* screen) { _parentUI = screen; }

 protected:
  // With it, touched widgets shrink and spring back (all but those named "...Panel..."),
  // whatever the gate decides.
  enum class PressEffect { Off, On };
  explicit RootUI(PressEffect effect = PressEffect::Off) : _pressEffect(effect) {}
  // For a screen whose layout depends on what its onInit is told: its init() only sets the
  // state, and onInit loads the layout with this.
  bool initStateOnly() {
    _state = UI_INITIALISED;
    return true;
  }
  bool initLayout(const std::string& path) { return Widget::init() && initUI(path) && initWidgets(); }
  // Takes back what an animation with an end action added to the count, as onInCallback
  // does, for a screen that stays when its close animation has played.
  void endAni() { --_aniCount; }

 private:
  void dispatchTouch(Widget& widget, engine::TouchPhase type);

  PressEffect _pressEffect;
  // Each animation with an end action adds one, appearing and closing take theirs back.
  int _aniCount = -1;
  std::string _layoutPath;
  UICallback _callback;
  int _state = UI_CONSTRUCTED;
  Node* _layoutRoot = nullptr;
  Node* _rootPanel = nullptr;
  Node* _centerPanel = nullptr;
  Node* _uiPanel = nullptr;
  RootScene* _parentScene = nullptr;
  RootUI* _parentUI = nullptr;
  std::shared_ptr<bool> _onStage;
};

}  // namespace orvo
