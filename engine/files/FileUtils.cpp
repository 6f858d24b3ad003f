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

// Reads the open file to its end, straight into a block of its size: a stream would grow and
// copy its buffer. Closes it.
std::optional<std::string> readOpenFile(int file, const struct stat& info) {
  std::string bytes;
  if (info.st_size > 0) bytes.resize(static_cast<size_t>(info.st_size));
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

}  // namespace

void FileUtils::setAssetRoot(const std::string& folder) {
  _assetRoot = std::filesystem::absolute(folder).string() + "/";
}

void FileUtils::addSearchPath(const std::string& folder) {
  if (std::find(_searchPaths.begin(), _searchPaths.end(), folder) == _searchPaths.end()) {
    _searchPaths.push_back(folder);
  }
}

std::vector<std::string> FileUtils::places(const std::string& name) const {
  if (name.empty()) return {};
  if (name.front() == '/') return {name};
  std::vector<std::string> paths{_assetRoot + name};
  for (const std::string& folder : _searchPaths) paths.push_back(_assetRoot + folder + "/" + name);
  return paths;
}

std::string FileUtils::fullPath(const std::string& name) const {
  for (std::string& path : places(name)) {
    if (isFile(path)) return std::move(path);
  }
  return {};
}

std::optional<std::string> FileUtils::read(const std::string& name, IfMissing ifMissing) const {
  // Each place is opened as it is looked at: one look-up of the path, not one to find the file
  // and another to open it. A place that holds no file, or something else, is passed over as
  // fullPath passes it over; a file found there that cannot be read ends the search.
  bool found = false;
  for (const std::string& place : places(name)) {
    const int file = ::open(place.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
      found = errno != ENOENT && errno != ENOTDIR && isFile(place);
      if (found) break;
      continue;
    }
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(file);
      continue;
    }
    if (auto bytes = readOpenFile(file, info)) return bytes;
    found = true;
    break;
  }
  if (found || ifMissing == IfMissing::Log)
    logAssetError(name, found ? "file cannot be read" : "file not found");
  return std::nullopt;
}

std::optional<std::string> FileUtils::readFullPath(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file, &info) != 0) info.st_size = 0;
  return readOpenFile(file, info);
}

}  // namespace engine
