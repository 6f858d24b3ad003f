#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// Reads an XML property list. <date> reads as its text and <data> as a text of the
// decoded bytes. A missing or malformed file is logged and reads as a null value.
Value readPropertyList(const std::string& name);

// The same for a list whose root is a dictionary; anything else is logged and reads as empty.
ValueMap readDictionary(const std::string& name);

}  // namespace engine
