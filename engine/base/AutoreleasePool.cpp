#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
  // Never destroyed: code that runs at process exit may still autorelease.
  static auto* pool = new AutoreleasePool();
  return *pool;
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::drain() {
  // Both lists keep their room, so that a frame's objects are recorded without the heap. A
  // release may drain again (a nested frame): that drain finds this one's list taken.
  std::vector<Ref*> pending;
  pending.swap(_spare);
  pending.swap(_objects);
  for (Ref* object : pending) object->release();
  pending.clear();
  if (_spare.capacity() < pending.capacity()) _spare.swap(pending);
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
