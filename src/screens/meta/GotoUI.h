#pragma once

#include <vector>

#include "core/data/SavedIds.h"
#include "engine/ui/Text.h"
#include "framework/RootUI.h"
#include "screens/meta/FreeVideoOffer.h"

namespace orvo {

// What the shortage popups share. A shortcut button closes the popup and reports
// (MSG_GO_TO, UI_ID) to its opener, which decides where the player goes; a shortcut to a screen
// whose tutorial is still locked is dimmed, shows a tip and leaves the popup open. "ExitBtn"
// only closes. The gold and gem popups also give a free amount by rewarded video once per
// cooldown; a countdown text "time" in "VideoBtn", when the layout has one, shows how long.
class GotoUI : public RootUI {
 public:
  void onEnter() override;
  void onUpdate(float dt) override;
  void onTEnd(Widget* widget) override;
  // The free video can be asked for now.
  bool isVideoReady() const;

 protected:
  struct Shortcut {
    const char* button;
    int uiId;
    // Locked while this tutorial is, with that common text as its tip.
    int tutorial = TUTORIAL_NONE;
    int lockTip = 0;
  };
  // `video`: the free video offered, none when null.
  explicit GotoUI(std::vector<Shortcut> shortcuts, const FreeVideoOffer* video = nullptr);

 private:
  Node* findButton(const std::string& name) const;
  bool isLocked(const Shortcut& shortcut) const;

  std::vector<Shortcut> _shortcuts;
  const FreeVideoOffer* _video;
  engine::ui::TextBase* _countdown = nullptr;
};

}  // namespace orvo
