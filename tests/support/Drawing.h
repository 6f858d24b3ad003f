#pragma once

#include "engine/graphics/GLRenderer.h"
#include "host/HeadlessGL.h"

namespace testsupport {

// A headless GL context and a renderer in it, for the tests that draw: render textures
// draw through it while it lives.
struct Drawing {
  host::HeadlessGL context;
  engine::GLRenderer renderer;
};

}  // namespace testsupport
