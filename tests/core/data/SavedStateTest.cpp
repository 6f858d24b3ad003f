/*
 * Checks that a player's state survives loading, saving, going to the background, being killed and
 * damaged data. The load reads one table per onLoadUD call, and until a table has been read the
 * store refuses writes to its keys, so defaults in memory cannot replace a player's progress. The
 * tests prepare a store, launch the game for some or all of that load, and then compare single
 * keys or a dump of the whole database file. Stored entries win over defaults, and gaps are filled
 * in place because several tables are looked up by index.
 */
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/app/AppManager.h"
#include "engine/app/Shutdown.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using SavedStateTest = testsupport::GameTest;

// The keys that are kept beside the 25 tables.
const std::set<std::string> kBesideTheTables = {"FB",      "Music",       "NoAds",    "Sound",
                                                "playDay", "reward_rate", "sysTimer", "unlockEndless",
                                                "vip",     "vipReward"};

// The store file as lines of key, value type and value, by key, as the fixture has them.
std::string dumpStore(const std::string& path) {
  // Both pointers start as null because finalize and close run on every path, and SQLite accepts
  // null in both. A failed open may still leave a handle that has to be closed. If the file cannot
  // be opened or has no rows, the result is an empty text.
  sqlite3* db = nullptr;
  sqlite3_stmt* rows = nullptr;
  std::string dump;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM kv ORDER BY key", -1, &rows, nullptr) ==
          SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      for (int column = 0; column < 3; ++column) {
        // SQLite converts integers to text here, so the typeof column is what keeps the integer 0
        // and the text "0" apart in the dump.
        dump += reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        dump += column < 2 ? '\t' : '\n';
      }
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return dump;
}

TEST_F(SavedStateTest, TheLoadReadsOneTablePerCallAndWritesItsDefaultsBack) {
  // The last key of each table, in loading order; null where a table writes nothing new.
  const std::pair<const char*, const char*> tables[] = {{"plane_6", "0|0|0|0|0|50|-1|-1|-1|-1"},
                                                        {"wingman_6", "0|0|0|0|0|50|-1|-1|-1|-1"},
                                                        {"armor_6", "0|0|0|0|0|50|-1|-1|-1|-1"},
                                                        {"missile_6", "0|0|0|0|0|50|-1|-1|-1|-1"},
                                                        {"user", "0|0|0|150|1000|20|0|0|0"},
                                                        {"commonLevel_99", "0|0"},
                                                        {},
                                                        {},
                                                        {},
                                                        {},
                                                        {"material_7_4", "7|4|0|-1"},
                                                        {},
                                                        {"subAchievement_9_1", "1|19|-1|0|30"},
                                                        {"achievementRecord_90", "0|90|2|0|0"},
                                                        {"mainAchievement_9", "9|19|-1|0|2"},
                                                        {"task_10", "10|93|-1|0|10"},
                                                        {"endlessSocre", "0"},
                                                        {"endlessLevel", "0"},
                                                        {"useCash", "0"},
                                                        {"guide_7", "7|0"},
                                                        {"quen", "0"},
                                                        {"version", "v1.0.0"},
                                                        {"firstPay", "-1"},
                                                        {},
                                                        {"box_2", "-1*-1*-1|0.0000|0.0000|0.0000"}};
  static_assert(std::size(tables) == 25);
  launch();
  for (const auto& [key, text] : tables) {
    EXPECT_FALSE(db().onLoadComplete());
    // Read before the load step, to prove that this very call wrote the defaults and not an
    // earlier one.
    const std::string before = key ? stored(key) : "";
    db().onLoadUD();
    if (!key) continue;
    EXPECT_EQ(before, "<none>") << key;
    EXPECT_EQ(stored(key), text) << key;
  }
  EXPECT_TRUE(db().onLoadComplete());
  EXPECT_EQ(stored("commonLevel_0"), "1|0");
  EXPECT_EQ(stored("guide_0"), "0|1");
  // These have no default entry, so loading a new player must leave no trace of them.
  for (const char* key : {"eliteLevel_0", "date_0", "timer_0", "unlockEndless"})
    EXPECT_EQ(stored(key), "<none>");
}

// The fixture is a store written by an earlier build: a player with some of everything (items
// levelled, levels won, materials, offers bought, achievements and tasks claimed, tutorials
// done, slots and boxes running), loaded once and saved back at noon of its own day. Every key
// of the 25 tables is deleted once they are loaded, so that saving writes each one anew.
// That build had six daily tasks, the last counting the others: today's state of the first five
// is kept, the sixth place now holds another task and starts it afresh, and the tasks added since
// start from their defaults.
TEST_F(SavedStateTest, AStoreWrittenByAnEarlierBuildIsWrittenBackByteForByte) {
  std::ifstream file(ORVO_SOURCE_DIR "/tests/core/data/fixtures/saved_store.txt");
  const std::string fixture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // An unreadable file gives an empty text, and without this check the test would go on to compare
  // nothing with nothing.
  ASSERT_GT(fixture.size(), 10000u);
  std::vector<std::string> tableKeys;
  // The game is not running yet, so the store has to be pointed at the test's data directory
  // before its first use.
  engine::FileUtils::getInstance().setWritablePath(options.data);
  std::istringstream lines(fixture);
  for (std::string line; std::getline(lines, line);) {
    const auto fields = engine::split(line, "\t");
    ASSERT_EQ(fields.size(), 3u) << line;
    auto& store = engine::KeyValueStore::getInstance();
    // The value type is part of the dump, so integers must go in as integers and not as text.
    fields[1] == "integer" ? store.setInt(fields[0], std::stoi(fields[2]))
                           : store.setString(fields[0], fields[2]);
    if (!kBesideTheTables.count(fields[0])) tableKeys.push_back(fields[0]);
  }
  // Closes the store so that its contents are in the file. The comparison below proves the copy
  // exact before the game touches it; otherwise a later difference could come from the copying.
  engine::shutdown();
  ASSERT_EQ(dumpStore(options.data + "/store.db"), fixture);

  launch();
  while (!db().onLoadComplete()) db().onLoadUD();
  // Must come after the load, since the store refuses changes to tables that have not been read. A
  // key that saveAll forgets is then absent from the dump instead of passing with its old text.
  for (const std::string& key : tableKeys) engine::KeyValueStore::getInstance().remove(key);
  db().saveAll();
  // By key, as the store lists them.
  std::map<std::string, std::string> expected;
  // The expected dump is the fixture with a few lines replaced or added, keyed by the text before
  // the first tab.
  std::istringstream fixtureLines(fixture);
  for (std::string line; std::getline(fixtureLines, line);) expected[line.substr(0, line.find('\t'))] = line;
  // Makes sure that the fixture really holds the old counting task in the sixth place, with 4 of 5
  // done, since replacing it is the point of the lines below.
  ASSERT_EQ(expected["task_5"], "task_5\ttext\t5|93|-1|4|5");
  const std::pair<const char*, const char*> tasks[] = {
      {"task_5", "5|12|-1|0|50"},  {"task_6", "6|19|-1|0|2"}, {"task_7", "7|20|-1|0|2"},
      {"task_8", "8|5|-1|0|3000"}, {"task_9", "9|21|-1|0|2"}, {"task_10", "10|93|-1|0|10"}};
  for (const auto& [key, text] : tasks) expected[key] = std::string(key) + "\ttext\t" + text;
  std::string dump;
  // The map sorts keys byte by byte, which is also SQLite's default text order, so both dumps list
  // their lines alike.
  for (const auto& entry : expected) dump += entry.second + "\n";
  EXPECT_EQ(dumpStore(options.data + "/store.db"), dump);
}

TEST_F(SavedStateTest, StoredEntriesWinOverDefaultsAndGiveTheStarsAndTheCurrentLevel) {
  storeBeforehand({{"commonLevel_0", "27|3"},
                   {"commonLevel_1", "3|3"},
                   {"commonLevel_2", "1|2"},
                   {"commonLevel_4", "1|1"},
                   {"user", "1|0|x|150|77"},
                   {"mainAchievement_0", "0|0|-1|0|1"},
                   {"endlessSocre", "900"}});
  launchToStartPanel();
  // All stars add up to 3 + 3 + 2 + 1 = 9, while the sum that ends at the first locked level has
  // only 3 + 3 + 2 = 8.
  EXPECT_EQ(db().getStarSum(), 9);
  EXPECT_EQ(db().getCommonStar(), 8);  // stops at the locked level 3
  EXPECT_EQ(db().getCurCommonLevel(), 4);
  // The unreadable x becomes 0, and the absent gems become 0 too: a stored text is not topped up
  // with the 20 gems of a new player.
  EXPECT_EQ(stored("user"), "1|0|0|150|77|0|0|0|0");
  // The target is not taken from the store, where it was 1, and awards are not part of the stored
  // text at all.
  EXPECT_EQ(db().getMainAchievement(0).target, 4);
  EXPECT_EQ(db().getSubAchievement(1, 2).awards.at(0).toString(), "7|2|15|-1");
  EXPECT_EQ(db().getEndlessScore(), 900);
}

// Records are found by their position, so an empty text has to be replaced by the default of the
// same index. If it were dropped, record 3 with its progress of 8 would be found under 2, and the
// later entries would move as well.
TEST_F(SavedStateTest, AnEmptyStoredTextDoesNotShiftTablesThatAreIndexedByMeaning) {
  storeBeforehand({{"achievementRecord_2", ""},
                   {"achievementRecord_3", "0|3|2|8|0"},
                   {"mainAchievement_1", ""},
                   {"guide_0", ""},
                   {"task_3", ""}});
  launchToStartPanel();
  EXPECT_EQ(stored("achievementRecord_2"), "0|2|2|0|0");
  EXPECT_EQ(stored("achievementRecord_3"), "0|3|2|8|0");
  EXPECT_EQ(stored("mainAchievement_1"), "1|2|-1|0|3");
  EXPECT_EQ(db().getMainAchievement(9).id, 9);
  EXPECT_TRUE(db().isNeedGuide(0));
  // Record 90 is the last one. Reaching it shows that the table has kept its length, and 91 must
  // be reported as missing instead of being added.
  db().updateAchievementRecord(90, 1);
  EXPECT_EQ(stored("achievementRecord_90"), "0|90|2|1|0");
  db().updateAchievementRecord(91, 1);
  EXPECT_TRUE(tookError("no entry 91"));

  // The defaults written back in the place of the empty texts are what the next start reads.
  for (int start = 0; start < 2; ++start) {
    // The first pass checks the running game and then starts it again; the second pass checks what
    // that start read back.
    SCOPED_TRACE(start);
    std::string tasks;
    for (const UD_Task& task : db().getTasks())
      tasks += std::to_string(task.id) + "/" + std::to_string(task.kind) + " ";
    EXPECT_EQ(tasks, "0/92 1/2 2/4 3/10 4/7 5/12 6/19 7/20 8/5 9/21 10/93 ");
    EXPECT_EQ(db().getTask(3).awards.at(0).toString(), "7|1|1200|-1");
    EXPECT_EQ(stored("task_3"), "3|10|-1|0|1");
    launchToStartPanel();
  }
}

TEST_F(SavedStateTest, NothingSavesWholeTablesBeforeTheLoadIsComplete) {
  const std::string player = "7|0|1|900|5000|60|0|0|0";
  storeBeforehand({{"user", player}, {"endlessSocre", "900"}});
  launch();
  // A few frames begin the load without finishing it, so the records in memory are still partly
  // defaults.
  step(4);
  const std::string lastSeen = stored("sysTimer");
  beAway(kDay);
  AppManager::getInstance()->onFinish();
  // The time last seen must not move either, as a day has passed that the unfinished load has not
  // dealt with.
  EXPECT_EQ(flushed("sysTimer"), lastSeen);
  launch();  // unloads the first game
  // Had the whole tables been saved, this would be the text of a new player, and task_0 would
  // exist.
  EXPECT_EQ(flushed("user"), player);
  EXPECT_EQ(flushed("endlessSocre"), "900");
  EXPECT_EQ(flushed("task_0"), "<none>");
}

TEST_F(SavedStateTest, TheStoreTakesNoWriteToATableThatHasNotBeenReadWhoeverAsks) {
  const std::string player = "7|0|1|900|5000|60|0|0|0";
  storeBeforehand({{"user", player}, {"task_0", "0|92|-1|3|5"}});
  launch();
  db().addGold(5);  // on a player record that has not been read
  // Removing a key counts as a write and is refused in the same way.
  engine::KeyValueStore::getInstance().remove("task_0");
  EXPECT_EQ(stored("user"), player);
  EXPECT_EQ(stored("task_0"), "0|92|-1|3|5");
  EXPECT_TRUE(tookError("\"user\" is not saved: the saved state has not been loaded yet"));
  engine::KeyValueStore::getInstance().setBool("Music", false);  // kept beside the tables
  EXPECT_EQ(stored("Music"), "0");

  while (db().getUser().gold != 5000) db().onLoadUD();
  // The record read from the store has replaced the one that took the earlier 5, so the result is
  // 5005 and not 5010.
  db().addGold(5);
  EXPECT_EQ(stored("user"), "7|0|1|900|5005|60|0|0|0");
}

TEST_F(SavedStateTest, GoingToTheBackgroundSavesEveryTableAndTheTime) {
  options.clock = 5000000000;  // past 32 bits
  launchToStartPanel();
  // One key from each group of saved data, so that a table left out of the save on pause is
  // noticed.
  const char* keys[] = {"plane_1",
                        "wingman_1",
                        "armor_1",
                        "missile_1",
                        "user",
                        "commonLevel_1",
                        "material_4_3",
                        "shopMaterial_6",
                        "subAchievement_2_1",
                        "achievementRecord_5",
                        "mainAchievement_3",
                        "task_2",
                        "endlessSocre",
                        "endlessLevel",
                        "useCash",
                        "guide_4",
                        "quen",
                        "version",
                        "firstPay",
                        "common_5",
                        "box_1"};
  for (const char* key : keys) engine::KeyValueStore::getInstance().remove(key);
  // Brings the removals into the file first, so that a key found there after the pause was written
  // by the pause.
  db().flushUD();
  db().setEndlessLevel(12);
  // The clock moves on by 100 seconds, so that the saved time is seen to come from the pause and
  // not from the launch. The value also shows that it is not cut to 32 bits.
  engine::Clock::getInstance().set(5000000100);
  game->pause();
  for (const char* key : keys) EXPECT_NE(flushed(key), "<none>") << key;
  EXPECT_EQ(flushed("endlessLevel"), "12");
  EXPECT_EQ(flushed("sysTimer"), "5000000100");
  game->resume();
  EXPECT_EQ(db().getPlayDay(), 1);
}

TEST_F(SavedStateTest, AKilledGameLosesNothingThatTheSceneHadFlushed) {
  // EXPECT_EXIT runs this in a child process, so the file on disk is all that reaches the game
  // launched afterwards.
  const auto playAndDie = [this] {
    launchTo(SCENE_MAIN);
    db().addGold(234);
    // Gives the scene time to flush the 234. The single gold added after it is never flushed,
    // which is why 1234 is expected and not 1235.
    step(180);
    db().addGold(1);
    // SIGKILL cannot be caught, so no handler or destructor gets a chance to save.
    raise(SIGKILL);
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  launchToStartPanel();
  EXPECT_EQ(db().getGold(), 1234);
}

TEST_F(SavedStateTest, ABrokenDefaultsFileSavesNothingOfANewPlayerOrOfAStoredOne) {
  const std::string defaults = *engine::FileUtils::readFullPath(options.assets + "/txt/userDefault.plist");
  // Half of the file is no longer a complete plist, so reading it fails as a whole.
  replaceAsset("txt/userDefault.plist", defaults.substr(0, defaults.size() / 2));
  launchTo(SCENE_MAIN);
  EXPECT_TRUE(tookError("txt/userDefault.plist is broken: nothing of this run will be saved"));
  EXPECT_EQ(db().getPlane(0).unlock, 1);  // the game runs on what it has
  EXPECT_EQ(db().getUser().expNext, 150);
  db().updateAchievementRecord(KIND_LEVEL_WON, 1);  // with no tasks at all
  // Pausing and closing are both moments at which the game would normally save, so both are tried
  // before the store is found empty.
  game->pause();
  game.reset();
  EXPECT_EQ(dumpStore(options.data + "/store.db"), "");

  replaceAsset("txt/userDefault.plist", defaults);
  launchTo(SCENE_MAIN);
  // The amounts of a new player show that the broken run left nothing behind that would pass for a
  // stored one.
  EXPECT_EQ(db().getGold(), 1000);
  EXPECT_EQ(db().getGem(), 20);
  db().getMainAchievement(3).state = TASK_CLAIMED;
  db().saveMainAchievement(3);
  game.reset();
  const std::string saved = dumpStore(options.data + "/store.db");

  // This text parses, but its tables are too short or absent, so the entry counts have to be
  // checked as well as the syntax.
  replaceAsset("txt/userDefault.plist", "<plist><dict><key>plane</key><array/></dict></plist>");
  launchTo(SCENE_MAIN);
  EXPECT_TRUE(tookError("txt/userDefault.plist: \"plane\" has 0 entries, not at least 7; no \"wingman\""));
  EXPECT_EQ(db().getGold(), 1000);
  // A change that would normally be stored at once; the identical dump below shows that neither it
  // nor the claimed achievement saved before was touched.
  db().addGold(5);
  game->pause();
  game.reset();
  EXPECT_EQ(dumpStore(options.data + "/store.db"), saved);
}

}  // namespace
