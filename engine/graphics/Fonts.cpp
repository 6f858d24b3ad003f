/*
 * Draws characters with FreeType into shared texture pages and remembers each result by codepoint,
 * size and outline. On a first request glyph() picks a face through faceFor, sets its size,
 * renders the shape and has place() pack the pixels into the newest page. Fallback fonts are
 * opened only when a character is looked up that the fonts before them lack. Changing the fonts
 * drops the glyphs and pages together, since glyphs point into the pages.
 */
#include "engine/graphics/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A glyph fits only if its width and rows, padding included, stay within this: 1023 pixels at
// most.
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

FT_Face faceOf(void* face) { return static_cast<FT_Face>(face); }

void logUnreadableFallback(const std::string& path) {
  logError("the font \"%s\" cannot be read: characters the main font lacks are not drawn", path.c_str());
}

}  // namespace

struct Fonts::FreeType {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
};

Fonts::Fonts() : _freeType(std::make_unique<FreeType>()) {}

// Faces and stroker go before the library they were made from: FT_Done_FreeType frees the faces
// still open, so closing one afterwards would free it twice.
Fonts::~Fonts() {
  if (_face) FT_Done_Face(faceOf(_face));
  for (const Fallback& fallback : _fallbacks)
    if (fallback.face) FT_Done_Face(faceOf(fallback.face));
  if (_freeType->stroker) FT_Stroker_Done(_freeType->stroker);
  if (_freeType->library) FT_Done_FreeType(_freeType->library);
}

// Starts the library on first use and makes the one stroker that outlined glyphs share. The caller
// owns the face answered.
void* Fonts::openFace(const std::string& path) const {
  if (!_freeType->library && FT_Init_FreeType(&_freeType->library) != 0) {
    logError("FreeType cannot start");
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(_freeType->library, path.c_str(), 0, &face) != 0) return nullptr;
  if (!_freeType->stroker) FT_Stroker_New(_freeType->library, &_freeType->stroker);
  return face;
}

// Pointers that glyph() answered earlier are invalid after this. The shelf position needs no
// reset, because place() starts it anew when there is no page.
void Fonts::forgetGlyphs() {
  ++_generation;
  _glyphs.clear();
  _pages.clear();
}

// The new face is opened before the old one is closed, so a failure leaves the current font and
// its glyphs in use.
bool Fonts::setFontFile(const std::string& path) {
  void* face = openFace(path);
  if (!face) {
    logError("the font \"%s\" cannot be read: texts are not drawn", path.c_str());
    return false;
  }
  if (_face) FT_Done_Face(faceOf(_face));
  _face = face;
  forgetGlyphs();
  return true;
}

bool Fonts::addFallbackFontFile(const std::string& path) {
  // A large font file takes long to open, and many texts never need it: only its presence is
  // checked now.
  if (!std::ifstream(path, std::ios::binary).good()) {
    logUnreadableFallback(path);
    return false;
  }
  _fallbacks.push_back({path});
  // A glyph made before may have been a missing character's box that this font now draws.
  forgetGlyphs();
  return true;
}

void* Fonts::openedFace(Fallback& fallback) const {
  if (fallback.opened) return fallback.face;
  // Set before the attempt, so a file that fails is tried and logged once, not for each character.
  fallback.opened = true;
  // Opening a face is not a change of the fonts: every glyph made so far was looked up in the
  // fonts before this one, and stays as it was.
  fallback.face = openFace(fallback.path);
  if (!fallback.face) logUnreadableFallback(fallback.path);
  return fallback.face;
}

// Glyph index 0 is FreeType's mark for a missing character. Fallbacks are asked in the order they
// were added; when none has the character the main face is answered, whose missing-character box
// is then drawn.
void* Fonts::faceFor(uint32_t codepoint) const {
  if (!_face || FT_Get_Char_Index(faceOf(_face), codepoint) != 0) return _face;
  for (Fallback& fallback : _fallbacks) {
    void* face = openedFace(fallback);
    if (face && FT_Get_Char_Index(faceOf(face), codepoint) != 0) return face;
  }
  return _face;
}

bool Fonts::hasGlyph(uint32_t codepoint) const {
  return _face && FT_Get_Char_Index(faceOf(faceFor(codepoint)), codepoint) != 0;
}

// A face holds one size at a time and serves every size asked for, so this must come before
// metrics are read or a glyph is loaded.
bool Fonts::setSize(void* face, int size) {
  const FT_Face font = faceOf(face);
  if (font->size && font->size->metrics.x_ppem == size && font->size->metrics.y_ppem == size) return true;
  return FT_Set_Pixel_Sizes(font, 0, static_cast<FT_UInt>(size)) == 0;
}

Fonts::Metrics Fonts::metrics(int size) {
  if (!_face || !setSize(_face, std::max(size, 1))) return {};
  const FT_Size_Metrics& m = faceOf(_face)->size->metrics;
  // FreeType measures in 64ths of a pixel: an ascender of 832 is 13 pixels.
  return {m.ascender / 64.f, m.height / 64.f};
}

const Fonts::Glyph* Fonts::glyph(uint32_t codepoint, int size, int outline) {
  if (!_face) return nullptr;
  size = std::max(size, 1);
  const auto key = std::make_tuple(codepoint, size, outline);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;

  FT_Face face = faceOf(faceFor(codepoint));
  Glyph made;
  if (setSize(face, size) && FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT) == 0) {
    made.advance = face->glyph->advance.x / 64.f;
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) == 0) {
      if (outline > 0 && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The radius is in 64ths of a pixel too: outline 2 becomes 128. The outer border replaces
        // the shape, giving the character grown by that many pixels, while the advance stays that
        // of the plain one.
        FT_Stroker_Set(_freeType->stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&shape, _freeType->stroker, false, true);
      }
      if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& pixels = bitmap->bitmap;
        const Glyph placed =
            place(pixels.buffer, static_cast<int>(pixels.width), static_cast<int>(pixels.rows), pixels.pitch);
        made.texture = placed.texture;
        made.rect = placed.rect;
        // FreeType's top is the height of the first row above the baseline; less the rows it gives
        // the lower edge, with y upward. Top 10 and 13 rows give -3, a descender.
        made.offset = {static_cast<float>(bitmap->left),
                       static_cast<float>(bitmap->top) - static_cast<float>(pixels.rows)};
      }
      FT_Done_Glyph(shape);
    }
  }
  // Kept even when loading or rendering failed, so the same request is not tried again. A space
  // ends here with its advance and no texture.
  return &(_glyphs[key] = made);
}

// Packs glyphs left to right on shelves as high as their tallest glyph. A 30 by 40 glyph at x 0
// puts the next one at x 31 and makes the shelf at least 41 high. Empty or oversized bitmaps
// answer a default Glyph.
Fonts::Glyph Fonts::place(const uint8_t* coverage, int width, int rows, int pitch) {
  Glyph placed;
  if (width <= 0 || rows <= 0 || width + kPadding > kPageSize || rows + kPadding > kPageSize) return placed;
  if (_shelfX + width + kPadding > kPageSize) {
    _shelfX = 0;
    _shelfY += _shelfHeight;
    _shelfHeight = 0;
  }
  if (_pages.empty() || _shelfY + rows + kPadding > kPageSize) {
    // Most of a page is never used: its rows take the glyphs' white (clear) only as the shelves
    // reach them, and the memory of the rest is never touched. Drawing samples a glyph's own
    // rectangle and its padding, all in white rows.
    _pages.push_back(make<Texture>(Image::cleared(kPageSize, kPageSize)));
    _shelfX = _shelfY = _shelfHeight = _whiteRows = 0;
  }
  Image& page = _pages.back()->changeImage();
  for (; _whiteRows < std::min(kPageSize, _shelfY + rows + kPadding); ++_whiteRows)
    std::fill_n(&page.at(0, _whiteRows), kPageSize, Color4B(255, 255, 255, 0));
  for (int row = 0; row < rows; ++row) {
    // Only alpha takes the coverage; the colour stays white. Source rows are pitch bytes apart,
    // which may be more than the width.
    for (int x = 0; x < width; ++x) page.at(_shelfX + x, _shelfY + row).a = coverage[row * pitch + x];
  }
  placed.texture = _pages.back().get();
  placed.rect = Rect(static_cast<float>(_shelfX), static_cast<float>(_shelfY), static_cast<float>(width),
                     static_cast<float>(rows));
  _shelfX += width + kPadding;
  _shelfHeight = std::max(_shelfHeight, rows + kPadding);
  return placed;
}

}  // namespace engine
