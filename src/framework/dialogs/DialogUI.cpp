/*
 * Fills the reward panel with one icon per material and closes the dialog on confirmation.
 * initDialogInfo lays out the icons that createMaterial builds; onOutCallback asks the tutorial
 * guide for step 3, and onTEnd lets a running guide hold the close back.
 */
#include "framework/dialogs/DialogUI.h"

#include "core/data/GuideManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kIconsPerRow = 5;
constexpr int kIconStep = 170;

}  // namespace

void DialogUI::initDialogInfo(const std::vector<UD_Material>& materials) {
  Node* panel = childNamed(getCenterPanel(), "InfoPanel");
  if (!panel) return;
  const int count = static_cast<int>(materials.size());
  // Centres the widest row on x = 0: 3 icons start at -(3 - 1) * 170 / 2 = -170 and stand at -170,
  // 0 and 170.
  const int left = -(std::min(count, kIconsPerRow) - 1) * kIconStep / 2;
  const int top = 20 + (count > kIconsPerRow ? count / kIconsPerRow * kIconStep / 2 : 0);
  for (int i = 0; i < count; ++i) {
    Node* icon = createMaterial(materials[i]);
    // The rest would load the same layout, so the first failure ends the fill.
    if (!icon) return;
    const int x = left + i % kIconsPerRow * kIconStep, y = top - i / kIconsPerRow * kIconStep;
    icon->setPosition({static_cast<float>(x), static_cast<float>(y)});
    panel->addChild(icon);
  }
}

Node* DialogUI::createMaterial(const UD_Material& material) {
  Node* root = UITool::loadCsb("prefabs/MaterialIconNode.csb");
  Node* icon = descendantNamed(root, "Icon");
  UITool::loadImageView(icon, format("material%d_(%d).png", material.type, material.id), false,
                        PictureSource::Frame);
  if (auto* count = descendantNamed<ui::TextBase>(icon, "num"))
    count->setString(std::to_string(material.count));
  return root;
}

void DialogUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager::getInstance()->showGuideUI(TUTORIAL_FIRST_BATTLE, 3, this, nullptr);
}

void DialogUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ConfirmBtn") return;
  GuideManager* guide = GuideManager::getInstance();
  // Without a guide the button just closes the dialog; with one, the press counts once the guide
  // accepts it.
  if (guide->haveGuide() && !guide->clickCallbackDefault(false)) return;
  onIn();
  updateUIData(MSG_CLOSED, 0);
}

}  // namespace orvo
