#pragma once

#include "engine/app/Application.h"

namespace orvo {

// The application object: passes the engine's life-cycle hooks on to AppManager.
class GameApplication final : public engine::Application {
 public:
  // Makes the process's application object, deleting the one it had. It lives until
  // unload(), or until the process exits.
  static void load();
  static void unload();
  // Null while none is loaded.
  static engine::Application* current();

  ~GameApplication() override;

  engine::GLContextAttributes getGLContextAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
  bool onLaunched() override;
  void onBackground() override;
  void onForeground() override;
};

}  // namespace orvo
