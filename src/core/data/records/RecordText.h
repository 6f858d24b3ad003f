#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace orvo {

// A saved record as text: its fields in decimal, joined by "|".
namespace RecordText {

std::string write(std::initializer_list<int64_t> fields);
// Gives each field the leading number of its piece (0 when it has none). Fields past the
// last piece keep their value; the empty text is one empty piece.
void read(const std::string& text, std::initializer_list<int*> fields);

}  // namespace RecordText

}  // namespace orvo
