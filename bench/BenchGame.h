#pragma once

#include "host/GameHost.h"

namespace bench {

// Frames from launch to the start panel: the start-up load is over.
constexpr int kLoadFrames = 34;

// A new player on the sample pack, with a data folder of the benchmarks' own.
inline host::HostOptions newPlayer() {
  host::HostOptions options;
  options.assets = ORVO_ASSETS;
  options.data = ORVO_BENCH_DATA;
  options.fresh = true;
  return options;
}

}  // namespace bench
