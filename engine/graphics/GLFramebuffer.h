#pragma once

#include <cstdint>

#include "engine/graphics/GLRenderer.h"

namespace engine {

// A framebuffer of its own in the current GL context: a colour texture and a stencil buffer
// of that many pixels. For render textures, and for a screen where there is no window.
class GLFramebuffer {
 public:
  GLFramebuffer(int width, int height);
  ~GLFramebuffer();
  GLFramebuffer(const GLFramebuffer&) = delete;
  GLFramebuffer& operator=(const GLFramebuffer&) = delete;

  // False when the driver cannot make one of that size.
  bool isComplete() const { return _complete; }
  uint32_t getName() const { return _framebuffer; }
  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  // All of it, showing as many design units as it has pixels.
  RenderTarget target() const { return RenderTarget::whole(_framebuffer, _width, _height); }

 private:
  int _width, _height;
  uint32_t _framebuffer = 0, _texture = 0, _stencil = 0;
  bool _complete = false;
};

}  // namespace engine
