#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs one after another on a thread of its own. Destruction waits for the job
// under way and drops the rest.
class WorkerThread {
 public:
  WorkerThread() : _thread([this] { run(); }) {}
  ~WorkerThread();

  void post(std::function<void()> job);

 private:
  void run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::thread _thread;  // last, so that it starts after the members it uses
};

}  // namespace engine
