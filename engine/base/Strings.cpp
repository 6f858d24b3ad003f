#include "engine/base/Strings.h"

#include <cstdio>
#include <cstdlib>

#include "engine/math/Numbers.h"

namespace engine {

std::string formatList(const char* pattern, va_list args) {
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

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> fields;
  size_t begin = 0;
  for (size_t end; !separator.empty() && (end = text.find(separator, begin)) != std::string::npos;) {
    fields.push_back(text.substr(begin, end - begin));
    begin = end + separator.size();
  }
  fields.push_back(text.substr(begin));
  return fields;
}

int leadingInt(const std::string& text) { return clampToInt(std::strtoll(text.c_str(), nullptr, 10)); }

float leadingFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

}  // namespace engine
