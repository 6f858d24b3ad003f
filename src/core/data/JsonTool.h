#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace orvo {

// Reads JSON files and their members. Nothing here fails: a missing member, a member of
// another kind, or an owner that is no object gives the default.
class JsonTool {
 public:
  // False for a file that does not parse, true for a missing one; either is logged and
  // leaves the document as it was.
  static bool loadJson(const std::string& path, rapidjson::Document& document);

  // A null value when there is no such member or element.
  static const rapidjson::Value& GetMember(const rapidjson::Value& object, const char* name);
  static const rapidjson::Value& GetElement(const rapidjson::Value& array, int index);
  // Empty unless the member is an array.
  static rapidjson::Value::ConstArray GetArray(const rapidjson::Value& object, const char* name);

  static int GetInt(const rapidjson::Value& object, const char* name, int fallback = 0);
  static int64_t GetInt64(const rapidjson::Value& object, const char* name, int64_t fallback = 0);
  // Takes only numbers written with a fraction or an exponent.
  static double GetDouble(const rapidjson::Value& object, const char* name, double fallback = 0);
  // Takes any number but 0.
  static float GetFloat(const rapidjson::Value& object, const char* name, float fallback = 0);
  static bool GetBool(const rapidjson::Value& object, const char* name, bool fallback = false);
  static std::string GetString(const rapidjson::Value& object, const char* name,
                               const std::string& fallback = "");

  // Compact JSON text.
  static std::string valueToString(const rapidjson::Value& value);
  static std::string docToString(const rapidjson::Document& document) { return valueToString(document); }
};

}  // namespace orvo
