#include "battle/CachePool.h"

#include <algorithm>

#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/Launcher.h"
#include "battle/NewEntity.h"
#include "battle/Prop.h"

namespace orvo {

namespace {

// Room for the most idle entities a pool holds (one more than the pruning threshold), so that
// giving back never grows the list.
constexpr size_t kIdleRoom = 46;

}  // namespace

CachePool::CachePool(int key, int count) : _key(key) {
  _free.reserve(kIdleRoom);
  initCache(count);
}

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

engine::RefPtr<RootNode> CachePool::make() {
  if (_spares.empty()) {
    // A new peak of the kind: its headroom is made too, and kept aside with the spares.
    for (int more = _headroom.aheadOf(_free.size() + _inUse.size() + 1); more > 0; --more) {
      if (engine::RefPtr<RootNode> spare = instanceCache()) _spares.push_back(std::move(spare));
    }
    return instanceCache();
  }
  engine::RefPtr<RootNode> spare = std::move(_spares.back());
  _spares.pop_back();
  return spare;
}

void CachePool::initCache(int count) {
  for (int i = 0; i < count; ++i) {
    engine::RefPtr<RootNode> entity = make();
    if (!entity) continue;
    entity->poolPlace().idle = true;
    _free.push_back(std::move(entity));
  }
  _maxSize = 30;
}

RootNode* CachePool::getCache(const Preference& preferred) {
  engine::RefPtr<RootNode> entity;
  if (_free.empty()) {
    entity = make();
  } else {
    auto pick = _free.end() - 1;
    if (preferred) {
      const auto wanted =
          std::find_if(_free.rbegin(), _free.rend(), [&](const auto& idle) { return preferred(*idle); });
      if (wanted != _free.rend()) pick = std::prev(wanted.base());
    }
    entity = std::move(*pick);
    _free.erase(pick);
    entity->poolPlace().idle = false;
  }
  RootNode* taken = entity.get();
  if (entity) putInUse(std::move(entity));
  return taken;
}

void CachePool::putInUse(engine::RefPtr<RootNode> entity) {
  entity->poolPlace().inUse = _inUse.size();
  _inUse.push_back(std::move(entity));
}

void CachePool::takeOutOfUse(RootNode* entity) {
  const size_t place = entity->poolPlace().inUse;
  if (place >= _inUse.size() || _inUse[place] != entity) return;
  entity->poolPlace().inUse = RootNode::PoolPlace::kNotInUse;
  if (place + 1 != _inUse.size()) {
    _inUse[place] = std::move(_inUse.back());
    _inUse[place]->poolPlace().inUse = place;
  }
  _inUse.pop_back();
}

void CachePool::recycleCache(RootNode* entity) {
  if (!entity || entity->poolPlace().idle) return;
  entity->setPoolManager(nullptr);
  const size_t prunedAt = static_cast<size_t>(_maxSize) * 3 / 2;
  if (_maxSize >= 2 && _free.size() >= prunedAt) {
    // The ones given back last go. One held by nothing else is kept aside for the next that
    // has to be made; the others are released.
    const size_t pruned = std::min<size_t>(_maxSize / 2, _free.size());
    for (auto it = _free.end() - static_cast<std::ptrdiff_t>(pruned); it != _free.end(); ++it) {
      (*it)->poolPlace().idle = false;
      if ((*it)->getReferenceCount() == 1) _spares.push_back(std::move(*it));
    }
    _free.erase(_free.end() - static_cast<std::ptrdiff_t>(pruned), _free.end());
  }
  entity->poolPlace().idle = true;
  _free.emplace_back(entity);
  takeOutOfUse(entity);
}

void CachePool::clearPool() {
  // Entities still out belong to no pool from now on: giving them back does nothing.
  for (const auto& entity : _inUse) {
    entity->setPoolManager(nullptr);
    entity->poolPlace().inUse = RootNode::PoolPlace::kNotInUse;
  }
  for (const auto& entity : _free) entity->poolPlace().idle = false;
  _free.clear();
  _inUse.clear();
  _spares.clear();
}

}  // namespace orvo
