#pragma once

#include <string>

#include "engine/base/Value.h"

namespace orvo {

// The display names of the equipment items, from "txt/EquipInfo.plist": one dictionary per
// item under "plane_0" ... "missile_6", whose "name" is shown as it is, not translated.
class EquipInfoTable {
 public:
  // Reads the file; a missing or malformed one leaves the table empty.
  void load();
  // The item's name; empty when the table lacks the entry or its "name" is not a text.
  std::string getName(int equipType, int index) const;

  static std::string key(int equipType, int index);

 private:
  engine::ValueMap _entries;
};

}  // namespace orvo
