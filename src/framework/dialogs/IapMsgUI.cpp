/*
 * Closes on either button, and for HelpBtn goes on to open the purchase help.
 */
#include "framework/dialogs/IapMsgUI.h"

#include "core/app/SocialManager.h"

namespace orvo {

void IapMsgUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "HelpBtn" || name == "ExitBtn") onIn();
  if (name == "HelpBtn") SocialManager::getInstance()->openIapHelp();
}

}  // namespace orvo
