#pragma once

#include <map>
#include <memory>

#include "battle/CachePool.h"
#include "core/app/RootObject.h"

namespace orvo {

class RootNode;

// The pools of the battle's bullets, enemies, pickups and launchers, by CLASS_TYPE. They live
// until the application ends, so that one battle's entities serve the next.
class PoolManager final : public Singleton<PoolManager> {
 public:
  // Fills the enemy, launcher and bullet pools with 10 entities each.
  bool init() override;
  // Destroys every pool with its entities.
  void onRelease() override { _pools.clear(); }

  // An entity of that kind, stamped with this manager, the one `preferred` accepts if one is
  // idle; a pool of 10 is made on first use. Null for a kind that is not pooled.
  RootNode* reuse(int classType, const CachePool::Preference& preferred = nullptr);
  // Back to the pool of its class type; nothing when there is no such pool.
  void recycle(RootNode* entity);
  void addPoolManager(int classType, int count);
  // Releases every entity, idle or in use; the pools stay.
  void clearPools();

  // Null when there is no pool of that kind yet.
  CachePool* getPool(int classType) const;

 private:
  std::map<int, std::unique_ptr<CachePool>> _pools;
};

}  // namespace orvo
