/*
 * Closes the dialog on cancel and ends the app on confirm.
 */
#include "screens/meta/ExitUI.h"

#include "core/app/AppManager.h"

namespace orvo {

void ExitUI::onTEnd(Widget* widget) {
  if (widget->getName() == "CancelBtn") onIn();
  if (widget->getName() == "ConfirmBtn") AppManager::getInstance()->onFinish();
}

}  // namespace orvo
