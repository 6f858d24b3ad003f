/*
 * Lists the planes the player may fly, previews the chosen one and takes it into a battle. The
 * preview is registered as the session's game model first, because building the list already uses
 * it to work out combat power and picks a plane through the session. _selectedBox holds the
 * choice, and its tag is the plane index that selection, scrolling and the start button read. The
 * session must not keep the preview, so it is withdrawn on exit and before a battle loads.
 */
#include "screens/campaign/PlaneSelectUI.h"

#include "battle/HeroPlane.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/EquipInfoTable.h"

namespace orvo {

using namespace engine;

namespace {

constexpr Size kItemSize{1100, 220};
constexpr int kStarImages = 5;
constexpr float kScrollSeconds = 1;

}  // namespace

bool PlaneSelectUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  _showModel = GameModel::create<ShowGameModel>(0);
  if (_showModel) {
    // The layout's clipping "ShowPanel", when it has one, keeps the preview's shots off the title
    // and the resource bar; the preview keeps the screen's coordinates in it.
    Node* stage = descendantNamed(getCenterPanel(), "ShowPanel");
    if (stage) {
      stage->addChild(_showModel);
      // Cancels the panel's own offset: with the panel at (100, 300) on an unscaled screen, the
      // preview goes to (-100, -300).
      _showModel->setPosition(stage->convertToNodeSpace(convertToWorldSpace(Vec2())));
    } else {
      addChild(_showModel);
    }
    GameManager::getInstance()->setGameModel(_showModel);
  }
  initHavePlane();
  return true;
}

void PlaneSelectUI::initHavePlane() {
  _listView = descendantNamed<ui::ListView>(getCenterPanel(), "ListView");
  if (!_listView) return;
  EquipInfoTable names;
  names.load();
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // Read before the default is stored, so for an unset choice the local stays -1 and the first
  // listed box is selected below.
  const int equipped = db->getEquipPlane();
  if (equipped == -1) db->setEquipPlane(0);  // in memory: the start decides what is kept

  for (int i = 0; i < EQUIP_ITEM_COUNT; ++i) {
    const UD_Equip& record = db->getPlane(i);
    if (!record.unlock && !db->isVip()) continue;
    Node* item = UITool::loadCsb("prefabs/PlaneSelectNode.csb");
    Node* panel = childNamed(item, "Panel");
    if (!panel) break;  // logged by the loader

    Node* icon = childNamed(childNamed(panel, "icon"), "icon");
    UITool::loadImageView(icon, format("equip0_(%d).png", i), false, PictureSource::Frame);
    // Star k shows from order k on: order 2 lights star_1 and star_2 and hides star_3 and star_4.
    for (int k = 1; k < kStarImages; ++k) {
      if (Node* star = childNamed(icon, format("star_%d", k))) star->setVisible(record.order > k - 1);
    }
    UITool::adaptMultiLanguageString(childNamed(panel, "name"), names.getName(EQUIP_PLANE, i), false);
    UITool::adaptMultiLanguageString(childNamed(panel, "lv"), format("LV %d", record.level + 1), false);
    const int64_t power = combatPower(i);
    Node* powerText = childNamed(panel, "fc");
    Node* powerLabel = childNamed(panel, "CE_ML");
    UITool::adaptMultiLanguageString(powerText, std::to_string(power), false);
    UITool::adaptMultiLanguage(powerLabel, "CE");
    // The text may read -1 by now, so number and label are hidden together for a plane that could
    // not be built.
    for (Node* shown : {powerText, powerLabel}) {
      if (shown) shown->setVisible(power >= 0);
    }
    if (auto* box = childNamed<ui::CheckBox>(panel, "checkBox")) {
      box->setTag(i);
      box->setChangeHandler([this](Ref* sender, bool selected) {
        onPlaneSelectTouch(static_cast<ui::CheckBox*>(sender), selected);
      });
      if (!_selectedBox && (equipped == -1 || equipped == i)) changeSelectPlane(box);
    }

    auto* container = ui::Panel::create();
    container->setContentSize(kItemSize);
    // The plane index again, as locked planes leave gaps: with planes 0, 2 and 5 listed, plane 5
    // is item 2. onOutCallback finds the item by this tag.
    container->setTag(i);
    container->setTouchEnabled(false);
    item->setPosition({kItemSize.width / 2, kItemSize.height / 2});
    container->addChild(item, 0, i);
    _listView->pushBackItem(container);
  }
  // The equipped plane may no longer be listed: plane 0, or else the first that is.
  if (!_selectedBox) {
    ui::CheckBox* fallback = nullptr;
    for (int index = 0; index < _listView->getItemCount(); ++index) {
      auto* box = descendantNamed<ui::CheckBox>(_listView->getItem(index), "checkBox");
      if (box && (!fallback || box->getTag() == 0)) fallback = box;
    }
    if (fallback) changeSelectPlane(fallback);
  }
  // With no plane listed there is nothing to start with.
  if (auto* start = descendantNamed<Widget>(this, "startBtn")) start->setBright(_selectedBox != nullptr);
}

// Needs the preview, which builds the plane so that its power can be read; without one, each plane
// counts as not built.
int64_t PlaneSelectUI::combatPower(int plane) {
  HeroPlane* built = _showModel ? _showModel->createPlaneAll(plane) : nullptr;
  return built ? built->getEV().fc : -1;
}

// Leaves the mark on the previous box; a caller that replaces a choice has to clear it first, as
// onPlaneSelectTouch does.
void PlaneSelectUI::changeSelectPlane(ui::CheckBox* box) {
  _selectedBox = box;
  box->setSelected(true);
  GameManager::getInstance()->changePlane(box->getTag());
}

void PlaneSelectUI::onPlaneSelectTouch(ui::CheckBox* box, bool selected) {
  if (selected) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  if (GuideManager::getInstance()->haveGuide() || !isShown()) {
    box->setSelected(box == _selectedBox);  // the tap changed nothing, so neither does the box
    return;
  }
  if (box == _selectedBox) return box->setSelected(true);  // the plane flown cannot be unchosen
  if (!selected) return;
  if (_selectedBox) _selectedBox->setSelected(false);
  changeSelectPlane(box);
}

void PlaneSelectUI::onUpdate(float dt) {
  // Null once removeShowcase has run, while the screen may still be closing.
  if (_showModel) _showModel->onUpdate(dt);
}

void PlaneSelectUI::onOutCallback() {
  RootUI::onOutCallback();
  for (int index = 0; _selectedBox && _listView && index < _listView->getItemCount(); ++index) {
    if (_listView->getItem(index)->getTag() == _selectedBox->getTag())
      _listView->scrollToItem(index, kScrollSeconds, 0, 0.5f);
  }
  GuideManager::getInstance()->showNextGuideUI(this);
}

void PlaneSelectUI::onExit() {
  GameManager* session = GameManager::getInstance();
  // Only its own preview is withdrawn; a model registered by someone else since then stays. After
  // removeShowcase the pointer is null and this does nothing.
  if (_showModel && session->getGameModel() == _showModel) session->setGameModel(nullptr);
  RootUI::onExit();
}

void PlaneSelectUI::removeShowcase() {
  if (!_showModel) return;
  GameManager* session = GameManager::getInstance();
  // The session lets go before the node leaves its parent, which may destroy it.
  if (session->getGameModel() == _showModel) session->setGameModel(nullptr);
  _showModel->removeFromParent();
  _showModel = nullptr;
}

void PlaneSelectUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "exitBtn") {
    removeShowcase();
    return onIn();
  }
  if (name != "startBtn" || !_selectedBox) return;
  GuideManager* guide = GuideManager::getInstance();
  if (guide->haveGuide() && !guide->clickCallbackDefault(false)) return;
  GameManager* session = GameManager::getInstance();
  // Handed over before the check, so the choice stands even when the start is refused.
  session->setEquipPlane(_selectedBox->getTag());
  // A battle that cannot be played leaves the player here, with its dialog.
  if (!SceneManager::getInstance()->canStartBattle()) return;
  // Only after the check: a refused start returns above with the preview still flying.
  removeShowcase();
  if (session->getGameMode() == MODE_ENDLESS)
    session->setScore(UserDefaultDB::getInstance()->getEndlessScore());
  setUIState(UI_ANIMATING);  // the battle loads: nothing here takes a tap any more
  SceneManager::getInstance()->onReplaceScene(SCENE_BATTLE_LOAD, TRANSITION_CROSS_FADE);
}

}  // namespace orvo
