#include "framework/ScreenFactory.h"

#include "engine/base/Log.h"

namespace orvo {

RootUI* ScreenFactory::create(int kind, int argument) {
  if (const Maker* maker = Makers<Maker>::find(kind)) return (*maker)(argument);
  engine::logError("no screen of kind %d is registered", kind);
  return nullptr;
}

}  // namespace orvo
