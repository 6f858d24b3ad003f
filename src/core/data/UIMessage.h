#pragma once

#include <functional>

namespace orvo {

// How a screen talks to whoever opened it: a UI_MSG and its argument.
using UICallback = std::function<void(int message, int argument)>;

enum UI_MSG : int {
  MSG_CLOSED = 0,  // or confirmed
  MSG_DATA_CHANGED = 1,
  MSG_SIGNED_IN = 2,
  MSG_STORE_CLOSED = 7,
  MSG_VIP_REWARD = 1015,
  MSG_GO_TO = 11110,  // the argument is a UI_ID
};

// The screens that the main menu can open.
enum UI_ID : int {
  UI_NONE = -1000,
  UI_WISH = 1000,
  UI_SUPPLY_SHOP = 1001,
  UI_ACHIEVEMENTS = 1002,
  UI_SIGN_IN = 1003,
  UI_STORE = 1004,
  UI_STORE_GEMS = 1005,
  UI_STORE_GOLD = 1006,
  UI_TASKS = 1007,
  UI_BACKPACK = 1008,
  UI_ENDLESS_ITEMS = 1009,
  UI_BOX_ROOM = 1010,
  UI_MAP = 1011,
  UI_HANGAR = 1012,
  UI_VIP_REWARD = 1015,
};

// A go-to report that leads away from the screen that hears it, which then closes; the store's
// pages open over that screen instead.
inline bool leadsAway(int message, int argument) {
  return message == MSG_GO_TO && (argument < UI_STORE || argument > UI_STORE_GOLD);
}

}  // namespace orvo
