/*
 * Loads the equipment dictionary and looks up display names by a key made of type and index.
 */
#include "screens/meta/EquipInfoTable.h"

#include "core/data/Constants.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"

namespace orvo {

void EquipInfoTable::load() { _entries = engine::readDictionary("txt/EquipInfo.plist"); }

// An unknown type leaves the prefix empty, so type 5 with index 2 gives "_2" instead of reading
// past the four table names.
std::string EquipInfoTable::key(int equipType, int index) {
  const bool known = equipType >= 0 && equipType < 4;
  return engine::format("%s_%d", known ? SAVE_TABLE_NAMES[equipType] : "", index);
}

std::string EquipInfoTable::getName(int equipType, int index) const {
  const auto entry = _entries.find(key(equipType, index));
  if (entry == _entries.end()) return "";
  const engine::Value& name = entry->second["name"];
  return name.getType() == engine::Value::Type::STRING ? name.asString() : "";
}

}  // namespace orvo
