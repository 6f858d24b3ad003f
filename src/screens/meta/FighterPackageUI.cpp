/*
 * Fills the package panel each time the popup enters and starts the payment when its button is
 * released.
 */
#include "screens/meta/FighterPackageUI.h"

#include "core/app/IapManager.h"
#include "screens/meta/PackageView.h"

namespace orvo {

void FighterPackageUI::onEnter() {
  RootUI::onEnter();
  PackageView::showFighterPackage(engine::descendantNamed(getCenterPanel(), "InfoPanel"), true);
}

void FighterPackageUI::onTEnd(Widget* widget) {
  OfferPopup::onTEnd(widget);
  // The payment result is ignored here, so this popup does not react to it.
  if (widget->getName() == "FighterPackageBtn")
    IapManager::getInstance()->onPay(PAY_FIGHTER_PACKAGE, [](int) {});
}

}  // namespace orvo
