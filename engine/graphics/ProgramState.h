#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Program.h"
#include "engine/math/Geometry.h"

namespace engine {

// A program with the values of its uniforms. Setting one the program does not declare is logged.
class ProgramState : public Ref {
 public:
  explicit ProgramState(Program* program) : _program(program) {}

  Program* getProgram() const { return _program.get(); }
  void setUniform(const std::string& name, float value) { store("float", name, {value}); }
  void setUniform(const std::string& name, const Vec2& value) { store("vec2", name, {value.x, value.y}); }
  // Its components; empty when it was never set.
  std::vector<float> getUniform(const std::string& name) const;
  const std::map<std::string, std::vector<float>>& getUniforms() const { return _uniforms; }

 private:
  void store(const std::string& type, const std::string& name, std::vector<float> components);

  RefPtr<Program> _program;
  std::map<std::string, std::vector<float>> _uniforms;
};

}  // namespace engine
