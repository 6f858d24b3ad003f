/*
 * Checks how the game reads its JSON, plist and map files, and what callers get when those are
 * missing, broken or of the wrong shape. Tests swap single assets, launch, and then query the game
 * data, which answers with a fallback such as "NULL", "NONE", a null value or an empty list
 * instead of failing. An asset has to be replaced before the launch, since that is when the files
 * are loaded and their errors reported.
 */
#include <filesystem>

#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;

struct ConfigurationTest : testsupport::GameTest {
  static GameData& data() { return *GameData::getInstance(); }
};

// A getter returns the caller's default when the key holds another kind. The integer getter
// refuses 5000000000, which does not fit 32 bits, and 2.5, which it does not round. The double
// getter refuses the integer 2, while the float getter takes it but answers a stored 0 with the
// default.
TEST(JsonToolTest, GettersTakeOnlyTheirOwnKind) {
  rapidjson::Document json;
  ASSERT_TRUE(engine::parseJson(
      R"({"two":2,"half":2.5,"zero":0,"big":5000000000,"yes":true,"text":"1e999 ["})", json));
  EXPECT_EQ(JsonTool::GetInt(json, "big", -1), -1);
  EXPECT_EQ(JsonTool::GetInt(json, "half", -1), -1);
  EXPECT_EQ(JsonTool::GetInt64(json, "big", -1), 5000000000);
  EXPECT_EQ(JsonTool::GetDouble(json, "two", -1), -1);
  EXPECT_EQ(JsonTool::GetDouble(json, "half", -1), 2.5);
  EXPECT_EQ(JsonTool::GetFloat(json, "two", -1), 2);
  EXPECT_EQ(JsonTool::GetFloat(json, "zero", -1), -1);
  // Number and bracket signs inside a string are plain text: they neither stop the parser nor turn
  // into a value.
  EXPECT_EQ(JsonTool::GetFloat(json, "text", -1), -1);
  EXPECT_FALSE(JsonTool::GetBool(json, "two", false));
  EXPECT_EQ(JsonTool::GetString(json, "yes", "no"), "no");
  // Asking a value that is no object for a member has to give the default too.
  EXPECT_EQ(JsonTool::GetInt(json["text"], "two", -1), -1);
  EXPECT_EQ(JsonTool::docToString(json),
            R"({"two":2,"half":2.5,"zero":0,"big":5000000000,"yes":true,"text":"1e999 ["})");
}

TEST(JsonToolTest, HostileTextsAreRefusedAndLeaveTheDocumentAlone) {
  const std::string zeros(400000, '0');
  rapidjson::Document json;
  // Long digits and large exponents are fine as long as the number stays in range, so these two
  // are accepted and serve as the content that must survive.
  ASSERT_TRUE(engine::parseJson("[1e-200, 123456789012345678901234567890.5e200]", json));
  // The texts combine huge digit runs, exponents near or beyond the integer range, 400000 nested
  // arrays and an end in the middle of an escape. The second is refused although its value is
  // harmless: 400000 zeros and a 1 make 1e-400001, times 1e400000 gives 0.1.
  for (const std::string& text :
       {"[0." + zeros + "1e-2147483640]", "[0." + zeros + "1e400000]", "[1" + zeros + "]",
        std::string("[0.00000000001e-2147483639]"), std::string("[1e99999999999]"), std::string(400000, '['),
        std::string("[\"\\")}) {
    EXPECT_FALSE(engine::parseJson(text, json)) << text.substr(0, 30);
    // A refused text must not replace or empty the document, so the two earlier numbers are still
    // there.
    EXPECT_EQ(json.Size(), 2u);
  }
}

TEST(CostsTest, FollowTheFormulas) {
  // Each pair holds the computed cost and the expected one. Arguments outside the table are
  // clamped: order 99 costs the same 50 as order 5, and an unlock at -1 still costs 10.
  const std::pair<int, int> cases[] = {{GameData::NeedUpgradeGold(0, 3, EQUIP_PLANE), 1500},
                                       {GameData::NeedUpgradeGold(0, 3, EQUIP_ARMOR), 750},
                                       {GameData::NeedUpstarGem(4), 800},
                                       {GameData::NeedUpstarMaterial(0), 10},
                                       {GameData::NeedUpstarMaterial(4), 200},
                                       {GameData::NeedUpstarMaterial(5), 400},
                                       {GameData::NeedUpOrderGem(3, EQUIP_PLANE), 150},
                                       {GameData::NeedUpOrderGem(3, EQUIP_WINGMAN), 60},
                                       {GameData::NeedUpOrderMaterial(1), 10},
                                       {GameData::NeedUpOrderMaterial(5), 50},
                                       {GameData::NeedUpOrderMaterial(99), 50},
                                       {GameData::NeedUnlockMaterial(-1), 10},
                                       {UserDefaultDB::countUpgradeExp(1), 150},
                                       {UserDefaultDB::countUpgradeExp(10), 1800},
                                       {UserDefaultDB::countUpgradeExp(19), 2700},
                                       {UserDefaultDB::countUpgradeExp(20), 6050},
                                       {UserDefaultDB::getUserExpTotal(20), 7400}};
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST_F(ConfigurationTest, TheSamplePackAnswersEveryKindOfQuery) {
  launch();
  for (int level = 0; level < LEVEL_COUNT; ++level)
    EXPECT_GT(JsonTool::GetInt(data().getLevelData(0, level), "kill"), 0);
  EXPECT_EQ(JsonTool::GetInt(data().getLevelData(1, 9), "enemyID"), 1000);
  // Levels are counted from 0, so with a hundred of them index 100 is the first without data.
  EXPECT_TRUE(data().getLevelData(0, 100).IsNull());
  EXPECT_EQ(data().getIapValue("Gems").Size(), 5u);
  EXPECT_EQ(data().getMLText("Start"), "Start");
  // This key exists but holds an array, and the text getter answers it like a missing key.
  EXPECT_EQ(data().getMLText("tipText"), "NULL");
  EXPECT_EQ(data().getMLText("nothing"), "NULL");
  EXPECT_EQ(data().getBossName(1003), "Warden of Dune");
  // Boss ids begin at 1000, so 3 lies below the list and 1010 beyond it. The smallest integer
  // would overflow if 1000 were taken off before the range is checked.
  for (int id : {3, 1010, INT_MIN}) EXPECT_EQ(data().getBossName(id), "NONE");
  EXPECT_EQ(data().getLevelPos(9, 1).size(), 10u);
  EXPECT_TRUE(data().getLevelPos(10, 0).empty());
  EXPECT_EQ(data().getTaskAwardInfo(0).at(0).asString(), "7|1|300");
  EXPECT_TRUE(data().getTaskAwardInfo(-1).empty());
  EXPECT_EQ(data().getSevenSignAwards().at(0).asValueVector().size(), 7u);
  EXPECT_EQ(data().getMaterialInfo(6, 3).at(0).asString(), "Revive");
  // The material type exists but has no such entry, which gives an empty list just like an unknown
  // type.
  EXPECT_TRUE(data().getMaterialInfo(6, 5).empty());

  options.language = engine::Language::Chinese;
  launch();
  EXPECT_EQ(data().getMLText("Start"), "开始");
}

// One launch meets a removed file, a truncated one, one with the wrong outer kind and a map
// without content. The start panel must still be reached, and the queries below must answer their
// fallbacks.
TEST_F(ConfigurationTest, MissingAndMalformedFilesAnswerTheirFallbacks) {
  replaceAsset("res/en/json/ml.json", std::nullopt);
  replaceAsset("json/levels.json", "{\"level_1\": ");
  replaceAsset("json/iap.json", "[]");
  replaceAsset("json/en/ml.json", R"({"tipText": "no array", "bossname": [7], "Start": "Go"})");
  replaceAsset("data/paths.tmx", "<map/>");
  replaceAsset("data/enemy/enemy(3).tmx", std::nullopt);
  launchToStartPanel();
  EXPECT_TRUE(tookError("json/levels.json: malformed JSON"));
  EXPECT_EQ(data().getMLText("Start"), "NULL");
  EXPECT_EQ(data().getPlanetName(0), "NONE");
  EXPECT_TRUE(data().getLevelData(0, 0).IsNull());
  EXPECT_TRUE(data().getIapValue("Gems").IsNull());
  EXPECT_EQ(data().getPath(0), nullptr);
  EXPECT_EQ(data().getData("enemy(3)"), nullptr);

  // This call reads the text file in another folder, which was replaced above as well. Its good
  // entry is used although other keys are wrong, so one bad key does not cost the whole file.
  EXPECT_TRUE(data().loadMLJson());
  EXPECT_TRUE(tookError("json/en/ml.json: \"tipText\" is not an array; no \"wishTxt\""));
  EXPECT_EQ(data().getMLText("Start"), "Go");
  EXPECT_EQ(data().getCommonTxt(0), "NONE");
  // The list has an entry for boss 1000, but it is a number and not a name.
  EXPECT_EQ(data().getBossName(1000), "NONE");
}

TEST_F(ConfigurationTest, AFileOfTheWrongShapeIsReportedByFileAndKeyAndReadsAsMissing) {
  struct Case {
    const char* file;
    std::string content;
    const char* error;
    std::function<bool()> fellBack;
  };
  // Errors name the file as the game asks for it, without the language folder, and then each wrong
  // key. Long lists are cut after four: a hundred levels are missing in the first row, so four are
  // named and 96 counted.
  const Case cases[] = {
      {"json/levels.json", R"({"a": 1})",
       R"(json/levels.json: no "level_1"; no "level_2"; no "level_3"; no "level_4"; and 96 more)",
       [] { return JsonTool::GetInt(data().getLevelData(0, 0), "kill", -1) == -1; }},
      {"json/iap.json", R"({"Gems": {"amount": 9}, "FreeGem": [], "FreeGold": {}, "Golds": [],
                           "GemPackage": {}, "FighterPackage": {}, "VipCard": {}})",
       R"(json/iap.json: "Gems" is not an array; "FreeGem" is not an object)",
       [] { return JsonTool::GetElement(data().getIapValue("Gems"), 0).IsNull(); }},
      {"res/en/json/ml.json", R"(["Start"])", "json/ml.json: the file is not a JSON object",
       [] { return data().getMLText("Start") == "NULL"; }},
      {"txt/AchievementInfo.plist",
       "<plist><dict><key>taskAward</key><dict><key>0</key><string>7|1|300</string></dict></dict></plist>",
       R"(txt/AchievementInfo.plist: no "mainAchievementAward"; no "subAchievementAward"; "taskAward" is not an array)",
       [] { return data().getTaskAwardInfo(0).empty(); }},
      {"txt/levelPosition.plist", "<plist><dict><key>map_0</key><string>{1,2}</string></dict></plist>",
       R"(txt/levelPosition.plist: "map_0" is not an array; no "map_1")",
       [] { return data().getLevelPos(0, 0).empty(); }},
      {"res/en/txt/materialsInfo.plist",
       "<plist><dict><key>material0</key><array><array/><array/></array></dict></plist>",
       R"(txt/materialsInfo.plist: "material0" has 2 entries, not at least 7; no "material1")",
       [] { return data().getMaterialInfo(0, 5).empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The content is read before it is replaced and put back at the end of the row, so that each
    // launch meets a single bad file.
    const auto original = engine::FileUtils::readFullPath(testsupport::assetsDir() + "/" + c.file);
    replaceAsset(c.file, c.content);
    launchToStartPanel();
    EXPECT_TRUE(c.fellBack());
    EXPECT_TRUE(tookError(c.error));
    replaceAsset(c.file, original);
  }
}

TEST_F(ConfigurationTest, EveryDefinitionMapAndFlightPathLoads) {
  options.frame = {1080, 2400};
  launchToStartPanel();
  int maps = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.assets + "/data")) {
    // Maps lying directly in the data folder are skipped, as they are no definitions looked up by
    // name.
    if (!file.is_regular_file() || file.path().parent_path().filename() == "data") continue;
    const engine::TmxMap* map = data().getData(file.path().stem());
    EXPECT_TRUE(map && map->getObjectGroup("Obj")) << file.path();
    ++maps;
  }
  // The count also guards the loop itself, which would pass without checking anything if the
  // folder were empty.
  EXPECT_EQ(maps, 119);
  EXPECT_EQ(data().getData("enemy(28)"), nullptr);
  EXPECT_EQ(GameData::onLoadTmx("Formations", "data/%s.tmx")->getObjectGroups().size(), 15u);
  // A missing path stops the test here, because path 1 is followed through its pointer below.
  for (int n = 0; n < 7; ++n) ASSERT_NE(data().getPath(n), nullptr);
  // The screen is 2400 high against a design of 1920, so 200 becomes 200 * 2400 / 1920 = 250, and
  // the flip makes it negative.
  EXPECT_AT(data().getPath(1)->points.at(1), 100, -250);  // (100, 200) flipped and stretched to the screen
  EXPECT_EQ(data().getPath(7), nullptr);
}

}  // namespace
