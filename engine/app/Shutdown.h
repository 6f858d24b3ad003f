#pragma once

namespace engine {

// Releases the scenes, flushes the key-value store and destroys every engine service,
// so that the process can start the engine afresh.
void shutdown();

}  // namespace engine
