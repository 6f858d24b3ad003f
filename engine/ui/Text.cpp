#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

void TextBase::setString(const std::string& text) {
  if (text == _text) return;
  _text = text;
  measure();
}

void TextBase::setFontSize(float size) {
  _fontSize = size;
  measure();
}

void TextBase::setTextAreaSize(const Size& size) {
  _area = size;
  measure();
}

void TextBase::measure() {
  if (_area != Size()) return setContentSize(_area);
  int lines = 1, halves = 0, widest = 0;
  for (const unsigned char byte : _text) {
    if (byte == '\n') {
      ++lines;
      halves = 0;
    } else if ((byte & 0xc0) != 0x80) {  // the first byte of a UTF-8 character
      halves += byte >= 0xe0 ? 2 : 1;
    }
    widest = std::max(widest, halves);
  }
  setContentSize(Size(static_cast<float>(widest) / 2, static_cast<float>(lines)) * _fontSize);
}

Text* Text::create(const std::string& text, float fontSize) {
  auto* widget = make<Text>();
  widget->setFontSize(fontSize);
  widget->setString(text);
  return widget;
}

}  // namespace engine::ui
