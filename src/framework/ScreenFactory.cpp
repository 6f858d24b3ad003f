/*
 * Runs the maker registered for a kind; a missing or empty maker is logged and gives null.
 */
#include "framework/ScreenFactory.h"

#include "engine/base/Log.h"

namespace orvo {

bool ScreenFactory::has(int kind) {
  const Maker* maker = Makers<Maker>::find(kind);
  return maker && *maker;
}

RootUI* ScreenFactory::create(int kind, int argument) {
  if (has(kind)) return (*Makers<Maker>::find(kind))(argument);
  engine::logError("no screen of kind %d is registered", kind);
  return nullptr;
}

}  // namespace orvo
