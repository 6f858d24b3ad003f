#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogUI.h"
#include "screens/meta/MainUI.h"
#include "screens/meta/MenuScreenTest.h"

namespace testsupport {

// The main menu, with the reward screens opened from it as the player opens them.
class RewardScreens : public MenuScreenTest {
 protected:
  static orvo::MainUI& menu() { return dynamic_cast<orvo::MainUI&>(*scene().getScreens().front()); }

  // The newest screen of that class on the menu, or null.
  template <typename Screen>
  static Screen* shown() {
    Screen* found = nullptr;
    scene().walkInDrawOrder([&](engine::Node& node) {
      if (auto* screen = dynamic_cast<Screen*>(&node); screen && screen->isRunning()) found = screen;
    });
    return found;
  }

  template <typename Screen>
  Screen* open(int id) {
    menu().gotoUI(id);
    step(kSettleFrames);
    return shown<Screen>();
  }

  // A finger on the middle of the node, and the frame after it lifts.
  void tapOn(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    game->tap(host::GameHost::centerOf(*node));
    step(2);
  }

  // The awards that the newest reward dialog lists, as "picture xcount".
  static Names dialogAwards() {
    Names awards;
    const auto* dialog = shown<orvo::DialogUI>();
    if (!dialog) return awards;
    for (const auto& item : dialog->getCenterPanel()->getChildByName("InfoPanel")->getChildren()) {
      const auto* icon = engine::descendantNamed<engine::ui::ImageView>(item.get(), "Icon");
      const auto* count = engine::descendantNamed<engine::ui::TextBase>(icon, "num");
      if (icon && count) awards.push_back(icon->getPictureName() + " x" + count->getString());
    }
    return awards;
  }

  static std::string pictureOf(const engine::Node* node) {
    const auto* image = dynamic_cast<const engine::ui::ImageView*>(node);
    return image && image->isVisible() ? image->getPictureName() : "<hidden>";
  }
  static std::string textIn(const engine::Node* node, const std::string& name) {
    const auto* text = engine::descendantNamed<engine::ui::TextBase>(node, name);
    return text ? text->getString() : "<none>";
  }
};

}  // namespace testsupport
