#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle emitter. Keys of its property list: "duration" (seconds, negative for endless),
// "maxParticles", "particleLifespan", "particleLifespanVariance" and "emissionRate" (per
// second; by default what keeps maxParticles alive). How its live particles look, each key
// optional: "speed", "angle" (degrees counter-clockwise from +x), "gravityx", "gravityy",
// "sourcePositionVariancex", "sourcePositionVariancey", "startParticleSize",
// "finishParticleSize", "startColorRed" ... "startColorAlpha" and "finishColor..." (0..1),
// each of them with a "...Variance" too, "textureFileName" and "blendFuncDestination" (1 adds
// light). Particles fly in the node's space and are drawn as squares of their size.
class ParticleSystem : public Node {
 public:
  // More particles than this is a broken file, not an effect: the emitter keeps this many.
  static constexpr int kMostParticles = 10000;

  // Logs and answers null for a missing or malformed file.
  static ParticleSystem* create(const std::string& file) { return engine::create<ParticleSystem>(file); }
  ParticleSystem();
  using Node::init;
  bool init(const std::string& file);
  void onEnter() override;

  // The property list it was made from.
  const std::string& getFile() const { return _settings->file; }
  float getDuration() const { return _settings->duration; }
  size_t getParticleCount() const { return _lives.size(); }
  bool isActive() const { return _active; }
  // Emission has ended and the last particle has died.
  bool isEffectOver() const { return !_active && _lives.empty(); }
  // The node removes itself in the frame the effect is over; it keeps its timer, so that it can
  // be reset and added again without a new one.
  void setAutoRemoveOnFinish(bool autoRemove) { _autoRemove = autoRemove; }
  // Ends the emission; living particles run their course.
  void stopSystem() { _active = false; }
  void resetSystem();
  // As it was made: reset, with its streams from their seeds, and its timer started again so
  // that it first steps in the frame after it comes on stage. An effect that is over serves so.
  void restart();

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  // What a particle is born with; where it is follows from its age.
  struct Particle {
    float life;
    float lifespan;
    Vec2 origin, velocity;
    float startSize, finishSize;
    Color4F startColor, finishColor;
  };
  // A value of the property list with its variance: base + variance * [-1, 1].
  struct Spread {
    float base = 0, variance = 0;
  };

  void update(float dt);
  void startTimer();
  Particle emit();
  float vary(const Spread& spread);

  // What the property list says, read once per file and shared by its emitters.
  struct Settings {
    std::string file;
    float duration = 0;
    size_t maxParticles = 0;
    float lifespan = 0;
    float lifespanVariance = 0;
    float emissionRate = 0;
    Spread speed, angle, gravityX, gravityY, offsetX, offsetY, startSize, finishSize;
    Spread startColor[4], finishColor[4];
    RefPtr<Texture> texture;
    bool additive = false;
  };
  static std::shared_ptr<const Settings> read(const std::string& file);

  std::shared_ptr<const Settings> _settings;
  bool _active = true;
  bool _autoRemove = false;
  double _elapsed = 0;
  double _owed = 0;
  // From the block pool: an effect made after another was freed takes over its room.
  PoolVector<Particle> _lives;
  // Its own streams: effects must not disturb the game's draws, nor the looks the timing.
  std::minstd_rand _random;
  std::minstd_rand _looks;
};

}  // namespace engine
