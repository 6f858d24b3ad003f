#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from any thread to the main (GL) thread.
class MainThreadQueue {
 public:
  static MainThreadQueue& getInstance();

  // Queues the function for the start of the next frame; callable from any thread.
  void post(std::function<void()> work);
  // Runs what is queued, in order. Work posted meanwhile waits for the next call.
  void drain();
  // Drops what is queued.
  void clear() { take(); }

 private:
  std::vector<std::function<void()>> take();

  std::mutex _mutex;
  std::vector<std::function<void()>> _queue;
};

}  // namespace engine
