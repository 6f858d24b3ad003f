/*
 * Reads the two package entries of the purchase catalogue and writes their amount, tip and price
 * into nodes looked up by name. Both package methods end the same way, with the tag through
 * showTag and the price through showPrice. No state is kept here: a package call reads its
 * catalogue entry afresh, and the caller chooses the roots to search below.
 */
#include "screens/meta/PackageView.h"

#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "core/data/SavedIds.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

// A missing node, or one that is no text, fails the cast and is skipped, so a layout without that
// label still shows the rest.
void show(Node* text, const std::string& value) {
  if (auto* label = dynamic_cast<ui::TextBase*>(text)) label->setString(value);
}

// The price of a package, inside its buy button.
void showPrice(const Node* packageRoot, const char* buttonName, const rapidjson::Value& package) {
  show(descendantNamed(descendantNamed(packageRoot, buttonName), "Price"),
       JsonTool::GetString(package, "price"));
}

}  // namespace

void PackageView::showTag(Node* offNode, const std::string& text, bool animate) {
  if (!offNode) return;
  if (animate) UITool::playAnimation("prefabs/OffNode.csb", "tipAni", offNode, nullptr, true);
  if (text.empty()) return offNode->setVisible(false);
  show(offNode->findByName("Off"), text);
}

void PackageView::showGemPackage(const Node* amountRoot, const Node* packageRoot) {
  const rapidjson::Value& package = GameData::getInstance()->getIapValue("GemPackage");
  show(descendantNamed(amountRoot, "Amount"), std::to_string(JsonTool::GetInt(package, "amount")));
  showTag(descendantNamed(packageRoot, "OffNode"), JsonTool::GetString(package, "tip"), true);
  showPrice(packageRoot, "GemPackageBtn", package);
}

void PackageView::showFighterPackage(const Node* packageRoot, bool iconsTakeTheirPictureSize) {
  const rapidjson::Value& package = GameData::getInstance()->getIapValue("FighterPackage");
  const std::string amount = std::to_string(JsonTool::GetInt(package, "amount"));
  // All seven planes show the one amount of the entry. With plane at 3 the loop fills "Fighter_3"
  // from the picture whose name ends in "_(3).png".
  for (int plane = 0; plane < EQUIP_ITEM_COUNT; ++plane) {
    const Node* fighter = descendantNamed(packageRoot, format("Fighter_%d", plane));
    UITool::loadImageView(childNamed(fighter, "Icon"), format("material%d_(%d).png", MATERIAL_PLANE, plane),
                          iconsTakeTheirPictureSize, PictureSource::Frame);
    show(descendantNamed(fighter, "num"), amount);
  }
  showTag(descendantNamed(packageRoot, "OffNode"), JsonTool::GetString(package, "tip"), true);
  showPrice(packageRoot, "FighterPackageBtn", package);
}

}  // namespace orvo
