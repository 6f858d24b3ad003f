#include "engine/files/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace engine
