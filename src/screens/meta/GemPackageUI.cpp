/*
 * Draws the gem package into the popup on entry and starts its payment when the package button is
 * tapped.
 */
#include "screens/meta/GemPackageUI.h"

#include "core/app/IapManager.h"
#include "screens/meta/PackageView.h"

namespace orvo {

void GemPackageUI::onEnter() {
  RootUI::onEnter();
  PackageView::showGemPackage(getCenterPanel(), engine::descendantNamed(getCenterPanel(), "InfoPanel"));
}

void GemPackageUI::onTEnd(Widget* widget) {
  OfferPopup::onTEnd(widget);
  // The payment's result is not handled here: the callback is empty.
  if (widget->getName() == "GemPackageBtn") IapManager::getInstance()->onPay(PAY_GEM_PACKAGE, [](int) {});
}

}  // namespace orvo
