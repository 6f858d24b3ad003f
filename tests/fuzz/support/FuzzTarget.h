#pragma once

// A fuzz target is one file in tests/fuzz/targets/ (see the CMakeLists.txt beside this folder):
//
//   FUZZ_TARGET(input) { ...hand `input`, a const std::string&, to a reader... }
//
// The same entry point is called by libFuzzer in the fuzz build, and by the corpus replay of
// the plain test run. A target stops at the first fault: a crash, a sanitizer report, or a
// broken property it checks with fuzzCheck.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define FUZZ_TARGET(input)                                                  \
  static void fuzzOne(const std::string& input);                            \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    fuzzOne(std::string(reinterpret_cast<const char*>(data), size));        \
    return 0;                                                               \
  }                                                                         \
  static void fuzzOne(const std::string& input)

namespace fuzzsupport {

// Aborts with the message when the property does not hold, so that the input is kept as a finding.
void fuzzCheck(bool holds, const std::string& property);

// Cuts the input into lines, without their "\r\n" or "\n".
std::vector<std::string> lines(const std::string& input);

// A seed for the game's random numbers, drawn from the input: a game that lives on between inputs
// then plays an input the same way whenever it is played, and different inputs differently.
uint32_t seedOf(const std::string& input);

}  // namespace fuzzsupport
