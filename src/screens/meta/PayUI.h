#pragma once

#include <rapidjson/document.h>

#include "engine/ui/Text.h"
#include "framework/RootUI.h"

namespace orvo {

// The store, with two pages on one layout. The gem page sells the catalogue's "Gems" packs and
// the gem package for money, and free gems for a video; the gold page sells its "Golds" rows for
// gems, the fighter package for money, and free gold for a video. The purchase service grants
// what is bought with money. Closing sends MSG_STORE_CLOSED.
class PayUI : public RootUI {
 public:
  // The gem and gold packs shown, at most.
  static constexpr int kRowCount = 5;

  static PayUI* create() { return engine::create<PayUI>(); }
  // create() and onInit(page) in one; null when the set-up fails.
  static PayUI* createOnPage(int page);
  PayUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PayUI.csb"); }
  // Builds both pages and shows the one asked for; the countdowns follow every second.
  void onEnter() override;
  void onTEnd(Widget* widget) override;
  // Closes with the page that is shown.
  void onIn() override;

  // The page is UI_STORE_GEMS or UI_STORE_GOLD.
  virtual bool onInit(int page);
  // The countdowns of the two free videos.
  virtual void updateTimer(float seconds);
  // The buy buttons of the gold rows and of the gem rows: no tutorial gate, no touch while the
  // screen animates, the row is the button's tag.
  virtual void onExchangeTouch(engine::Ref* sender, engine::TouchPhase type);
  virtual void onPayTouch(engine::Ref* sender, engine::TouchPhase type);

  void initGemPanel(bool first);
  void initGoldPanel(bool first);
  // Shows the page; the tab of the page already shown does nothing unless first. Touches wait
  // until the page has moved in.
  void changeOption(int page, bool first);
  // The offer tag: the text, or hidden when there is none.
  static void initOffNode(Node* node, const std::string& text, bool animate);

  int getPage() const { return _shownPage; }

 private:
  using RowAction = void (PayUI::*)(int row);
  using RowHandler = void (PayUI::*)(engine::Ref*, engine::TouchPhase);
  // What the rows of both pages share.
  void fillRow(const Node& row, const rapidjson::Value& entry, int index, const char* icon, RowHandler onBuy);
  void onRowTouch(engine::Ref* sender, engine::TouchPhase type, RowAction action);
  void buyGems(int row);
  void exchangeGold(int row);

  int _shownPage = UI_STORE_GEMS;
  Widget* _gemTabButton = nullptr;
  Widget* _goldTabButton = nullptr;
  Node* _gemPanel = nullptr;
  Node* _goldPanel = nullptr;
  engine::ui::TextBase* _gemCountdownLabel = nullptr;
  engine::ui::TextBase* _goldCountdownLabel = nullptr;
};

}  // namespace orvo
