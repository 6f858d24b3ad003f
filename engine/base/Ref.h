#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "engine/base/BlockPool.h"

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by
// its creator; autorelease() hands that reference to the frame's pool, which
// releases it when the frame ends.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Adds one reference.
  void retain();
  // Drops one reference; the object is deleted when the count reaches zero.
  void release();
  // Queues one release for the end of the current frame; returns this.
  Ref* autorelease();
  // The current count (for tests and assertions).
  unsigned int getReferenceCount() const { return _referenceCount; }

  // Objects come and go by the frame (shots, effects, their actions): a freed one's memory serves
  // the next of its size class (see BlockPool). Over-aligned classes take the heap's aligned form.
  static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { BlockPool::deallocate(block, size); }
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
  }
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return ::operator new(size, alignment, std::nothrow);
  }
  // For a constructor that throws after a nothrow new: with no size to find its class by, the
  // block is not given back to the pool, whose blocks may lie inside a larger piece.
  static void operator delete(void* block, const std::nothrow_t&) noexcept;
  static void operator delete(void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    ::operator delete(block, alignment);
  }

 protected:
  Ref() = default;

 private:
  unsigned int _referenceCount = 1;
};

// Constructs a T that lives to the end of the frame unless something retains it.
template <typename T, typename... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

// Like make, for classes set up by init(args...); null when the set-up fails.
template <typename T, typename... Args>
T* create(Args&&... args) {
  T* object = make<T>();
  return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// Keeps a Ref alive for a scope: retains on construction, releases on destruction.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : _p(p) {  // NOLINT: implicit by design
    if (_p) _p->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o._p) {}
  RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
  ~RefPtr() {
    if (_p) _p->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    T* t = _p;
    _p = o._p;
    o._p = t;
    return *this;
  }
  T* get() const { return _p; }
  T* operator->() const { return _p; }
  T& operator*() const { return *_p; }
  explicit operator bool() const { return _p != nullptr; }
  bool operator==(const T* p) const { return _p == p; }
  bool operator!=(const T* p) const { return _p != p; }

 private:
  T* _p = nullptr;
};

}  // namespace engine
