/*
 * Gives fuzz targets a check that aborts, a line splitter and a repeatable seed.
 */
#include "fuzz/support/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

void fuzzCheck(bool holds, const std::string& property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property.c_str());
  std::abort();
}

std::vector<std::string> lines(const std::string& input) {
  std::vector<std::string> result;
  // "a\r\n\nb\n" gives "a", "" and "b": empty lines are kept, but a final line break adds none.
  for (size_t start = 0; start < input.size();) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    result.push_back(input.substr(start, end - start));
    if (!result.back().empty() && result.back().back() == '\r') result.back().pop_back();
    start = end + 1;
  }
  return result;
}

uint32_t seedOf(const std::string& input) {
  // FNV-1a: the same on every platform, unlike std::hash.
  uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the seed.
  for (const char byte : input) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
  return hash;
}

}  // namespace fuzzsupport
