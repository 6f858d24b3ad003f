/*
 * Turns JSON text into a rapidjson document, and JSON files into the engine's own values. Text is
 * first scanned for nesting and numbers beyond fixed bounds, and only what passes is parsed.
 * readJsonFile takes a file through both steps and copies the result into values, so its rapidjson
 * document lives just for that call.
 */
#include "engine/files/Json.h"

#include <rapidjson/error/en.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 200;
constexpr size_t kMaxNumberLength = 64;
constexpr long long kMaxExponent = 240;

// Whether the exponent's leading integer (a sign, then digits) is beyond the bound.
bool exponentTooLarge(std::string_view exponent) {
  size_t at = 0;
  // The sign is skipped, so the bound holds both ways: e-241 is refused like e241.
  if (at < exponent.size() && (exponent[at] == '+' || exponent[at] == '-')) ++at;
  long long value = 0;
  for (; at < exponent.size() && std::isdigit(static_cast<unsigned char>(exponent[at])); ++at) {
    value = value * 10 + (exponent[at] - '0');
    // Stopping at the first value over the bound keeps a long run of digits from overflowing.
    if (value > kMaxExponent) return true;
  }
  return false;
}

// rapidjson 1.1.0 recurses once per nesting level and overflows an int on numbers
// with very long fractions or huge exponents, so such texts never reach it.
const char* exceededBound(const std::string& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Brackets and digits inside a string do not count. A backslash skips the character after
      // it, so an escaped quote does not end the string.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (c == '[' || c == '{') {
      // 200 open levels pass; the 201st is refused.
      if (++depth > kMaxDepth) return "nested too deeply";
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      const std::string_view number =
          std::string_view(text).substr(i, text.find_first_not_of("0123456789.eE+-", i) - i);
      const size_t mark = number.find_first_of("eE");
      if (number.size() > kMaxNumberLength ||
          (mark != std::string_view::npos && exponentTooLarge(number.substr(mark + 1))))
        return "number out of range";
      // Leaves i on the number's last character, as the loop itself steps past it.
      i += number.size() - 1;
    }
  }
  return nullptr;
}

Value convert(const rapidjson::Value& json) {
  if (json.IsObject()) {
    ValueMap map;
    for (const auto& member : json.GetObject()) map[member.name.GetString()] = convert(member.value);
    return Value(std::move(map));
  }
  if (json.IsArray()) {
    ValueVector vector;
    for (const auto& item : json.GetArray()) vector.push_back(convert(item));
    return Value(std::move(vector));
  }
  // The length is passed so that a text holding a zero character is not cut there.
  if (json.IsString()) return Value(std::string(json.GetString(), json.GetStringLength()));
  if (json.IsBool()) return Value(json.GetBool());
  // Whole numbers that fit 64 signed bits stay exact; larger ones and fractions become doubles,
  // and a JSON null becomes a null value.
  if (json.IsInt64()) return Value(json.GetInt64());
  return json.IsNumber() ? Value(json.GetDouble()) : Value();
}

}  // namespace

bool parseJson(const std::string& text, rapidjson::Document& document, std::string* problem) {
  if (const char* bound = exceededBound(text)) {
    if (problem) *problem = format("malformed JSON: %s", bound);
    return false;
  }
  rapidjson::Document parsed;
  if (parsed.Parse(text.c_str()).HasParseError()) {
    if (problem) {
      *problem = format("malformed JSON at byte %zu: %s", parsed.GetErrorOffset(),
                        rapidjson::GetParseError_En(parsed.GetParseError()));
    }
    return false;
  }
  // Swapped in only after a full parse, which is what leaves the caller's document untouched on a
  // fault.
  document.Swap(parsed);
  return true;
}

Value readJsonFile(const std::string& name) {
  const auto text = FileUtils::getInstance().read(name);
  // The read has already logged the failure.
  if (!text) return {};
  rapidjson::Document document;
  std::string problem;
  if (parseJson(*text, document, &problem)) return convert(document);
  logAssetError(name, problem);
  return {};
}

}  // namespace engine
