#pragma once

namespace host {

class GameHost;

// What holds the GL context that the host draws in; the context is current while it lives.
class GLSurface {
 public:
  virtual ~GLSurface() = default;
  // Called after every frame the game runs: shows it, if there is anything to show it on.
  virtual void frameDone(GameHost&) {}
};

}  // namespace host
