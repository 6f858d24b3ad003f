#include "engine/graphics/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Line {
  std::vector<uint32_t> characters;
  float width = 0;
};

float advanceOf(Fonts& fonts, uint32_t character, int size) {
  const Fonts::Glyph* glyph = fonts.glyph(character, size);
  return glyph ? glyph->advance : 0;
}

// Breaks a paragraph into lines no wider than `width` (0: no limit).
void breakParagraph(Fonts& fonts, const std::vector<uint32_t>& text, int size, float width,
                    std::vector<Line>& lines) {
  Line line;
  size_t lastSpace = 0;  // one past the last space in the line; 0 for none
  for (const uint32_t character : text) {
    const float advance = advanceOf(fonts, character, size);
    if (width > 0 && line.width + advance > width && !line.characters.empty() && character != ' ') {
      Line next;
      if (lastSpace > 0) {
        next.characters.assign(line.characters.begin() + static_cast<long>(lastSpace), line.characters.end());
        line.characters.resize(lastSpace - 1);
      }
      line.width = 0;
      for (const uint32_t c : line.characters) line.width += advanceOf(fonts, c, size);
      for (const uint32_t c : next.characters) next.width += advanceOf(fonts, c, size);
      lines.push_back(line);
      line = next;
      lastSpace = 0;
    }
    line.characters.push_back(character);
    line.width += advance;
    if (character == ' ') lastSpace = line.characters.size();
  }
  lines.push_back(line);
}

}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& text) {
  std::vector<uint32_t> points;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int extra = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : byte >= 0xc0 ? 1 : 0;
    uint32_t point = extra ? byte & (0x3f >> extra) : byte;
    bool wellFormed = i + extra < text.size() || extra == 0;
    for (int k = 1; wellFormed && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      wellFormed = (next & 0xc0) == 0x80;
      point = point << 6 | (next & 0x3f);
    }
    points.push_back(wellFormed ? point : byte);
    i += wellFormed ? static_cast<size_t>(extra) + 1 : 1;
  }
  return points;
}

TextLayout layOutText(const std::string& utf8, const TextStyle& style) {
  TextLayout layout;
  Fonts& fonts = Fonts::getInstance();
  if (!fonts.isAvailable()) return layout;
  const int size = std::max(static_cast<int>(std::lround(style.fontSize)), 1);
  const int outline = static_cast<int>(std::lround(style.outline));
  const Fonts::Metrics metrics = fonts.metrics(size);

  std::vector<Line> lines;
  std::vector<uint32_t> paragraph;
  for (const uint32_t character : decodeUtf8(utf8)) {
    if (character != '\n') {
      paragraph.push_back(character);
      continue;
    }
    breakParagraph(fonts, paragraph, size, style.area.width, lines);
    paragraph.clear();
  }
  breakParagraph(fonts, paragraph, size, style.area.width, lines);

  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  const float textHeight = metrics.lineHeight * static_cast<float>(lines.size());
  layout.size = style.area == Size() ? Size(std::ceil(widest), std::ceil(textHeight)) : style.area;

  const float spare = layout.size.height - textHeight;
  const float top = layout.size.height - (style.vAlign == TextVAlignment::Top      ? 0
                                          : style.vAlign == TextVAlignment::Center ? spare / 2
                                                                                   : spare);
  for (size_t i = 0; i < lines.size(); ++i) {
    const float room = layout.size.width - lines[i].width;
    Vec2 pen(style.hAlign == TextHAlignment::Left     ? 0
             : style.hAlign == TextHAlignment::Center ? room / 2
                                                      : room,
             top - metrics.ascender - metrics.lineHeight * static_cast<float>(i));
    for (const uint32_t character : lines[i].characters) {
      const Fonts::Glyph* glyph = fonts.glyph(character, size);
      if (outline > 0) {
        const Fonts::Glyph* border = fonts.glyph(character, size, outline);
        if (border->texture) layout.outline.push_back({border, pen + border->offset});
      }
      if (glyph->texture) layout.glyphs.push_back({glyph, pen + glyph->offset});
      pen.x += glyph->advance;
    }
  }
  return layout;
}

}  // namespace engine
