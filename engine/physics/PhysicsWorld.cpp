#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {

// Debian's Chipmunk prints a banner with its first space, and standard output is not ours to write to.
bool swallowBanner() {
  std::fflush(stdout);
  const int output = dup(STDOUT_FILENO), nowhere = open("/dev/null", O_WRONLY);
  const bool redirected = output >= 0 && nowhere >= 0 && dup2(nowhere, STDOUT_FILENO) >= 0;
  cpSpaceFree(cpSpaceNew());
  std::fflush(stdout);
  if (redirected) dup2(output, STDOUT_FILENO);
  close(output);
  close(nowhere);
  return redirected;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  [[maybe_unused]] static const bool once = swallowBanner();
  _space = cpSpaceNew();
}

PhysicsWorld::~PhysicsWorld() { cpSpaceFree(_space); }

void PhysicsWorld::step(float dt) { cpSpaceStep(_space, dt); }

}  // namespace engine
