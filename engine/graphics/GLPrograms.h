#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/graphics/Program.h"

namespace engine {

// The GL renderer's programs in one context: its own and the game's, built at first use.
class GLPrograms {
 public:
  // The vertex attributes every program is linked with; only the renderer's picture program
  // reads kAdditive.
  enum Attribute : GLuint { kPosition, kTextureCoordinate, kColor, kAdditive };
  // Texture times vertex colour, premultiplied by its alpha, with no alpha of its own where the
  // vertex is additive: one blend function then lays over and adds light alike, so that both
  // kinds of drawing go in one batch. The mask pass (alpha threshold, no colour); the picking
  // pass (vertex colour where the texture is not transparent).
  enum class Own { Picture, Mask, Pick };

  struct Linked {
    GLuint name = 0;
    GLint projection = -1;
    GLint threshold = -1;
    std::map<std::string, GLint> uniforms;
  };

  explicit GLPrograms(uint32_t context) : _context(context) {}
  ~GLPrograms();
  GLPrograms(const GLPrograms&) = delete;
  GLPrograms& operator=(const GLPrograms&) = delete;

  const Linked& own(Own which);
  // Null when it fails to build; the failure is logged once, with the program's name.
  const Linked* of(const Program& program);
  void forget(GLuint name) { _linked.erase(name); }

 private:
  Linked build(const std::string& vertex, const std::string& fragment, const std::string& name);

  uint32_t _context;
  std::map<Own, Linked> _own;
  std::unordered_map<GLuint, Linked> _linked;
};

}  // namespace engine
