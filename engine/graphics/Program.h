#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A GL program. Without a GPU it only keeps its sources.
class Program : public Ref {
 public:
  // The vertex stage for textured, coloured vertices that arrive already transformed.
  static const char* const kPreTransformedVertexSource;

  Program(std::string vertexSource, std::string fragmentSource)
      : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

  const std::string& getVertexSource() const { return _vertexSource; }
  const std::string& getFragmentSource() const { return _fragmentSource; }
  // True when a stage holds "uniform <type> <name>;".
  bool declaresUniform(const std::string& type, const std::string& name) const;

 private:
  std::string _vertexSource;
  std::string _fragmentSource;
};

}  // namespace engine
