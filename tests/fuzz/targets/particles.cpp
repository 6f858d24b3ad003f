// Particle lists: an emitter made from the file runs for a few seconds, is reset, and runs out.
#include "engine/effects/ParticleSystem.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

FUZZ_TARGET(input) {
  const fuzzsupport::EngineStage stage;
  engine::ParticleSystem* particles =
      engine::ParticleSystem::create(fuzzsupport::writeScratch("input.plist", input));
  if (!particles) return;
  const engine::RefPtr<engine::ParticleSystem> keep(particles);
  stage.scene().addChild(particles);
  stage.step(120);
  particles->resetSystem();
  particles->setAutoRemoveOnFinish(true);
  stage.step(60);
  particles->stopSystem();
  stage.step(120);
}
