#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

// The SQL side of the store. Every operation answers an SQLite result code.
class KeyValueStore::Database {
 public:
  ~Database() { sqlite3_close(_handle); }

  int open(const std::string& path) {
    if (int code = sqlite3_open(path.c_str(), &_handle)) return code;
    sqlite3_busy_timeout(_handle, kBusyMilliseconds);
    // A commit is durable once it has returned, and all or nothing until then: the journal
    // holds what it overwrites and is synced before the file is touched.
    int code = run("PRAGMA journal_mode = DELETE");
    if (!code) code = run("PRAGMA synchronous = FULL");
    if (!code) code = check();
    if (!code) code = findTable();
    return code;
  }

  // A file can be damaged where a read does not look: rows a scan of the table misses, or that
  // its key's index does not hold, which a later write brings back. SQLite's own check walks
  // every page and index; the store is small.
  int check() {
    Statement verdict;
    if (int code = prepare("PRAGMA integrity_check(1)", verdict)) return code;
    const int code = sqlite3_step(verdict.get());
    if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
    return text(verdict, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }

  int readAll(ValueMap& values) {
    if (!_hasTable) return SQLITE_OK;
    Statement rows;
    if (int code = prepare("SELECT key, value FROM kv", rows)) return code;
    int code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
      const bool number = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
      values[text(rows, 0)] =
          number ? Value(int64_t{sqlite3_column_int64(rows.get(), 1)}) : Value(text(rows, 1));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
  }

  // Stores the keys' values, deleting the keys that have none: all of them or, on failure, none.
  int write(const std::set<std::string>& keys, const ValueMap& values) {
    int code = run("BEGIN IMMEDIATE");
    // A new file gets its table with its first entries, in the same transaction.
    if (!code && !_hasTable) code = run(kCreateTable);
    Statement store, erase;
    if (!code) code = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", store);
    if (!code) code = prepare("DELETE FROM kv WHERE key = ?1", erase);
    for (auto key = keys.begin(); !code && key != keys.end(); ++key) {
      const Value& value = valueAt(values, *key);
      sqlite3_stmt* statement = value.isNull() ? erase.get() : store.get();
      bind(statement, 1, *key);
      if (value.getType() == Value::Type::INTEGER) sqlite3_bind_int64(statement, 2, value.asInt64());
      if (value.getType() == Value::Type::STRING) bind(statement, 2, value.asString());
      sqlite3_step(statement);
      code = sqlite3_reset(statement);
    }
    if (!code) code = run("COMMIT");
    if (code) {
      run("ROLLBACK");
    } else {
      _hasTable = true;
    }
    return code;
  }

 private:
  static constexpr int kBusyMilliseconds = 250;
  static constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";

  // A file without the table (a new one) reads as empty: making the table there at once would
  // cost a transaction of its own.
  int findTable() {
    Statement found;
    if (int code = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'", found))
      return code;
    const int code = sqlite3_step(found.get());
    _hasTable = code == SQLITE_ROW;
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
  }

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  int run(const char* sql) { return sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr); }

  int prepare(const char* sql, Statement& into) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(_handle, sql, -1, &statement, nullptr);
    into.reset(statement);
    return code;
  }

  static void bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }

  static std::string text(const Statement& row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  sqlite3* _handle = nullptr;
  bool _hasTable = false;
};

namespace {

// SQLITE_ERROR here means a database whose table is not ours.
bool meansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

// Renames the file to the first free "<path>.damaged-N"; empty when that fails. A journal beside
// it goes along, as "<path>.damaged-N-journal": left behind, it would be played back into the
// fresh file that takes the name.
std::string moveAside(const std::string& path) {
  std::error_code error;
  std::string target;
  int n = 0;
  do {
    target = path + ".damaged-" + std::to_string(++n);
  } while (std::filesystem::exists(target, error) || std::filesystem::exists(target + "-journal", error));
  std::filesystem::rename(path, target, error);
  if (error) return std::string();
  const std::string journal = path + "-journal";
  if (std::filesystem::exists(journal, error)) std::filesystem::rename(journal, target + "-journal", error);
  return error ? std::string() : target;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() { flush(); }

int KeyValueStore::load(ValueMap& into) {
  into.clear();
  _database = std::make_unique<Database>();
  int code = _database->open(_path);
  if (!code) code = _database->readAll(into);
  if (code) {
    _database.reset();
    into.clear();
  }
  return code;
}

void KeyValueStore::open() {
  if (_database || _memoryOnly) return;
  const std::string& folder = FileUtils::getInstance().getWritablePath();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  _path = folder + "/" + kFileName;

  ValueMap stored;
  int code = load(stored);
  if (meansDamage(code)) {
    const std::string kept = moveAside(_path);
    if (!kept.empty()) {
      logError("%s is damaged (%s); kept as %s, starting a fresh store", _path.c_str(), sqlite3_errstr(code),
               kept.c_str());
      code = load(stored);
    }
  }
  if (code) {
    // What the game runs on stays, whether it was read before or not.
    if (noteFailure(code))
      logError("%s cannot be opened (%s); nothing will be saved in this run", _path.c_str(),
               sqlite3_errstr(code));
    _memoryOnly = true;
    return;
  }
  if (!_opened) {
    _values = std::move(stored);
    _opened = true;
    return;
  }
  // Opened again after close(): the state in memory stays. Where the file now differs from it
  // (replaced, or damaged and started afresh, meanwhile), the next flush writes it back.
  for (const auto& [key, value] : _values) {
    const auto found = stored.find(key);
    if (found == stored.end() || !(found->second == value)) _changed.insert(key);
  }
  for (const auto& entry : stored)
    if (!_values.count(entry.first)) _changed.insert(entry.first);
}

bool KeyValueStore::noteFailure(int code) {
  _failing = true;
  const int kind = code & 0xff;
  if (!_failedKinds.insert(kind).second) return false;
  _failures.push_back(sqlite3_errstr(kind));
  return true;
}

const Value* KeyValueStore::find(const std::string& key) {
  open();
  auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) {
  const Value* value = find(key);
  return value ? value->asString() : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) {
  const Value* value = find(key);
  return value ? value->asInt() : fallback;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) {
  const Value* value = find(key);
  return value ? value->asBool() : fallback;
}

bool KeyValueStore::mayWrite(const std::string& key) {
  if (!_writeCheck || _writeCheck(key)) return true;
  if (_refused.insert(key).second)
    logError("\"%s\" is not saved: the saved state has not been loaded yet", key.c_str());
  return false;
}

void KeyValueStore::put(const std::string& key, Value value) {
  if (!mayWrite(key)) return;
  // The game rewrites whole tables often; unchanged entries must not cost a disk write.
  if (const Value* old = find(key); old && *old == value) return;
  _values[key] = std::move(value);
  _changed.insert(key);
}

void KeyValueStore::remove(const std::string& key) {
  if (!mayWrite(key)) return;
  open();
  if (_values.erase(key)) _changed.insert(key);
}

bool KeyValueStore::flush() {
  if (_changed.empty()) return true;
  if (_memoryOnly) return false;
  if (int code = _database->write(_changed, _values)) {
    if (noteFailure(code))
      logError("%s cannot be written (%s); the game goes on in memory and saves at the next flush",
               _path.c_str(), sqlite3_errstr(code));
    return false;
  }
  _changed.clear();
  if (_failing) log("%s is written again", _path.c_str());
  _failing = false;
  return true;
}

void KeyValueStore::close() {
  if (flush()) _database.reset();
}

const ValueMap& KeyValueStore::getValues() {
  open();
  return _values;
}

void KeyValueStore::keepInMemory() {
  open();
  _database.reset();
  _memoryOnly = true;
}

}  // namespace engine
