#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace orvo {
class GameScene;
}

namespace host {

// Writes the battle state hash every kEvery battle steps, one "STEP HASH" line each (the hash as
// 16 hex digits), so that two runs of one script can be compared step by step. A new battle
// counts its steps from 0 again.
class HashTrace {
 public:
  static constexpr int64_t kEvery = 60;

  // Throws HostError when the file cannot be written.
  explicit HashTrace(const std::string& path);
  // Called after every frame with the battle scene running, or null; writes a line when the
  // frame made a battle step that is a multiple of kEvery.
  void note(const orvo::GameScene* battle);

 private:
  std::string _path;
  std::ofstream _file;
  const orvo::GameScene* _battle = nullptr;
  int64_t _lastStep = 0;
};

}  // namespace host
