#pragma once

#include <string>

namespace testsupport {

// Empty when the battle hash trace the host wrote ("STEP HASH" lines) agrees with its reference
// line by line; otherwise the first step at which they part, with both hashes. With
// ORVO_UPDATE_TRACES=1 in the environment the trace becomes the reference instead.
std::string checkHashTrace(const std::string& trace, const std::string& reference);

}  // namespace testsupport
