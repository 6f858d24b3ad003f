#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "host/AudioSink.h"
#include "host/HashTrace.h"
#include "host/HostOptions.h"
#include "host/Screen.h"
#include "host/WavRecorder.h"

namespace host {

// Plays the phone's part: starts the game, runs its frames at exactly 1/60 s each and gives
// it input. The program and the tests both drive the game through this. One at a time.
class GameHost {
 public:
  // Starts the game with the desktop stand-in as its Java part, or lets `loadLibrary` load it
  // as an app would. Throws HostError when the folders are unusable.
  explicit GameHost(const HostOptions& options, const std::function<void()>& loadLibrary = nullptr);
  // Ends the game as the end of the process would, which saves it, unless close() has.
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // What follows the end of a game: another game in this process, or the end of the process.
  enum class Then { NextGame, ProcessEnd };
  // Ends the game as the end of the process would, which saves it; answers whether everything
  // it saved reached the file. Nothing may be asked of the host after it. Before the end of the
  // process the engine's services are not taken down: once the game has been unloaded and its
  // state flushed, nothing of theirs is left to write, and the system takes their memory back.
  bool close(Then then = Then::NextGame);

  // While the game is in the background only the clock moves.
  void step(int64_t frames = 1);
  int64_t getFrameCount() const { return _frameCount; }
  bool hasEnded() const;

  // Input reaches the game in the next frame, by the way a finger's or a key's would.
  void touch(engine::TouchPhase phase, const engine::Vec2& point);
  // Down in the next frame, up in the one after.
  void tap(const engine::Vec2& point);
  // Taps the middle of findWidget(name), whatever lies over it; false when there is none.
  bool tapWidget(const std::string& name);
  void pressKey(int keyCode);
  // The topmost visible, touch-enabled widget of that name on the running scene, or null.
  engine::ui::Widget* findWidget(const std::string& name) const;
  // A visible, touch-enabled widget of the running scene, drawn from the host's own random
  // numbers (the game's are left alone); null when there is none.
  engine::ui::Widget* anyWidget();
  static engine::Vec2 centerOf(const engine::Node& node);

  void pause();
  void resume();
  bool isPaused() const { return _paused; }

  java::DesktopJavaPart& java() const { return *_java; }
  // Runs the order once the start-up load of this launch is over, after the frame in which it
  // ended, or at once when it is over already: a screen opened on a state that has not been
  // read would show it, and could save it, as the player's. Orders keep their order.
  void whenLoaded(std::function<void()> order);
  // Opens that battle once the load is over, as the level popup and the plane selection would:
  // the session's mode and level, the saved plane.
  void openBattleWhenLoaded(const BattleOrder& battle);
  // Switches to that scene once the load is over, as a screen would ask.
  void switchSceneWhenLoaded(int sceneId);

  // Where frames are drawn: made at first use with a headless GL context, unless a window was
  // opened. Throws HostError when no context can be made.
  Screen& screen();
  // From now on every frame is drawn and shown in a desktop window, and its sound played on the
  // audio device when there is one. Throws HostError when no window opens, or when the host was
  // built without one.
  void openWindow();
  bool checksTaps() const { return _checkTaps; }
  // The snapshot files written so far, by the launches before this one too.
  std::vector<std::string> getSnapshots() const;
  // The draw calls and triangles of the last frame drawn to be seen, by the launches before this
  // one too; empty while none has been.
  std::optional<engine::GLRenderer::Stats> getLastFrameDrawn() const;
  // The game states of the battle scene now running, as they were at the ends of its frames,
  // each change once; empty outside a battle.
  const std::vector<int>& getBattleStates() const { return _battleStates; }
  // The scenes that have run, each once, in the order of their ids; the starts of the game.
  const std::vector<int>& getScenesSeen() const { return _scenesSeen; }
  int getLaunches() const { return _launches; }
  // What a game started again takes over from the one that ended: frames, scenes seen,
  // launches, snapshots and the host's random numbers go on from there.
  struct Continuation {
    int64_t frameCount;
    std::vector<int> scenesSeen;
    std::vector<std::string> snapshots;
    int launches;
    std::mt19937 hostRandom;
    // Go on across launches.
    std::shared_ptr<HashTrace> hashTrace;
    std::shared_ptr<WavRecorder> recording;
    std::optional<engine::GLRenderer::Stats> lastFrameDrawn;
  };
  Continuation continuation() const {
    return {_frameCount, _scenesSeen, getSnapshots(), _launches,
            _hostRandom, _hashTrace,  _recording,     getLastFrameDrawn()};
  }
  void continueFrom(const Continuation& ended);

 private:
  void noteScene();
  void noteBattleState();
  // Mixes the frame's sound and sends it where it is heard or recorded; with neither, the
  // sound only moves on.
  void playSound();

  std::shared_ptr<java::DesktopJavaPart> _java;
  int64_t _frameCount = 0;
  bool _paused = false;
  bool _closed = false, _saved = false;
  int _nextTapFinger = 1;
  // Fingers of taps that lift after the next frame.
  std::vector<std::pair<int, engine::Vec2>> _taps;
  bool _checkTaps;
  std::unique_ptr<Screen> _screen;
  bool _loadOver = false;
  std::vector<std::function<void()>> _whenLoaded;
  // Written by the launches before this one.
  std::vector<std::string> _earlierSnapshots;
  std::optional<engine::GLRenderer::Stats> _earlierFrameDrawn;
  const void* _battleScene = nullptr;
  std::vector<int> _battleStates;
  std::vector<int> _scenesSeen;
  int _launches = 1;
  std::mt19937 _hostRandom;
  std::shared_ptr<HashTrace> _hashTrace;
  std::shared_ptr<WavRecorder> _recording;
  std::unique_ptr<AudioSink> _speaker;  // the window's audio device
};

}  // namespace host
