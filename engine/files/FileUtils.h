#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Instance.h"

namespace engine {

// Finds and reads the packaged files. A relative name is looked for in the asset
// root first, then in each search path in the order they were added.
class FileUtils {
 public:
  static FileUtils& getInstance() { return Instance<FileUtils>::get(); }

  void setAssetRoot(const std::string& folder);
  // Appends a folder, relative to the asset root; one already listed keeps its place.
  void addSearchPath(const std::string& folder);
  const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

  // The folder that holds the saved state.
  void setWritablePath(const std::string& folder) { _writablePath = folder; }
  const std::string& getWritablePath() const { return _writablePath; }

  // Where the named file is; empty when it is nowhere. Absolute names are taken as they are.
  std::string fullPath(const std::string& name) const;
  bool exists(const std::string& name) const { return !fullPath(name).empty(); }
  // Whether a file that is nowhere is logged, or is one the caller may do without.
  enum class IfMissing { Log, Quiet };
  // The bytes (or text) of the named file; logs and answers nothing when it is missing (unless
  // asked not to log that) or cannot be read.
  std::optional<std::string> read(const std::string& name, IfMissing ifMissing = IfMissing::Log) const;
  // The same into the text given, which keeps its room from one read to the next; false (and the
  // text empty) when there is nothing.
  bool read(const std::string& name, std::string& into, IfMissing ifMissing = IfMissing::Log) const;

  // The bytes at a full path. Logs nothing and may be called from any thread.
  static std::optional<std::string> readFullPath(const std::string& path);

 private:
  // Calls visit with each place a file of that name may be, in the order they are looked at, until
  // it answers true; answers whether it did.
  template <typename Visit>
  bool forEachPlace(const std::string& name, Visit&& visit) const;

  std::string _assetRoot = "./";
  std::string _writablePath = ".";
  std::vector<std::string> _searchPaths;
};

}  // namespace engine
