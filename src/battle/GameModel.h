#pragma once

#include "engine/scene/Layer.h"

namespace orvo {

// The battle model. It has no entities yet: this is what the session and the scenes ask of it.
class GameModel : public engine::Layer {
 public:
  // Null when the model's init or onInit fails.
  template <typename Model>
  static Model* create(int id) {
    auto* model = engine::create<Model>();
    return model && model->onInit(id) ? model : nullptr;
  }

  virtual bool onInit(int /*id*/) { return true; }
  virtual void onUpdate(float /*dt*/) {}
  virtual void changePlane(int /*plane*/) {}
  // The hero's remaining HP in percent.
  virtual int getPlaneHPRate() const { return 100; }
  // Lets the player drag the plane while the battle is paused.
  virtual void resumeEvent() {}
};

}  // namespace orvo
