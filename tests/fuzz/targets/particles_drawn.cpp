// Particle lists drawn: an emitter made from the file runs at another place, scale and tint,
// and every frame of it is drawn through a renderer that checks each quad it is given. Lists
// whose numbers no effect could mean are refused when the emitter is made.
#include <cmath>

#include "engine/app/Director.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

using namespace engine;

constexpr int kFrames = 150;

// Draws nothing, but looks at all that it is asked to draw.
class CheckingRenderer final : public Renderer {
 public:
  bool draws() const override { return true; }
  void drawMesh(const Node&, const Mesh& mesh) override {
    for (size_t i = 0; i < mesh.vertexCount; ++i) {
      const Vertex& vertex = mesh.vertices[i];
      fuzzsupport::fuzzCheck(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
                                 std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y),
                             "every corner of a particle is a point");
    }
    for (size_t i = 0; i < mesh.indexCount; ++i)
      fuzzsupport::fuzzCheck(mesh.indices[i] < mesh.vertexCount, "every index names a corner");
  }
  void pushClipRect(const Node&, const AffineTransform&, const Rect&) override {}
  void beginClipMask(const Node&, float) override {}
  void endClipMask() override {}
  void popClip() override {}
};

}  // namespace

FUZZ_TARGET(input) {
  const fuzzsupport::EngineStage stage;
  ParticleSystem* particles = ParticleSystem::create(fuzzsupport::writeScratch("input.plist", input));
  if (!particles) return;
  const RefPtr<ParticleSystem> keep(particles);
  particles->setPosition({540, 960});
  particles->setScale(1.5f);
  particles->setColor({200, 120, 255});
  stage.scene().addChild(particles);
  CheckingRenderer renderer;
  for (int frame = 0; frame < kFrames; ++frame) {
    stage.step();
    Director::getInstance().draw(renderer);
    if (frame == kFrames / 2) particles->stopSystem();
  }
}
