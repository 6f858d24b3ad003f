#pragma once

#include <cstdint>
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

  int64_t getLastFrame() const;
  // A snapshot of the frame once it has run, as the line "FRAME snap FILE" would take.
  void addSnapshot(int64_t frame, const std::string& file);
  // True when some line draws.
  bool draws() const { return _draws; }
  static constexpr size_t kPlayedThrough = SIZE_MAX;
  // Runs the game from the line at `from` up to that frame. When the game ends first, answers
  // the index of the first line it did not play; otherwise kPlayedThrough.
  size_t play(GameHost& game, int64_t lastFrame, size_t from = 0) const;

 private:
  struct Line {
    int number;
    int64_t frame;
    std::function<void(GameHost&)> command;
    // Most lines act before their frame runs; a snapshot shows it after.
    bool afterFrame = false;
    // The frames that run before it.
    int64_t framesBefore() const { return afterFrame ? frame : frame - 1; }
  };

  void sortLines();

  [[noreturn]] void fail(int lineNumber, const std::string& problem) const;

  std::string _path;
  // By the frames run before each, then in file order.
  std::vector<Line> _lines;
  bool _draws = false;
};

}  // namespace host
