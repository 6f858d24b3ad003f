/*
 * Keeps one CachePool per class type and routes entities to and from them. reuse stamps the
 * manager on each entity it hands out, and Prop::recycle does nothing without that stamp. The way
 * back is chosen by the entity's class type, so that must not change while it is in use.
 */
#include "battle/PoolManager.h"

#include "battle/BattleIds.h"
#include "battle/RootNode.h"

namespace orvo {

namespace {

constexpr int kWarmUp = 10;

}  // namespace

bool PoolManager::init() {
  // Pickups get no pool here; theirs is made by the first reuse.
  for (int key : {CLASS_ENEMY, CLASS_LAUNCHER, CLASS_BULLET}) addPoolManager(key, kWarmUp);
  return true;
}

RootNode* PoolManager::reuse(int classType, const CachePool::Preference& preferred) {
  auto& pool = _pools[classType];
  if (!pool) pool = std::make_unique<CachePool>(classType, kWarmUp);
  RootNode* entity = pool->getCache(preferred);
  if (entity) entity->setPoolManager(this);
  return entity;
}

void PoolManager::recycle(RootNode* entity) {
  if (!entity) return;
  if (CachePool* pool = getPool(entity->getClassType())) pool->recycleCache(entity);
}

void PoolManager::addPoolManager(int classType, int count) {
  auto& pool = _pools[classType];
  // The count matters only when the pool is made; an existing pool keeps its size.
  if (!pool) pool = std::make_unique<CachePool>(classType, count);
}

void PoolManager::clearPools() {
  for (auto& [key, pool] : _pools) pool->clearPool();
}

CachePool* PoolManager::getPool(int classType) const {
  const auto found = _pools.find(classType);
  return found == _pools.end() ? nullptr : found->second.get();
}

}  // namespace orvo
