#pragma once

#include "engine/ui/Text.h"
#include "framework/RootUI.h"

namespace orvo {

class WishGetUI;

// The wish lottery: one or ten draws of equipment pieces, for gold or for gems. The one-draw
// buttons are free a few times a day, each free wish starting a cooldown kept in its daily slot.
// The screen takes the payment and opens the result, which draws and grants. Closed by "ExitBtn",
// it reports MSG_CLOSED; the reports of the screens it opens pass on unchanged.
class WishUI : public RootUI {
 public:
  // The free one-draws of a day.
  static constexpr int kFreeGoldWishes = 10;
  static constexpr int kFreeGemWishes = 3;

  static WishUI* create() { return engine::create<WishUI>(); }
  WishUI() : RootUI(PressEffect::Off) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/WishUI.csb"); }
  bool initWidgets() override;
  void onEnter() override;
  void onUpdate(float dt) override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
  // Closes this screen for a shortcut away (the store pages open over it), passes the report on
  // and lets a tutorial go on here.
  void updateUIData(int message, int argument) override;

  // Finds the buttons and the labels and gives the buttons their handler.
  virtual void initWishInfo();

  // By the button's tag, a WISH_KIND 0 to 3: its price now, 0 while it is free.
  static int getPrice(int tag);
  // A wish as the player asks for it: free, paid, or the shortage popup.
  void onWish(int tag);
  // Records the wish and opens its result, which draws and grants. Given no result screen, it
  // makes one. False when the result cannot be shown; nothing is drawn then.
  bool showWish(int tag, WishGetUI* result = nullptr);
  // Counts a free wish and starts its cooldown, or ends the day's free wishes.
  static void updateWish(int tag);

 private:
  void onWishTouch(engine::Ref* sender, engine::TouchPhase type);
  void updateWishBtn(Widget* button);
  static void updateTimeLabel(engine::ui::TextBase* label, int slot, int allowance);

  engine::ui::TextBase* _goldTimeLabel = nullptr;
  engine::ui::TextBase* _gemTimeLabel = nullptr;
  Widget* _goldOneButton = nullptr;
  Widget* _gemOneButton = nullptr;
};

}  // namespace orvo
