#include "engine/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/DocumentCache.h"

namespace engine {

bool ParticleSystem::init(const std::string& file) {
  const Value& data = DocumentCache::getInstance().propertyList(file);
  if (data.isNull()) return false;
  _duration = data["duration"].asFloat();
  const int maxParticles = data["maxParticles"].asInt();
  if (maxParticles > kMostParticles)
    logAssetError(file, format("\"maxParticles\" is %d, more than %d", maxParticles, kMostParticles));
  _maxParticles = std::clamp(maxParticles, 0, kMostParticles);
  _lifespan = data["particleLifespan"].asFloat();
  _lifespanVariance = data["particleLifespanVariance"].asFloat();
  if (_maxParticles == 0 || _lifespan <= 0) {
    logAssetError(file, "\"maxParticles\" and \"particleLifespan\" must be positive");
    return false;
  }
  const Value& rate = data["emissionRate"];
  _emissionRate = rate.isNull() ? static_cast<float>(_maxParticles) / _lifespan : rate.asFloat();
  return true;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  timers().schedule("particles", 0, [this](float dt) { update(dt); });
}

void ParticleSystem::resetSystem() {
  _active = true;
  _elapsed = _owed = 0;
  _lives.clear();
}

void ParticleSystem::update(float dt) {
  for (float& life : _lives) life -= dt;
  _lives.erase(
      std::remove_if(_lives.begin(), _lives.end(), [](float life) { return life <= kTimeTolerance; }),
      _lives.end());
  if (_active) {
    _owed = std::min<double>(_owed + _emissionRate * dt, _maxParticles - _lives.size());
    for (; _owed >= 1; --_owed) {
      const float spread = static_cast<float>(_random() % 2001) / 1000 - 1;
      _lives.push_back(_lifespan + _lifespanVariance * spread);
    }
    _elapsed += dt;
    _active = _duration < 0 || _elapsed < _duration - kTimeTolerance;
  }
  if (_autoRemove && isEffectOver()) removeFromParent();
}

}  // namespace engine
