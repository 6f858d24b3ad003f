#pragma once

#include "engine/app/Director.h"
#include "support/LoggedTest.h"
#include "support/TestPaths.h"

namespace testsupport {

// The engine alone: an empty scene on a 1080 x 1920 view, with `files` as asset root and writable folder.
class EngineTest : public LoggedTest {
 protected:
  EngineTest();
  ~EngineTest() override;

  static engine::Director& director() { return engine::Director::getInstance(); }
  static void step(int frames = 1);
  // Each runs one frame per event.
  static void touch(engine::TouchPhase phase, const engine::Vec2& point);
  static void tap(const engine::Vec2& point);
  static void drag(const engine::Vec2& from, const engine::Vec2& to);

  // A new T under the parent (default: the scene), covering the rectangle.
  template <typename T = engine::Node>
  T* add(const engine::Rect& area = {}, engine::Node* parent = nullptr) {
    T* node = engine::create<T>();
    node->setAnchorPoint({});
    node->setPosition(area.origin);
    node->setContentSize(area.size);
    (parent ? parent : scene)->addChild(node);
    return node;
  }

  TempDir files;
  engine::Scene* scene;
};

}  // namespace testsupport
