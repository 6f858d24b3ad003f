#pragma once

#include <string>

#include "engine/graphics/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// What the three text widgets share: they are set in the font of engine::Fonts, in the text
// colour, over an outline when one is enabled, all tinted by the node's colour and opacity.
// The content size is the text's own, or the text area's when one is set. Without a font
// the size is an estimate (half the font size for a narrow character, the whole of it for a
// wide one) and nothing is drawn.
class TextBase : public Widget {
 public:
  const std::string& getString() const { return _text; }
  void setString(const std::string& text);
  float getFontSize() const { return _style.fontSize; }
  void setFontSize(float size);
  // Fixes the widget's size; a zero size lets it follow the text again. Lines wrap in it.
  void setTextAreaSize(const Size& size);
  void setTextHorizontalAlignment(TextHAlignment alignment);
  void setTextVerticalAlignment(TextVAlignment alignment);
  // White at first.
  const Color4B& getTextColor() const { return _textColor; }
  void setTextColor(const Color4B& color) { _textColor = color; }
  // An outline `size` units wide around every glyph; 0 takes it away.
  void enableOutline(const Color4B& color, float size);
  const TextStyle& getTextStyle() const { return _style; }

 protected:
  TextBase() = default;
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  void measure();
  const TextLayout& layout();

  std::string _text;
  TextStyle _style;
  Color4B _textColor;
  Color4B _outlineColor{0, 0, 0, 255};
  TextLayout _layout;
  // The font generation the layout was made with; 0 for none.
  uint32_t _laidOutWith = 0;
};

// Text in a scalable font.
class Text : public TextBase {
 public:
  static Text* create(const std::string& text, float fontSize);
};

// Text in a bitmap font; here the same font.
class BitmapText : public TextBase {};

// Digits cut from one strip of equal cells; here the same font.
class AtlasText : public TextBase {};

}  // namespace engine::ui
