#pragma once

#include "core/data/SessionModel.h"
#include "engine/scene/Layer.h"

namespace orvo {

// The battle model. It has no entities yet: this is what the session and the scenes ask of it.
class GameModel : public engine::Layer, public SessionModel {
 public:
  // Null when the model's init or onInit fails.
  template <typename Model>
  static Model* create(int id) {
    auto* model = engine::create<Model>();
    return model && model->onInit(id) ? model : nullptr;
  }

  virtual bool onInit(int /*id*/) { return true; }
  virtual void onUpdate(float /*dt*/) {}
  void changePlane(int /*plane*/) override {}
  int getPlaneHPRate() const override { return 100; }
  void resumeEvent() override {}
};

}  // namespace orvo
