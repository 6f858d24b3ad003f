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

// Reads the open file into the text, straight into a block of its size: a stream would grow and
// copy its buffer. The text keeps its room from an earlier read. A file with a size is read up to
// the size it had when it was looked at, with no further call to find its end; one without (a
// pipe, or a file the system cannot measure) is read to its end. Closes the file.
bool readOpenFile(int file, const struct stat& info, std::string& bytes) {
  bytes.clear();
  const bool measured = info.st_size > 0;
  if (measured) bytes.resize(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  bool failed = false;
  while (!measured || filled < bytes.size()) {
    char more[4096];
    // Past the measured size (a file that has no size) a small buffer finds the end.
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
  bytes.resize(failed ? 0 : filled);
  return !failed;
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

template <typename Visit>
bool FileUtils::forEachPlace(const std::string& name, Visit&& visit) const {
  if (name.empty()) return false;
  if (name.front() == '/') return visit(name);
  // One text serves every place: only the folder between the root and the name changes.
  std::string path;
  path.reserve(_assetRoot.size() + name.size() + 32);
  path.append(_assetRoot).append(name);
  if (visit(path)) return true;
  for (const std::string& folder : _searchPaths) {
    path.resize(_assetRoot.size());
    path.append(folder).append("/").append(name);
    if (visit(path)) return true;
  }
  return false;
}

std::string FileUtils::fullPath(const std::string& name) const {
  std::string found;
  forEachPlace(name, [&found](const std::string& path) {
    if (!isFile(path)) return false;
    found = path;
    return true;
  });
  return found;
}

std::optional<std::string> FileUtils::read(const std::string& name, IfMissing ifMissing) const {
  std::string bytes;
  if (!read(name, bytes, ifMissing)) return std::nullopt;
  return bytes;
}

bool FileUtils::read(const std::string& name, std::string& into, IfMissing ifMissing) const {
  // Each place is opened as it is looked at: one look-up of the path, not one to find the file
  // and another to open it. A place that holds no file, or something else, is passed over as
  // fullPath passes it over; a file found there that cannot be read ends the search.
  bool found = false, read = false;
  forEachPlace(name, [&](const std::string& place) {
    const int file = ::open(place.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
      found = errno != ENOENT && errno != ENOTDIR && isFile(place);
      return found;
    }
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(file);
      return false;
    }
    found = true;
    read = readOpenFile(file, info, into);
    return true;
  });
  if (read) return true;
  into.clear();
  if (found || ifMissing == IfMissing::Log)
    logAssetError(name, found ? "file cannot be read" : "file not found");
  return false;
}

std::optional<std::string> FileUtils::readFullPath(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file, &info) != 0) info.st_size = 0;
  std::string bytes;
  if (!readOpenFile(file, info, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace engine
