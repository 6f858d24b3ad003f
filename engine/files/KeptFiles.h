#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// The size and time of change of a file: what tells that it is still the file read before.
struct FileStamp {
  uintmax_t size = 0;
  std::filesystem::file_time_type changed;

  // Nothing for a file that cannot be looked at.
  static std::optional<FileStamp> of(const std::string& path);
  bool operator==(const FileStamp& other) const { return size == other.size && changed == other.changed; }
};

// What was made from files, kept by their full paths past the caches that made it, for a process
// that starts the game over and over on one pack (the fuzz targets), where reading the pack again
// would be most of each start. Off until turned on, and then only where the process turns it on;
// a thing is answered only while its file has the stamp it had when the thing was made from it.
// Any thread; the things themselves are only handed over on the main thread.
template <typename T>
class KeptFiles {
 public:
  // Turning keeping off lets go of what is kept.
  void setKeeping(bool keep) {
    const std::lock_guard<std::mutex> held(_lock);
    _keeping = keep;
    if (!keep) _byPath.clear();
  }
  bool isKeeping() const {
    const std::lock_guard<std::mutex> held(_lock);
    return _keeping;
  }
  // What was kept for the file, or null when nothing is or the file has changed since.
  T* find(const std::string& path) const {
    const std::lock_guard<std::mutex> held(_lock);
    if (!_keeping || path.empty()) return nullptr;
    const auto found = _byPath.find(path);
    if (found == _byPath.end()) return nullptr;
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    return stamp && *stamp == found->second.first ? found->second.second.get() : nullptr;
  }
  // Keeps what was made from the file as it is now, while keeping is on.
  void keep(const std::string& path, T* made) {
    const std::lock_guard<std::mutex> held(_lock);
    if (!_keeping || path.empty() || !made) return;
    if (const std::optional<FileStamp> stamp = FileStamp::of(path))
      _byPath.insert_or_assign(path, std::pair(*stamp, RefPtr<T>(made)));
  }

 private:
  mutable std::mutex _lock;
  bool _keeping = false;
  std::map<std::string, std::pair<FileStamp, RefPtr<T>>> _byPath;
};

}  // namespace engine
