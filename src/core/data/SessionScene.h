#pragma once

namespace orvo {

// What the tutorial asks of the battle scene in play. The battle scene implements it.
class SessionScene {
 public:
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;

 protected:
  ~SessionScene() = default;
};

}  // namespace orvo
