// The store's file as a disk may hand it over after anything: the input is the bytes of
// "store.db", and after a line "--journal--" those of its rollback journal, which a commit cut
// short leaves behind. The store opens them, is read, written and committed, and a second store
// opened on the same folder afterwards must read what the first one committed. A file that
// cannot be read as a store is moved aside whole, never overwritten.
#include <filesystem>
#include <fstream>

#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using fuzzsupport::fuzzCheck;

constexpr const char* kJournalMark = "\n--journal--\n";
constexpr int kMostKeys = 64;

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::string describe(const engine::ValueMap& values) {
  std::string text;
  for (const auto& [key, value] : values) text += key + "=" + value.asString() + "\n";
  return text;
}

}  // namespace

FUZZ_TARGET(input) {
  const std::string folder = fuzzsupport::scratchFolder() + "/store";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string file = folder + "/" + KeyValueStore::kFileName;
  const size_t mark = input.find(kJournalMark);
  const std::string database = input.substr(0, mark);
  const bool journal = mark != std::string::npos;
  writeFile(file, database);
  if (journal) writeFile(file + "-journal", input.substr(mark + std::string(kJournalMark).size()));
  engine::FileUtils::getInstance().setWritablePath(folder);

  std::string committed;
  {
    KeyValueStore store;
    int read = 0;
    for (const auto& [key, value] : engine::ValueMap(store.getValues())) {
      if (read++ == kMostKeys) break;
      store.getString(key);
      store.getInt(key);
      store.getBool(key);
      if (read % 3 == 0) store.remove(key);
      if (read % 3 == 1) store.setString(key, value.asString() + "+");
    }
    store.setString("fuzz", "written");
    store.setInt("fuzzNumber", read);
    if (!store.flush()) {
      fuzzCheck(store.isFailing() && !store.getFailures().empty(), "a commit that fails says why");
      return;
    }
    committed = describe(store.getValues());
    store.close();
  }
  const std::string moved = file + ".damaged-1";
  if (fs::exists(moved) && !journal) {
    fuzzCheck(engine::FileUtils::readFullPath(moved) == database, "a damaged file is kept whole");
  }
  KeyValueStore again;
  fuzzCheck(describe(again.getValues()) == committed, "the next start reads what was committed");
}
