#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/Text.h"
#include "host/Status.h"
#include "support/GameTest.h"

namespace testsupport {

// Screens opened on the main menu, as the screen that opens them would, with their reports kept.
class MenuScreenTest : public MenuTest {
 protected:
  using Report = std::pair<int, int>;
  using Reports = std::vector<Report>;

  // The game ends before the reports go: a screen may report as it leaves.
  ~MenuScreenTest() override { game.reset(); }

  // Pushes the set-up screen on the main menu's screen and lets it appear.
  template <typename Screen>
  Screen* show(Screen* screen) {
    EXPECT_NE(screen, nullptr);
    scene().getScreens().front()->pushUI(
        screen, [this](int message, int argument) { reports.emplace_back(message, argument); });
    step(kSettleFrames);
    return screen;
  }

  // The text or image of that name in the newest screen opened on the main menu, whose own
  // widgets may bear the same names; null when there is none.
  template <typename Widget = engine::ui::TextBase>
  static Widget* inNewest(const std::string& name) {
    const auto& opened = scene().getScreens().front()->getChildren();
    for (auto child = opened.rbegin(); child != opened.rend(); ++child) {
      if (dynamic_cast<orvo::RootUI*>(child->get()))
        return engine::descendantNamed<Widget>(child->get(), name);
    }
    return nullptr;
  }
  static std::string newestText(const std::string& name) {
    const auto* text = inNewest(name);
    return text ? text->getString() : "<none>";
  }

  // The floating tips on the scene now.
  static Names tips() {
    Names texts;
    for (const auto& child : scene().getChildren()) {
      if (child->getName() != "Tip") continue;
      const auto* text = engine::descendantNamed<engine::ui::TextBase>(child.get(), "info");
      texts.push_back(text ? text->getString() : "");
    }
    return texts;
  }
  static std::string commonText(int id) { return orvo::GameData::getInstance()->getCommonTxt(id); }
  // How often the sound effect has been played so far.
  static long plays(int sound) {
    const auto& calls = engine::AudioEngine::getInstance().getCalls();
    const std::string call = "play sound/sound_" + std::to_string(sound) + ".ogg";
    return std::count(calls.begin(), calls.end(), call);
  }
  static Names children() { return host::childScreenNames(); }

  Reports reports;
};

}  // namespace testsupport
