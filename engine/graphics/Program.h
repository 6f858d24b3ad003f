#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/GpuHandle.h"

namespace engine {

// A GL program from its two stages' sources. A GL renderer compiles it at first use and logs
// a failure with the program's name; a program that fails to build draws nothing.
//
// Its vertex stage gets the attributes "position" (vec2, in the target's space, where 1 is one
// design unit), "textureCoordinate" (vec2) and "color" (vec4), and the uniform "projection"
// (mat4) that takes positions to clip space. Every sampler2D reads the drawn texture.
class Program : public Ref {
 public:
  // The vertex stage for textured, coloured vertices that arrive already transformed: it
  // passes on "uv" and "tint".
  static const char* const kPreTransformedVertexSource;

  // The name (a file name, say) is what the log names.
  Program(std::string vertexSource, std::string fragmentSource, std::string name = "program")
      : _vertexSource(std::move(vertexSource)),
        _fragmentSource(std::move(fragmentSource)),
        _name(std::move(name)) {}
  ~Program() override { _gpu.discard(true); }

  const std::string& getVertexSource() const { return _vertexSource; }
  const std::string& getFragmentSource() const { return _fragmentSource; }
  const std::string& getName() const { return _name; }
  // True when a stage holds "uniform <type> <name>;".
  bool declaresUniform(const std::string& type, const std::string& name) const;
  GpuHandle& gpu() const { return _gpu; }

 private:
  std::string _vertexSource;
  std::string _fragmentSource;
  std::string _name;
  mutable GpuHandle _gpu;
};

}  // namespace engine
