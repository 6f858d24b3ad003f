#pragma once

#include <algorithm>
#include <string>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar filled to a percentage.
class LoadingBar : public Widget {
 public:
  static LoadingBar* create() { return engine::create<LoadingBar>(); }

  float getPercent() const { return _percent; }
  // Clamped to 0..100.
  void setPercent(float percent) { _percent = std::clamp(percent, 0.f, 100.f); }

  // The picture of the full bar; the bar takes its size. A missing one is logged and changes nothing.
  void loadTexture(const std::string& name, PictureSource source = PictureSource::File) {
    const SpriteFrame picture = findPicture(name, source);
    if (!picture) return;
    _picture = picture;
    _pictureName = name;
    setContentSize(picture.rect.size);
  }
  const std::string& getPictureName() const { return _pictureName; }

 private:
  float _percent = 0;
  std::string _pictureName;
  SpriteFrame _picture;
};

}  // namespace engine::ui
