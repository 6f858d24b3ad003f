#pragma once

#include "host/GLSurface.h"

namespace host {

// An OpenGL ES 2 context without a window or a display, from Mesa's surfaceless EGL platform
// (software rendering where there is no GPU). Draws into framebuffers of its own only.
class HeadlessGL final : public GLSurface {
 public:
  // Throws HostError when EGL offers no such context.
  HeadlessGL();
  ~HeadlessGL() override;
  HeadlessGL(const HeadlessGL&) = delete;
  HeadlessGL& operator=(const HeadlessGL&) = delete;

 private:
  void* _context;
};

}  // namespace host
