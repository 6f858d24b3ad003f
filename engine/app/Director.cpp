/*
 * Runs the frames and moves scenes on and off stage. Input and scene requests wait in members
 * until runFrame reaches their step; the switch comes after input and timers, so a scene is not
 * replaced in the middle of its own callbacks. A set _transitionLeft marks a switch under way,
 * with the old scene, if there was one, in _outgoingScene.
 */
#include "engine/app/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/schedule/MainThreadQueue.h"
#include "engine/schedule/Scheduler.h"

namespace engine {

namespace {

constexpr double kTransitionSeconds = 1.0;

void takeOffStage(RefPtr<Scene>& slot) {
  // The slot is emptied first, while this reference keeps the scene alive through its exit hooks.
  const RefPtr<Scene> scene = std::exchange(slot, nullptr);
  if (!scene) return;
  scene->onExit();
  scene->cleanup();
}

}  // namespace

void Director::replaceScene(Scene* scene, Transition transition) {
  if (!scene || _runningScene == scene) return;
  _nextScene = scene;
  _nextTransition = transition;
}

void Director::postTouch(TouchPhase phase, const Vec2& location, int id) {
  _input.emplace_back([=](Scene& scene) { _dispatcher.dispatchTouch(scene, phase, id, location); });
}

void Director::postKey(int keyCode) {
  _input.emplace_back([keyCode](Scene& scene) { EventDispatcher::dispatchKey(scene, keyCode); });
}

void Director::dispatchCustomEvent(const std::string& name) {
  if (_runningScene) EventDispatcher::dispatchCustom(*_runningScene, name);
}

void Director::runFrame() {
  if (_ended) return;
  ++_frameCount;
  Clock::getInstance().advance(_frameInterval);
  MainThreadQueue::getInstance().drain();
  dispatchInput();
  Scheduler::getInstance().tick(_frameInterval);
  switchScenes();
  if (_renderer) draw(*_renderer);
  AutoreleasePool::getInstance().drain();
}

void Director::draw(Renderer& renderer) const {
  const AffineTransform world;
  if (!_transitionLeft || !_outgoingScene) {
    if (_runningScene) _runningScene->visit(renderer, world);
    return renderer.flush();
  }
  const auto share = [](double fraction) {
    return static_cast<uint8_t>(std::clamp(fraction, 0.0, 1.0) * 255);
  };
  const double done = 1 - *_transitionLeft / kTransitionSeconds;
  if (_transition == Transition::CrossFade) {
    _outgoingScene->visit(renderer, world);
    _runningScene->visit(renderer, world, {255, 255, 255, share(done)});
  } else {
    // Through black: the old scene darkens over the first half, the new one brightens over the second.
    Scene& shown = done < 0.5 ? *_outgoingScene : *_runningScene;
    shown.visit(renderer, world);
    const Size size = getVisibleSize();
    // The black cover has alpha 127 at a quarter of the way, 255 at the middle, where the scenes
    // change over, and 127 again at three quarters.
    drawRect(renderer, shown, world, {Vec2(), size}, {0, 0, 0, share(1 - std::abs(done * 2 - 1))});
  }
  renderer.flush();
}

void Director::dispatchInput() {
  // The queue is emptied before the loop, so input posted by a handler waits for the next frame.
  for (const auto& event : std::exchange(_input, {})) {
    // Tested before each event, since the one before may have asked for a switch or the end.
    if (_runningScene && !isSwitchingScene() && !_ended) event(*_runningScene);
  }
}

void Director::switchScenes() {
  if (_transitionLeft) {
    *_transitionLeft -= _frameInterval;
    // A waiting request cuts the current transition short, and its own switch begins below in the
    // same frame.
    if (_nextScene || *_transitionLeft <= kTimeTolerance) finishTransition();
  }
  if (!_nextScene) return;

  const bool animated = _nextTransition != Transition::None;
  _transition = _nextTransition;
  _dispatcher.dropTouches();
  // _nextScene is empty before the hooks run, so a request made in onEnter stays for a later
  // frame.
  _outgoingScene = std::exchange(_runningScene, std::exchange(_nextScene, nullptr));
  if (!animated) takeOffStage(_outgoingScene);
  // Both scenes are on stage now; jobs that every scene runs must not run twice per frame.
  if (_outgoingScene) _outgoingScene->walkInDrawOrder([](Node& node) { node.Node::pause(); });
  // Set even without an animation, so that isSwitchingScene is true during onEnter;
  // finishTransition then clears it at once.
  _transitionLeft = kTransitionSeconds;
  _runningScene->onEnter();
  if (!animated) finishTransition();
}

void Director::finishTransition() {
  _transitionLeft.reset();
  takeOffStage(_outgoingScene);
  _runningScene->onEnterTransitionDidFinish();
}

void Director::releaseScenes() {
  _dispatcher.dropTouches();
  _transitionLeft.reset();
  takeOffStage(_outgoingScene);
  takeOffStage(_runningScene);
  // Cleared last, which also drops a request made by an exit hook.
  _nextScene = nullptr;
}

}  // namespace engine
