#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// One recorded call to the audio engine as text ("play sound/a.ogg", "pause 3"). A call of up to
// kInline characters is kept in the object itself, so that recording it asks nothing of the heap
// and an unused record costs no memory but its room; a longer one is kept whole on the heap.
class AudioCall {
 public:
  static constexpr size_t kInline = 63;

  // The call's text is `call`, then a space and `subject` when there is one.
  void assign(std::string_view call, std::string_view subject = {});
  std::string_view view() const { return _long.empty() ? std::string_view(_inline.data(), _size) : _long; }
  operator std::string() const { return std::string(view()); }

  friend bool operator==(const AudioCall& call, std::string_view text) { return call.view() == text; }
  friend bool operator!=(const AudioCall& call, std::string_view text) { return call.view() != text; }
  friend std::ostream& operator<<(std::ostream& out, const AudioCall& call) { return out << call.view(); }

 private:
  std::array<char, kInline> _inline;
  size_t _size = 0;
  std::string _long;
};

}  // namespace engine
