#include "engine/schedule/MainThreadQueue.h"

#include <utility>

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
  // Never destroyed: a Java thread may post while the process exits.
  static auto* queue = new MainThreadQueue();
  return *queue;
}

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(_mutex);
  _queue.push_back(std::move(work));
}

void MainThreadQueue::drain() {
  for (const auto& work : take()) work();
}

std::vector<std::function<void()>> MainThreadQueue::take() {
  std::lock_guard lock(_mutex);
  return std::exchange(_queue, {});
}

}  // namespace engine
