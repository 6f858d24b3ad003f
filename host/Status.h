#pragma once

#include <string>
#include <vector>

#include "host/GameHost.h"

namespace host {

// The game's state as one JSON object (README.md lists the keys).
std::string statusJson(const GameHost& game);

// The class names of the screens on the running scene's stack, in push order.
std::vector<std::string> screenNames();
// The same for the screens pushed on those screens, at any depth.
std::vector<std::string> childScreenNames();

}  // namespace host
