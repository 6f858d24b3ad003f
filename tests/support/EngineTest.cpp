/*
 * Brings the engine up on an empty scene and plays touches into it. Folders and view are set
 * before the scene runs, and one frame passes before the test body starts.
 */
#include "support/EngineTest.h"

#include "engine/app/Shutdown.h"
#include "engine/files/FileUtils.h"

namespace testsupport {

using namespace engine;

EngineTest::EngineTest() {
  FileUtils::getInstance().setAssetRoot(files.path());
  FileUtils::getInstance().setWritablePath(files.path());
  director().setView(View({1080, 1920}));
  scene = Scene::create();
  director().runWithScene(scene);
  step();
}

// The body runs before members are destroyed, so the `files` folder still exists while the engine
// shuts down.
EngineTest::~EngineTest() { shutdown(); }

void EngineTest::step(int frames) {
  while (frames-- > 0) director().runFrame();
}

void EngineTest::touch(TouchPhase phase, const Vec2& point) {
  director().postTouch(phase, point);
  step();
}

void EngineTest::tap(const Vec2& point) {
  touch(TouchPhase::Began, point);
  touch(TouchPhase::Ended, point);
}

void EngineTest::drag(const Vec2& from, const Vec2& to) {
  touch(TouchPhase::Began, from);
  touch(TouchPhase::Moved, to);
  touch(TouchPhase::Ended, to);
}

}  // namespace testsupport
