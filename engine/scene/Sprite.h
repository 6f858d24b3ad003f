#pragma once

#include <string>

#include "engine/graphics/ProgramState.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its middle. Setting a frame gives the sprite the frame's size.
class Sprite : public Node {
 public:
  // The create functions answer null when the picture is missing.
  static Sprite* create() { return engine::create<Sprite>(); }
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::of(texture));
  }
  static Sprite* createWithSpriteFrameName(const std::string& name);
  static Sprite* createWithSpriteFrame(const SpriteFrame& frame);

  Sprite() { setAnchorPoint({0.5f, 0.5f}); }
  // False for a null texture.
  virtual bool initWithTexture(Texture* texture, const Rect& rect);
  bool initWithSpriteFrame(const SpriteFrame& frame) {
    return initWithTexture(frame.texture.get(), frame.rect);
  }

  const SpriteFrame& getSpriteFrame() const { return _frame; }
  void setSpriteFrame(const SpriteFrame& frame);
  Texture* getTexture() const { return _frame.texture.get(); }
  const Rect& getTextureRect() const { return _frame.rect; }

  // Null means the default program.
  ProgramState* getProgramState() const { return _programState.get(); }
  void setProgramState(ProgramState* state) { _programState = state; }
  BlendMode getBlendMode() const { return _blend; }
  void setBlendMode(BlendMode blend) { _blend = blend; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  SpriteFrame _frame;
  RefPtr<ProgramState> _programState;
  BlendMode _blend = BlendMode::Alpha;
};

}  // namespace engine
