#include "support/TestPaths.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace testsupport {

std::string makeTempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  std::filesystem::path dir = std::filesystem::path(ORVO_BINARY_DIR) / "tmp" /
                              (tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace testsupport
