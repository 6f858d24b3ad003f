#pragma once

#include <string>

namespace testsupport {

// The project's assets folder.
inline std::string assetsDir() { return std::string(ORVO_SOURCE_DIR) + "/assets"; }
// Files written by other programs; tests that read them skip when it is absent.
inline std::string testdataDir() { return ORVO_TESTDATA_DIR; }
// A fresh empty folder under the build tree, unique per call.
std::string makeTempDir(const std::string& tag);

}  // namespace testsupport
