/*
 * Starts the VIP card payment on "BuyBtn" and handles its result only while this screen is still
 * on the stage; "ExitBtn" closes the offer without a message to the opener.
 */
#include "screens/meta/VipUI.h"

#include "core/app/IapManager.h"
#include "platform/jni/JavaResults.h"

namespace orvo {

void VipUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") onIn();
  if (name != "BuyBtn") return;
  IapManager::getInstance()->onPay(PAY_VIP_CARD, whileOnStage([this](int result) {
                                     if (result != java::PAY_BOUGHT) return;
                                     onIn();
                                     updateUIData(MSG_VIP_REWARD, UI_VIP_REWARD);
                                   }));
}

}  // namespace orvo
