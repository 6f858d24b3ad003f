/*
 * Shows the held materials in a scrolling grid that is refilled on entry and after each report
 * from another screen. A refill reads the materials afresh, then reuses, creates or removes cells
 * so that cell tag, icon tag and position in _materials agree. A tap relies on that agreement,
 * because it carries only the icon's tag.
 */
#include "screens/meta/BackpackUI.h"

#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "framework/UITool.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/MaterialInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kInnerWidth = 800;
constexpr float kShortHeight = 1200;
// Up to this many materials the grid keeps its short height.
constexpr int kShortGrid = 23;
const Vec2 kIconPlace{87, 91};
const Size kIconSize{158, 158};

ui::ScrollView* grid(const Node* centerPanel) { return childNamed<ui::ScrollView>(centerPanel, "items"); }

std::string pictureOf(const UD_Material& material) {
  return format("material%d_(%d).png", material.type, material.id);
}

}  // namespace

void BackpackUI::onEnter() {
  RootUI::onEnter();
  updateScrollView();
}

// The extra reference keeps this object alive through the base call, so that the refill after it
// still has a valid screen to work on.
void BackpackUI::updateUIData(int message, int argument) {
  const RefPtr<BackpackUI> keepAlive(this);
  RootUI::updateUIData(message, argument);
  updateScrollView();
}

void BackpackUI::updateScrollView() {
  // The previous count has to be taken before the list is cleared; it tells which cells at the end
  // are now surplus.
  const int old = static_cast<int>(_materials.size());
  _materials.clear();
  UserDefaultDB::getInstance()->getHaveMaterials(_materials);
  const int n = static_cast<int>(_materials.size());
  ui::ScrollView* items = grid(getCenterPanel());
  if (!items) return;
  // Up to 23 materials the height stays 1200. From 24 on it grows by whole rows: 24 to 27 give 6 *
  // 200 + 200 = 1400, and 28 gives 1600.
  const float height =
      n <= kShortGrid ? kShortHeight : static_cast<float>(n / kColumns) * kCellStep + kCellStep;
  items->setInnerSize({kInnerWidth, height});
  // If the list shrinks from 10 to 8, the cells tagged 8 and 9 go.
  for (int j = n; j < old; ++j) {
    if (Node* unused = items->getChildByTag(j)) items->removeChild(unused);
  }
  for (int j = 0; j < n; ++j) {
    Node* cell = items->getChildByTag(j);
    // A reused cell keeps its index, so its icon's tag and touch listener remain right and only
    // picture and count need changing.
    if (cell) {
      updateMaterialBtn(cell, _materials[j]);
    } else if ((cell = createMaterialBtn(_materials[j], j))) {
      items->addChild(cell);
    } else {
      continue;
    }
    cell->setTag(j);
    // Rows fill from the top, while y grows upwards. With a height of 1200, index 5 is column 1,
    // row 1, and lands at (625, 900). Reused cells are placed again too, as a new height shifts
    // them all.
    cell->setPosition({425 + static_cast<float>(j % kColumns) * kCellStep,
                       height - kCellStep / 2 - static_cast<float>(j / kColumns) * kCellStep});
  }
}

Node* BackpackUI::createMaterialBtn(const UD_Material& material, int index) {
  ui::ImageView* cell = ui::ImageView::create();
  cell->loadTexture("backpackUI(4).png", PictureSource::Frame);
  ui::ImageView* icon = ui::ImageView::create();
  icon->loadTexture(pictureOf(material), PictureSource::Frame);
  icon->setContentSize(kIconSize);
  icon->setPosition(kIconPlace);
  icon->setTouchEnabled(true);
  // The listener sits on the icon, not the backdrop, so the icon is what needs the index as its
  // tag.
  addTouchListener(icon, [this](Ref* sender, TouchPhase type) { onMaterialTouch(sender, type); });
  icon->setTag(index);
  icon->setName("Icon");
  AwardRows::addCountLabel(icon, material.count);
  cell->addChild(icon);
  return cell;
}

void BackpackUI::updateMaterialBtn(Node* cell, const UD_Material& material) {
  auto* icon = childNamed<ui::ImageView>(cell, "Icon");
  if (!icon) return;
  icon->loadTexture(pictureOf(material), PictureSource::Frame);
  UITool::adaptMultiLanguageString(childNamed(icon, "num"), std::to_string(material.count), false);
}

void BackpackUI::onMaterialTouch(Ref* sender, TouchPhase type) {
  // The index is resolved on release, so the panel shows what _materials holds then, not what it
  // held when the cell was built.
  AwardRows::onRowTouch(*this, sender, type, [this](Widget& icon) { showMaterialInfo(icon.getTag()); });
}

void BackpackUI::showMaterialInfo(int j) {
  if (j < 0 || j >= static_cast<int>(_materials.size())) return;
  MaterialInfoUI* panel = MaterialInfoUI::create(INFO_HOLDING);
  if (!panel) return;
  panel->initMaterialInfo(_materials[j]);
  // A box opened from the panel reports through it, here only while the backpack is there.
  pushUI(panel, whileOnStage(forwarder()));
}

void BackpackUI::onTEnd(Widget* widget) {
  if (widget->getName() == "ExitBtn") onIn();
}

}  // namespace orvo
