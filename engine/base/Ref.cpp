#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  assert(_referenceCount > 0 && "retain of a freed object");
  ++_referenceCount;
}

void Ref::release() {
  assert(_referenceCount > 0 && "release of a freed object");
  if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

}  // namespace engine
