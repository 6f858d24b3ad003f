/*
 * Keeps uniform values as float lists by name, each checked against the program's sources before
 * it is stored.
 */
#include "engine/graphics/ProgramState.h"

#include "engine/base/Log.h"

namespace engine {

void ProgramState::store(const std::string& type, const std::string& name, std::vector<float> components) {
  if (!_program->declaresUniform(type, name)) {
    return logError("the program declares no uniform %s %s", type.c_str(), name.c_str());
  }
  // Reached only by declared uniforms; a refused one leaves the map unchanged.
  _uniforms[name] = std::move(components);
}

std::vector<float> ProgramState::getUniform(const std::string& name) const {
  const auto found = _uniforms.find(name);
  return found == _uniforms.end() ? std::vector<float>() : found->second;
}

}  // namespace engine
