#pragma once

#include <cstdint>
#include <string>

#include "engine/app/View.h"
#include "engine/graphics/GLRenderer.h"
#include "host/GLSurface.h"

struct SDL_Window;

namespace host {

// A desktop window (SDL2) that shows the frames at 60 a second. The mouse is a finger,
// Escape the back key, and closing the window asks the game to end, as the app would.
class Window final : public GLSurface {
 public:
  // At the frame's size, scaled down to fit the desktop. Throws HostError when none opens.
  explicit Window(const engine::View& view);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window's own framebuffer, showing the view's visible area.
  engine::RenderTarget target() const;
  // Shows the frame drawn, waits for the next sixtieth of a second, and hands on the input.
  void frameDone(GameHost& game) override;

 private:
  // One attempt at the window and its context: empty when it opened, else what failed and why.
  std::string open();
  engine::Vec2 toVisible(int x, int y) const;

  engine::View _view;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  uint64_t _started = 0;
  int64_t _shown = 0;
  bool _fingerDown = false;
  bool _closing = false;
};

}  // namespace host
