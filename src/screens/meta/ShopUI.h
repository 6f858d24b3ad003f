#pragma once

#include <vector>

#include "core/data/records/UD_Material.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/RootUI.h"

namespace orvo {

// The supply shop. Tab 0 sells the saved supply stock, seven lots of equipment pieces that can
// each be bought once, for gold, gems or universal pieces as the material table prices them;
// tab 1 sells five pieces of each plane through the material panel's buy form. A new stock is
// drawn when its two-hour timer ends, or at once for 10 gems per paid refresh of the day (the
// first after the daily reset is free). The shop sends nothing of its own; it passes on what the
// popups it opens report, and closes for a shortcut away.
class ShopUI : public RootUI {
 public:
  enum Tab { TAB_SUPPLY, TAB_PIECES };
  // The price of a paid refresh, per paid refresh so far.
  static constexpr int kRefreshGems = 10;
  static constexpr int kRefreshSeconds = 7200;
  static constexpr int kPieceLot = 5;
  static constexpr int kSoldMark = 3;

  // init() and onInit(tab) in one; null when either fails.
  static ShopUI* create(int tab) { return createWith<ShopUI>(tab); }
  ShopUI() : RootUI(PressEffect::Off) {}

  // Builds the piece offers, then loads the shop's layout.
  bool initUI(const std::string& path) override;
  virtual int getShopID() const { return _shopId; }
  virtual void setShopID(int tab) { _shopId = tab; }
  // Shows the tab and finds the refresh panel; false for another tab.
  virtual bool onInit(int tab);

  void onEnter() override;
  void onUpdate(float dt) override;
  void onOutCallback() override;
  void onTouch(engine::Ref* sender, engine::TouchPhase type) override;
  void onTEnd(Widget* widget) override;
  void onScrollViewTouch(engine::Ref*, engine::ui::ScrollEvent) override {}
  // Closes for a shortcut away, then passes the report on.
  void updateUIData(int message, int argument) override;

  // Fills the item nodes from the tab's offers; `first` also wires them, `animate` plays the
  // list's entrance.
  void updateShopInfo(bool first, bool animate);
  // Draws a new stock and starts the refresh timer again; the paid refreshes stay counted.
  void refreshShop(bool unused = false);
  // What refreshShop saves, without the shop.
  static void restock();
  // A press on the refresh button outside a tutorial.
  void refreshLogic(bool pressed);
  void onIconTouch(engine::Ref* sender, engine::TouchPhase type);
  void onBuyTouch(engine::Ref* sender, engine::TouchPhase type);

  const std::vector<UD_Material>& getPieceOffers() const { return _pieceOffers; }
  // Sets the offer's price and currency from the material table: the count times the unit price.
  // False, leaving it unpriced, when the table has no usable row for it.
  static bool priceOffer(UD_Material& offer);

 private:
  std::vector<UD_Material>& shownOffers();
  std::vector<Node*> itemNodes() const;
  void showItem(Node* item, const UD_Material& offer);
  // What a release on row i's buy button or icon does.
  void buyOffer(int i);
  void showOfferInfo(int i);
  void buy(int i);
  // The shortage popup of the offer's currency; none for universal pieces.
  void showShortage(int currency);
  // What the video's result shows, while the shop is on the stage.
  void showVideoResult(int result);
  // One step of a running tutorial: true when the tutorial took the touch.
  bool tutorialClick();

  int _shopId = -1;
  std::vector<UD_Material> _pieceOffers;
  // What the supply tab shows, to notice a stock drawn while the shop is open.
  std::vector<UD_Material> _drawnStock;
  engine::ui::ScrollView* _items = nullptr;
  Node* _shopTabButton = nullptr;
  Node* _pieceTabButton = nullptr;
  Widget* _refreshButton = nullptr;
  engine::ui::TextBase* _refreshPriceLabel = nullptr;
  Node* _refreshVideoNode = nullptr;
  engine::ui::TextBase* _refreshTimeLabel = nullptr;
  engine::ui::TextBase* _refreshCountLabel = nullptr;
};

}  // namespace orvo
