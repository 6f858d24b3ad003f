#include "battle/CachePool.h"

#include <algorithm>

#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/Launcher.h"
#include "battle/NewEntity.h"
#include "battle/Prop.h"

namespace orvo {

CachePool::CachePool(int key, int count) : _key(key) { initCache(count); }

CachePool::~CachePool() { clearPool(); }

RootNode* CachePool::instanceCache() const {
  switch (_key) {
    case CLASS_BULLET:
      return newEntity<Bullet>();
    case CLASS_ENEMY:
      return newEntity<EnemyPlane>();
    case CLASS_PROP:
      return newEntity<Prop>();
    case CLASS_LAUNCHER:
      return newEntity<Launcher>();
    default:
      return nullptr;
  }
}

void CachePool::initCache(int count) {
  for (int i = 0; i < count; ++i) {
    if (RootNode* entity = instanceCache()) _free.emplace_back(entity);
  }
  _maxSize = 30;
}

RootNode* CachePool::getCache(const Preference& preferred) {
  engine::RefPtr<RootNode> entity;
  if (_free.empty()) {
    entity = instanceCache();
  } else {
    auto pick = _free.end() - 1;
    if (preferred) {
      const auto wanted =
          std::find_if(_free.rbegin(), _free.rend(), [&](const auto& idle) { return preferred(*idle); });
      if (wanted != _free.rend()) pick = std::prev(wanted.base());
    }
    entity = std::move(*pick);
    _free.erase(pick);
  }
  if (entity) _inUse.push_back(entity);
  return entity.get();
}

void CachePool::recycleCache(RootNode* entity) {
  if (!entity || std::find(_free.begin(), _free.end(), entity) != _free.end()) return;
  entity->setPoolManager(nullptr);
  const size_t prunedAt = static_cast<size_t>(_maxSize) * 3 / 2;
  if (_maxSize >= 2 && _free.size() >= prunedAt) {
    // The ones given back last go; one held by nothing else is destroyed.
    _free.erase(_free.end() - std::min<size_t>(_maxSize / 2, _free.size()), _free.end());
  }
  _free.emplace_back(entity);
  const auto used = std::find(_inUse.begin(), _inUse.end(), entity);
  if (used != _inUse.end()) _inUse.erase(used);
}

void CachePool::clearPool() {
  // Entities still out belong to no pool from now on: giving them back does nothing.
  for (const auto& entity : _inUse) entity->setPoolManager(nullptr);
  _free.clear();
  _inUse.clear();
}

}  // namespace orvo
