/*
 * Makes an OpenGL ES 2 context on an EGL display shared by the whole process and makes it current
 * on the calling thread. A failing step throws HostError with kExitNoScreen, so a constructed
 * object has its context.
 */
#include "host/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string>

#include "host/HostOptions.h"

namespace host {

namespace {

[[noreturn]] void fail(const std::string& what) {
  char code[16];
  snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  throw HostError(kExitNoScreen, "no OpenGL ES 2 context can be made without a display: " + what +
                                     " failed (EGL error " + code + ")");
}

// One display for the process. It is never terminated: the driver frees it at exit, and
// terminating it early leaks some of its memory.
EGLDisplay display() {
  // If a step throws in here, the static stays uninitialised and the next call tries again.
  static EGLDisplay shared = [] {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) fail("eglGetPlatformDisplayEXT");
    EGLDisplay made = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (made == EGL_NO_DISPLAY || !eglInitialize(made, nullptr, nullptr)) fail("eglInitialize");
    return made;
  }();
  return shared;
}

}  // namespace

HeadlessGL::HeadlessGL() {
  EGLDisplay shown = display();
  if (!eglBindAPI(EGL_OPENGL_ES_API)) fail("eglBindAPI");
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  if (!eglChooseConfig(shown, wanted, &config, 1, &found)) fail("eglChooseConfig");
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // eglChooseConfig can succeed and still match nothing; found is then 0 and the context is made
  // without a config.
  _context = eglCreateContext(shown, found ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (_context == EGL_NO_CONTEXT) fail("eglCreateContext");
  if (!eglMakeCurrent(shown, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
    // The destructor does not run when the constructor throws, so the context is given back here.
    eglDestroyContext(shown, _context);
    fail("eglMakeCurrent");
  }
}

HeadlessGL::~HeadlessGL() {
  // EGL only marks a context for deletion while it is current, so it is released first.
  eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display(), _context);
}

}  // namespace host
