/*
 * Writes a line for a battle step only once; the remembered battle and step number decide whether
 * a frame has brought anything new.
 */
#include "host/HashTrace.h"

#include "battle/GameScene.h"
#include "engine/base/Strings.h"
#include "host/HostOptions.h"

namespace host {

HashTrace::HashTrace(const std::string& path) : _path(path), _file(path, std::ios::trunc) {
  if (!_file) throw HostError(kExitUsage, "the hash trace \"" + path + "\" cannot be written");
}

void HashTrace::note(const orvo::GameScene* battle) {
  if (battle != _battle) {
    _battle = battle;
    _lastStep = 0;
  }
  if (!battle) return;
  const int64_t step = battle->getStepCount();
  // A frame that made no step would otherwise repeat the line: a battle standing at step 60 writes
  // it once.
  if (step == _lastStep) return;
  _lastStep = step;
  if (step % kEvery != 0) return;
  _file << engine::format("%lld %016llx\n", static_cast<long long>(step),
                          static_cast<unsigned long long>(battle->getStateHash()))
        << std::flush;
  if (!_file) throw HostError(kExitUsage, "the hash trace \"" + _path + "\" cannot be written");
}

}  // namespace host
