/*
 * Converts single fields between values and text, for the templates that read and write whole
 * records.
 */
#include "core/data/records/RecordText.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Strings.h"

namespace orvo::RecordText {

std::string writeField(int field) { return std::to_string(field); }
std::string writeField(int64_t field) { return std::to_string(field); }
std::string writeField(double field) { return engine::format("%.4f", field); }

void readField(const std::string& piece, int& field) { field = engine::leadingInt(piece); }

void readField(const std::string& piece, double& field) {
  const double seconds = std::strtod(piece.c_str(), nullptr);
  // NaN and infinity fail the comparison and become 0. The bound lies just under the 64-bit limit,
  // which keeps the later cast to int64_t defined.
  field = std::fabs(seconds) < 9e18 ? seconds : 0;
}

void readField(const std::string& piece, Seconds<int64_t> field) {
  double seconds = 0;
  // Reading through double accepts the written decimals: "12.0000" gives 12.
  readField(piece, seconds);
  field.value = static_cast<int64_t>(seconds);
}

std::vector<std::string> pieces(const std::string& text, const char* separator) {
  return engine::split(text, separator);
}

}  // namespace orvo::RecordText
