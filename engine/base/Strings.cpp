/*
 * Builds, cuts and reads texts. The printf-style calls all end in formatList, while
 * fillPlaceholder scans its pattern by hand and never passes it to printf. Only interned keeps
 * state between calls, a set of texts behind a mutex.
 */
#include "engine/base/Strings.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "engine/math/Numbers.h"

namespace engine {

std::string formatList(const char* pattern, va_list args) {
  // Measuring uses up a va_list, so the first pass runs on a copy and args stays whole for the
  // second.
  va_list measuring;
  va_copy(measuring, args);
  const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
  va_end(measuring);
  if (length <= 0) return {};
  std::string text(length, '\0');
  std::vsnprintf(text.data(), text.size() + 1, pattern, args);
  return text;
}

std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  std::string text = formatList(pattern, args);
  va_end(args);
  return text;
}

std::string fillPlaceholder(const std::string& pattern, const std::string& value) {
  constexpr const char* kConversions = "diouxXeEfFgGaAcsp";
  std::string text;
  bool filled = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    if (pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    // In "%5.2f" end lands on the f with only width and precision characters before it, so it is a
    // conversion; in "%k d" the k fails the check and the percent sign is copied as text.
    const size_t end = pattern.find_first_of(kConversions, i + 1);
    const bool conversion =
        end != std::string::npos && pattern.find_first_not_of("-+ #0123456789.hlLqjzt", i + 1) == end;
    // Only the first conversion is filled: "%d/%d" with "3" gives "3/%d".
    if (!conversion || filled) {
      text += pattern[i];
      continue;
    }
    text += value;
    filled = true;
    i = end;
  }
  return text;
}

std::vector<std::string> formatEach(const char* pattern, int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(format(pattern, i));
  return texts;
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> fields;
  size_t begin = 0;
  // An empty separator would match at begin forever, so the loop is skipped and the whole text
  // comes back as one field.
  for (size_t end; !separator.empty() && (end = text.find(separator, begin)) != std::string::npos;) {
    fields.push_back(text.substr(begin, end - begin));
    begin = end + separator.size();
  }
  fields.push_back(text.substr(begin));
  return fields;
}

const std::string& interned(const std::string& text) {
  static std::mutex lock;
  // Never torn down: objects let go while statics are destroyed may still read their names.
  static auto* const texts = new std::unordered_set<std::string>();
  const std::lock_guard<std::mutex> held(lock);
  // Elements of an unordered set keep their address while others are added.
  const auto found = texts->find(text);
  return found != texts->end() ? *found : *texts->insert(text).first;
}

int leadingInt(const std::string& text) { return clampToInt(std::strtoll(text.c_str(), nullptr, 10)); }

float leadingFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

}  // namespace engine
