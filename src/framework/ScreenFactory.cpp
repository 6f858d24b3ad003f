#include "framework/ScreenFactory.h"

#include <map>

#include "engine/base/Log.h"

namespace orvo {

namespace {

// Never destroyed: screens may still be made while the process exits.
std::map<int, ScreenFactory::Maker>& makers() {
  static auto& makers = *new std::map<int, ScreenFactory::Maker>();
  return makers;
}

}  // namespace

void ScreenFactory::add(int kind, Maker maker) { makers()[kind] = std::move(maker); }

RootUI* ScreenFactory::create(int kind, int argument) {
  const auto maker = makers().find(kind);
  if (maker != makers().end()) return maker->second(argument);
  engine::logError("no screen of kind %d is registered", kind);
  return nullptr;
}

}  // namespace orvo
