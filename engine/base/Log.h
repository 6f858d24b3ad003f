#pragma once

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Every message the engine or the game logs goes through here. The sink keeps
// the lines in memory (tests and the host's status read them) and mirrors
// them to stderr or a file when asked. Safe to call from any thread.
class LogSink {
 public:
  static LogSink& getInstance();

  void write(LogLevel level, const std::string& text);
  // A copy of every line since the last clear.
  std::vector<LogLine> lines() const;
  // Only the error lines' texts.
  std::vector<std::string> errors() const;
  // True if some line contains the text.
  bool contains(const std::string& text) const;
  void clear();
  // Mirrors new lines to stderr (default off).
  void setEcho(bool echo);
  // Mirrors new lines to a file (empty path stops it); false if it can't be opened.
  bool setFile(const std::string& path);

 private:
  LogSink() = default;
  struct Impl;
  Impl& impl() const;
};

// printf-style logging of an informational line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style logging of an error line; the host's status lists these.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
