#pragma once

#include <cstdint>

namespace orvo {

class GameScene;

// A 64-bit FNV-1a digest of where a battle stands: the game and model states, the score, the
// wave counters, the positions of the random streams, and for the hero and every listed
// entity, in list order, its class, id, state, HP, position, speed and heading, floats by
// their exact bits. Two runs that agree in it agree in everything the battle's course depends
// on, to the last bit; the first step at which two runs differ is where they diverged.
uint64_t battleStateHash(const GameScene& scene);

}  // namespace orvo
