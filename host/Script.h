#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/GameHost.h"

namespace host {

// Timed input for the host: lines of "FRAME COMMAND ARGS" (README.md lists the commands).
// A line takes effect in that frame, counted from 1. Failures throw HostError, naming the line.
class Script {
 public:
  Script() = default;
  explicit Script(const std::string& path);

  int64_t getLastFrame() const { return _lines.empty() ? 0 : _lines.back().frame; }
  // Runs the game up to that frame, or until it ends.
  void play(GameHost& game, int64_t lastFrame) const;

 private:
  struct Line {
    int number;
    int64_t frame;
    std::function<void(GameHost&)> command;
  };

  [[noreturn]] void fail(int lineNumber, const std::string& problem) const;

  std::string _path;
  // By frame, then in file order.
  std::vector<Line> _lines;
};

}  // namespace host
