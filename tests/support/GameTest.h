#pragma once

#include <map>
#include <optional>

#include "core/data/UserDefaultDB.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/SceneManager.h"
#include "host/GameHost.h"
#include "host/Status.h"
#include "support/GameRun.h"
#include "support/LoggedTest.h"
#include "support/TestPaths.h"

namespace testsupport {

using Names = std::vector<std::string>;

// The whole game on the sample pack and an empty data folder, driven as the host drives it.
class GameTest : public LoggedTest {
 protected:
  // 15 June 2026, 12:00 UTC; tests run in UTC.
  static constexpr int64_t kNoon = kTestNoon;
  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;
  // Enough for any screen of the pack to appear or close, and for a scene switch before that.
  static constexpr int kSettleFrames = 35;
  static constexpr int kSwitchFrames = 61 + kSettleFrames;

  GameTest();

  // Before a launch: fill the saved state, or run on a pack with one file replaced or removed.
  void storeBeforehand(const std::map<std::string, std::string>& entries) const;
  void replaceAsset(const std::string& name, const std::optional<std::string>& content);

  // Each ends the game that is running first. launch() runs no frame.
  void launch();
  void launchToStartPanel();
  void launchTo(int sceneId);
  // As launch(), on an empty saved state again.
  void startOver(int sceneId);

  void step(int frames = 1) { game->step(frames); }
  void switchTo(int sceneId);
  // Taps the widget and lets what it opens or closes settle.
  void press(const std::string& widgetName);
  // Goes to the background and comes back that much later.
  void beAway(int64_t seconds);

  static orvo::UserDefaultDB& db() { return *orvo::UserDefaultDB::getInstance(); }
  static orvo::SceneManager& scenes() { return *orvo::SceneManager::getInstance(); }
  static orvo::RootScene& scene() { return *scenes().getRunningScene(); }
  static orvo::RootUI& topScreen() { return *scene().getScreens().back(); }
  static std::string textOf(const std::string& widgetName);
  // The first node of that class on the running scene, in draw order; null when there is none.
  template <typename T>
  static T* find() {
    T* found = nullptr;
    scene().walkInDrawOrder([&](engine::Node& node) {
      if (!found) found = dynamic_cast<T*>(&node);
    });
    return found;
  }
  // What the store holds, and what has reached its file; "<none>" for a missing key.
  static std::string stored(const std::string& key);
  static std::string flushed(const std::string& key);
  // The calls of one Java method, each as its arguments joined by ",".
  Names javaCalls(const std::string& method) const;

  TempDir folder;
  host::HostOptions options;
  std::optional<host::GameHost> game;
};

// A GameTest that begins on the main menu.
class MenuTest : public GameTest {
 protected:
  MenuTest() { launchTo(orvo::SCENE_MAIN); }
};

}  // namespace testsupport
