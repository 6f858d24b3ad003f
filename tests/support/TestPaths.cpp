/*
 * Makes a uniquely named folder for a test, writes files into it and deletes the whole tree on
 * destruction.
 */
#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& parent)
    : _path((parent.empty() ? fs::temp_directory_path() : fs::path(parent)) / "orvo-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
  const fs::path file = *this / name;
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the semicolon, before the path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace testsupport
