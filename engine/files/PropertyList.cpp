#include "engine/files/PropertyList.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/Xml.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

std::string decodeBase64(const std::string& text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    const size_t digit = kDigits.find(c);
    if (digit == std::string_view::npos) continue;  // white space and padding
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
Value convert(const XMLElement& element, const XMLElement*& bad) {
  const std::string_view kind = element.Name();
  if (kind == "dict") {
    ValueMap map;
    for (auto* key = element.FirstChildElement(); key && !bad;) {
      const XMLElement* value = key->NextSiblingElement();
      if (!value || std::string_view(key->Name()) != "key") {
        bad = key;
        break;
      }
      map[xmlText(*key)] = convert(*value, bad);
      key = value->NextSiblingElement();
    }
    return Value(std::move(map));
  }
  if (kind == "array") {
    ValueVector vector;
    for (auto* item = element.FirstChildElement(); item && !bad; item = item->NextSiblingElement()) {
      vector.push_back(convert(*item, bad));
    }
    return Value(std::move(vector));
  }
  if (kind == "string" || kind == "date") return Value(xmlText(element));
  if (kind == "data") return Value(decodeBase64(xmlText(element)));
  if (kind == "true" || kind == "false") return Value(kind == "true");
  if (int64_t n = 0; kind == "integer" && element.QueryInt64Text(&n) == tinyxml2::XML_SUCCESS)
    return Value(n);
  if (double x = 0; kind == "real" && element.QueryDoubleText(&x) == tinyxml2::XML_SUCCESS) return Value(x);
  bad = &element;
  return {};
}

}  // namespace

Value readPropertyList(const std::string& name) {
  tinyxml2::XMLDocument document;
  const XMLElement* root = loadXml(name, "plist", document);
  if (!root) return {};
  const XMLElement* top = root->FirstChildElement();
  const XMLElement* bad = top ? nullptr : root;
  Value value = top ? convert(*top, bad) : Value();
  if (!bad) return value;
  logAssetError(name, format("malformed <%s> at line %d", bad->Name(), bad->GetLineNum()));
  return {};
}

ValueMap readDictionary(const std::string& name) {
  Value value = readPropertyList(name);
  if (!value.isNull() && value.getType() != Value::Type::MAP)
    logAssetError(name, "the root is not a dictionary");
  return std::move(value.asValueMap());
}

}  // namespace engine
