#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// What the three text widgets share. There are no fonts here, so the content size is an
// estimate: half the font size for a narrow character, the whole of it for a wide one.
class TextBase : public Widget {
 public:
  const std::string& getString() const { return _text; }
  void setString(const std::string& text);
  float getFontSize() const { return _fontSize; }
  void setFontSize(float size);
  // Fixes the widget's size; a zero size lets it follow the text again.
  void setTextAreaSize(const Size& size);

 protected:
  TextBase() = default;

 private:
  void measure();

  std::string _text;
  float _fontSize = 40;
  Size _area;
};

// Text in a scalable font.
class Text : public TextBase {
 public:
  static Text* create(const std::string& text, float fontSize);
};

// Text in a bitmap font.
class BitmapText : public TextBase {};

// Digits cut from one strip of equal cells.
class AtlasText : public TextBase {};

}  // namespace engine::ui
