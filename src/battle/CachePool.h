#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/Headroom.h"
#include "engine/base/Ref.h"

namespace orvo {

class PoolManager;
class RootNode;

// The entities of one kind: idle ones, used as a stack, and the ones handed out. Both lists
// hold one reference to each of their entities. An idle entity that pruning lets go of, and that
// nothing else holds, is kept aside as a spare rather than destroyed: the next entity the pool
// has to make is that one, with its memory, pictures and body, so that a busy battle does not
// ask the heap again. Spares are not idle entities: they never count as such. No more of them
// are kept than the pool ever had out at once, and the headroom made at each new peak.
class CachePool final {
 public:
  // Says whether an idle entity is the one wanted: one that needs no new parts.
  using Preference = std::function<bool(const RootNode&)>;

  // Fills the pool with `count` new entities.
  CachePool(int key, int count);
  // Releases every entity of both lists.
  ~CachePool();
  CachePool(const CachePool&) = delete;
  CachePool& operator=(const CachePool&) = delete;

  virtual PoolManager* getPoolManager() const { return _poolManager; }
  virtual void setPoolManager(PoolManager* manager) { _poolManager = manager; }
  virtual int32_t getKey() const { return _key; }
  virtual void setKey(int32_t key) { _key = key; }
  // Idle entities are pruned once 1.5 times as many are idle.
  virtual int32_t getMaxSize() const { return _maxSize; }
  virtual void setMaxSize(int32_t size) { _maxSize = size; }

  // A new, initialised, autoreleased entity of the pool's kind; null for a kind that is not
  // pooled, or when it cannot be made.
  RootNode* instanceCache() const;
  // The last idle entity that `preferred` accepts, else the last idle one, else a new one, now
  // in use.
  RootNode* getCache(const Preference& preferred = nullptr);
  void initCache(int count);
  // Takes an entity back; one already idle stays as it is.
  void recycleCache(RootNode* entity);
  void clearPool();

  size_t getIdleCount() const { return _free.size(); }
  size_t getInUseCount() const { return _inUse.size(); }
  size_t getSpareCount() const { return _spares.size(); }
  using List = engine::PoolVector<engine::RefPtr<RootNode>>;
  const List& getIdle() const { return _free; }
  const List& getSpares() const { return _spares; }

 private:
  void fill(int count);

  // A spare entity, else a new one; null when none can be made.
  engine::RefPtr<RootNode> make();
  void putInUse(engine::RefPtr<RootNode> entity);
  void takeOutOfUse(RootNode* entity);

  List _free;
  // In no particular order: each entity knows its place.
  List _inUse;
  List _spares;
  PoolManager* _poolManager = nullptr;
  int32_t _key;
  int32_t _maxSize = 30;
  Headroom _headroom;
};

}  // namespace orvo
