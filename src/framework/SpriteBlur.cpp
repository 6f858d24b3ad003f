/*
 * Draws a sprite's picture through the blur shader. The radius and sample count live in fields as
 * well as in the shader's uniforms, so that initGLProgram can apply them again whenever it builds
 * a new program.
 */
#include "framework/SpriteBlur.h"

#include "engine/files/FileUtils.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kShaderFile = "shaders/blur.fsh";

}  // namespace

SpriteBlur* SpriteBlur::create(Sprite* sprite, float blurRadius, float sampleNum) {
  auto* blur = make<SpriteBlur>();
  // Both values are stored before the init, because initGLProgram reads them when it sets the
  // uniforms.
  blur->_blurRadius = blurRadius;
  blur->_sampleNum = sampleNum;
  return sprite && blur->initWithSpriteFrame(sprite->getSpriteFrame()) ? blur : nullptr;
}

bool SpriteBlur::initWithTexture(Texture* texture, const Rect& rect) {
  if (!Sprite::initWithTexture(texture, rect)) return false;
  // Programs do not survive the loss of the GL context.
  listeners().custom[kEventRendererRecreated] = [this] { initGLProgram(); };
  // Comes after the base class has taken the texture, whose pixel size the program needs.
  initGLProgram();
  return true;
}

void SpriteBlur::initGLProgram() {
  // Dropped first, so that a failed read leaves no program state from before.
  setProgramState(nullptr);
  const auto fragment = FileUtils::getInstance().read(kShaderFile);
  if (!fragment) return;
  setProgramState(
      make<ProgramState>(make<Program>(Program::kPreTransformedVertexSource, *fragment, kShaderFile)));
  const Size size = getTexture()->getSizeInPixels();
  getProgramState()->setUniform("resolution", Vec2(size.width, size.height));
  setBlurRadius(_blurRadius);
  setBlurSampleNum(_sampleNum);
}

void SpriteBlur::setBlurRadius(float radius) {
  _blurRadius = radius;
  // Without a program the value is only stored, and the next initGLProgram picks it up.
  if (getProgramState()) getProgramState()->setUniform("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float count) {
  _sampleNum = count;
  if (getProgramState()) getProgramState()->setUniform("sampleNum", count);
}

}  // namespace orvo
