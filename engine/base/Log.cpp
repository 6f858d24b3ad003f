#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

struct LogSink::Impl {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
  bool echo = false;
  std::ofstream file;
};

LogSink& LogSink::getInstance() {
  static LogSink sink;
  return sink;
}

LogSink::Impl& LogSink::impl() const {
  static Impl instance;
  return instance;
}

void LogSink::write(LogLevel level, const std::string& text) {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  d.lines.push_back({level, text});
  const char* prefix = level == LogLevel::Error ? "[error] " : "";
  if (d.echo) std::cerr << prefix << text << '\n';
  if (d.file.is_open()) d.file << prefix << text << std::endl;
}

std::vector<LogLine> LogSink::lines() const {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  return d.lines;
}

std::vector<std::string> LogSink::errors() const {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  std::vector<std::string> out;
  for (const LogLine& line : d.lines)
    if (line.level == LogLevel::Error) out.push_back(line.text);
  return out;
}

bool LogSink::contains(const std::string& text) const {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  for (const LogLine& line : d.lines)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

void LogSink::clear() {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  d.lines.clear();
}

void LogSink::setEcho(bool echo) {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  d.echo = echo;
}

bool LogSink::setFile(const std::string& path) {
  Impl& d = impl();
  std::lock_guard<std::mutex> lock(d.mutex);
  if (d.file.is_open()) d.file.close();
  if (path.empty()) return true;
  d.file.open(path, std::ios::out | std::ios::app);
  return d.file.is_open();
}

namespace {
std::string formatArgs(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(&out[0], out.size(), format, args);
  out.resize(static_cast<size_t>(n));
  return out;
}
}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatArgs(format, args);
  va_end(args);
  LogSink::getInstance().write(LogLevel::Info, text);
}

void logError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatArgs(format, args);
  va_end(args);
  LogSink::getInstance().write(LogLevel::Error, text);
}

}  // namespace engine
