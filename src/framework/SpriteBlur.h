#pragma once

#include "engine/scene/Sprite.h"

namespace orvo {

// A sprite drawn through "shaders/blur.fsh".
class SpriteBlur : public engine::Sprite {
 public:
  // Shows the other sprite's picture; null when it has none.
  static SpriteBlur* create(engine::Sprite* sprite, float blurRadius, float sampleNum);

  bool initWithTexture(engine::Texture* texture, const engine::Rect& rect) override;
  // Without the shader file the sprite keeps the default program.
  void initGLProgram();
  void setBlurRadius(float radius);
  void setBlurSampleNum(float count);

 private:
  float _blurRadius = 0;
  float _sampleNum = 0;
};

}  // namespace orvo
