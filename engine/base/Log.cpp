/*
 * Collects log lines in memory, and in a file when one is set, behind one process-wide sink. The
 * free functions hand their text to the sink, whose mutex guards the lists, the broken asset paths
 * and the file, so that several threads can log at once.
 */
#include "engine/base/Log.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace engine {

namespace {

// A long session must not grow without bound.
constexpr size_t kKeptLines = 4096;

void keep(std::deque<std::string>& lines, const std::string& text) {
  // At 4096 lines the oldest makes way for the new one.
  if (lines.size() == kKeptLines) lines.pop_front();
  lines.push_back(text);
}

}  // namespace

LogSink& LogSink::getInstance() {
  // Never destroyed: code that runs at process exit still logs.
  static auto* sink = new LogSink();
  return *sink;
}

void LogSink::write(LogLevel level, const std::string& text) {
  std::lock_guard lock(_mutex);
  keep(_lines, text);
  // Errors have a list of their own as well, so a flood of plain lines cannot push them out.
  if (level == LogLevel::Error) keep(_errors, text);
  if (_file.is_open()) _file << (level == LogLevel::Error ? "[error] " : "") << text << std::endl;
}

void LogSink::writeAssetError(const std::string& path, const std::string& problem) {
  // write locks the mutex itself, so it has to run before the lock below is taken.
  write(LogLevel::Error, path + ": " + problem);
  std::lock_guard lock(_mutex);
  _brokenAssets.insert(path);
}

std::vector<std::string> LogSink::errors() const {
  std::lock_guard lock(_mutex);
  return {_errors.begin(), _errors.end()};
}

std::set<std::string> LogSink::brokenAssets() const {
  std::lock_guard lock(_mutex);
  return _brokenAssets;
}

bool LogSink::contains(const std::string& text) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void LogSink::clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
  _errors.clear();
  _brokenAssets.clear();
}

bool LogSink::setFile(const std::string& path) {
  std::lock_guard lock(_mutex);
  // Assigning closes the file that was open before. An empty path just stops the writing and
  // counts as success.
  _file = path.empty() ? std::ofstream() : std::ofstream(path, std::ios::app);
  return path.empty() || _file.is_open();
}

void log(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  LogSink::getInstance().write(LogLevel::Info, formatList(pattern, args));
  va_end(args);
}

void logError(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  LogSink::getInstance().write(LogLevel::Error, formatList(pattern, args));
  va_end(args);
}

void logAssetError(const std::string& path, const std::string& problem) {
  LogSink::getInstance().writeAssetError(path, problem);
}

}  // namespace engine
