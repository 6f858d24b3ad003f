/*
 * Holds the shared vertex stage and answers by text search whether either stage declares a
 * uniform.
 */
#include "engine/graphics/Program.h"

namespace engine {

const char* const Program::kPreTransformedVertexSource = R"(#version 100
attribute vec2 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
uniform mat4 projection;
varying vec2 uv;
varying vec4 tint;

void main() {
  uv = textureCoordinate;
  tint = color;
  gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// The match is exact: a precision qualifier, an array or a second space hides the declaration.
bool Program::declaresUniform(const std::string& type, const std::string& name) const {
  return (_vertexSource + _fragmentSource).find("uniform " + type + " " + name + ";") != std::string::npos;
}

}  // namespace engine
