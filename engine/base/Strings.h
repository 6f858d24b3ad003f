#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

// printf into a text of any length.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string formatList(const char* pattern, va_list args);
// The pattern with each of 0 to count - 1 for its one "%d", in order: names made once, where
// they would otherwise be formatted again and again.
std::vector<std::string> formatEach(const char* pattern, int count);

// A pattern taken from data, with one value: the first printf conversion ("%d", "%s", "%5.2f"...)
// becomes the text as it is, and "%%" becomes "%". Nothing else is read as a conversion, so a
// pattern whose conversion does not match the value cannot misread it.
std::string fillPlaceholder(const std::string& pattern, const std::string& value);

// Cuts at every separator, empty fields included: k separators give k + 1 fields.
std::vector<std::string> split(const std::string& text, const std::string& separator);

// The one copy of a text kept for the program's life: names that many short-lived objects hold
// (the file each was made from) are copied once, not by every object made. Safe on any thread.
const std::string& interned(const std::string& text);

// The decimal number a text starts with (after white space), clamped to int; 0 when it has none.
int leadingInt(const std::string& text);
// The decimal number, with fraction and exponent, that a text starts with; 0 when it has none.
float leadingFloat(const std::string& text);

}  // namespace engine
