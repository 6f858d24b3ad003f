/*
 * Reports to the statistics when the popup is entered and when one of four item buttons is tapped,
 * on top of what the base popup does with the touch.
 */
#include "screens/meta/GiftUI.h"

#include <map>

#include "core/app/PlatformManager.h"
#include "core/data/Constants.h"

namespace orvo {

void GiftUI::onEnter() {
  RootUI::onEnter();
  PlatformManager::getInstance()->statsEvent(EVENT_ENTER_GIFT);
}

void GiftUI::onTEnd(Widget* widget) {
  static const std::map<std::string, int> kEvents = {{"giftPlane", EVENT_GIFT_PLANE_CLICK},
                                                     {"giftAdvance", EVENT_GIFT_ADVANCE_CLICK},
                                                     {"giftExpball", EVENT_GIFT_EXPBALL_CLICK},
                                                     {"giftGem", EVENT_GIFT_GEM_CLICK}};
  OfferPopup::onTEnd(widget);
  // A name outside the table reports nothing; "giftGem", for one, sends EVENT_GIFT_GEM_CLICK.
  if (const auto event = kEvents.find(widget->getName()); event != kEvents.end())
    PlatformManager::getInstance()->statsEvent(event->second);
}

}  // namespace orvo
