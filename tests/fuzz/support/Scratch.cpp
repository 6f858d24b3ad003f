#include "fuzz/support/Scratch.h"

#include <filesystem>

#include "support/TestPaths.h"

namespace fuzzsupport {

namespace {

// In memory where the system has such a folder: the store syncs every commit, and a fuzz target
// commits at every input.
const testsupport::TempDir& folder() {
  static const testsupport::TempDir made(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
  return made;
}

}  // namespace

const std::string& scratchFolder() { return folder().path(); }

std::string writeScratch(const std::string& name, const std::string& content) {
  return folder().write(name, content);
}

}  // namespace fuzzsupport
