#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/GLFramebuffer.h"
#include "engine/graphics/GLRenderer.h"
#include "engine/scene/Node.h"
#include "host/GLSurface.h"

namespace host {

// The game's frames drawn by the GL renderer, in the surface's context: off screen at the
// frame's size for snapshots and tap checks, and on the surface when it has something to
// show them on.
class Screen {
 public:
  explicit Screen(std::unique_ptr<GLSurface> surface);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  GLSurface& surface() { return *_surface; }
  engine::GLRenderer& renderer() { return *_renderer; }

  // The frame as it shows now, at the frame's size, top row first.
  engine::Image picture();
  // Writes picture() as a PNG and lists the file; throws HostError when it cannot.
  void snapshot(const std::string& path);
  const std::vector<std::string>& getSnapshots() const { return _snapshots; }
  // A window calls this once it has shown a frame that the director drew into it.
  void frameShown();
  // The draw calls and triangles of the last frame drawn to be seen (a picture or a frame
  // shown in a window; tap checks do not count); empty while none has been.
  const std::optional<engine::GLRenderer::Stats>& getLastFrameDrawn() const { return _lastFrameDrawn; }
  // Empty when a finger at the point (in visible coordinates) lands on the widget as it is
  // drawn; else what is in the way. Drawing nothing there is not in the way, being covered by
  // what is drawn later is, and so is a transparent widget or a point off the screen.
  std::string checkTap(const engine::Node& widget, const engine::Vec2& point);

 private:
  // Draws the frame into the off-screen framebuffer.
  void drawOffscreen(bool picking);

  std::unique_ptr<GLSurface> _surface;
  std::unique_ptr<engine::GLRenderer> _renderer;
  std::unique_ptr<engine::GLFramebuffer> _offscreen;
  std::vector<std::string> _snapshots;
  std::optional<engine::GLRenderer::Stats> _lastFrameDrawn;
};

}  // namespace host
