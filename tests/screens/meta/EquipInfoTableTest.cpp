/*
 * Checks that item names are read from the property list txt/EquipInfo.plist and that a name which
 * cannot be had comes out empty.
 */
#include "screens/meta/EquipInfoTable.h"
#include "support/GameTest.h"

namespace {

using orvo::EquipInfoTable;

struct EquipInfoTableTest : testsupport::GameTest {
  // The table is loaded after the launch, so a test has to replace the asset before it calls this.
  std::string nameAfterLoading(int type, int index) {
    launch();
    EquipInfoTable table;
    table.load();
    return table.getName(type, index);
  }
};

TEST_F(EquipInfoTableTest, NamesComeFromTheEntryOfTheItemsTableAndIndex) {
  // Type numbers 0 to 3 stand for plane, wingman, armor and missile. The entries cover an escaped
  // ampersand, an extra key, a missing name and a name that is not a string.
  replaceAsset("txt/EquipInfo.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>wingman_3</key><dict><key>name</key><string>Wren &amp; Co</string><key>extra</key><integer>1</integer></dict>
  <key>missile_6</key><dict><key>name</key><string>Comet</string></dict>
  <key>armor_1</key><dict><key>title</key><string>no name here</string></dict>
  <key>plane_0</key><dict><key>name</key><integer>7</integer></dict>
</dict></plist>)");
  EXPECT_EQ(nameAfterLoading(1, 3), "Wren & Co");
  EXPECT_EQ(nameAfterLoading(3, 6), "Comet");
  EXPECT_EQ(nameAfterLoading(2, 1), "");
  EXPECT_EQ(nameAfterLoading(0, 0), "");
  EXPECT_EQ(nameAfterLoading(0, 5), "");
  EXPECT_EQ(EquipInfoTable::key(3, 6), "missile_6");
}

TEST_F(EquipInfoTableTest, AMissingFileLeavesEveryNameEmpty) {
  replaceAsset("txt/EquipInfo.plist", std::nullopt);
  EXPECT_EQ(nameAfterLoading(0, 0), "");
  // The missing file also leaves an error that names it, besides the empty names.
  EXPECT_TRUE(tookError("txt/EquipInfo.plist"));
}

TEST_F(EquipInfoTableTest, ThePackNamesAllTwentyEightItems) {
  launch();
  EquipInfoTable table;
  table.load();
  for (int type = 0; type < 4; ++type)
    for (int index = 0; index < 7; ++index) EXPECT_NE(table.getName(type, index), "") << type << " " << index;
}

}  // namespace
