#pragma once

#include <string>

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

}  // namespace orvo::saved
