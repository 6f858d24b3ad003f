#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

// The latest `capacity` elements, oldest first. Every slot is made up front and a new element
// takes the slot of the oldest once the buffer is full, so that elements which keep their
// storage (strings with room reserved) are written without allocating.
template <typename T>
class RingBuffer {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator(const RingBuffer* ring, size_t index) : _ring(ring), _index(index) {}
    reference operator*() const { return (*_ring)[_index]; }
    pointer operator->() const { return &(*_ring)[_index]; }
    const_iterator& operator++() {
      ++_index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++_index;
      return before;
    }
    bool operator==(const const_iterator& other) const { return _index == other._index; }
    bool operator!=(const const_iterator& other) const { return _index != other._index; }

   private:
    const RingBuffer* _ring;
    size_t _index;
  };

  // `prepare(T&)` is called on each slot once, as it is made.
  template <typename Prepare>
  RingBuffer(size_t capacity, const Prepare& prepare) : _slots(capacity ? capacity : 1) {
    for (T& slot : _slots) prepare(slot);
  }
  explicit RingBuffer(size_t capacity) : RingBuffer(capacity, [](T&) {}) {}

  // The slot of the new newest element, as its last element left it (an unused slot as it was
  // prepared).
  T& push() {
    if (_size < _slots.size()) return _slots[_size++];
    T& slot = _slots[_first];
    _first = (_first + 1) % _slots.size();
    return slot;
  }

  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  // From the oldest, 0, to the newest, size() - 1.
  const T& operator[](size_t index) const { return _slots[(_first + index) % _slots.size()]; }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  std::vector<T> _slots;
  size_t _size = 0;
  // The oldest element's slot, once the buffer is full.
  size_t _first = 0;
};

}  // namespace engine
