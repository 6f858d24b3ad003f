/*
 * Turns UTF-8 text into glyph positions in a box whose y axis points up. The text is decoded to
 * code points, split into paragraphs at newlines, and each paragraph is broken into lines, which
 * are index ranges into the decoded text. Once the lines are measured, the box and the alignment
 * are known, and a pen walks each line to place its glyphs. Breaking and placing must use the same
 * advances, or lines would not fit the widths measured for them.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Characters [begin, end) of the decoded text.
struct Line {
  size_t begin, end;
  float width;
};

float advanceOf(Fonts& fonts, uint32_t character, int size) {
  const Fonts::Glyph* glyph = fonts.glyph(character, size);
  return glyph ? glyph->advance : 0;
}

float widthOf(Fonts& fonts, const std::vector<uint32_t>& text, size_t begin, size_t end, int size) {
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += advanceOf(fonts, text[i], size);
  return width;
}

// Breaks the paragraph [begin, end) of the text into lines no wider than `width` (0: no limit).
void breakParagraph(Fonts& fonts, const std::vector<uint32_t>& text, size_t begin, size_t end, int size,
                    float width, std::vector<Line>& lines) {
  Line line{begin, begin, 0};
  size_t lastSpace = 0;  // one past the last space in the line; 0 for none
  for (size_t i = begin; i < end; ++i) {
    const uint32_t character = text[i];
    const float advance = advanceOf(fonts, character, size);
    // A space never starts a new line, so it may hang over the edge, and the begin/end test gives
    // even a too narrow area one character per line. With width 100 and advances of 20, "aaa bbb"
    // breaks at the second b: the line becomes "aaa" (60), the next starts as "b" (20), and the
    // second b is then added to it.
    if (width > 0 && line.width + advance > width && line.end > line.begin && character != ' ') {
      // The line ends before the word, without the space; the word begins the next.
      Line next{line.end, line.end, 0};
      if (lastSpace > 0) {
        next.begin = lastSpace;
        line.end = lastSpace - 1;
      }
      // Both ranges have changed, so the running width no longer fits either; they are measured
      // again.
      line.width = widthOf(fonts, text, line.begin, line.end, size);
      next.width = widthOf(fonts, text, next.begin, next.end, size);
      lines.push_back(line);
      line = next;
      lastSpace = 0;
    }
    line.end = i + 1;
    line.width += advance;
    if (character == ' ') lastSpace = line.end;
  }
  // Pushed even when empty, so that a blank line, or an empty text, still takes up one line's
  // height.
  lines.push_back(line);
}

}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& text) {
  std::vector<uint32_t> points;
  decodeUtf8(text, points);
  return points;
}

void decodeUtf8(const std::string& text, std::vector<uint32_t>& points) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. For C3 A9, extra is 1, the mask 0x1f
    // leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    const int extra = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : byte >= 0xc0 ? 1 : 0;
    uint32_t point = extra ? byte & (0x3f >> extra) : byte;
    // Keeps the loop below from reading past the end when the text stops inside a character.
    bool wellFormed = i + extra < text.size() || extra == 0;
    for (int k = 1; wellFormed && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      wellFormed = (next & 0xc0) == 0x80;
      point = point << 6 | (next & 0x3f);
    }
    points.push_back(wellFormed ? point : byte);
    // After a malformed sequence only its first byte is consumed, so the bytes behind it are
    // decoded afresh.
    i += wellFormed ? static_cast<size_t>(extra) + 1 : 1;
  }
}

TextLayout layOutText(const std::string& utf8, const TextStyle& style) {
  TextLayout layout;
  layOutText(utf8, style, layout);
  return layout;
}

void layOutText(const std::string& utf8, const TextStyle& style, TextLayout& layout) {
  layout.size = Size();
  layout.glyphs.clear();
  layout.outline.clear();
  Fonts& fonts = Fonts::getInstance();
  if (!fonts.isAvailable()) return;
  const int size = std::max(static_cast<int>(std::lround(style.fontSize)), 1);
  const int outline = static_cast<int>(std::lround(style.outline));
  const Fonts::Metrics metrics = fonts.metrics(size);

  // Kept from one layout to the next (the GL thread's alone): they stop growing soon.
  static auto& text = *new std::vector<uint32_t>();
  // Shared by all calls, so nothing called from here may lay out another text.
  static auto& lines = *new std::vector<Line>();
  text.clear();
  lines.clear();
  decodeUtf8(utf8, text);
  size_t paragraph = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    breakParagraph(fonts, text, paragraph, i, size, style.area.width, lines);
    paragraph = i + 1;
  }
  // The last paragraph has no newline behind it; "a\n" thus gives two lines, the second empty.
  breakParagraph(fonts, text, paragraph, text.size(), size, style.area.width, lines);

  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  const float textHeight = metrics.lineHeight * static_cast<float>(lines.size());
  layout.size = style.area == Size() ? Size(std::ceil(widest), std::ceil(textHeight)) : style.area;

  // Negative when the text is taller than its area. For a height of 100 and a text of 60, spare is
  // 40, and the text's top lies at 100 for Top, 80 for Center and 60 for Bottom.
  const float spare = layout.size.height - textHeight;
  const float top = layout.size.height - (style.vAlign == TextVAlignment::Top      ? 0
                                          : style.vAlign == TextVAlignment::Center ? spare / 2
                                                                                   : spare);
  for (size_t i = 0; i < lines.size(); ++i) {
    const float room = layout.size.width - lines[i].width;
    // The pen stands on the baseline, one ascender below the line's top.
    Vec2 pen(style.hAlign == TextHAlignment::Left     ? 0
             : style.hAlign == TextHAlignment::Center ? room / 2
                                                      : room,
             top - metrics.ascender - metrics.lineHeight * static_cast<float>(i));
    for (size_t c = lines[i].begin; c < lines[i].end; ++c) {
      const uint32_t character = text[c];
      const Fonts::Glyph* glyph = fonts.glyph(character, size);
      if (outline > 0) {
        const Fonts::Glyph* border = fonts.glyph(character, size, outline);
        if (border->texture) layout.outline.push_back({border, pen + border->offset});
      }
      // A glyph without a texture still moves the pen. The plain glyph's advance serves the
      // outline too, which keeps the two aligned.
      if (glyph->texture) layout.glyphs.push_back({glyph, pen + glyph->offset});
      pen.x += glyph->advance;
    }
  }
}

}  // namespace engine
