/*
 * Reads two text traces in step, one line from each per round, and stops at the first difference.
 * In update mode it copies the trace over its reference and compares nothing.
 */
#include "support/HashTraceCompare.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

struct TraceLine {
  std::string step, hash;
};

std::optional<TraceLine> nextLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  TraceLine read;
  // Splits at whitespace, so "12 ab34 x" gives step "12" and hash "ab34" and drops the rest. A
  // blank line gives two empty strings, which is not the same as the end of the trace.
  std::istringstream(line) >> read.step >> read.hash;
  return read;
}

}  // namespace

std::string checkHashTrace(const std::string& trace, const std::string& reference) {
  const char* update = std::getenv("ORVO_UPDATE_TRACES");
  if (update && std::string(update) == "1") {
    fs::copy_file(trace, reference, fs::copy_options::overwrite_existing);
    return "";
  }
  std::ifstream actual(trace), expected(reference);
  if (!actual) return "the run wrote no hash trace " + trace;
  if (!expected) return "there is no reference trace " + reference + " (run with ORVO_UPDATE_TRACES=1)";
  const std::string advice = " (if the change is right, run with ORVO_UPDATE_TRACES=1)";
  for (;;) {
    const auto want = nextLine(expected), got = nextLine(actual);
    if (!want && !got) return "";
    // Both end checks must come before the fields are read, since an ended trace leaves an empty
    // optional.
    if (!got) return "the run ended before step " + want->step + " of " + reference + advice;
    if (!want) return "the run went on to step " + got->step + " past the end of " + reference + advice;
    // Steps go first: hashes of two different steps would say nothing useful.
    if (want->step != got->step)
      return "the run traced step " + got->step + " where " + reference + " has step " + want->step + advice;
    if (want->hash != got->hash)
      return "step " + want->step + ": expected " + want->hash + ", got " + got->hash + " (" + reference +
             ")" + advice;
  }
}

}  // namespace testsupport
