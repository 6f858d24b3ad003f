/*
 * Takes a file's size and time of change through the calls that report errors without throwing; if
 * either fails, there is no stamp.
 */
#include "engine/files/KeptFiles.h"

namespace engine {

std::optional<FileStamp> FileStamp::of(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return FileStamp{size, changed};
}

}  // namespace engine
