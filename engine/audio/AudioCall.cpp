/*
 * Stores a call's text inline or on the heap, depending on its length.
 */
#include "engine/audio/AudioCall.h"

#include <cstring>

namespace engine {

void AudioCall::assign(std::string_view call, std::string_view subject) {
  const size_t size = call.size() + (subject.empty() ? 0 : 1 + subject.size());
  if (size > kInline) {
    _long.assign(call);
    if (!subject.empty()) _long.append(" ").append(subject);
    return;
  }
  // view() takes a non-empty _long as the text, so it must be emptied when a short call replaces a
  // long one.
  _long.clear();
  std::memcpy(_inline.data(), call.data(), call.size());
  if (!subject.empty()) {
    _inline[call.size()] = ' ';
    std::memcpy(_inline.data() + call.size() + 1, subject.data(), subject.size());
  }
  _size = size;
}

}  // namespace engine
