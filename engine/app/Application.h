#pragma once

namespace engine {

// Bits per channel that the app asks of the GL context.
struct GLContextAttributes {
  int red, green, blue, alpha, depth, stencil, multisamples;
};

// The life-cycle hooks of the app, called on the main thread by whatever runs it.
// Destroying the object is the last of them.
class Application {
 public:
  virtual ~Application() = default;

  // Asked before the GL surface is made.
  virtual GLContextAttributes getGLContextAttributes() const = 0;
  // The renderer is ready; false ends the app.
  virtual bool onLaunched() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

}  // namespace engine
