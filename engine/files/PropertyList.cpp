/*
 * Reads XML property lists into the engine's values. loadXml supplies the element tree, and
 * convert walks it recursively from the first element under the root. The first fault is passed up
 * through a shared pointer to the offending element, which stops the loops at every level and
 * gives the log its line; the partly built value is then dropped.
 */
#include "engine/files/PropertyList.h"

#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/Xml.h"

namespace engine {

namespace {

std::string decodeBase64(const std::string& text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    const size_t digit = kDigits.find(c);
    if (digit == std::string_view::npos) continue;  // white space and padding
    // Each digit adds 6 bits, and a byte leaves once 8 are waiting. For "TW", 19 and 22 make 1238
    // with 12 bits; shifted right by 4 that is 77, "M", and 4 bits wait. The mask drops bits
    // already written; bits left at the end are discarded.
    buffer = (buffer << 6 | digit) & 0xffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>(buffer >> bits));
    }
  }
  return bytes;
}

// Converts one element; on a fault, `bad` is the element that breaks the format.
Value convert(const XmlElement& element, const XmlElement*& bad) {
  const std::string_view kind = element.name();
  if (kind == "dict") {
    ValueMap map;
    // Children are taken two at a time, a key and then its value. A key with nothing after it, or
    // another element in its place, is the fault.
    for (auto* key = element.firstChild(); key && !bad;) {
      const XmlElement* value = key->nextSibling();
      if (!value || std::string_view(key->name()) != "key") {
        bad = key;
        break;
      }
      map[xmlText(*key)] = convert(*value, bad);
      key = value->nextSibling();
    }
    return Value(std::move(map));
  }
  if (kind == "array") {
    ValueVector vector;
    for (auto* item = element.firstChild(); item && !bad; item = item->nextSibling()) {
      vector.push_back(convert(*item, bad));
    }
    return Value(std::move(vector));
  }
  if (kind == "string" || kind == "date") return Value(xmlText(element));
  if (kind == "data") return Value(decodeBase64(xmlText(element)));
  if (kind == "true" || kind == "false") return Value(kind == "true");
  // A number whose text does not parse falls through to the end and is reported like an unknown
  // element.
  if (int64_t n = 0; kind == "integer" && xmlInteger(element.text(), n)) return Value(n);
  if (double x = 0; kind == "real" && xmlReal(element.text(), x)) return Value(x);
  bad = &element;
  return {};
}

}  // namespace

Value readPropertyList(const std::string& name) {
  // Kept from list to list, with the room of the largest read so far.
  thread_local XmlDocument document;
  const XmlElement* root = loadXml(name, "plist", document);
  if (!root) return {};
  const XmlElement* top = root->firstChild();
  // A list with nothing inside its root is a fault of the root itself.
  const XmlElement* bad = top ? nullptr : root;
  Value value = top ? convert(*top, bad) : Value();
  if (!bad) return value;
  logAssetError(name, format("malformed <%s> at line %d", bad->name(), bad->line()));
  return {};
}

ValueMap readDictionary(const std::string& name) {
  Value value = readPropertyList(name);
  // A null value was logged when it was read, so it is not logged again here.
  if (!value.isNull() && value.getType() != Value::Type::MAP)
    logAssetError(name, "the root is not a dictionary");
  return std::move(value.asValueMap());
}

}  // namespace engine
