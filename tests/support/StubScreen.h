#pragma once

#include <map>

#include "battle/BattleScreens.h"
#include "framework/RootUI.h"

namespace testsupport {

// Stands in for the battle's screens that are not built yet, and counts what is opened.
class StubScreen : public orvo::RootUI {
 public:
  static std::map<int, int>& opened() {
    static std::map<int, int> counts;
    return counts;
  }
  static void registerAll() {
    for (int kind = orvo::SCREEN_REVIVE; kind <= orvo::SCREEN_ENDLESS_RESULT; ++kind) {
      orvo::ScreenFactory::add(kind, [kind](int argument) -> orvo::RootUI* {
        ++opened()[kind];
        lastArgument() = argument;
        return engine::create<StubScreen>();
      });
    }
  }
  static int& lastArgument() {
    static int argument = 0;
    return argument;
  }
  bool initUI(const std::string&) override { return RootUI::initUI("ui/TipUI.csb"); }
};

}  // namespace testsupport
