#pragma once

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Runs of text and pictures (its children), left to right from the top left corner. A run
// that would pass the widget's width starts a new line. Set the size before adding runs.
class RichText : public Widget {
 public:
  static RichText* create() { return engine::create<RichText>(); }

  void pushText(const std::string& text, float fontSize, const Color3B& color);
  void pushImage(const std::string& name, PictureSource source, const Size& size);

 private:
  void push(Widget* run);

  // From the top left corner, y growing downward.
  Vec2 _cursor;
  float _lineHeight = 0;
};

}  // namespace engine::ui
