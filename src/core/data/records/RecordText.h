#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/data/Constants.h"

namespace orvo {

// A saved record as text: its fields in order, each as one piece, joined by a separator ("|"
// unless the record says otherwise). Every record lists its fields once, in a static
// fields(record), and both reads and writes its text from that one list.
namespace RecordText {

// Whole seconds, which timers write with four decimals.
template <typename Int>
struct Seconds {
  Int& value;
};
template <typename Int>
Seconds(Int&) -> Seconds<Int>;

// A field list: references to the record's fields, and views such as Seconds by value.
template <typename... Fields>
auto fieldList(Fields&&... fields) {
  return std::tuple<Fields...>(std::forward<Fields>(fields)...);
}

// One field as one piece: integers in decimal, doubles with four decimals, a record nested in
// a piece as its own text.
std::string writeField(int field);
std::string writeField(int64_t field);
std::string writeField(double field);
template <typename Int>
std::string writeField(const Seconds<Int>& field) {
  return writeField(static_cast<double>(field.value));
}
template <typename Record>
auto writeField(const Record& record) -> decltype(record.toString()) {
  return record.toString();
}

// An integer takes the leading decimal number of its piece, 0 when it has none. A double is
// seconds, and Seconds are truncated toward zero; what no 64-bit count of seconds can hold
// reads 0. A nested record reads its own text.
void readField(const std::string& piece, int& field);
void readField(const std::string& piece, double& field);
void readField(const std::string& piece, Seconds<int64_t> field);
template <typename Record>
auto readField(const std::string& piece, Record& record) -> decltype(record.init(piece)) {
  record.init(piece);
}

// The pieces between the separators; the empty text is one empty piece.
std::vector<std::string> pieces(const std::string& text, const char* separator);

template <typename... Fields>
std::string write(const std::tuple<Fields...>& fields, const char* separator = RECORD_SEPARATOR) {
  std::string text;
  std::apply(
      [&](const auto&... field) { ((text += (text.empty() ? "" : separator) + writeField(field)), ...); },
      fields);
  return text;
}

// Gives the fields the pieces in order. Fields past the last piece keep their value.
template <typename... Fields>
void read(const std::string& text, std::tuple<Fields...> fields, const char* separator = RECORD_SEPARATOR) {
  const std::vector<std::string> parts = pieces(text, separator);
  size_t at = 0;
  std::apply([&](auto&... field) { ((at < parts.size() ? readField(parts[at], field) : void(), ++at), ...); },
             fields);
}

}  // namespace RecordText

}  // namespace orvo
