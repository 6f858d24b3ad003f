/*
 * Makes each run a child widget and places it at a cursor kept between calls, so runs have to be
 * added in reading order.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RichText::pushText(const std::string& text, float fontSize, const Color3B& color) {
  Text* run = Text::create(text, fontSize);
  run->setColor(color);
  push(run);
}

void RichText::pushImage(const std::string& name, PictureSource source, const Size& size) {
  ImageView* run = ImageView::create();
  run->setContentSize(size);
  run->loadTexture(name, source);
  push(run);
}

void RichText::push(Widget* run) {
  const Size& area = getContentSize();
  const Size& size = run->getContentSize();
  // At x 90 in a width of 100, a run 20 wide starts a new line. One too wide for the whole area
  // stays at x 0, and a width of 0 never wraps.
  if (area.width > 0 && _cursor.x > 0 && _cursor.x + size.width > area.width) {
    _cursor = {0, _cursor.y + _lineHeight};
    _lineHeight = 0;
  }
  run->setAnchorPoint({0, 1});
  run->setPosition({_cursor.x, area.height - _cursor.y});
  addChild(run);
  _cursor.x += size.width;
  _lineHeight = std::max(_lineHeight, size.height);
}

}  // namespace engine::ui
