#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/Constants.h"
#include "engine/storage/KeyValueStore.h"

namespace orvo::saved {

// Private to the UserDefaultDB files: where things are kept in the key-value store.

inline constexpr const char* kDefaultsFile = "txt/userDefault.plist";

inline constexpr const char* kNoAds = "NoAds";
inline constexpr const char* kVip = "vip";
inline constexpr const char* kVipReward = "vipReward";
inline constexpr const char* kRewardRate = "reward_rate";
inline constexpr const char* kPlayDay = "playDay";
inline constexpr const char* kSysTimer = "sysTimer";

inline engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

inline std::string entryKey(const std::string& prefix, int i) { return prefix + "_" + std::to_string(i); }

// "user", "plane_3", "material_4_3".
inline std::string key(int table) { return SAVE_TABLE_NAMES[table]; }
inline std::string key(int table, int i) { return entryKey(key(table), i); }
inline std::string key(int table, int i, int j) { return entryKey(key(table, i), j); }

// The table whose key or entry key that is ("plane", "plane_3", "material_4_3"); -1 for a key
// kept beside the tables.
inline int tableOf(std::string_view storeKey) {
  for (int table = 0; table < TABLE_COUNT; ++table) {
    const std::string_view name = SAVE_TABLE_NAMES[table];
    if (storeKey.substr(0, name.size()) != name) continue;
    if (storeKey.size() == name.size() || storeKey[name.size()] == '_') return table;
  }
  return -1;
}

// As an index: every entry (UserDefaultDB::ALL).
inline constexpr int kAll = -1;

// Calls visit(index) for the one index, or for each below `count` when it is kAll.
template <typename Visit>
void forIndex(int index, size_t count, const Visit& visit) {
  for (int i = 0; i < static_cast<int>(count); ++i) {
    if (index == kAll || index == i) visit(i);
  }
}

// Writes entry i of the list, or every entry, under "prefix_i".
template <typename Record>
void writeEntries(const std::string& prefix, std::vector<Record>& list, int index) {
  forIndex(index, list.size(), [&](int i) { store().setString(entryKey(prefix, i), list[i].toString()); });
}

}  // namespace orvo::saved
