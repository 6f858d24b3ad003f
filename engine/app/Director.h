#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/app/View.h"
#include "engine/base/Instance.h"
#include "engine/events/EventDispatcher.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

// Fade (through black) and CrossFade last one second.
enum class Transition { None, Fade, CrossFade };

// Owns the view and the running scene, and runs the frames.
class Director {
 public:
  static Director& getInstance() { return Instance<Director>::get(); }

  // Null until setView.
  View* getView() { return _view ? &*_view : nullptr; }
  void setView(const View& view) { _view = view; }
  Size getVisibleSize() const { return _view ? _view->getVisibleSize() : Size(); }
  // Asset units per design unit: the factor that sized assets are divided by. 1 unless set.
  float getContentScaleFactor() const { return _contentScaleFactor; }
  void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
  float getFrameInterval() const { return _frameInterval; }
  void setFrameInterval(float seconds) { _frameInterval = seconds; }

  // The switch starts late in this frame or the next; of several requests the last wins, and a
  // transition under way is finished first. The new scene enters when the transition starts
  // and the old one, paused meanwhile, leaves when it ends. Input is dropped in between.
  void replaceScene(Scene* scene, Transition transition = Transition::None);
  void runWithScene(Scene* scene) { replaceScene(scene); }
  // The scene on stage; during a transition, the incoming one.
  Scene* getRunningScene() const { return _runningScene.get(); }
  bool isSwitchingScene() const { return _nextScene || _transitionLeft; }

  // Input is queued and dispatched in the next frame. Main thread only.
  void postTouch(TouchPhase phase, const Vec2& location, int id = 0);
  void postKey(int keyCode);
  // Calls the running scene's listeners for that name at once.
  void dispatchCustomEvent(const std::string& name);

  // One frame of exactly the frame interval: the main-thread queue, input, timers, actions,
  // the scene switch, drawing, then the autorelease pool. Does nothing once ended.
  void runFrame();
  // Where runFrame draws; null (the default) draws nothing. Not owned.
  void setRenderer(Renderer* renderer) { _renderer = renderer; }
  Renderer* getRenderer() const { return _renderer; }
  // Draws what the frame shows, the scenes of a transition included, and flushes the renderer.
  void draw(Renderer& renderer) const;
  int64_t getFrameCount() const { return _frameCount; }

  // Asks the app to end: the current frame is the last.
  void end() { _ended = true; }
  bool hasEnded() const { return _ended; }
  // Takes the end back: frames run again from where the last one left the scenes, without the
  // input that came after it. For a host that plays one app on after it asked to end.
  void goOnAfterEnd() {
    _ended = false;
    _input.clear();
  }
  // Takes every scene off stage and releases it.
  void releaseScenes();

 private:
  void dispatchInput();
  void switchScenes();
  void finishTransition();

  std::optional<View> _view;
  float _frameInterval = 1.f / 60;
  float _contentScaleFactor = 1;
  int64_t _frameCount = 0;
  bool _ended = false;

  RefPtr<Scene> _runningScene;
  RefPtr<Scene> _outgoingScene;
  RefPtr<Scene> _nextScene;
  Transition _nextTransition = Transition::None;
  // The one under way.
  Transition _transition = Transition::None;
  std::optional<double> _transitionLeft;

  std::vector<std::function<void(Scene&)>> _input;
  EventDispatcher _dispatcher;
  Renderer* _renderer = nullptr;
};

}  // namespace engine
