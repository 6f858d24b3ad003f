#include "framework/dialogs/MessageUI.h"

#include "core/data/GameData.h"
#include "framework/UITool.h"

namespace orvo {

void MessageUI::onOutCallback() {
  RootUI::onOutCallback();
  onRunUIAni("prefabs/LoadNode.csb", "ani", true, nullptr, nullptr);
}

void MessageUI::onIn() {
  setName("");  // a new message must get a new box, not vanish with this one
  RootUI::onIn();
}

void MessageUI::updateMessage(const std::string& text) {
  UITool::adaptMultiLanguageString(childNamed(childNamed(getCenterPanel(), "infoPanel"), "info"), text,
                                   false);
}

void MessageUI::updateMessage(int commonTextId) {
  updateMessage(GameData::getInstance()->getCommonTxt(commonTextId));
}

}  // namespace orvo
