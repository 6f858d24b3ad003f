#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/HostOptions.h"

namespace testsupport {

// The run every test of the whole game starts from: the sample pack over that data folder, a
// 1080 x 1920 frame, seed 1, and 15 June 2026 at 12:00 in UTC, which it makes the time zone.
inline constexpr int64_t kTestNoon = 1781524800;
host::HostOptions gameRunOptions(const std::string& dataFolder);

// Fills the saved state in the data folder before a launch, as a saved game would hold it.
void storeBeforehand(const std::string& dataFolder, const std::map<std::string, std::string>& entries);

}  // namespace testsupport
