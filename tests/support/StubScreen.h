#pragma once

#include <map>
#include <memory>

#include "battle/BattleScreens.h"
#include "framework/RootUI.h"

namespace testsupport {

// Stands in for one of the battle's screens that are not built here.
class StubScreen : public orvo::RootUI {
 public:
  bool initUI(const std::string&) override { return RootUI::initUI("ui/TipUI.csb"); }
};

// Makes stub screens for every battle screen and counts what is opened, for one test: each set
// of stubs counts from nothing, and a later one replaces it. A new game's start-up registers the
// real screens again.
class StubScreens {
 public:
  StubScreens() { registerAll(); }
  void registerAll() {
    for (int kind = orvo::SCREEN_REVIVE; kind <= orvo::SCREEN_ENDLESS_RESULT; ++kind) {
      orvo::ScreenFactory::add(kind, [seen = _seen, kind](int argument) -> orvo::RootUI* {
        ++seen->opened[kind];
        seen->lastArgument = argument;
        return engine::create<StubScreen>();
      });
    }
  }
  int opened(int kind) const {
    const auto found = _seen->opened.find(kind);
    return found == _seen->opened.end() ? 0 : found->second;
  }
  int lastArgument() const { return _seen->lastArgument; }

 private:
  struct Seen {
    std::map<int, int> opened;
    int lastArgument = 0;
  };
  std::shared_ptr<Seen> _seen = std::make_shared<Seen>();
};

}  // namespace testsupport
