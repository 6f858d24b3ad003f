/*
 * Loads an XML data file into a document the caller owns and turns its texts into strings and
 * numbers. loadXml answers a pointer into that document, so the root dies with it or when the
 * document is filled again. The number readers take the null that a missing attribute or text
 * gives and answer false.
 */
#include "engine/files/Xml.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"

namespace engine {

const XmlElement* loadXml(const std::string& name, const char* rootName, XmlDocument& document,
                          FileUtils::IfMissing ifMissing) {
  if (!FileUtils::getInstance().read(name, document.buffer(), ifMissing)) return nullptr;
  if (!document.parseBuffer()) {
    logAssetError(name, format("malformed XML at line %d (%s)", document.errorLine(), document.errorName()));
    return nullptr;
  }
  const XmlElement* root = document.root();
  if (root && std::strcmp(root->name(), rootName) == 0) return root;
  logAssetError(name, format("the root element is not <%s>", rootName));
  return nullptr;
}

std::string xmlText(const XmlElement& element) {
  const char* text = element.text();
  return text ? text : "";
}

std::string xmlAttribute(const XmlElement& element, const char* name) {
  const char* text = element.attribute(name);
  return text ? text : "";
}

// White space is skipped first because the "0x" test looks at the first two characters. A sign
// hides that prefix: "-0x10" is read as decimal and stops after "-0", giving 0. Hexadecimal fills
// all 64 bits, so sixteen f digits give -1.
bool xmlInteger(const char* text, int64_t& into) {
  if (!text) return false;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = nullptr;
  const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  into = hex ? static_cast<int64_t>(std::strtoull(text, &end, 16)) : std::strtoll(text, &end, 10);
  return end != text;
}

bool xmlReal(const char* text, double& into) {
  if (!text) return false;
  char* end = nullptr;
  into = readDecimal(text, &end);
  return end != text;
}

// "-12.50" gathers digits 1250 with count 4 and decimals 2: 1250 / 100 = 12.5, then negated.
double readDecimal(const char* text, char** end) {
  // Up to 15 digits the digits make an integer below 2^53 and the point a power of ten up to
  // 10^15, both exact in a double: their quotient is the correctly rounded value, as strtod's.
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* at = text;
  const bool negative = *at == '-';
  if (negative) ++at;
  const char* first = at;
  uint64_t digits = 0;
  int count = 0, decimals = 0;
  for (; *at >= '0' && *at <= '9'; ++at, ++count) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
  if (*at == '.') {
    for (++at; *at >= '0' && *at <= '9'; ++at, ++count, ++decimals)
      digits = digits * 10 + static_cast<uint64_t>(*at - '0');
  }
  const bool hexadecimal = first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
  // Leading white space, '+', "inf" and "nan" leave count at 0 and go to strtod too. Past 15
  // digits the sum may wrap, but it is then discarded.
  if (count == 0 || count > 15 || *at == 'e' || *at == 'E' || hexadecimal) return std::strtod(text, end);
  if (end) *end = const_cast<char*>(at);
  const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace engine
