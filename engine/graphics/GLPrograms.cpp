/*
 * Compiles and links GLSL programs for one GL context and remembers where their uniforms are. The
 * renderer's own programs are kept by kind, the game's by GL name, with the name itself stored in
 * the program's GpuHandle. Both paths go through build(), which gives each program the same
 * attribute slots, so that one vertex layout serves them all. A build that fails is remembered as
 * well and not tried again in that context.
 */
#include "engine/graphics/GLPrograms.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

const char* const kPictureVertex = R"(#version 100
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
attribute float additive;
uniform mat4 projection;
varying vec2 uv;
varying vec4 tint;
varying float light;

void main() {
  uv = textureCoordinate;
  tint = color;
  light = additive;
  gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// With colour 0.8 and alpha 0.5 the output is 0.4. Over a background of 0.6, ordinary drawing
// gives 0.4 + 0.6 * 0.5 = 0.7; with light at 1 the output alpha is 0 and the result is 0.4 + 0.6 =
// 1.0.
const char* const kPictureFragment = R"(#version 100
precision mediump float;
varying vec2 uv;
varying vec4 tint;
varying float light;
uniform sampler2D picture;

void main() {
  vec4 shown = texture2D(picture, uv) * tint;
  gl_FragColor = vec4(shown.rgb * shown.a, shown.a * (1.0 - light));
}
)";

// The discard is what shapes the mask: a discarded pixel leaves the stencil untouched. Alpha equal
// to the threshold is discarded too, so a threshold of 0 still leaves out fully transparent
// pixels.
const char* const kMaskFragment = R"(#version 100
precision mediump float;
varying vec2 uv;
varying vec4 tint;
uniform sampler2D picture;
uniform float alphaThreshold;

void main() {
  if (texture2D(picture, uv).a * tint.a <= alphaThreshold) discard;
  gl_FragColor = vec4(1.0);
}
)";

// The colour carries the owner's id; the alpha is the drawing's own.
const char* const kPickFragment = R"(#version 100
precision mediump float;
varying vec2 uv;
varying vec4 tint;
uniform sampler2D picture;

void main() {
  if (texture2D(picture, uv).a * tint.a < 0.1) discard;
  gl_FragColor = vec4(tint.rgb, 1.0);
}
)";

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte keeps the text terminated even when the driver reports a length of 0.
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  std::string message = text.data();
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

// 0 when it does not compile.
GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  logError("%s: the %s stage does not compile: %s", name.c_str(),
           stage == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLPrograms::~GLPrograms() {
  for (const auto& [which, linked] : _own) glDeleteProgram(linked.name);
  // The game's programs are deleted through their handles, or with the context.
}

// A failed build is stored too, with the name 0, so it is logged once and draw() skips it. The
// reference stays valid as other programs are added, because std::map does not move its entries.
const GLPrograms::Linked& GLPrograms::own(Own which) {
  auto found = _own.find(which);
  if (found != _own.end()) return found->second;
  const char* fragment = which == Own::Picture ? kPictureFragment
                         : which == Own::Mask  ? kMaskFragment
                                               : kPickFragment;
  // Only the picture program needs a vertex stage that passes the additive attribute on.
  const char* vertex = which == Own::Picture ? kPictureVertex : Program::kPreTransformedVertexSource;
  return _own[which] = build(vertex, fragment, "the renderer's own program");
}

const GLPrograms::Linked* GLPrograms::of(const Program& program) {
  GpuHandle& handle = program.gpu();
  if (handle.context != _context) {
    // The handle is marked as belonging to this context before the build. After a failure the name
    // stays 0, which is never a key of _linked, so later calls return null without compiling
    // again.
    handle = {0, _context, 1};
    const Linked linked = build(program.getVertexSource(), program.getFragmentSource(), program.getName());
    if (!linked.name) return nullptr;
    handle.name = linked.name;
    _linked[linked.name] = linked;
  }
  const auto found = _linked.find(handle.name);
  return found == _linked.end() ? nullptr : &found->second;
}

GLPrograms::Linked GLPrograms::build(const std::string& vertex, const std::string& fragment,
                                     const std::string& name) {
  const GLuint vertexStage = compile(GL_VERTEX_SHADER, vertex, name);
  const GLuint fragmentStage = compile(GL_FRAGMENT_SHADER, fragment, name);
  Linked linked;
  if (vertexStage && fragmentStage) {
    linked.name = glCreateProgram();
    glAttachShader(linked.name, vertexStage);
    glAttachShader(linked.name, fragmentStage);
    // Attribute locations take effect at link time, so they are bound before glLinkProgram.
    // Binding a name that the shaders do not use is no error.
    glBindAttribLocation(linked.name, kPosition, "position");
    glBindAttribLocation(linked.name, kTextureCoordinate, "textureCoordinate");
    glBindAttribLocation(linked.name, kColor, "color");
    glBindAttribLocation(linked.name, kAdditive, "additive");
    glLinkProgram(linked.name);
    GLint linkedOk = GL_FALSE;
    glGetProgramiv(linked.name, GL_LINK_STATUS, &linkedOk);
    if (!linkedOk) {
      logError("%s: the program does not link: %s", name.c_str(), infoLog(linked.name, true).c_str());
      glDeleteProgram(linked.name);
      linked.name = 0;
    }
  }
  // A shader attached to a program lives on until the program is deleted; one that is not goes at
  // once. The name 0, from a failed stage, is ignored.
  glDeleteShader(vertexStage);
  glDeleteShader(fragmentStage);
  if (!linked.name) return linked;

  // A uniform the program lacks gets the location -1, which the renderer tests before setting it.
  linked.projection = glGetUniformLocation(linked.name, "projection");
  linked.threshold = glGetUniformLocation(linked.name, "alphaThreshold");
  GLint count = 0;
  glGetProgramiv(linked.name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uniform[256];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(linked.name, static_cast<GLuint>(i), sizeof uniform, nullptr, &size, &type, uniform);
    // Only active uniforms are listed: one that the shader declares but does not use may be
    // absent, and the renderer then skips its value.
    linked.uniforms[uniform] = glGetUniformLocation(linked.name, uniform);
  }
  return linked;
}

}  // namespace engine
