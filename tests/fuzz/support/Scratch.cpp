#include "fuzz/support/Scratch.h"

#include "support/TestPaths.h"

namespace fuzzsupport {

namespace {

const testsupport::TempDir& folder() {
  static const testsupport::TempDir made;
  return made;
}

}  // namespace

const std::string& scratchFolder() { return folder().path(); }

std::string writeScratch(const std::string& name, const std::string& content) {
  return folder().write(name, content);
}

}  // namespace fuzzsupport
