#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A particle emitter's timing: it counts its particles and draws nothing. Keys of its
// property list: "duration" (seconds, negative for endless), "maxParticles",
// "particleLifespan", "particleLifespanVariance" and "emissionRate" (per second; by
// default what keeps maxParticles alive).
class ParticleSystem : public Node {
 public:
  // More particles than this is a broken file, not an effect: the emitter keeps this many.
  static constexpr int kMostParticles = 10000;

  // Logs and answers null for a missing or malformed file.
  static ParticleSystem* create(const std::string& file) { return engine::create<ParticleSystem>(file); }
  using Node::init;
  bool init(const std::string& file);
  void onEnter() override;

  float getDuration() const { return _duration; }
  size_t getParticleCount() const { return _lives.size(); }
  bool isActive() const { return _active; }
  // Emission has ended and the last particle has died.
  bool isEffectOver() const { return !_active && _lives.empty(); }
  // The node removes itself in the frame the effect is over.
  void setAutoRemoveOnFinish(bool autoRemove) { _autoRemove = autoRemove; }
  // Ends the emission; living particles run their course.
  void stopSystem() { _active = false; }
  void resetSystem();

 private:
  void update(float dt);

  float _duration = 0;
  size_t _maxParticles = 0;
  float _lifespan = 0;
  float _lifespanVariance = 0;
  float _emissionRate = 0;

  bool _active = true;
  bool _autoRemove = false;
  double _elapsed = 0;
  double _owed = 0;
  std::vector<float> _lives;
  // Its own stream: effects must not disturb the game's draws.
  std::minstd_rand _random;
};

}  // namespace engine
