#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Instance.h"
#include "engine/base/Value.h"

namespace engine {

// The persistent store: "store.db" in the writable folder, one SQLite table
// kv(key, value). Reads and writes work in memory; flush() commits all changes in
// one transaction with a rollback journal synced to the disk, so the file always holds
// the state of some flush, whole, through a kill or a power cut.
//
// A damaged file is moved aside, never overwritten. A sound file that cannot be read
// (locked, no permission) is left alone: the run then keeps its state in memory only.
// A flush that fails (disk full, read-only folder, I/O error) keeps its changes for the
// next one, and the game goes on with what is in memory. Each kind of failure is logged
// as an error once in a run.
class KeyValueStore {
 public:
  static constexpr const char* kFileName = "store.db";
  static KeyValueStore& getInstance() { return Instance<KeyValueStore>::get(); }

  KeyValueStore();
  ~KeyValueStore();

  // The getters answer the fallback only for a missing key; a stored empty text reads as empty.
  bool has(const std::string& key) { return find(key) != nullptr; }
  std::string getString(const std::string& key, const std::string& fallback = "");
  int getInt(const std::string& key, int fallback = 0);
  bool getBool(const std::string& key, bool fallback = false);

  void setString(const std::string& key, const std::string& value) { put(key, Value(value)); }
  void setInt(const std::string& key, int value) { put(key, Value(value)); }
  void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
  void remove(const std::string& key);

  // Answers whether a key may be written now. The owner of the saved state sets one while some
  // of it has not been read, so that nothing written on a state that was never loaded can reach
  // the file: a refused write or removal changes nothing, not even in memory, and is logged once
  // per key. Null: every key may be written.
  using WriteCheck = std::function<bool(const std::string& key)>;
  void setWriteCheck(WriteCheck check) { _writeCheck = std::move(check); }

  // Commits the changes. On failure it logs, answers false and keeps them for the next flush.
  bool flush();
  // Flushes and lets go of the file; the next use opens it again.
  void close();
  // For a run whose changes must not be kept: from now on nothing reaches the file, the
  // changes stay in memory, and flush() answers false.
  void keepInMemory();

  // Every key and its value, as the getters answer them.
  const ValueMap& getValues();
  // The keys whose changes have not reached the file.
  int getPendingCount() const { return static_cast<int>(_changed.size()); }
  // The last write to the file failed, or the file could not be opened.
  bool isFailing() const { return _failing; }
  // What kept changes from the file in this run, one text per kind, in the order first met.
  const std::vector<std::string>& getFailures() const { return _failures; }

 private:
  class Database;

  void open();
  // Reads the file into `into`; answers the SQLite result.
  int load(ValueMap& into);
  // Counts a failure; true when it is the first of its kind in this run, to be logged.
  bool noteFailure(int code);
  const Value* find(const std::string& key);
  void put(const std::string& key, Value value);
  // False, and logged the first time, when the write check refuses the key.
  bool mayWrite(const std::string& key);

  std::string _path;
  std::unique_ptr<Database> _database;
  bool _memoryOnly = false;
  ValueMap _values;
  std::set<std::string> _changed;
  WriteCheck _writeCheck;
  std::set<std::string> _refused;
  bool _opened = false;
  // Primary SQLite result codes met, and their texts.
  std::set<int> _failedKinds;
  std::vector<std::string> _failures;
  // The last flush failed.
  bool _failing = false;
};

}  // namespace engine
