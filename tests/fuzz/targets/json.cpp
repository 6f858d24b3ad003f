// JSON configuration text: the bounded parse, the member getters, the compact writer, and the
// file reader's variant values.
#include "engine/files/Json.h"

#include "core/data/JsonTool.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

using orvo::JsonTool;

namespace {

// Asks every member and element for every kind, as the configuration tables do.
void readAll(const rapidjson::Value& value) {
  if (value.IsObject()) {
    for (const auto& member : value.GetObject()) {
      const char* name = member.name.GetString();
      JsonTool::GetInt(value, name);
      JsonTool::GetInt64(value, name);
      JsonTool::GetDouble(value, name);
      JsonTool::GetFloat(value, name);
      JsonTool::GetBool(value, name);
      JsonTool::GetString(value, name);
      for (const auto& item : JsonTool::GetArray(value, name)) readAll(item);
      readAll(JsonTool::GetMember(value, name));
    }
  }
  for (int i = -1; value.IsArray() && i <= static_cast<int>(value.Size()); ++i)
    readAll(JsonTool::GetElement(value, i));
}

}  // namespace

FUZZ_TARGET(input) {
  rapidjson::Document document;
  std::string problem;
  const bool parsed = engine::parseJson(input, document, &problem);
  fuzzsupport::fuzzCheck(parsed == problem.empty(), "a text is either parsed or has a problem");
  engine::readJsonFile(fuzzsupport::writeScratch("input.json", input));
  if (!parsed) return;
  readAll(document);

  // What the writer makes of a parsed text reads back, at full precision, as the same document
  // (compared as written, since members may repeat a name).
  const std::string written = JsonTool::docToString(document);
  rapidjson::Document again;
  again.Parse<rapidjson::kParseFullPrecisionFlag>(written.c_str(), written.size());
  fuzzsupport::fuzzCheck(!again.HasParseError() && JsonTool::docToString(again) == written,
                         "the written text holds the same document: " + written);
}
