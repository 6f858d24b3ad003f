#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void* Ref::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return BlockPool::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Ref::operator delete(void* block, const std::nothrow_t&) noexcept {
  // Only a block of the heap's own goes back to it; a kept one stays out of use.
  if (!BlockPool::keepsBlocks()) ::operator delete(block);
}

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
