// XML property lists: the general reader, and the dictionary reader the configuration uses.
#include "engine/files/PropertyList.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

FUZZ_TARGET(input) {
  const std::string path = fuzzsupport::writeScratch("input.plist", input);
  const engine::Value list = engine::readPropertyList(path);
  const engine::ValueMap dictionary = engine::readDictionary(path);
  fuzzsupport::fuzzCheck(list.getType() != engine::Value::Type::MAP || list.asValueMap() == dictionary,
                         "a dictionary reads the same both ways");
  list.getDescription();
}
