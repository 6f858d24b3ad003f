/*
 * Writes values through one KeyValueStore and mostly reads them back through a second one, so that
 * what is compared has passed through store.db. A store writes on flush(), and a temporary one
 * also when it is destroyed at the end of its statement. Trouble is made from outside: a second
 * SQLite connection locks the file, or rubbish bytes replace it. The tests then check the logged
 * error and which values survive in memory and on disk.
 */
#include <sqlite3.h>

#include <csignal>

#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct KeyValueStoreTest : testsupport::EngineTest {
  // Another connection that holds the file until it is destroyed.
  std::shared_ptr<sqlite3> lockFile() const {
    sqlite3* other = nullptr;
    sqlite3_open((files / "store.db").c_str(), &other);
    // An exclusive transaction takes its lock at once, without waiting for a first write.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closing the connection rolls the open transaction back and frees the lock, so resetting the
    // pointer is what unlocks the file.
    return {other, sqlite3_close};
  }
};

TEST_F(KeyValueStoreTest, ValuesOfEveryKindComeBackAndEmptyIsNotMissing) {
  // The explicit length carries the string past its NUL: 21 characters, the NUL and three UTF-8
  // bytes make 25. As key and as value it shows that neither the quote nor the NUL ends the text.
  const std::string hostile = std::string("'); DROP TABLE kv; --\0星", 25);
  KeyValueStore store;
  store.setString(hostile, hostile);
  store.setString("empty", "");
  store.setInt("n", -7);
  store.setBool("on", true);
  store.setInt("deleted", 1);
  store.close();
  // The store is already closed here; the removal must still reach the file with the next flush.
  store.remove("deleted");
  store.flush();

  KeyValueStore again;
  EXPECT_EQ(again.getString(hostile), hostile);
  EXPECT_EQ(again.getString("empty", "fallback"), "");
  EXPECT_EQ(again.getInt("n"), -7);
  EXPECT_TRUE(again.getBool("on"));
  EXPECT_EQ(again.getInt("deleted", 42), 42);
}

TEST_F(KeyValueStoreTest, AKilledProcessKeepsExactlyWhatWasFlushed) {
  const auto writeAndDie = [] {
    KeyValueStore store;
    store.setInt("gold", 1);
    store.flush();
    store.setInt("gold", 2);
    // SIGKILL cannot be caught, so no destructor runs and the 2 never leaves memory.
    raise(SIGKILL);
  };
  // The statement runs in a child process, which alone dies; the parent then reads the file the
  // child left.
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(KeyValueStore().getInt("gold"), 1);
}

// The second time a journal lies beside the damaged file: none is left beside the fresh one.
TEST_F(KeyValueStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarted) {
  for (const std::string n : {"1", "2"}) {
    const std::string rubbish = "not a database " + n + std::string(2000, 'x');
    files.write("store.db", rubbish);
    if (n == "2") files.write("store.db-journal", "the journal of " + rubbish);
    KeyValueStore().setString("key", n);
    EXPECT_TRUE(tookError("store.db is damaged"));
    // Each round looks for its own number, so the second damaged file must get a new name instead
    // of the first one's.
    EXPECT_EQ(FileUtils::readFullPath(files / ("store.db.damaged-" + n)), rubbish);
    // SQLite could take a journal left here for the fresh database's own and try to roll it back.
    EXPECT_FALSE(FileUtils::readFullPath(files / "store.db-journal"));
    EXPECT_EQ(KeyValueStore().getString("key"), n);
  }
}

// A new file gets its table in its first commit; until then it holds none, and that is no damage.
TEST_F(KeyValueStoreTest, AFileWithoutTheTableReadsAsEmptyAndGetsItWithTheFirstFlush) {
  EXPECT_TRUE(KeyValueStore().getValues().empty());
  sqlite3* other = nullptr;
  sqlite3_open((files / "store.db").c_str(), &other);
  // Leaves a valid database that lacks only the store's table.
  EXPECT_EQ(sqlite3_exec(other, "CREATE TABLE other(x)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  KeyValueStore store;
  EXPECT_TRUE(store.getValues().empty());
  store.setInt("gold", 5);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(KeyValueStore().getInt("gold"), 5);
  EXPECT_FALSE(FileUtils::readFullPath(files / "store.db.damaged-1"));
}

TEST_F(KeyValueStoreTest, AFailedFlushIsReportedAndMadeGoodByTheNext) {
  KeyValueStore store;
  store.setInt("gold", 5);
  auto lock = lockFile();
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(tookError("cannot be written"));
  store.close();
  tookError("");
  lock.reset();
  // Nothing is set again in between: the value must have stayed pending through the failed flush
  // and the close.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(KeyValueStore().getInt("gold"), 5);
}

TEST_F(KeyValueStoreTest, AFileThatCouldNotBeReadIsNeverOverwrittenWithDefaults) {
  KeyValueStore().setInt("gold", 500);
  auto lock = lockFile();
  KeyValueStore blind;
  // Reading fails, so the default 0 comes back and is stored in memory, as a game might do at its
  // start.
  blind.setInt("gold", blind.getInt("gold", 0));
  EXPECT_TRUE(tookError("cannot be opened"));
  lock.reset();
  // Fails although the lock is gone: this store never read the file, and writing its 0 would wipe
  // out the 500.
  EXPECT_FALSE(blind.flush());
  EXPECT_EQ(KeyValueStore().getInt("gold"), 500);
}

TEST_F(KeyValueStoreTest, OpenedAgainTheStoreKeepsWhatTheGameRunsOn) {
  KeyValueStore store;
  store.setInt("gold", 500);
  store.close();
  {
    // The file is damaged meanwhile: a fresh one is started, and the state in memory goes into it.
    files.write("store.db", "not a database" + std::string(2000, 'x'));
    // The first read after close() opens the file again and meets the damage.
    EXPECT_EQ(store.getInt("gold"), 500);
    EXPECT_TRUE(tookError("store.db is damaged"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore().getInt("gold"), 500);
  }
  store.close();
  {
    // It cannot be read meanwhile: the run goes on in memory.
    auto lock = lockFile();
    // Unlike a store that never read the file, this one still has its earlier values to answer
    // with.
    EXPECT_EQ(store.getInt("gold"), 500);
    EXPECT_TRUE(tookError("cannot be opened"));
    store.setInt("gold", 600);
    EXPECT_EQ(store.getInt("gold"), 600);
    EXPECT_FALSE(store.flush());
  }
}

}  // namespace
