#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Fonts.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// How a text is set: the size in design units, the outline's width (0 for none), and, for a
// text area, its size and the alignment of the lines in it.
struct TextStyle {
  float fontSize = 40;
  float outline = 0;
  // Zero: the text's own size.
  Size area;
  TextHAlignment hAlign = TextHAlignment::Left;
  TextVAlignment vAlign = TextVAlignment::Top;
};

// A text set in the font: its size, and where each glyph's bitmap goes, in a box whose
// origin is its bottom left corner. Lines break at "\n" and, in an area, before a word that
// would pass its width (a word wider than the area breaks where it must).
struct TextLayout {
  struct Placed {
    const Fonts::Glyph* glyph;
    // The bitmap's bottom left corner.
    Vec2 origin;
  };

  Size size;
  std::vector<Placed> glyphs;
  // The outline's glyphs, to be drawn under the others; empty without an outline.
  std::vector<Placed> outline;
};

// Empty (a zero size) when no font is available.
TextLayout layOutText(const std::string& utf8, const TextStyle& style);
// The same into a layout at hand, whose lists keep their room: laying out a text again as it
// changes (a score, say) asks the heap for nothing once they are large enough.
void layOutText(const std::string& utf8, const TextStyle& style, TextLayout& into);

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<uint32_t> decodeUtf8(const std::string& text);
// The same appended to `points`.
void decodeUtf8(const std::string& text, std::vector<uint32_t>& points);

}  // namespace engine
