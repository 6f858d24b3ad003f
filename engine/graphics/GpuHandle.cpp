/*
 * Keeps one list for the whole process, behind a mutex, of GL context ids that are open and of GL
 * names waiting for deletion. No GL call is made here: discard() only queues a name, and
 * takeGpuGarbage() hands a context's queued names to its caller and forgets them.
 */
#include "engine/graphics/GpuHandle.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include "engine/graphics/GpuContexts.h"

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::set<uint32_t> live;
  std::vector<GpuGarbage> garbage;
  uint32_t lastContext = 0;
};

Registry& registry() {
  static auto* shared = new Registry();  // outlives static destruction, as textures may
  return *shared;
}

}  // namespace

void GpuHandle::discard(bool isProgram) {
  if (!name) return;
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  // A context that has ended took its names with it.
  if (r.live.count(context)) r.garbage.push_back({context, name, isProgram});
  // A repeated call returns early on 0, so the name is not queued twice from this handle.
  name = 0;
}

uint32_t openGpuContext() {
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  // Incremented before use, so the first id is 1.
  r.live.insert(++r.lastContext);
  return r.lastContext;
}

void closeGpuContext(uint32_t context) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  r.live.erase(context);
  r.garbage.erase(std::remove_if(r.garbage.begin(), r.garbage.end(),
                                 [&](const GpuGarbage& g) { return g.context == context; }),
                  r.garbage.end());
}

std::vector<GpuGarbage> takeGpuGarbage(uint32_t context) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<GpuGarbage> taken;
  // Moves this context's entries to the back: contexts 1, 2, 1 asked for 1 become 2, 1, 1.
  const auto mine = std::stable_partition(r.garbage.begin(), r.garbage.end(),
                                          [&](const GpuGarbage& g) { return g.context != context; });
  taken.assign(mine, r.garbage.end());
  r.garbage.erase(mine, r.garbage.end());
  return taken;
}

}  // namespace engine
