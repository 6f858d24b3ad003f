#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool isFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

void FileUtils::setAssetRoot(const std::string& folder) {
  _assetRoot = std::filesystem::absolute(folder).string() + "/";
}

void FileUtils::addSearchPath(const std::string& folder) {
  if (std::find(_searchPaths.begin(), _searchPaths.end(), folder) == _searchPaths.end()) {
    _searchPaths.push_back(folder);
  }
}

std::string FileUtils::fullPath(const std::string& name) const {
  if (name.empty()) return {};
  if (name.front() == '/') return isFile(name) ? name : std::string();
  if (isFile(_assetRoot + name)) return _assetRoot + name;
  for (const std::string& folder : _searchPaths) {
    std::string path = _assetRoot + folder + "/" + name;
    if (isFile(path)) return path;
  }
  return {};
}

std::optional<std::string> FileUtils::read(const std::string& name) const {
  const std::string path = fullPath(name);
  std::optional<std::string> bytes = readFullPath(path);
  if (!bytes) logAssetError(name, path.empty() ? "file not found" : "file cannot be read");
  return bytes;
}

std::optional<std::string> FileUtils::readFullPath(const std::string& path) {
  // Read straight into a block of the file's size: a stream would grow and copy its buffer.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat info {};
  std::string bytes;
  if (::fstat(file, &info) == 0 && info.st_size > 0) bytes.resize(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  bool failed = false;
  for (;;) {
    char more[4096];
    // Past the measured size (a file that grew, or one that has no size) a small buffer finds the end.
    const bool inBlock = filled < bytes.size();
    const ssize_t got =
        inBlock ? ::read(file, &bytes[filled], bytes.size() - filled) : ::read(file, more, sizeof more);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    if (!inBlock) bytes.append(more, static_cast<size_t>(got));
    filled += static_cast<size_t>(got);
  }
  ::close(file);
  if (failed) return std::nullopt;
  bytes.resize(filled);
  return bytes;
}

}  // namespace engine
