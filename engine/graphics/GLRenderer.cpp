/*
 * Records meshes and clip changes as commands and sends them to OpenGL ES in batches at flush().
 * There the commands are sorted by global z, buildSteps() gathers meshes of equal state into
 * steps, stage() lays out their vertices and indices, and run() walks the steps while keeping
 * track of scissor rectangles and stencil masks. Calls that change the target or the mode flush
 * first, so that what was recorded goes out under the state it was recorded for. For picking,
 * meshes are drawn in colours that number their owners, and ownerAt() reads the number back.
 */
#include "engine/graphics/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/graphics/GLPrograms.h"
#include "engine/graphics/GpuContexts.h"
#include "engine/graphics/ProgramState.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The most vertices one draw call can index with 16 bits.
constexpr size_t kMaxBatchVertices = 65535;

// Batches a mesh may look back over to join one of its state, and the rectangles it may test
// for overlap on the way: bounds on the cost of batching a crowded frame.
constexpr size_t kLookBackSteps = 64;
constexpr int kOverlapTests = 512;
constexpr uint32_t kNone = UINT32_MAX;

GLRenderer* gActive = nullptr;

// The rectangle a mesh covers, in the units of its vertices.
struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
  // The comparisons are strict: boxes that only share an edge, such as 0 to 10 and 10 to 20, do
  // not overlap and may be drawn in either order.
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  Box unite(const Box& o) const {
    return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right),
            std::max(top, o.top)};
  }
};

// The texture and program state are plain pointers read at the flush, so they must live until
// then. Changes made to a texture's image or to uniforms after recording show in drawing already
// recorded.
struct Command {
  enum class Kind : uint8_t { Mesh, Scissor, BeginMask, EndMask, PopScissor, PopMask };
  explicit Command(Kind k, BlendMode b = BlendMode::Alpha) : kind(k), blend(b) {}
  Kind kind;
  BlendMode blend;
  float z = 0;
  const Texture* texture = nullptr;
  const ProgramState* program = nullptr;
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  Box bounds;
  // Scissor: in pixels. BeginMask: the alpha threshold in x.
  Rect area;
};

// What the flush sends: batches of meshes that share their state, and the clip changes
// between them.
struct Step {
  explicit Step(Command::Kind k, BlendMode b = BlendMode::Alpha, const Texture* t = nullptr,
                const ProgramState* p = nullptr)
      : kind(k), blend(b), texture(t), program(p) {}
  Command::Kind kind;
  BlendMode blend;
  const Texture* texture;
  const ProgramState* program;
  // Into the staged vertices and indices.
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  Rect area;
  // PopMask: the steps that drew the mask.
  size_t maskBegin = 0, maskEnd = 0;
  // Mesh: its commands in drawing order, through State::nextInStep, and what they cover.
  uint32_t firstMember = kNone, lastMember = kNone;
  Box bounds;
};

// A vertex as the GPU takes it: with 1 where its drawing adds its light.
struct StagedVertex {
  Vertex vertex;
  float additive;
};
// draw() uses offsets within Vertex as offsets within StagedVertex, which holds only while vertex
// comes first.
static_assert(offsetof(StagedVertex, vertex) == 0);

struct PixelRect {
  int x, y, width, height;
};

// The size is clamped at 0 because glScissor rejects negative ones; disjoint rectangles thus clip
// everything away. For example, {0, 0, 100, 50} and {80, 10, 40, 60} give {80, 10, 20, 40}.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

// A scissor rectangle cannot be turned or mirrored, so negative scales fail the test as well.
bool isAxisAligned(const AffineTransform& t) { return t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0; }

}  // namespace

struct GLRenderer::State {
  // Declared before programs, which is initialised from it.
  uint32_t context = openGpuContext();
  GLPrograms programs{context};
  RenderTarget target;
  Stats stats;
  bool picking = false;
  std::vector<const Node*> picked;
  // Stands in for the texture of meshes without one: multiplying by white leaves the vertex colour
  // as it is.
  RefPtr<Texture> white = make<Texture>(Image(1, 1, {255, 255, 255, 255}));

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<Command> commands;
  // The clips open while recording, and the global z they hold their drawing at.
  std::vector<Command::Kind> openClips;
  float clipZ = 0;
  bool anyZ = false;

  GLuint vertexBuffer = 0, indexBuffer = 0;
  std::vector<StagedVertex> stagedVertices;
  std::vector<uint16_t> stagedIndices;
  std::vector<Step> steps;
  std::vector<uint32_t> nextInStep;  // by command: the next command of its step

  void record(Command command, const Node& owner);
  void buildSteps();
  bool overlapsAny(const Step& step, const Box& box, int& tests) const;
  void stage();
  void run();
  void draw(const Step& step, GLPrograms::Own mode, float threshold);
  GLuint textureName(const Texture& texture);
  void applyBlend(BlendMode blend);
  void setScissor(const std::vector<PixelRect>& scissors);
  void deleteGarbage();
  PixelRect toPixels(const Rect& world) const;
  Vec2 toPixel(const Vec2& world) const;
};

// The GL context must be current here and for the later calls that draw or read. The renderer made
// last is the active one.
GLRenderer::GLRenderer() : _state(std::make_unique<State>()) {
  glGenBuffers(1, &_state->vertexBuffer);
  glGenBuffers(1, &_state->indexBuffer);
  gActive = this;
}

// Recorded drawing that was not flushed is dropped. The GL context must stay current beyond this
// body, since the programs are deleted when _state is destroyed.
GLRenderer::~GLRenderer() {
  _state->deleteGarbage();
  const GpuHandle& white = _state->white->gpu();
  if (white.context == _state->context) glDeleteTextures(1, &white.name);
  glDeleteBuffers(1, &_state->vertexBuffer);
  glDeleteBuffers(1, &_state->indexBuffer);
  closeGpuContext(_state->context);
  if (gActive == this) gActive = nullptr;
}

GLRenderer* GLRenderer::active() { return gActive; }

const RenderTarget& GLRenderer::getTarget() const { return _state->target; }

// Recorded scissor rectangles are already in pixels of the old target, so they have to be drawn
// before it changes. The flush also closes any open clips.
void GLRenderer::setTarget(const RenderTarget& target) {
  flush();
  _state->target = target;
}

void GLRenderer::clear(const Color4B& color) {
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, _state->target.framebuffer);
  // glClear obeys the scissor, the colour mask and the stencil mask, so each is opened up first.
  // The stencil is cleared to 0, the value from which nested masks count.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xff);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The flush keeps meshes recorded with their own colours apart from those recorded with owner
// numbers. Clearing picked restarts the numbering, so ownerAt() must be asked before picking is
// switched again.
void GLRenderer::setPicking(bool picking) {
  flush();
  _state->picking = picking;
  _state->picked.clear();
}

// Reads the target as it stands: the picking pass has to be flushed first. Rounding down, not
// towards zero, keeps a point at -0.5 outside the target.
const Node* GLRenderer::ownerAt(const Vec2& worldPoint) const {
  const Vec2 pixel = _state->toPixel(worldPoint);
  const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::floor(pixel.y));
  if (x < 0 || y < 0 || x >= _state->target.width || y >= _state->target.height) return nullptr;
  const Color4B id = readPixels(x, y, 1, 1).at(0, 0);
  // Undoes the numbering of drawMesh(): owner 300 is drawn as red 44, green 1, blue 0, and 44 + 1
  // * 256 gives 300 again, found at picked[299]. 0 stands for no owner, so the target should be
  // cleared to black before a picking pass.
  const size_t index =
      static_cast<size_t>(id.r) | static_cast<size_t>(id.g) << 8 | static_cast<size_t>(id.b) << 16;
  return index > 0 && index <= _state->picked.size() ? _state->picked[index - 1] : nullptr;
}

// Coordinates are pixels counted from the bottom left, and the image's first row is the lowest one
// read. Nothing is flushed here, and the target's framebuffer stays bound.
Image GLRenderer::readPixels(int x, int y, int width, int height) const {
  Image image(width, height, {});
  if (width <= 0 || height <= 0) return image;
  glBindFramebuffer(GL_FRAMEBUFFER, _state->target.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
  return image;
}

const GLRenderer::Stats& GLRenderer::getStats() const { return _state->stats; }
void GLRenderer::resetStats() { _state->stats = {}; }

// Copies the mesh's vertices and indices, so the caller's arrays may go once it returns. An empty
// mesh, or one with more vertices than a batch can index, is ignored.
void GLRenderer::drawMesh(const Node& owner, const Mesh& mesh) {
  if (!mesh.vertexCount || !mesh.indexCount || mesh.vertexCount > kMaxBatchVertices) return;
  State& s = *_state;
  Command command(Command::Kind::Mesh, mesh.blend);
  command.texture = mesh.texture ? mesh.texture : s.white.get();
  command.program = mesh.program;
  command.firstVertex = static_cast<uint32_t>(s.vertices.size());
  command.vertexCount = static_cast<uint32_t>(mesh.vertexCount);
  command.firstIndex = static_cast<uint32_t>(s.indices.size());
  command.indexCount = static_cast<uint32_t>(mesh.indexCount);
  s.vertices.insert(s.vertices.end(), mesh.vertices, mesh.vertices + mesh.vertexCount);
  const Vec2& first = mesh.vertices[0].position;
  command.bounds = {first.x, first.y, first.x, first.y};
  for (size_t i = 1; i < mesh.vertexCount; ++i) {
    const Vec2& p = mesh.vertices[i].position;
    command.bounds = command.bounds.unite({p.x, p.y, p.x, p.y});
  }
  s.indices.insert(s.indices.end(), mesh.indices, mesh.indices + mesh.indexCount);
  // Red, green and blue take the owner's number from its lowest byte up, which leaves room for 24
  // bits. The vertex alpha is kept, since the picking shader uses it to leave out transparent
  // pixels.
  if (s.picking) {
    s.picked.push_back(&owner);
    const size_t id = s.picked.size();
    for (auto v = s.vertices.begin() + command.firstVertex; v != s.vertices.end(); ++v) {
      v->color = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
                  v->color.a};
    }
  }
  s.record(command, owner);
}

void GLRenderer::pushClipRect(const Node& owner, const AffineTransform& transform, const Rect& area) {
  State& s = *_state;
  if (isAxisAligned(transform)) {
    Command command(Command::Kind::Scissor);
    command.area = transform.applyToRect(area);
    // Recorded before the clip is counted as open: record() takes the owner's global z only while
    // no clip is open, so an outermost clip sets the z for itself and its contents.
    s.record(command, owner);
    s.openClips.push_back(Command::Kind::PopScissor);
    return;
  }
  // A turned or mirrored rectangle is a shape.
  beginClipMask(owner, 0);
  drawRect(*this, owner, transform, area, {255, 255, 255, 255});
  endClipMask();
}

// What is drawn from here to endClipMask() shapes the mask; drawing after that is clipped by it
// until popClip(). The threshold must not be negative, as run() uses a negative value to mean that
// no mask is being drawn.
void GLRenderer::beginClipMask(const Node& owner, float alphaThreshold) {
  Command command(Command::Kind::BeginMask);
  command.area.origin.x = alphaThreshold;
  _state->record(command, owner);
  _state->openClips.push_back(Command::Kind::PopMask);
}

void GLRenderer::endClipMask() {
  _state->commands.emplace_back(Command::Kind::EndMask);
  _state->commands.back().z = _state->clipZ;
}

// openClips holds the command that closes each clip, so the innermost one is closed by the
// matching kind. It carries the clip's z, which keeps it behind the clip's contents in the sort.
// Without an open clip the call does nothing.
void GLRenderer::popClip() {
  State& s = *_state;
  if (s.openClips.empty()) return;
  s.commands.emplace_back(s.openClips.back());
  s.commands.back().z = s.clipZ;
  s.openClips.pop_back();
}

void GLRenderer::State::record(Command command, const Node& owner) {
  // Drawing inside a clip stays with it, at the global z of the outermost clipping node.
  if (openClips.empty()) clipZ = owner.getGlobalZOrder();
  command.z = clipZ;
  anyZ = anyZ || command.z != 0;
  if (command.kind == Command::Kind::Scissor)
    command.area = [&] {
      // Converted while recording; the target cannot change before these commands run, because
      // setTarget() flushes.
      const PixelRect p = toPixels(command.area);
      return Rect(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                  static_cast<float>(p.height));
    }();
  commands.push_back(command);
}

// Clips left open are closed first, so none carries over into the next flush and a later popClip()
// for one of them finds nothing to close. The picked owners are kept, as ownerAt() needs them
// afterwards.
void GLRenderer::flush() {
  State& s = *_state;
  while (!s.openClips.empty()) popClip();
  if (s.commands.empty()) return;
  // The sort must be stable: commands of equal z, among them a clip with its contents, have to
  // keep their recorded order. When every z is 0 that order already stands.
  if (s.anyZ) {
    std::stable_sort(s.commands.begin(), s.commands.end(),
                     [](const Command& a, const Command& b) { return a.z < b.z; });
  }
  s.buildSteps();
  s.run();
  s.vertices.clear();
  s.indices.clear();
  s.commands.clear();
  s.anyZ = false;
}

// Moving a mesh back into an earlier batch is allowed only past steps it does not overlap, since
// their order then makes no visible difference. With A and C on one texture and B on another, C
// joins A if it does not touch B: two draw calls for three meshes.
void GLRenderer::State::buildSteps() {
  steps.clear();
  stagedVertices.clear();
  stagedIndices.clear();
  nextInStep.assign(commands.size(), kNone);
  // A mesh joins the latest batch of its state that nothing drawn since overlaps; clip changes
  // end the batches that can be joined.
  size_t joinable = 0;
  std::vector<size_t> masks;  // the first step of each mask being drawn
  for (uint32_t c = 0; c < commands.size(); ++c) {
    const Command& command = commands[c];
    if (command.kind != Command::Kind::Mesh) {
      Step step(command.kind);
      step.area = command.area;
      // The BeginMask step itself is about to take the index steps.size(), so the mask's drawing
      // starts one after it: with 3 steps so far, BeginMask becomes step 3 and the mask starts at
      // step 4.
      if (command.kind == Command::Kind::BeginMask) masks.push_back(steps.size() + 1);
      if (command.kind == Command::Kind::PopMask && !masks.empty()) {
        step.maskBegin = masks.back();
        masks.pop_back();
        // The mask's steps run until its EndMask.
        step.maskEnd = step.maskBegin;
        while (step.maskEnd < steps.size() && steps[step.maskEnd].kind == Command::Kind::Mesh) ++step.maskEnd;
      }
      steps.push_back(step);
      joinable = steps.size();
      continue;
    }
    Step* target = nullptr;
    int tests = 0;
    // Goes from the latest step backwards, no further than the last clip change, as a mesh must
    // not move to where another clip is in force.
    for (size_t k = steps.size(); k-- > joinable && steps.size() - k <= kLookBackSteps;) {
      Step& candidate = steps[k];
      // The renderer's own program lays over and adds light in one blend function; another
      // program is given the one of its mode.
      if (candidate.texture == command.texture && candidate.program == command.program &&
          (!command.program || candidate.blend == command.blend) &&
          candidate.vertexCount + command.vertexCount <= kMaxBatchVertices) {
        target = &candidate;
        break;
      }
      // An overlapped step has to be drawn before this mesh, so no earlier batch may take it; the
      // mesh starts a new step.
      if (overlapsAny(candidate, command.bounds, tests)) break;
    }
    if (!target) {
      steps.emplace_back(Command::Kind::Mesh, command.blend, command.texture, command.program);
      target = &steps.back();
      target->firstMember = c;
      target->bounds = command.bounds;
    } else {
      // Members are chained by command index, so a step can gather commands that do not follow one
      // another.
      nextInStep[target->lastMember] = c;
      target->bounds = target->bounds.unite(command.bounds);
    }
    target->lastMember = c;
    target->vertexCount += command.vertexCount;
    target->indexCount += command.indexCount;
  }
  stage();
}

// The step's overall box rules out most of the work; only when it is touched are the members
// tested one by one. The count of tests runs on through all the steps one mesh looks back over.
bool GLRenderer::State::overlapsAny(const Step& step, const Box& box, int& tests) const {
  if (!step.bounds.overlaps(box)) return false;
  for (uint32_t c = step.firstMember; c != kNone; c = nextInStep[c]) {
    // Past the budget, assume the worst: the mesh stays behind.
    if (++tests > kOverlapTests || commands[c].bounds.overlaps(box)) return true;
  }
  return false;
}

// Lays each step's vertices and indices out in one run, so that a single draw call covers them.
// Indices count from the step's own first vertex: if two quads of 4 vertices share a step, the
// second one's 0, 1, 2 become 4, 5, 6.
void GLRenderer::State::stage() {
  for (Step& step : steps) {
    if (step.kind != Command::Kind::Mesh) continue;
    step.firstVertex = static_cast<uint32_t>(stagedVertices.size());
    step.firstIndex = static_cast<uint32_t>(stagedIndices.size());
    uint32_t base = 0;
    for (uint32_t c = step.firstMember; c != kNone; c = nextInStep[c]) {
      const Command& command = commands[c];
      for (uint32_t i = 0; i < command.indexCount; ++i) {
        const uint16_t index = indices[command.firstIndex + i];
        // An index beyond the mesh's own vertices is replaced by its first vertex, so it cannot
        // reach into another mesh of the batch.
        stagedIndices.push_back(static_cast<uint16_t>(base + (index < command.vertexCount ? index : 0)));
      }
      const float additive = command.blend == BlendMode::Additive ? 1.f : 0.f;
      for (uint32_t v = 0; v < command.vertexCount; ++v)
        stagedVertices.push_back({vertices[command.firstVertex + v], additive});
      base += command.vertexCount;
    }
  }
}

// Sets the GL state it relies on afresh, since other code may have changed it between flushes. All
// steps share one upload of the vertices and indices.
void GLRenderer::State::run() {
  deleteGarbage();
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(static_cast<GLint>(target.viewport.origin.x), static_cast<GLint>(target.viewport.origin.y),
             static_cast<GLsizei>(target.viewport.size.width),
             static_cast<GLsizei>(target.viewport.size.height));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Samplers start at unit 0 when a program is linked, and nothing here sets them otherwise.
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stagedVertices.size() * sizeof(StagedVertex)),
               stagedVertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(stagedIndices.size() * sizeof(uint16_t)),
               stagedIndices.data(), GL_STREAM_DRAW);
  for (GLuint attribute :
       {GLPrograms::kPosition, GLPrograms::kTextureCoordinate, GLPrograms::kColor, GLPrograms::kAdditive})
    glEnableVertexAttribArray(attribute);

  std::vector<PixelRect> scissors;
  std::vector<float> thresholds;  // of the masks in force
  float drawingMask = -1;         // the threshold while a mask is drawn
  // Limits drawing to pixels that lie inside all of the masks in force, which hold exactly that
  // depth in the stencil, and leaves the marks unchanged.
  const auto stencilFor = [&](int depth) {
    if (depth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glStencilFunc(GL_EQUAL, depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  };
  for (const Step& step : steps) {
    const int depth = static_cast<int>(thresholds.size());
    switch (step.kind) {
      case Command::Kind::Mesh:
        if (drawingMask >= 0)
          draw(step, GLPrograms::Own::Mask, drawingMask);
        else
          draw(step, picking ? GLPrograms::Own::Pick : GLPrograms::Own::Picture, 0);
        break;
      case Command::Kind::Scissor:
        scissors.push_back({static_cast<int>(step.area.origin.x), static_cast<int>(step.area.origin.y),
                            static_cast<int>(step.area.size.width), static_cast<int>(step.area.size.height)});
        // The enclosing entry is already cut to those around it, so intersecting with it alone is
        // enough.
        if (scissors.size() > 1) scissors.back() = intersect(scissors[scissors.size() - 2], scissors.back());
        setScissor(scissors);
        break;
      case Command::Kind::PopScissor:
        if (!scissors.empty()) scissors.pop_back();
        setScissor(scissors);
        break;
      case Command::Kind::BeginMask:
        // Marks depth + 1 where the mask shows inside the masks in force.
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        // Inside one mask, depth is 1: pixels holding 1 go up to 2. Where the mask's own drawing
        // overlaps itself, the second pass finds 2, fails the test and does not count the pixel
        // twice.
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawingMask = step.area.origin.x;
        // From the next step on, depth includes this mask, so EndMask sets the test to the value
        // just marked.
        thresholds.push_back(drawingMask);
        break;
      case Command::Kind::EndMask:
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        drawingMask = -1;
        stencilFor(depth);
        break;
      case Command::Kind::PopMask: {
        // Draws the mask again, taking its mark back off.
        if (depth == 0) break;
        // Pixels at depth go back to depth - 1, once each, as they then fail the test. Clips close
        // innermost first, so the scissor is again the one the mask was marked under and the same
        // pixels are reached.
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (size_t i = step.maskBegin; i < step.maskEnd; ++i)
          draw(steps[i], GLPrograms::Own::Mask, thresholds.back());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        thresholds.pop_back();
        stencilFor(depth - 1);
        break;
      }
    }
  }
  // Leaves no clipping behind for GL code that draws after the flush.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

// A game program is used only for ordinary pictures; masks and picking take the texture's and
// vertices' alpha through the renderer's own shaders. A step whose program failed to build is not
// drawn and not counted.
void GLRenderer::State::draw(const Step& step, GLPrograms::Own mode, float threshold) {
  const GLPrograms::Linked* program = &programs.own(mode);
  if (mode == GLPrograms::Own::Picture && step.program) program = programs.of(*step.program->getProgram());
  if (!program || !program->name) return;
  glUseProgram(program->name);
  if (program->projection >= 0) {
    // Design units to clip space.
    const float sx = 2 / target.world.width, sy = 2 / target.world.height;
    // Column by column, as GL expects, with the translation in the last four values. In a world
    // 960 wide, x = 480 becomes 480 * 2 / 960 - 1 = 0, the middle.
    const GLfloat projection[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(program->projection, 1, GL_FALSE, projection);
  }
  if (program->threshold >= 0) glUniform1f(program->threshold, threshold);
  if (mode == GLPrograms::Own::Picture && step.program) {
    for (const auto& [name, components] : step.program->getUniforms()) {
      const auto location = program->uniforms.find(name);
      if (location == program->uniforms.end()) continue;
      const GLfloat* values = components.data();
      // The number of components picks the uniform's type: one to four floats. Any other count is
      // passed over.
      switch (components.size()) {
        case 1:
          glUniform1fv(location->second, 1, values);
          break;
        case 2:
          glUniform2fv(location->second, 1, values);
          break;
        case 3:
          glUniform3fv(location->second, 1, values);
          break;
        case 4:
          glUniform4fv(location->second, 1, values);
          break;
        default:
          break;
      }
    }
  }
  glBindTexture(GL_TEXTURE_2D, textureName(*step.texture));
  if (mode != GLPrograms::Own::Picture) {
    // Mask and picking pixels are either kept whole or discarded; blending would mix owner numbers
    // into wrong ones.
    glDisable(GL_BLEND);
  } else if (step.program) {
    applyBlend(step.blend);
  } else {
    // Premultiplied: an additive drawing comes with no alpha, so that all it does is add.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  // GLES 2 draw calls take no base vertex, so the attributes are pointed at the step's first
  // vertex instead. This lets 16-bit indices serve a buffer holding more vertices than they can
  // count.
  const auto offset = [&](size_t bytes) {
    return reinterpret_cast<const void*>(step.firstVertex * sizeof(StagedVertex) + bytes);
  };
  constexpr GLsizei stride = sizeof(StagedVertex);
  glVertexAttribPointer(GLPrograms::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        offset(offsetof(Vertex, position)));
  glVertexAttribPointer(GLPrograms::kTextureCoordinate, 2, GL_FLOAT, GL_FALSE, stride,
                        offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(GLPrograms::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        offset(offsetof(Vertex, color)));
  glVertexAttribPointer(GLPrograms::kAdditive, 1, GL_FLOAT, GL_FALSE, stride,
                        offset(offsetof(StagedVertex, additive)));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(step.indexCount), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(step.firstIndex * sizeof(uint16_t)));
  // Mask drawing counts too, both when its marks are set and when they are taken off.
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(step.indexCount / 3);
}

// Uploads the image only when this context has no copy of the texture's current version. A new
// version reuses the GL name and replaces the whole image; a handle from another context gets a
// new name here.
GLuint GLRenderer::State::textureName(const Texture& texture) {
  GpuHandle& handle = texture.gpu();
  if (handle.context == context && handle.version == texture.getVersion()) return handle.name;
  if (handle.context != context || !handle.name) {
    handle = {0, context, 0};
    glGenTextures(1, &handle.name);
  }
  handle.version = texture.getVersion();
  const Image& image = texture.getImage();
  glBindTexture(GL_TEXTURE_2D, handle.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // An image without pixels has no first pixel to point at, so one transparent pixel is uploaded
  // in its place.
  const bool empty = image.getWidth() == 0 || image.getHeight() == 0;
  const Color4B nothing{0, 0, 0, 0};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, empty ? 1 : image.getWidth(), empty ? 1 : image.getHeight(), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, empty ? &nothing : &image.at(0, 0));
  return handle.name;
}

// For game programs, whose colour is multiplied by alpha here and not in the shader. The separate
// alpha factors matter for half over half: 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give
// 0.25 + 0.25 = 0.5.
void GLRenderer::State::applyBlend(BlendMode blend) {
  glEnable(GL_BLEND);
  if (blend == BlendMode::Additive) return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // The target's alpha gathers coverage, so that render textures come out right.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GLRenderer::State::setScissor(const std::vector<PixelRect>& scissors) {
  if (scissors.empty()) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  const PixelRect& r = scissors.back();
  glScissor(r.x, r.y, r.width, r.height);
}

// Deletes the names queued for this context while it is current. A program's entry is forgotten
// along with it, because GL may give the same name to a later program.
void GLRenderer::State::deleteGarbage() {
  for (const GpuGarbage& garbage : takeGpuGarbage(context)) {
    if (garbage.isProgram) {
      glDeleteProgram(garbage.name);
      programs.forget(garbage.name);
    } else {
      glDeleteTextures(1, &garbage.name);
    }
  }
}

// Scales by the viewport and adds its origin: with a world 960 wide and a viewport 1920 wide
// starting at 100, x = 480 lands on pixel 100 + 960 = 1060.
Vec2 GLRenderer::State::toPixel(const Vec2& world) const {
  const Rect& v = target.viewport;
  return {v.origin.x + world.x / target.world.width * v.size.width,
          v.origin.y + world.y / target.world.height * v.size.height};
}

// Rounds the edges and not the size, so rectangles that meet in the world meet in pixels too. At
// 1.5 pixels per unit, 1 to 3 covers pixels 2 to 5, and a neighbour starting at 3 starts at 5.
PixelRect GLRenderer::State::toPixels(const Rect& world) const {
  const Vec2 low = toPixel(world.origin), high = toPixel({world.getMaxX(), world.getMaxY()});
  const int x = static_cast<int>(std::lround(low.x)), y = static_cast<int>(std::lround(low.y));
  return {x, y, std::max(static_cast<int>(std::lround(high.x)) - x, 0),
          std::max(static_cast<int>(std::lround(high.y)) - y, 0)};
}

}  // namespace engine
