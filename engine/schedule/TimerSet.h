#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/BlockPool.h"
#include "engine/schedule/TickList.h"

namespace engine {

// The timers of one target. A timer fires at most once per frame and is given the
// seconds since it last fired. Scheduling a key again replaces its timer; timers
// with an empty key never replace one another.
class TimerSet final : public Ticker {
 public:
  using Callback = std::function<void(float)>;
  static constexpr int kForever = -1;

  using Ticker::Ticker;

  // Fires every `interval` seconds, `times` times in all.
  void schedule(const std::string& key, float interval, Callback callback, int times = kForever);
  void scheduleOnce(const std::string& key, float delay, Callback callback) {
    schedule(key, delay, std::move(callback), 1);
  }
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;

 private:
  struct Timer {
    // A timer freed with its node serves the next node's (see BlockPool).
    static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
      BlockPool::deallocate(block, size);
    }

    // Long keys too come from the pool.
    std::basic_string<char, std::char_traits<char>, PoolAllocator<char>> key;
    float interval;
    Callback callback;
    int timesLeft;
    uint64_t addedInPass;
    double elapsed = 0;
  };

  bool tick(float dt, uint64_t pass) override;

  // Stopped timers stay until the end of a tick: one may stop itself from its own callback.
  PoolVector<std::unique_ptr<Timer>> _timers;
  // Stopped timers kept for the next ones, which a target may schedule in every step.
  PoolVector<std::unique_ptr<Timer>> _spare;
};

}  // namespace engine
