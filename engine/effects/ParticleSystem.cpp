#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/DocumentCache.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

namespace {

// Beyond this no number of an effect means anything; past it sums and products of particles
// could leave the floats, and a colour of no number cannot be drawn.
constexpr double kLargestNumber = 1e6;

// The first number of the list that is not finite or beyond the largest, by its key.
const std::string* outOfRange(const ValueMap& data) {
  for (const auto& [key, value] : data) {
    if (key == "maxParticles") continue;  // a count past the most is kept at the most
    const Value::Type type = value.getType();
    double number = 0;
    if (type == Value::Type::INTEGER || type == Value::Type::DOUBLE) {
      number = value.asDouble();
    } else if (type == Value::Type::STRING && !value.asStringRef().empty()) {
      // A text counts when it is a number as a whole.
      char* end = nullptr;
      number = std::strtod(value.asStringRef().c_str(), &end);
      if (*end != '\0') continue;
    }
    if (!(std::fabs(number) <= kLargestNumber)) return &key;
  }
  return nullptr;
}

}  // namespace

bool ParticleSystem::init(const std::string& file) {
  const Value& data = DocumentCache::getInstance().propertyList(file);
  if (data.isNull()) return false;
  if (const std::string* key = outOfRange(data.asValueMap())) {
    logAssetError(file, format("\"%s\" is %s, not a number within %g", key->c_str(),
                               data[*key].asString().c_str(), kLargestNumber));
    return false;
  }
  _file = file;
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

  const auto spread = [&](const std::string& key, float otherwise = 0) {
    const Value& base = data[key];
    return Spread{base.isNull() ? otherwise : base.asFloat(), data[key + "Variance"].asFloat()};
  };
  _speed = spread("speed");
  _angle = spread("angle", 90);
  _gravityX = spread("gravityx");
  _gravityY = spread("gravityy");
  _offsetX = {0, data["sourcePositionVariancex"].asFloat()};
  _offsetY = {0, data["sourcePositionVariancey"].asFloat()};
  _startSize = spread("startParticleSize", 16);
  _finishSize = spread("finishParticleSize", -1);
  const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    _startColor[i] = spread(std::string("startColor") + channels[i], 1);
    _finishColor[i] = spread(std::string("finishColor") + channels[i], i == 3 ? 0 : 1);
  }
  _additive = data["blendFuncDestination"].asInt() == 1;
  if (const std::string texture = data["textureFileName"].asString(); !texture.empty())
    _texture = TextureCache::getInstance().addImage(texture);
  return true;
}

float ParticleSystem::vary(const Spread& spread) {
  if (spread.variance == 0) return spread.base;
  return spread.base + spread.variance * (static_cast<float>(_looks() % 2001) / 1000 - 1);
}

ParticleSystem::Particle ParticleSystem::emit() {
  const float spreadLife = static_cast<float>(_random() % 2001) / 1000 - 1;
  Particle particle{};
  particle.life = particle.lifespan = _lifespan + _lifespanVariance * spreadLife;
  particle.origin = {vary(_offsetX), vary(_offsetY)};
  const float angle = degreesToRadians(vary(_angle)), speed = vary(_speed);
  particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
  particle.startSize = std::max(vary(_startSize), 0.f);
  particle.finishSize = _finishSize.base < 0 ? particle.startSize : std::max(vary(_finishSize), 0.f);
  const auto color = [&](Spread(&channels)[4]) {
    return Color4F(vary(channels[0]), vary(channels[1]), vary(channels[2]), vary(channels[3]));
  };
  particle.startColor = color(_startColor);
  particle.finishColor = color(_finishColor);
  return particle;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
  MeshBuilder mesh(transform);
  const Vec2 gravity(_gravityX.base, _gravityY.base);
  const Color4B& tint = getDisplayedColor();
  for (const Particle& p : _lives) {
    // Within 0 to 1 even for a lifespan that a variance has brought near 0.
    const float age = p.lifespan - p.life, t = p.lifespan > 0 ? std::clamp(age / p.lifespan, 0.f, 1.f) : 1;
    const Vec2 at = p.origin + p.velocity * age + gravity * (age * age / 2);
    const float half = (p.startSize + (p.finishSize - p.startSize) * t) / 2;
    const auto channel = [&](float from, float to, uint8_t shade) {
      const float value = std::clamp(from + (to - from) * t, 0.f, 1.f);
      return static_cast<uint8_t>(value * static_cast<float>(shade));
    };
    const Color4B color{
        channel(p.startColor.r, p.finishColor.r, tint.r), channel(p.startColor.g, p.finishColor.g, tint.g),
        channel(p.startColor.b, p.finishColor.b, tint.b), channel(p.startColor.a, p.finishColor.a, tint.a)};
    if (half <= 0 || color.a == 0) continue;
    mesh.quad(
        {at + Vec2(-half, -half), at + Vec2(half, -half), at + Vec2(-half, half), at + Vec2(half, half)},
        {0, 0, 1, 1}, color);
  }
  mesh.send(renderer, *this, _texture.get(), _additive ? BlendMode::Additive : BlendMode::Alpha);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  if (!timers().isScheduled("particles")) startTimer();
}

void ParticleSystem::startTimer() {
  timers().schedule("particles", 0, [this](float dt) { update(dt); });
}

void ParticleSystem::restart() {
  resetSystem();
  _random = {};
  _looks = {};
  if (timers().isScheduled("particles")) startTimer();
}

void ParticleSystem::resetSystem() {
  _active = true;
  _elapsed = _owed = 0;
  _lives.clear();
}

void ParticleSystem::update(float dt) {
  for (Particle& particle : _lives) particle.life -= dt;
  _lives.erase(std::remove_if(_lives.begin(), _lives.end(),
                              [](const Particle& particle) { return particle.life <= kTimeTolerance; }),
               _lives.end());
  if (_active) {
    _owed = std::min<double>(_owed + _emissionRate * dt, _maxParticles - _lives.size());
    for (; _owed >= 1; --_owed) _lives.push_back(emit());
    _elapsed += dt;
    _active = _duration < 0 || _elapsed < _duration - kTimeTolerance;
  }
  if (_autoRemove && isEffectOver()) removeFromParent(false);
}

}  // namespace engine
