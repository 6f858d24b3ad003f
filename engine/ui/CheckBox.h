#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A switch that flips on every click.
class CheckBox : public Widget {
 public:
  static CheckBox* create() { return engine::create<CheckBox>(); }
  CheckBox() { setTouchEnabled(true); }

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

 private:
  bool _selected = false;
  std::function<void(Ref*, bool)> _onChange;
};

}  // namespace engine::ui
