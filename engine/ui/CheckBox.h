#pragma once

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A switch that flips on every click. It shows its box, and its cross over it when selected.
class CheckBox : public Widget {
 public:
  static CheckBox* create() { return engine::create<CheckBox>(); }
  CheckBox() { setTouchEnabled(true); }

  // Empty names are skipped; a missing picture is logged. A box without a size takes its picture's.
  void loadTextures(const std::string& box, const std::string& cross,
                    PictureSource source = PictureSource::File);
  bool isSelected() const { return _selected; }
  // Does not call the change handler.
  void setSelected(bool selected) { _selected = selected; }
  void setChangeHandler(std::function<void(Ref* sender, bool selected)> handler) {
    _onChange = std::move(handler);
  }

 protected:
  void onClick() override {
    _selected = !_selected;
    if (const auto onChange = _onChange) onChange(this, _selected);
  }
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  bool _selected = false;
  std::function<void(Ref*, bool)> _onChange;
  SpriteFrame _box, _cross;
};

}  // namespace engine::ui
