#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Instance.h"
#include "engine/graphics/Texture.h"

namespace engine {

// The font that texts are set in, rasterised by FreeType into shared atlas textures, at whole
// pixel sizes (one pixel per design unit), plain or outlined. A character the main font lacks
// is taken from the first fallback font that has it; lines are spaced by the main font.
// Main thread only.
class Fonts {
 public:
  struct Glyph {
    // Null for a glyph without pixels (a space).
    Texture* texture = nullptr;
    // Its pixels in the texture, from the top left corner.
    Rect rect;
    // Where the bitmap's bottom left corner lies from the pen on the baseline, y up.
    Vec2 offset;
    float advance = 0;
  };
  struct Metrics {
    float ascender = 0;
    float lineHeight = 0;
  };

  static Fonts& getInstance() { return Instance<Fonts>::get(); }
  Fonts();
  ~Fonts();

  // A TrueType or OpenType file at a full path; false (logged) when it cannot be read. Until
  // one is set, texts are measured by an estimate and not drawn.
  bool setFontFile(const std::string& path);
  // Appended to the fallbacks; false (logged) when it cannot be read. Its face is opened the
  // first time a character that the fonts before it lack is asked for.
  bool addFallbackFontFile(const std::string& path);
  bool isAvailable() const { return _face != nullptr; }
  // Whether the main font or a fallback draws the character.
  bool hasGlyph(uint32_t codepoint) const;
  // Changes with the font: glyphs of an earlier one are gone.
  uint32_t getGeneration() const { return _generation; }

  // Null when no font is set. An outline of n pixels gives the glyph's border, n wide.
  const Glyph* glyph(uint32_t codepoint, int size, int outline = 0);
  Metrics metrics(int size);

 private:
  struct FreeType;
  struct Fallback {
    std::string path;
    void* face = nullptr;
    bool opened = false;
  };
  // The library's face of the file, the library started first; null when it is no font.
  void* openFace(const std::string& path) const;
  // Drops every glyph made so far: they were set in fonts that have changed.
  void forgetGlyphs();
  // Null when the fallback's file turned out not to hold a font (logged once).
  void* openedFace(Fallback& fallback) const;
  // The face that draws the character: the main one when none has it.
  void* faceFor(uint32_t codepoint) const;
  bool setSize(void* face, int size);
  Glyph place(const uint8_t* coverage, int width, int rows, int pitch);

  std::unique_ptr<FreeType> _freeType;
  void* _face = nullptr;
  mutable std::vector<Fallback> _fallbacks;
  uint32_t _generation = 0;
  std::map<std::tuple<uint32_t, int, int>, Glyph> _glyphs;
  std::vector<RefPtr<Texture>> _pages;
  // Shelf packing on the last page.
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  // Rows of the last page that have been given the glyphs' white.
  int _whiteRows = 0;
};

}  // namespace engine
