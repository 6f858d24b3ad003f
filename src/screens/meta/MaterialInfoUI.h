#pragma once

#include "core/data/records/UD_Material.h"
#include "framework/RootUI.h"

namespace orvo {

// What the opener tells the material panel to show.
enum MATERIAL_INFO_MODE : int {
  INFO_HOLDING,  // the count held; a held box can be opened
  INFO_VIEW,
  INFO_BUY,  // the price and a buy button
};

// The picture, name and description of one material, in one of three layouts. Every button
// closes it. In the buy layout a purchase reports MSG_CLOSED, then MSG_DATA_CHANGED; a box
// opened from the holding layout reports to the same callback when it closes.
class MaterialInfoUI : public RootUI {
 public:
  // init() and onInit(mode) in one; null when either fails.
  static MaterialInfoUI* create(int mode) { return createWith<MaterialInfoUI>(mode); }
  MaterialInfoUI() : RootUI(PressEffect::Off) {}

  // Loads nothing: the layout depends on the mode.
  bool init() override { return initStateOnly(); }
  // Loads the mode's layout; false for an unknown mode or a layout that cannot be used.
  virtual bool onInit(int mode);
  void initMaterialInfo(const UD_Material& material);
  void onTEnd(Widget* widget) override;

  int getMode() const { return _mode; }
  // The picture of a price in that CURRENCY_TYPE; null for another currency.
  static const char* currencyIcon(int currency);
  const UD_Material& getMaterial() const { return _material; }

 private:
  void openBox();
  void buy();

  int _mode = 0;
  UD_Material _material{0, 0, 0, 0, CURRENCY_NONE, -1};
};

}  // namespace orvo
