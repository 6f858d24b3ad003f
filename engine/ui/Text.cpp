/*
 * Measures, lays out and draws text. A change of string or style marks the kept layout stale, and
 * a new string, font size or area also sets the content size again. The layout is remade when next
 * asked for, and drawing turns its glyphs into textured quads, the outline first so that the text
 * covers it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine::ui {

namespace {

// Quads for the glyphs, one mesh per atlas page.
void drawGlyphs(Renderer& renderer, const Node& owner, const std::vector<TextLayout::Placed>& glyphs,
                const AffineTransform& transform, const Color4B& color) {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  const Texture* page = nullptr;
  const auto send = [&] {
    if (!vertices.empty()) {
      renderer.drawMesh(owner, {page, vertices.data(), vertices.size(), indices.data(), indices.size()});
    }
    vertices.clear();
    indices.clear();
  };
  for (const TextLayout::Placed& placed : glyphs) {
    const Fonts::Glyph& glyph = *placed.glyph;
    // A mesh has one texture and 16-bit indices, so a new page or a full mesh sends what is
    // gathered. The first glyph always comes here, with nothing to send yet.
    if (glyph.texture != page || vertices.size() + 4 > 65535) {
      send();
      page = glyph.texture;
    }
    const Size pageSize = page->getSizeInPixels();
    const float u0 = glyph.rect.getMinX() / pageSize.width, u1 = glyph.rect.getMaxX() / pageSize.width;
    const float v0 = glyph.rect.getMinY() / pageSize.height, v1 = glyph.rect.getMaxY() / pageSize.height;
    const Vec2 low = placed.origin,
               high = placed.origin + Vec2(glyph.rect.size.width, glyph.rect.size.height);
    const auto first = static_cast<uint16_t>(vertices.size());
    // The rect's smaller y goes to the quad's upper corners, since the page's rows run downward
    // and the node's y upward.
    vertices.push_back({transform.apply(low), {u0, v1}, color});
    vertices.push_back({transform.apply({high.x, low.y}), {u1, v1}, color});
    vertices.push_back({transform.apply({low.x, high.y}), {u0, v0}, color});
    vertices.push_back({transform.apply(high), {u1, v0}, color});
    // Two triangles sharing the diagonal between corners 1 and 2; the second glyph of a mesh gets
    // 4 5 6 and 6 5 7.
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(first + corner));
  }
  send();
}

}  // namespace

void TextBase::setString(const std::string& text) {
  if (text == _text) return;
  _text = text;
  measure();
}

void TextBase::setFontSize(float size) {
  _style.fontSize = size;
  measure();
}

void TextBase::setTextAreaSize(const Size& size) {
  _style.area = size;
  measure();
}

void TextBase::setTextHorizontalAlignment(TextHAlignment alignment) {
  _style.hAlign = alignment;
  _laidOutWith = 0;
}

void TextBase::setTextVerticalAlignment(TextVAlignment alignment) {
  _style.vAlign = alignment;
  _laidOutWith = 0;
}

void TextBase::enableOutline(const Color4B& color, float size) {
  _outlineColor = color;
  _style.outline = std::max(size, 0.f);
  _laidOutWith = 0;
}

void TextBase::measure() {
  _laidOutWith = 0;
  if (_style.area != Size()) return setContentSize(_style.area);
  if (Fonts::getInstance().isAvailable()) return setContentSize(layout().size);
  int lines = 1, halves = 0, widest = 0;
  for (const unsigned char byte : _text) {
    if (byte == '\n') {
      ++lines;
      halves = 0;
    } else if ((byte & 0xc0) != 0x80) {  // the first byte of a UTF-8 character
      // Widths count in halves of the font size: two for a character of three or four bytes, one
      // for a shorter one. At size 20, two Latin letters and a Chinese character make 4 halves, so
      // 40 units.
      halves += byte >= 0xe0 ? 2 : 1;
    }
    widest = std::max(widest, halves);
  }
  setContentSize(Size(static_cast<float>(widest) / 2, static_cast<float>(lines)) * _style.fontSize);
}

const TextLayout& TextBase::layout() {
  const Fonts& fonts = Fonts::getInstance();
  // Also catches a change of fonts since the last layout; the content size then stays as last
  // measured.
  if (_laidOutWith != fonts.getGeneration()) {
    layOutText(_text, _style, _layout);
    _laidOutWith = fonts.getGeneration();
  }
  return _layout;
}

void TextBase::draw(Renderer& renderer, const AffineTransform& transform) {
  if (!Fonts::getInstance().isAvailable() || _text.empty()) return;
  const TextLayout& laidOut = layout();
  // A text whose size was set otherwise keeps its lines at the middle.
  const Size& size = getContentSize();
  // A layout 60 wide in a widget 100 wide moves 20 to the right.
  const AffineTransform placed =
      AffineTransform{
          1, 0, 0, 1, (size.width - laidOut.size.width) / 2, (size.height - laidOut.size.height) / 2}
          .concat(transform);
  const Color4B& tint = getDisplayedColor();
  if (_style.outline > 0) drawGlyphs(renderer, *this, laidOut.outline, placed, tinted(_outlineColor, tint));
  drawGlyphs(renderer, *this, laidOut.glyphs, placed, tinted(_textColor, tint));
}

Text* Text::create(const std::string& text, float fontSize) {
  auto* widget = make<Text>();
  // This measures even an empty text, for which setString() returns early as nothing has changed.
  widget->setFontSize(fontSize);
  widget->setString(text);
  return widget;
}

}  // namespace engine::ui
