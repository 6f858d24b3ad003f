#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one pending release per autoreleased object; the Director drains it at
// the end of every frame. Main thread only.
class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  // Records one release to run at the next drain.
  void addObject(Ref* object);
  // Releases every recorded object once. Objects autoreleased while draining
  // are kept for the next drain.
  void drain();
  // True if the object has a pending release (for tests).
  bool contains(const Ref* object) const;
  size_t size() const { return _objects.size(); }

 private:
  std::vector<Ref*> _objects;
  // The list of the last drain, emptied, for the next frame's objects.
  std::vector<Ref*> _spare;
};

}  // namespace engine
