#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace orvo {

// The keys that the game reads at the top of a packaged file, and what each must hold. A file
// of another shape is reported when it is read, by file and key, and counts as broken like a
// malformed one; its readers then fall back as they do for a missing key.
class FileShape {
 public:
  enum class Kind { Object, Array, Text };
  struct Key {
    std::string name;
    Kind kind;
    // For an array: how many entries it must have at least, and of what kind, if that matters.
    size_t least = 0;
    std::optional<Kind> entries = std::nullopt;
  };

  FileShape(std::initializer_list<Key> keys) : _keys(keys) {}
  // Adds the keys of the printf format filled with each number from first to last.
  FileShape& numbered(const char* format, int first, int last, Kind kind, size_t least = 0);

  // True when the file has the shape; otherwise one line of the log names what is wrong.
  bool check(const std::string& file, const engine::ValueMap& root) const;
  bool check(const std::string& file, const rapidjson::Value& root) const;
  // Read the file as JsonTool::loadJson and engine::readDictionary do, then check it.
  bool loadJson(const std::string& file, rapidjson::Document& document) const;
  engine::ValueMap readDictionary(const std::string& file) const;

 private:
  template <typename Root>
  bool report(const std::string& file, const Root& root) const;
  static bool alreadyReported(const std::string& file);

  std::vector<Key> _keys;
};

}  // namespace orvo
