/*
 * Brings the engine up with an empty running scene for one fuzz input and shuts it down again
 * afterwards.
 */
#include "fuzz/support/EngineStage.h"

#include "engine/app/Director.h"
#include "engine/app/Shutdown.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "fuzz/support/Scratch.h"
#include "support/TestPaths.h"

namespace fuzzsupport {

using namespace engine;

EngineStage::EngineStage(bool withPhysics) {
  LogSink::getInstance().clear();
  FileUtils::getInstance().setAssetRoot(testsupport::assetsDir());
  FileUtils::getInstance().setWritablePath(scratchFolder());
  // The view is set before the scene is created and run, so the first frame already has its size.
  Director::getInstance().setView(View({1080, 1920}));
  _scene = Scene::create();
  if (withPhysics) _scene->initWithPhysics();
  Director::getInstance().runWithScene(_scene);
  // One frame lets the scene enter before an input uses it.
  step();
}

EngineStage::~EngineStage() { shutdown(); }

void EngineStage::step(int frames) {
  while (frames-- > 0) Director::getInstance().runFrame();
}

}  // namespace fuzzsupport
