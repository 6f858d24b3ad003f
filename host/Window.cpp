#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "host/GameHost.h"
#include "platform/jni/JavaCallbacks.h"

namespace host {

using namespace engine;

namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;

// SDL's last error, or a word that it gave none.
std::string sdlReason() {
  const std::string reason = SDL_GetError();
  return reason.empty() ? "SDL gave no reason" : reason;
}

// The GL driver is loaded once and held for the process, so that closing the window does not
// unload it.
bool gDriverHeld = false;

}  // namespace

Window::Window(const View& view) : _view(view) {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  const std::string first = open();
  if (first.empty()) return;
  // An X server whose GLX offers no GLES context (a virtual one, say) still has one through EGL.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const std::string second = open();
  if (second.empty()) return;
  throw HostError(kExitNoScreen, "no window can be opened: " + first + "; through EGL, " + second);
}

std::string Window::open() {
  SDL_ClearError();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "SDL_Init failed: " + sdlReason();
  const auto failed = [this](const std::string& what) {
    const std::string reason = what + " failed: " + sdlReason();
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reason;
  };
  // Without a display SDL falls back to drawing nowhere; only take that when asked for it.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw HostError(kExitNoScreen,
                    "no window can be opened: there is no display (set DISPLAY or WAYLAND_DISPLAY)");
  }
  // Asked for before the driver loads, which picks its way to a context by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (!gDriverHeld && SDL_GL_LoadLibrary(nullptr) != 0) return failed("SDL_GL_LoadLibrary");

  const Size frame = _view.getFrameSize();
  SDL_Rect desktop{0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A little short of the desktop, for the window's own borders.
  const float scale = std::min({1.f, desktop.w * 0.95f / frame.width, desktop.h * 0.9f / frame.height});
  const std::string title = _view.getTitle().empty() ? "orvo" : _view.getTitle();
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(static_cast<int>(frame.width * scale), 1),
                             std::max(static_cast<int>(frame.height * scale), 1), SDL_WINDOW_OPENGL);
  if (!_window) return failed("SDL_CreateWindow");
  _context = SDL_GL_CreateContext(_window);
  if (!_context) return failed("SDL_GL_CreateContext");
  gDriverHeld = true;
  SDL_GL_MakeCurrent(_window, _context);
  SDL_GL_SetSwapInterval(1);
  _started = SDL_GetTicks64();
  return "";
}

// SDL's video and its GL driver stay up for the process, as the headless EGL display does:
// unloading the driver terminates its display, which leaks some of its memory.
Window::~Window() {
  SDL_GL_MakeCurrent(_window, nullptr);
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

RenderTarget Window::target() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  const Rect frame = _view.getViewport();
  const float scale = width / _view.getFrameSize().width;
  return {0, width, height, {frame.origin * scale, frame.size * scale}, _view.getVisibleSize()};
}

Vec2 Window::toVisible(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  const Size frame = _view.getFrameSize(), visible = _view.getVisibleSize();
  const Rect shown = _view.getViewport();
  const float frameX = x * frame.width / std::max(width, 1);
  const float frameY = frame.height - y * frame.height / std::max(height, 1);
  return {(frameX - shown.origin.x) / shown.size.width * visible.width,
          (frameY - shown.origin.y) / shown.size.height * visible.height};
}

void Window::frameDone(GameHost& game) {
  SDL_GL_SwapWindow(_window);
  game.screen().frameShown();
  game.screen().renderer().clear({0, 0, 0, 255});

  const double due = _started + ++_shown * kFrameMilliseconds;
  const auto now = static_cast<double>(SDL_GetTicks64());
  if (due > now) SDL_Delay(static_cast<uint32_t>(due - now));
  // After a stall, keep the pace from here rather than race to catch up.
  if (now - due > 250) _started = SDL_GetTicks64() - static_cast<uint64_t>(_shown * kFrameMilliseconds);

  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || _fingerDown) break;
        _fingerDown = true;
        game.touch(TouchPhase::Began, toVisible(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (_fingerDown) game.touch(TouchPhase::Moved, toVisible(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !_fingerDown) break;
        _fingerDown = false;
        game.touch(TouchPhase::Ended, toVisible(event.button.x, event.button.y));
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) game.pressKey(kKeyBack);
        break;
      case SDL_QUIT:
        if (!_closing) java::postEnd();
        _closing = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace host
