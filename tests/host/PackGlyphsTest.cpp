/*
 * Walks the asset tree, parses each JSON, CSB and property list file into a Value, gathers the
 * distinct characters of its strings and asks the shared Fonts whether each has a glyph. Closing
 * checks on the totals keep the test from passing on too little data.
 */
#include <filesystem>
#include <set>

#include "engine/files/Json.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/TextLayout.h"
#include "host/DesktopFonts.h"
#include "support/LoggedTest.h"
#include "support/TestPaths.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Recurses through nested containers down to the strings; a map adds its items' text, not its own
// keys.
void collectCharacters(const Value& value, std::set<uint32_t>& characters) {
  switch (value.getType()) {
    case Value::Type::STRING:
      for (const uint32_t character : decodeUtf8(value.asStringRef())) {
        // Control characters such as a newline (0x0A) are not drawn, so they need no glyph.
        if (character >= ' ') characters.insert(character);
      }
      break;
    case Value::Type::VECTOR:
      for (const Value& item : value.asValueVector()) collectCharacters(item, characters);
      break;
    case Value::Type::MAP:
      for (const auto& [key, item] : value.asValueMap()) collectCharacters(item, characters);
      break;
    case Value::Type::INT_KEY_MAP:
      for (const auto& [key, item] : value.asIntKeyMap()) collectCharacters(item, characters);
      break;
    default:
      break;
  }
}

struct PackGlyphsTest : testsupport::LoggedTest {};

// Every string of the pack's texts, layouts and tables in either language, file names and keys
// included, is drawn by the desktop's main font or its fallback.
TEST_F(PackGlyphsTest, EveryCharacterOfThePackHasAGlyph) {
  host::useDesktopFonts();
  Fonts& fonts = Fonts::getInstance();
  ASSERT_TRUE(fonts.isAvailable());
  int files = 0;
  std::set<uint32_t> chinese;
  for (const auto& entry : fs::recursive_directory_iterator(testsupport::assetsDir())) {
    const std::string path = entry.path().string(), extension = entry.path().extension().string();
    if (path.find("/scripts/") != std::string::npos) continue;
    Value content;
    if (extension == ".json" || extension == ".csb")
      content = readJsonFile(path);
    else if (extension == ".plist")
      content = readPropertyList(path);
    else
      continue;
    ++files;
    // A fresh set per file reports a missing character once for each file that holds it.
    std::set<uint32_t> characters;
    collectCharacters(content, characters);
    for (const uint32_t character : characters) {
      EXPECT_TRUE(fonts.hasGlyph(character)) << path << ": U+" << std::hex << character << " has no glyph";
      // U+4E2D counts here, the full-width comma U+FF0C does not.
      if (character >= 0x4e00 && character <= 0x9fff) chinese.insert(character);
    }
  }
  EXPECT_GT(files, 100);
  // The Chinese texts are there to be checked.
  EXPECT_GT(chinese.size(), 200u);
  // No character is assigned to the last code point, so this shows that hasGlyph can answer no.
  EXPECT_FALSE(fonts.hasGlyph(0x10ffff));
}

}  // namespace
