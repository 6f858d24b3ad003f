#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Instance.h"
#include "engine/base/Value.h"

namespace engine {

// The persistent store: "store.db" in the writable folder, one SQLite table
// kv(key, value). Reads and writes work in memory; flush() commits all changes in
// one transaction, so the file always holds the state of some flush.
//
// A damaged file is moved aside, never overwritten. A sound file that cannot be read
// (locked, no permission) is left alone: the run then keeps its state in memory only.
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

  // Commits the changes. On failure it logs, answers false and keeps them for the next flush.
  bool flush();
  // Flushes and lets go of the file; the next use opens it again.
  void close();
  // For a run whose changes must not be kept: from now on nothing reaches the file, the
  // changes stay in memory, and flush() answers false.
  void keepInMemory();

 private:
  class Database;

  void open();
  int load();
  const Value* find(const std::string& key);
  void put(const std::string& key, Value value);

  std::string _path;
  std::unique_ptr<Database> _database;
  bool _memoryOnly = false;
  ValueMap _values;
  std::set<std::string> _changed;
};

}  // namespace engine
