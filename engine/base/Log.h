#pragma once

#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// Every message the engine or the game logs goes through here. The sink keeps the
// latest lines in memory (tests and the host's status read them) and mirrors them
// to a file when asked. Safe to call from any thread.
class LogSink {
 public:
  static LogSink& getInstance();

  void write(LogLevel level, const std::string& text);
  // Logs an error about a packaged file and lists the file among brokenAssets().
  void writeAssetError(const std::string& path, const std::string& problem);

  // The texts of the error lines, oldest first.
  std::vector<std::string> errors() const;
  // Packaged files reported missing or malformed.
  std::set<std::string> brokenAssets() const;
  // True if some kept line contains the text.
  bool contains(const std::string& text) const;
  void clear();
  // Appends new lines to a file (an empty path stops it); false if it can't be opened.
  bool setFile(const std::string& path);

 private:
  LogSink() = default;

  mutable std::mutex _mutex;
  std::deque<std::string> _lines;
  std::deque<std::string> _errors;
  std::set<std::string> _brokenAssets;
  std::ofstream _file;
};

// printf-style logging of an informational line.
void log(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// printf-style logging of an error line; the host's status lists these.
void logError(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// Logs "path: problem" for a packaged file that is missing or malformed.
void logAssetError(const std::string& path, const std::string& problem);

}  // namespace engine
