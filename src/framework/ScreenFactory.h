#pragma once

#include <functional>

#include "framework/Makers.h"
#include "framework/RootUI.h"

namespace orvo {

// The screens that the framework opens and a layer above defines.
enum SCREEN_KIND : int {
  SCREEN_STORE,  // the argument is its page, a UI_ID
  SCREEN_SETTINGS,
  SCREEN_EXIT,
  SCREEN_LEVEL_UP,  // the argument is the player level reached
  SCREEN_VIP_REWARD,
  SCREEN_GUIDE,          // a GuideOverlay
  SCREEN_ENDLESS_ITEMS,  // the items to take into an endless run
};

// Makes screens by kind for the layers below the screens. Kinds: SCREEN_KIND here, and from 100
// on those of the battle (battle/BattleScreens.h). The library's start-up code registers the
// makers (library/GameRegistrations.cpp). GL thread only.
class ScreenFactory {
 public:
  // Makes a set-up screen, or null when its set-up fails.
  using Maker = std::function<RootUI*(int argument)>;

  // Replaces the kind's maker; an empty one unregisters the kind.
  static void add(int kind, Maker maker) { Makers<Maker>::set(kind, std::move(maker)); }
  // For screens whose create() takes no argument.
  template <typename Screen>
  static void add(int kind) {
    add(kind, [](int) -> RootUI* { return Screen::create(); });
  }
  // Null when the set-up fails, or (logged) when nothing makes that kind.
  static RootUI* create(int kind, int argument = 0);
  // Whether something makes that kind.
  static bool has(int kind);
};

}  // namespace orvo
