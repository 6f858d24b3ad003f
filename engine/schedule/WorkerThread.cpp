/*
 * One mutex guards the queue and the stop flag, and the worker sleeps on a condition variable
 * until either gives it something to do.
 */
#include "engine/schedule/WorkerThread.h"

namespace engine {

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  _thread.join();
}

void WorkerThread::post(std::function<void()> job) {
  std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  _wake.notify_one();
}

void WorkerThread::run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_stopping) return;
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    // Unlocked while the job runs, so a job may itself post another.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace engine
