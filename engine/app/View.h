#pragma once

#include <algorithm>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
  // The design width fills the screen; the visible height follows from the aspect.
  FitWidth,
  // The whole design area is visible, letter-boxed as needed.
  ShowAll,
};

// The surface the game is shown on, and how design units map to it.
class View {
 public:
  explicit View(const Size& frameSize) : _frameSize(frameSize), _designSize(frameSize) {}
  // A desktop window; none is opened here.
  View(std::string title, const Rect& area, float zoom) : View(area.size * zoom) {
    _title = std::move(title);
  }

  const std::string& getTitle() const { return _title; }
  // In pixels.
  void setFrameSize(const Size& size) { _frameSize = size; }
  const Size& getFrameSize() const { return _frameSize; }
  void setDesignResolution(const Size& size, ResolutionPolicy policy) {
    _designSize = size;
    _policy = policy;
  }
  ResolutionPolicy getResolutionPolicy() const { return _policy; }
  // In design units; its origin is the world's.
  Size getVisibleSize() const {
    if (_policy == ResolutionPolicy::ShowAll) return _designSize;
    return {_designSize.width, _designSize.width * _frameSize.height / _frameSize.width};
  }
  // Where the visible size shows on the frame, in pixels from its bottom left corner; the rest
  // of the frame is letter-box bars.
  Rect getViewport() const {
    const Size visible = getVisibleSize();
    const float scale = std::min(_frameSize.width / visible.width, _frameSize.height / visible.height);
    const Size shown = visible * scale;
    return {(_frameSize.width - shown.width) / 2, (_frameSize.height - shown.height) / 2, shown.width,
            shown.height};
  }

 private:
  std::string _title;
  Size _frameSize;
  Size _designSize;
  ResolutionPolicy _policy = ResolutionPolicy::ShowAll;
};

}  // namespace engine
