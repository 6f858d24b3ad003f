#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Ref;
class TickList;

// Frame times are floats, so a sum of them may fall this far short of the round number it stands for.
inline constexpr double kTimeTolerance = 1e-5;

// Something that is stepped every frame while it has work and is not paused.
class Ticker {
 public:
  // The owner (null for none) is kept alive while this is being stepped.
  explicit Ticker(Ref* owner) : _owner(owner) {}
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  void setPaused(bool paused) { _paused = paused; }
  bool isPaused() const { return _paused; }

 protected:
  ~Ticker();
  // Joins the list unless already in it. Answers the stamp for work added now, which
  // tick() compares with `pass` so that work added during a pass waits for the next.
  uint64_t join(TickList& list);
  // Answers false once there is no work left, which takes it off the list.
  virtual bool tick(float dt, uint64_t pass) = 0;

 private:
  friend class TickList;

  Ref* _owner;
  TickList* _list = nullptr;
  size_t _slot = 0;
  bool _paused = false;
};

// Steps tickers in the order they joined. They may join, leave or be destroyed mid-pass.
class TickList {
 public:
  ~TickList();
  void tick(float dt);
  // The tickers that have work, paused ones included.
  size_t size() const { return _tickers.size(); }

 private:
  friend class Ticker;

  std::vector<Ticker*> _tickers;
  uint64_t _pass = 0;
};

}  // namespace engine
