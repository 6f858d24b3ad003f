#pragma once

#include "core/data/GameManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "screens/campaign/GameUI.h"
#include "support/BattleTest.h"

namespace testsupport {

// A running campaign battle of level 0 with its real screens, driven as the player drives it.
class BattleScreensTest : public BattleTest {
 protected:
  static constexpr int kSecond = 60;

  // No enemy comes: what the screens count is what a test makes of the battle.
  BattleScreensTest() {
    playUntilRunning();
    holdWaves();
  }

  // Leaves the battle running for a new one of that mode and level.
  void playAnew(int mode, int level) {
    session().setGameInfo(mode, level);
    switchTo(orvo::SCENE_BATTLE);
    playUntilRunning();
    holdWaves();
  }

  static orvo::GameManager& session() { return *orvo::GameManager::getInstance(); }
  static orvo::GameUI& hud() { return dynamic_cast<orvo::GameUI&>(*battle().get_GameUI()); }
  // The newest screen of that class pushed on the screen, or null.
  template <typename Screen>
  static Screen* childScreen(const engine::Node& parent) {
    Screen* found = nullptr;
    for (const auto& child : parent.getChildren()) {
      if (auto* screen = dynamic_cast<Screen*>(child.get())) found = screen;
    }
    return found;
  }
  template <typename Screen>
  static Screen* onHud() {
    return childScreen<Screen>(hud());
  }
  static std::string pictureOf(const engine::Node* node) {
    const auto* image = dynamic_cast<const engine::ui::ImageView*>(node);
    return image ? image->getPictureName() : "<no image>";
  }
  static std::string textIn(const engine::Node* root, const std::string& name) {
    const auto* text = engine::descendantNamed<engine::ui::TextBase>(root, name);
    return text ? text->getString() : "<no text>";
  }

  // Steps until the battle is in that state, for at most the frames; false when it has not come.
  bool playUntil(int state, int frames) {
    for (int i = 0; i < frames && battle().getGameState() != state; ++i) step();
    return battle().getGameState() == state;
  }
  // The last wave is cleared now: the victory screen, once its stars have flown in and the
  // level-up dialogs that its drops bring are confirmed.
  void winToTheVictoryScreen() {
    model().gotoSuc();
    ASSERT_TRUE(playUntil(orvo::GAME_VICTORY_SCREEN, 10 * kSecond));
    step(2 * kSecond);
    for (int i = 0; i < 10 && !scene().getScreens().empty(); ++i) press("ConfirmBtn");
    ASSERT_TRUE(scene().getScreens().empty());
  }
  // The hero is lost now: the revive offer or the defeat screen, shown.
  void loseTo(int state) {
    killHero();
    ASSERT_TRUE(playUntil(state, 4 * kSecond));
    step(kSettleFrames);
  }
};

}  // namespace testsupport
