/*
 * Compares the top-level keys of a packaged file with the list a FileShape holds and logs the
 * differences as one asset error. Both check overloads lead to report, which looks up each key
 * with member and has problemWith describe what is wrong. Overloaded helpers hide whether the root
 * is a property list or JSON, so one set of rules serves both. The two reading methods load the
 * file first and then check it, and a wrong shape does not keep its content from the caller.
 */
#include "core/data/FileShape.h"

#include "core/data/JsonTool.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"

namespace orvo {

using engine::Value;
using Kind = FileShape::Kind;

namespace {

// Problems beyond these are counted, not listed.
constexpr size_t kListedProblems = 4;

const char* nameOf(Kind kind) {
  switch (kind) {
    case Kind::Object:
      return "an object";
    case Kind::Array:
      return "an array";
    case Kind::Text:
      return "a text";
  }
  return "";
}

// Property-list values and JSON values are asked the same questions.
bool is(const Value& value, Kind kind) {
  switch (kind) {
    case Kind::Object:
      return value.getType() == Value::Type::MAP;
    case Kind::Array:
      return value.getType() == Value::Type::VECTOR;
    case Kind::Text:
      return value.getType() == Value::Type::STRING;
  }
  return false;
}
// A JSON number, boolean or null is of none of the three kinds and so fails whichever is asked
// for.
bool is(const rapidjson::Value& value, Kind kind) {
  return kind == Kind::Object ? value.IsObject() : kind == Kind::Array ? value.IsArray() : value.IsString();
}

const Value* member(const engine::ValueMap& root, const std::string& name) {
  const auto found = root.find(name);
  return found == root.end() ? nullptr : &found->second;
}
const rapidjson::Value* member(const rapidjson::Value& root, const std::string& name) {
  const auto found = root.FindMember(name.c_str());
  return found == root.MemberEnd() ? nullptr : &found->value;
}

const engine::ValueVector& entries(const Value& array) { return array.asValueVector(); }
rapidjson::Value::ConstArray entries(const rapidjson::Value& array) { return array.GetArray(); }
size_t count(const engine::ValueVector& entries) { return entries.size(); }
size_t count(const rapidjson::Value::ConstArray& entries) { return entries.Size(); }

// Returns an empty text when the key is as it should be, otherwise the first problem found:
// missing, wrong kind, too few entries, then the first entry of a wrong kind, counted from 0. The
// helpers called here must stay declared above, or the template will not find them for engine and
// rapidjson types.
template <typename V>
std::string problemWith(const FileShape::Key& key, const V* value) {
  const std::string name = "\"" + key.name + "\"";
  if (!value) return "no " + name;
  if (!is(*value, key.kind)) return name + " is not " + nameOf(key.kind);
  if (key.kind != Kind::Array) return {};
  const auto list = entries(*value);
  if (count(list) < key.least)
    return engine::format("%s has %zu entries, not at least %zu", name.c_str(), count(list), key.least);
  if (!key.entries) return {};
  size_t index = 0;
  for (const auto& entry : list) {
    if (!is(entry, *key.entries))
      return engine::format("%s entry %zu is not %s", name.c_str(), index, nameOf(*key.entries));
    ++index;
  }
  return {};
}

}  // namespace

// The format takes one int: "wave%d" from 1 to 3 adds wave1, wave2 and wave3. A first above last
// adds nothing. Returning the object lets calls be chained.
FileShape& FileShape::numbered(const char* format, int first, int last, Kind kind, size_t least) {
  for (int n = first; n <= last; ++n) _keys.push_back({engine::format(format, n), kind, least});
  return *this;
}

bool FileShape::check(const std::string& file, const engine::ValueMap& root) const {
  return report(file, root);
}

bool FileShape::check(const std::string& file, const rapidjson::Value& root) const {
  // The root has to be an object before report runs, because FindMember may only be used on one.
  if (root.IsObject()) return report(file, root);
  if (!alreadyReported(file)) engine::logAssetError(file, "the file is not a JSON object");
  return false;
}

// The result tells only whether the file parsed. A parsed file of the wrong shape still returns
// true, so readers must handle missing keys themselves.
bool FileShape::loadJson(const std::string& file, rapidjson::Document& document) const {
  const bool parsed = JsonTool::loadJson(file, document);
  if (parsed) check(file, document);
  return parsed;
}

engine::ValueMap FileShape::readDictionary(const std::string& file) const {
  engine::ValueMap dictionary = engine::readDictionary(file);
  check(file, dictionary);
  return dictionary;
}

bool FileShape::alreadyReported(const std::string& file) {
  return engine::LogSink::getInstance().brokenAssets().count(file) > 0;
}

template <typename Root>
bool FileShape::report(const std::string& file, const Root& root) const {
  // A file that is missing or does not parse has been reported as such.
  if (alreadyReported(file)) return false;
  // Problems are gathered in the order of _keys before anything is logged, so one line covers the
  // whole file.
  std::vector<std::string> problems;
  for (const Key& key : _keys) {
    if (std::string problem = problemWith(key, member(root, key.name)); !problem.empty())
      problems.push_back(std::move(problem));
  }
  if (problems.empty()) return true;
  std::string text;
  for (size_t i = 0; i < std::min(problems.size(), kListedProblems); ++i)
    text += (i ? "; " : "") + problems[i];
  // With six problems the line lists four and ends with "; and 2 more".
  if (problems.size() > kListedProblems)
    text += engine::format("; and %zu more", problems.size() - kListedProblems);
  engine::logAssetError(file, text);
  return false;
}

}  // namespace orvo
