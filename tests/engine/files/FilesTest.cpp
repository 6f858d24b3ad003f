/*
 * Covers how files are found and read: search paths, cached JSON documents and what was parsed
 * from them, geometry texts, property lists and tile maps. Most tests write small files into the
 * test's folder and read them back, and one reads files made by other programs when that folder is
 * present. A common rule runs through them: malformed input gives an empty or null result and a
 * logged error that starts with the file's name, never a half-read value.
 */
#include <filesystem>

#include "engine/files/DocumentCache.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/TmxMap.h"
#include "engine/math/GeometryText.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using FilesTest = testsupport::EngineTest;
using testsupport::testdataDir;

TEST_F(FilesTest, TheRootComesFirstAndThenTheSearchPathsInOrder) {
  FileUtils& utils = FileUtils::getInstance();
  utils.addSearchPath("first");
  utils.addSearchPath("second");
  // Written from the last place searched to the first, so each new file hides the one before it.
  // In the other order the later files would never be seen.
  for (const std::string folder : {"second/", "first/", ""}) {
    files.write(folder + "a.txt", "in " + folder);
    EXPECT_EQ(utils.read("a.txt"), "in " + folder);
  }
  // The folder is there, since files were just written into it, but only files count as existing.
  EXPECT_FALSE(utils.exists("first"));
  // A folder of the name is no file: reading passes it over as looking for the file does.
  std::filesystem::create_directories(files / "b.txt");
  files.write("second/b.txt", "in second/");
  EXPECT_EQ(utils.fullPath("b.txt"), files / "second/b.txt");
  EXPECT_EQ(utils.read("b.txt"), "in second/");
  EXPECT_EQ(utils.read("none.txt"), std::nullopt);
  EXPECT_TRUE(tookError("none.txt: file not found"));
  // A full path is read as it stands, without the search paths.
  EXPECT_EQ(utils.read(files / "second/b.txt"), "in second/");
  // Into a text kept from read to read: a shorter file leaves nothing of a longer one, and a
  // missing one leaves the text empty.
  std::string kept = "a much longer text than either file";
  EXPECT_TRUE(utils.read("b.txt", kept));
  EXPECT_EQ(kept, "in second/");
  // Quiet leaves out only the log entry; the result is still false and the text is still emptied.
  EXPECT_FALSE(utils.read("none.txt", kept, FileUtils::IfMissing::Quiet));
  EXPECT_EQ(kept, "");
}

// What was read of a document is found by that document and the reader's type alone, and is
// gone with its cache: a cache made anew (another engine, the next test) reads every file again,
// even where a new document lands at an address an old one had.
TEST_F(FilesTest, WhatWasReadOfADocumentIsKeptWithItAndGoneWithItsCache) {
  files.write("enemy(2).skel", R"({"bones": 2})");
  files.write("enemy(3).skel", R"({"bones": 3})");
  {
    DocumentCache cache;
    const Value& first = cache.json("enemy(2).skel");
    // Loading a second document must leave the reference to the first one valid, as both are used
    // below.
    const Value& second = cache.json("enemy(3).skel");
    cache.keepParsed(first, std::make_shared<const int>(2));
    EXPECT_EQ(*cache.parsed<int>(first), 2);
    EXPECT_EQ(cache.parsed<int>(second), nullptr);
    // The type is part of the key: an int was kept for this document, so asking for a float finds
    // nothing.
    EXPECT_EQ(cache.parsed<float>(first), nullptr);
    cache.keepParsed(second, std::make_shared<const int>(3));
    EXPECT_EQ(*cache.parsed<int>(second), 3);
    // Keeping something for the second document has not replaced what belongs to the first.
    EXPECT_EQ(*cache.parsed<int>(first), 2);
  }
  // Reads the same file under the same name, yet starts with nothing parsed.
  DocumentCache anew;
  EXPECT_EQ(anew.parsed<int>(anew.json("enemy(2).skel")), nullptr);
}

TEST_F(FilesTest, PointTextsReadAsZeroUnlessWellFormed) {
  EXPECT_EQ(pointFromString(" { -1.5 , 2e1 } "), Vec2(-1.5f, 20));
  EXPECT_EQ(rectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
  // A text is read whole or not at all: "{1,2" gives zero and not (1, 2), though both numbers are
  // there.
  for (const char* bad : {"", "{1}", "{1,2", "1,2", "{a,b}", "{1e,2}"})
    EXPECT_EQ(pointFromString(bad), Vec2()) << bad;
  EXPECT_EQ(rectFromString(" { {1 ,2}, { 3,4 } } "), Rect(1, 2, 3, 4));
  // Missing the outer brace, the comma between the pairs, the inner braces and the last number, in
  // that order.
  for (const char* bad : {"{{1,2},{3,4}", "{{1,2}{3,4}}", "{1,2,3,4}", "{{1,2},{3,}}"})
    EXPECT_EQ(rectFromString(bad), Rect()) << bad;
}

TEST_F(FilesTest, APropertyListReadsWithEveryType) {
  // The integer does not fit in 32 bits, and the data is broken over two lines, so the white space
  // inside it has to be skipped.
  files.write("all.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>text</key><string>a &amp; 星</string>  <!-- a comment -->
  <key>empty</key><string/>
  <key>big</key><integer>-5000000000</integer>
  <key>real</key><real>2.5</real>
  <key>date</key><date>2026-01-02T03:04:05Z</date>
  <key>data</key><data>AAFo
  aQ==</data>
  <key>list</key><array><true/><false/><dict/></array>
</dict></plist>)");
  // Dates stay text. The data's length of 4 is given outright because its first byte is zero,
  // where a plain literal would end.
  const ValueMap expected = {{"text", Value("a & 星")},
                             {"empty", Value("")},
                             {"big", Value(int64_t{-5000000000})},
                             {"real", Value(2.5)},
                             {"date", Value("2026-01-02T03:04:05Z")},
                             {"data", Value(std::string("\0\1hi", 4))},
                             {"list", Value(ValueVector{Value(true), Value(false), Value(ValueMap())})}};
  const Value read = readPropertyList("all.plist");
  EXPECT_TRUE(read == Value(expected)) << read.getDescription();
}

TEST_F(FilesTest, AMapReadsWithEveryPropertyTypeAndShape) {
  // The object group sits inside another group and must still be found by its name. One object
  // gives its kind as "class", the other as "type".
  files.write("m.tmx", R"(<map orientation="orthogonal" width="10" height="20" tilewidth="10" tileheight="10">
 <properties><property name="title" value="sky"/></properties>
 <group><objectgroup name="Obj">
  <properties><property name="Hp" type="int" value="12"/></properties>
  <object id="3" name="gun" class="launcher" x="5.5" y="30" width="8" height="10">
   <properties>
    <property name="speed" type="float" value="1.5"/>
    <property name="on" type="bool" value="false"/>
    <property name="tint" type="color" value="#ff00ff00"/>
    <property name="note">two
lines</property>
    <property name="stats" type="class"><properties><property name="n" type="int" value="2"/></properties></property>
   </properties>
   <polyline points="0,0 100,-2.5"/>
  </object>
  <object id="4" name="area" type="zone" x="0" y="0"><polygon points="0,0 1,0 1,1"/></object>
 </objectgroup></group>
</map>)");
  const TmxMap* map = TmxMap::create("m.tmx");
  EXPECT_EQ(map->getMapSize(), Size(10, 20));
  EXPECT_EQ(valueAt(map->getProperties(), "title"), Value("sky"));
  const TmxObjectGroup* group = map->getObjectGroup("Obj");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(valueAt(group->properties, "Hp"), Value(12));

  const Value gun(group->getObject("gun"));
  // y is turned to count from the bottom: the map is 20 * 10 = 200 high, so an object at 30 with
  // height 10 gets 200 - 30 - 10 = 160. Colours stay text, and a property without a value
  // attribute takes its element's text.
  const ValueMap expected = {
      {"id", Value(3)},     {"type", Value("launcher")},  {"x", Value(5.5)},
      {"y", Value(160.0)},  {"height", Value(10.0)},      {"speed", Value(1.5)},
      {"on", Value(false)}, {"tint", Value("#ff00ff00")}, {"note", Value("two\nlines")}};
  for (const auto& [key, value] : expected)
    EXPECT_TRUE(gun[key] == value) << key << ": " << gun[key].getDescription();
  EXPECT_EQ(gun["stats"]["n"], Value(2));
  // Unlike the object's own y, the points of a line keep the sign they have in the file.
  EXPECT_EQ(gun["polylinePoints"][1]["y"], Value(-2.5));
  EXPECT_EQ(valueAt(group->getObject("area"), "points").asValueVector().size(), 3u);
  EXPECT_TRUE(group->getObject("nobody").empty());
}

TEST_F(FilesTest, MalformedFilesAreLoggedByNameAndReadAsEmpty) {
  // Some of these are broken XML; others are well formed but have the wrong root, a key without a
  // value, a value without a key, or an integer that is no number. None has a map as its root, so
  // the map reader refuses them too.
  for (const char* content :
       {"", "\x89PNG", "<plist><dict><key>a</key>", "<plist/>", "<html/>", "<plist><array/></plist>",
        "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/><true/></dict></plist>",
        "<plist><dict><key>a</key><integer>x</integer></dict></plist>"}) {
    files.write("bad", content);
    EXPECT_TRUE(readDictionary("bad").empty()) << content;
    EXPECT_TRUE(tookError("bad: ")) << content;
    EXPECT_EQ(TmxMap::create("bad"), nullptr) << content;
    EXPECT_TRUE(tookError("bad: ")) << content;
    // A map that may be missing is still logged when it is there and malformed.
    EXPECT_EQ(TmxMap::create("bad", FileUtils::IfMissing::Quiet), nullptr) << content;
    EXPECT_TRUE(tookError("bad: ")) << content;
  }
  // Quiet silences the missing file, and only that.
  EXPECT_EQ(TmxMap::create("none.tmx", FileUtils::IfMissing::Quiet), nullptr);
  EXPECT_FALSE(tookError("none.tmx"));
  EXPECT_EQ(TmxMap::create("none.tmx"), nullptr);
  EXPECT_TRUE(tookError("none.tmx: file not found"));
}

TEST_F(FilesTest, FilesWrittenByOtherProgramsRead) {
  // Skipped rather than failed where the folder of sample files is absent.
  if (!std::filesystem::exists(testdataDir())) GTEST_SKIP() << "no " << testdataDir();
  const Value list = readPropertyList(testdataDir() + "/plist/all-types.plist");
  // This is 2 to the 53rd plus 1, which a double cannot hold, so an integer read by way of one
  // would be off by 1.
  EXPECT_EQ(list["big"].asInt64(), 9007199254740993);
  EXPECT_EQ(list["exp"].asDouble(), 1.5e-7);
  // The length is given because the bytes begin with a zero.
  EXPECT_EQ(list["data"].asString(), std::string("\0\1\2binary", 9));
  EXPECT_EQ(list["dict"]["nested"]["deeper"][1].asString(), "b");

  const TmxMap* outside = TmxMap::create(testdataDir() + "/tmx/orthogonal-outside.tmx");
  const TmxObjectGroup& objects = *outside->getObjectGroup("Objects");
  EXPECT_EQ(valueAt(objects.getObject("maggots"), "spawncount"), Value(5));
  // Turned from the bottom as above: 496 - 74 - 99 = 323.
  EXPECT_EQ(valueAt(objects.getObject("maggots"), "y").asInt(), 31 * 16 - 74 - 99);
  EXPECT_EQ(valueAt(objects.getObject("guard"), "polylinePoints")[4]["x"].asInt(), 273);

  for (const char* name : {"desert", "orthogonal-outside", "sandbox2"}) {
    const std::string path = testdataDir() + "/tmx/" + name + ".tmx";
    const std::string text = *FileUtils::readFullPath(path);
    size_t written = 0, read = 0;
    // Counts object elements in the raw text, to be compared with what the reader found. The space
    // after the name keeps "<objectgroup" out of the count.
    for (size_t at = 0; (at = text.find("<object ", at + 1)) != std::string::npos;) ++written;
    const TmxMap* map = TmxMap::create(path);
    ASSERT_NE(map, nullptr) << name;
    for (const TmxObjectGroup& group : map->getObjectGroups()) read += group.objects.size();
    EXPECT_EQ(read, written) << name;
    EXPECT_GT(map->getTileSize().width, 0) << name;
  }
}

}  // namespace
