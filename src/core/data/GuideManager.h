#pragma once

#include <functional>
#include <string>

#include "core/app/RootObject.h"
#include "core/data/GuideOverlay.h"
#include "core/data/records/UD_Guide.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace orvo {

enum GUIDE_STEP_STATE : int {
  GUIDE_NONE = -1,
  GUIDE_WAITING = 2,  // for the step's widget, or for its dialog to appear
  GUIDE_CLOSING = 3,  // between steps
  GUIDE_SHOWN = 5,
};

// Runs one tutorial at a time. Each step of "txt/guideInfo.plist" names the one widget that
// takes touches, and is an array: widget name, delay (below 0: until a screen shows it), dialog
// place, finger offset, text and, optionally, a point whose y times the screen height lifts the dialog.
class GuideManager final : public Singleton<GuideManager> {
 public:
  GuideManager();
  ~GuideManager();

  // A tutorial without steps is logged and counts as done.
  void initGuide(const UD_Guide& record);
  // Starts that tutorial at its first step on the screen, when it is due; false when it is not.
  bool startGuide(int id, engine::Node* root);
  // The overlay calls these when its dialog has closed, and when it has appeared.
  void gotoNextGuide();
  void guideShow();

  // Reports the touch that completes a step; true when that step is the one showing. With
  // `forget` the next step gets a new overlay, for touches that also change the scene.
  bool clickCallback(int id, int step, bool forget);
  bool clickCallbackDefault(bool forget) { return clickCallback(_id, _step, forget); }
  // Shows a waiting step, pointing at `node` or else at the flagged widget under `root`.
  bool showGuideUI(int id, int step, engine::Node* root, engine::Node* node);
  bool showNextGuideUI(engine::Node* root) { return showGuideUI(_id, _step, root, nullptr); }

  // Whether a widget of that name may be touched now.
  bool isTouchFlag(const std::string& name) const { return !haveGuide() || name == _guideFlag; }
  bool haveGuide() const { return _state != GUIDE_NONE; }
  bool isGuideShow(int id, int step) const { return _state == GUIDE_SHOWN && isAt(id, step); }
  bool isGuiding(int id, int step) const { return _state == GUIDE_WAITING && isAt(id, step); }
  // -1 unless that tutorial is running.
  int getGuideStep(int id) const { return id == _id ? _step : -1; }
  bool isEndStep() const { return _step == _stepCount - 1; }
  bool needPauseGame() const { return isAt(TUTORIAL_FIRST_BATTLE, 0) || isAt(TUTORIAL_FIRST_BATTLE, 2); }
  bool needTouchRootPanel() const { return isAt(TUTORIAL_FIRST_BATTLE, 3); }
  const engine::ValueVector& getGuideVV(int id) const;
  static const engine::Value& getValue(int i, const engine::ValueVector& steps) {
    return engine::valueAt(steps, i);
  }

  // Runs once, when the next step has started.
  const std::function<void()>& getCallback() const { return _callback; }
  void setCallback(std::function<void()> callback) { _callback = std::move(callback); }
  const std::string& getGuideFlag() const { return _guideFlag; }
  void setGuideFlag(const std::string& name) { _guideFlag = name; }
  int getState() const { return _state; }
  void setState(int state) { _state = state; }

 private:
  bool isAt(int id, int step) const { return id == _id && step == _step; }
  // False when the overlay cannot be shown.
  bool initStepInfo();
  void finish();
  void setOverlay(GuideOverlay* overlay);

  // The same object: what is steered, and what keeps it alive.
  GuideOverlay* _overlay = nullptr;
  engine::RefPtr<engine::Node> _overlayNode;
  int _id = TUTORIAL_NONE;
  engine::ValueMap _tutorials;
  int _step = 0;
  int _stepCount = 0;
  engine::Vec2 _fingerOffset;
  std::function<void()> _callback;
  std::string _guideFlag;
  int _state = GUIDE_NONE;
};

}  // namespace orvo
