#pragma once

#include "core/app/RootObject.h"

namespace orvo {

// The wave manager; it has no waves to reset yet.
class FormationManager final : public Singleton<FormationManager> {
 public:
  void reset() {}
};

}  // namespace orvo
