/*
 * Emits, ages and draws particles from settings read out of a property list. read checks the list
 * and turns it into one shared Settings, kept with the cached document, and init takes it over. A
 * timer then drives update, which ages particles, removes the dead and emits new ones into the
 * room left. draw works out place, size and colour from a particle's age, so update changes
 * nothing in a living particle but its life. Lifespans come from one random stream and looks from
 * another, so changing a look leaves the timing as it was.
 */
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
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // caught too.
    if (!(std::fabs(number) <= kLargestNumber)) return &key;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const ParticleSystem::Settings> ParticleSystem::read(const std::string& file) {
  DocumentCache& documents = DocumentCache::getInstance();
  const Value& data = documents.propertyList(file);
  if (data.isNull()) return nullptr;
  // A list that does not read is not kept, and is logged each time.
  if (auto found = documents.parsed<Settings>(data)) return found;
  if (const std::string* key = outOfRange(data.asValueMap())) {
    logAssetError(file, format("\"%s\" is %s, not a number within %g", key->c_str(),
                               data[*key].asString().c_str(), kLargestNumber));
    return nullptr;
  }
  auto settings = std::make_shared<Settings>();
  settings->file = file;
  settings->duration = data["duration"].asFloat();
  const int maxParticles = data["maxParticles"].asInt();
  if (maxParticles > kMostParticles)
    logAssetError(file, format("\"maxParticles\" is %d, more than %d", maxParticles, kMostParticles));
  settings->maxParticles = std::clamp(maxParticles, 0, kMostParticles);
  settings->lifespan = data["particleLifespan"].asFloat();
  settings->lifespanVariance = data["particleLifespanVariance"].asFloat();
  if (settings->maxParticles == 0 || settings->lifespan <= 0) {
    logAssetError(file, "\"maxParticles\" and \"particleLifespan\" must be positive");
    return nullptr;
  }
  // With 100 particles living 2 seconds each, the default is 50 a second. The check above rules
  // out dividing by zero.
  const Value& rate = data["emissionRate"];
  settings->emissionRate =
      rate.isNull() ? static_cast<float>(settings->maxParticles) / settings->lifespan : rate.asFloat();

  const auto spread = [&](const std::string& key, float otherwise = 0) {
    const Value& base = data[key];
    return Spread{base.isNull() ? otherwise : base.asFloat(), data[key + "Variance"].asFloat()};
  };
  settings->speed = spread("speed");
  settings->angle = spread("angle", 90);
  settings->gravityX = spread("gravityx");
  settings->gravityY = spread("gravityy");
  settings->offsetX = {0, data["sourcePositionVariancex"].asFloat()};
  settings->offsetY = {0, data["sourcePositionVariancey"].asFloat()};
  settings->startSize = spread("startParticleSize", 16);
  // The -1 marks a missing size: emit then lets the particle end at the size it started with.
  settings->finishSize = spread("finishParticleSize", -1);
  const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    settings->startColor[i] = spread(std::string("startColor") + channels[i], 1);
    settings->finishColor[i] = spread(std::string("finishColor") + channels[i], i == 3 ? 0 : 1);
  }
  settings->additive = data["blendFuncDestination"].asInt() == 1;
  if (const std::string texture = data["textureFileName"].asString(); !texture.empty())
    settings->texture = TextureCache::getInstance().addImage(texture);
  documents.keepParsed<Settings>(data, settings);
  return settings;
}

// Keeps _settings from being null, so getters, update and draw need no check. The empty settings
// have a rate and a maximum of 0, so nothing is emitted from them.
ParticleSystem::ParticleSystem() {
  static const auto none = std::make_shared<const Settings>();
  _settings = none;
}

bool ParticleSystem::init(const std::string& file) {
  std::shared_ptr<const Settings> settings = read(file);
  if (!settings) return false;
  _settings = std::move(settings);
  // update never lets more than maxParticles live, so this room suffices and emitting does not
  // reallocate.
  _lives.reserve(_settings->maxParticles);
  return true;
}

// The draw gives 0 to 2000, hence steps of a thousandth from -1 to 1: base 90, variance 10 and a
// draw of 1500 give 95. A variance of 0 takes no number from the stream.
float ParticleSystem::vary(const Spread& spread) {
  if (spread.variance == 0) return spread.base;
  return spread.base + spread.variance * (static_cast<float>(_looks() % 2001) / 1000 - 1);
}

ParticleSystem::Particle ParticleSystem::emit() {
  const float spreadLife = static_cast<float>(_random() % 2001) / 1000 - 1;
  Particle particle{};
  // A variance larger than the lifespan can make this 0 or less; such a particle goes in the next
  // update.
  particle.life = particle.lifespan = _settings->lifespan + _settings->lifespanVariance * spreadLife;
  particle.origin = {vary(_settings->offsetX), vary(_settings->offsetY)};
  const float angle = degreesToRadians(vary(_settings->angle)), speed = vary(_settings->speed);
  particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
  particle.startSize = std::max(vary(_settings->startSize), 0.f);
  particle.finishSize =
      _settings->finishSize.base < 0 ? particle.startSize : std::max(vary(_settings->finishSize), 0.f);
  const auto color = [&](const Spread(&channels)[4]) {
    return Color4F(vary(channels[0]), vary(channels[1]), vary(channels[2]), vary(channels[3]));
  };
  particle.startColor = color(_settings->startColor);
  particle.finishColor = color(_settings->finishColor);
  return particle;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
  MeshBuilder mesh(transform);
  const Vec2 gravity(_settings->gravityX.base, _settings->gravityY.base);
  const Color4B& tint = getDisplayedColor();
  for (const Particle& p : _lives) {
    // Within 0 to 1 even for a lifespan that a variance has brought near 0.
    const float age = p.lifespan - p.life, t = p.lifespan > 0 ? std::clamp(age / p.lifespan, 0.f, 1.f) : 1;
    // Closed form of motion under constant gravity: a speed of 100 upwards, a gravity of -50 and
    // an age of 2 give 200 - 100 = 100 above the origin.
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
  mesh.send(renderer, *this, _settings->texture.get(),
            _settings->additive ? BlendMode::Additive : BlendMode::Alpha);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  if (!timers().isScheduled("particles")) startTimer();
}

void ParticleSystem::startTimer() {
  timers().schedule("particles", 0, [this](float dt) { update(dt); });
}

// Setting the streams back to their default seed makes the same particles come again in the same
// order; resetSystem alone goes on with the streams where they stand.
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
  // Ageing and removal come before emission, so the dead free their room in the same frame and a
  // new particle starts with its whole life.
  for (Particle& particle : _lives) particle.life -= dt;
  _lives.erase(std::remove_if(_lives.begin(), _lives.end(),
                              [](const Particle& particle) { return particle.life <= kTimeTolerance; }),
               _lives.end());
  if (_active) {
    // Fractions of a particle carry over: 50 a second over 0.05 seconds owes 2.5, so two are
    // emitted and 0.5 waits. The cap at the free room stops a debt from building up while the
    // emitter is full, which would burst out later.
    _owed = std::min<double>(_owed + _settings->emissionRate * dt, _settings->maxParticles - _lives.size());
    for (; _owed >= 1; --_owed) _lives.push_back(emit());
    _elapsed += dt;
    // Judged after emitting, so even a duration of 0 emits for one step.
    _active = _settings->duration < 0 || _elapsed < _settings->duration - kTimeTolerance;
  }
  // Comes last, since the removal may release the node.
  if (_autoRemove && isEffectOver()) removeFromParent(false);
}

}  // namespace engine
