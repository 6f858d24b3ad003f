#pragma once

namespace orvo {

// A service that core uses and a layer above implements. The library's start-up code hands
// over a function that finds the implementation; until then, and whenever that function finds
// none, callers reach the service's own do-nothing defaults. GL thread only.
template <typename Service>
class Provided {
 public:
  using Finder = Service* (*)();

  static void provide(Finder finder) { _finder = finder; }
  static Service& get() {
    static Service none;
    Service* found = _finder ? _finder() : nullptr;
    return found ? *found : none;
  }

 private:
  static inline Finder _finder = nullptr;
};

}  // namespace orvo
