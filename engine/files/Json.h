#pragma once

#include <rapidjson/document.h>

#include <string>

#include "engine/base/Value.h"

namespace engine {

// Parses JSON text that may come from anywhere. On a fault the document keeps what
// it held and `problem`, when given, says what is wrong.
bool parseJson(const std::string& text, rapidjson::Document& document, std::string* problem = nullptr);

// Reads a JSON file into variant values; a missing or malformed file is logged and reads as null.
Value readJsonFile(const std::string& name);

}  // namespace engine
