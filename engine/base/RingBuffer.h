#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

// The latest `capacity` elements, oldest first. A slot is made, in room reserved up front, as the
// buffer first reaches it; once the buffer is full a new element takes the slot of the oldest.
// So pushing never allocates for elements that keep their text in themselves, and a large buffer
// that a short run hardly uses costs it no memory that it touches.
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

  explicit RingBuffer(size_t capacity) : _capacity(capacity ? capacity : 1) {
    // Room only: its pages are not touched until slots are made in them.
    _slots.reserve(_capacity);
  }

  // The slot of the new newest element, as its last element left it (a new slot made by T's
  // default constructor).
  T& push() {
    if (_slots.size() < _capacity) return _slots.emplace_back();
    T& slot = _slots[_first];
    _first = (_first + 1) % _capacity;
    return slot;
  }

  size_t size() const { return _slots.size(); }
  bool empty() const { return _slots.empty(); }
  // From the oldest, 0, to the newest, size() - 1.
  const T& operator[](size_t index) const { return _slots[(_first + index) % _capacity]; }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  size_t _capacity;
  std::vector<T> _slots;
  // The oldest element's slot, once the buffer is full.
  size_t _first = 0;
};

}  // namespace engine
