/*
 * Looks up members and elements in parsed JSON without ever failing on the shape of the data.
 * Every named getter goes through GetMember, directly or by way of typedMember, and then checks
 * the kind of what it found, so a wrong owner, a missing name and a wrong kind all end in the
 * fallback. Lookups answer references into the caller's document, or to the shared constants
 * below, so a result must not outlive the document it came from.
 */
#include "core/data/JsonTool.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"

namespace orvo {

using rapidjson::Value;

namespace {

// These have static storage because GetMember, GetElement and GetArray hand out references and
// views to them after returning.
const Value kNull;
const Value kEmptyArray(rapidjson::kArrayType);

// The kind must match T exactly, as nothing is converted: GetInt on 2.5 or on 3000000000, which
// does not fit an int, gives the fallback, and so does GetDouble on a plain 3.
template <typename T>
T typedMember(const Value& object, const char* name, T fallback) {
  const Value& member = JsonTool::GetMember(object, name);
  return member.Is<T>() ? member.Get<T>() : fallback;
}

}  // namespace

bool JsonTool::loadJson(const std::string& path, rapidjson::Document& document) {
  const auto text = engine::FileUtils::getInstance().read(path);
  std::string problem;
  // A missing file skips the parser and still answers true, so true does not prove that the
  // document was filled.
  if (!text || engine::parseJson(*text, document, &problem)) return true;
  engine::logAssetError(path, problem);
  return false;
}

const Value& JsonTool::GetMember(const Value& object, const char* name) {
  // FindMember may only be called on an object, so this test lets callers chain lookups through
  // members that may be absent.
  if (!object.IsObject()) return kNull;
  const auto member = object.FindMember(name);
  return member == object.MemberEnd() ? kNull : member->value;
}

const Value& JsonTool::GetElement(const Value& array, int index) {
  // The sign is tested before the cast, which would turn -1 into a huge index. In an array of 3,
  // the indexes -1 and 3 both give the null value.
  return array.IsArray() && index >= 0 && static_cast<unsigned>(index) < array.Size() ? array[index] : kNull;
}

Value::ConstArray JsonTool::GetArray(const Value& object, const char* name) {
  const Value& member = GetMember(object, name);
  return (member.IsArray() ? member : kEmptyArray).GetArray();
}

int JsonTool::GetInt(const Value& object, const char* name, int fallback) {
  return typedMember(object, name, fallback);
}

int64_t JsonTool::GetInt64(const Value& object, const char* name, int64_t fallback) {
  return typedMember(object, name, fallback);
}

double JsonTool::GetDouble(const Value& object, const char* name, double fallback) {
  return typedMember(object, name, fallback);
}

bool JsonTool::GetBool(const Value& object, const char* name, bool fallback) {
  return typedMember(object, name, fallback);
}

float JsonTool::GetFloat(const Value& object, const char* name, float fallback) {
  const Value& member = GetMember(object, name);
  // A stored 0 counts as not set: with a fallback of 1.5, a member of 0 reads as 1.5.
  return member.IsNumber() && member.GetFloat() != 0 ? member.GetFloat() : fallback;
}

std::string JsonTool::GetString(const Value& object, const char* name, const std::string& fallback) {
  const Value& member = GetMember(object, name);
  // The explicit length keeps text that contains a NUL character whole.
  return member.IsString() ? std::string(member.GetString(), member.GetStringLength()) : fallback;
}

std::string JsonTool::valueToString(const Value& value) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  value.Accept(writer);
  return {text.GetString(), text.GetSize()};
}

}  // namespace orvo
