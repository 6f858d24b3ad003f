/*
 * Shows the levels of one planet as a scrolling path, with a marker on the selected one. A tab
 * change runs in stages, each started by the end of the one before: showMode fades the list out,
 * clearLevelsEnd drops the old nodes, initLevels builds and fades in the new ones, and
 * appearLevelsEnd selects a level. The marker moves in similar stages, from changeSelect through
 * disAppearSelect to appearSelect. _busyState guards both chains: taps on levels and buttons act
 * only in IDLE. Taking the selected level again opens its popup.
 */
#include "screens/campaign/LevelUI.h"

#include <cmath>

#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/math/GeometryText.h"
#include "engine/ui/ImageView.h"
#include "framework/UITool.h"
#include "screens/campaign/ItemTouch.h"
#include "screens/campaign/LevelInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kScrollSeconds = 0.2f;
constexpr float kLinesInterval = 0.1f;
constexpr float kDotSpacing = 40;
constexpr float kDotScale = 1.5f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kMarkerZ = 10;
constexpr int kLastIndex = 9;
constexpr const char* kLinesTimer = "updateLines";

void showFrame(Node* node, const std::string& frame) {
  UITool::loadImageView(node, frame, false, PictureSource::Frame);
}

std::string levelFrame(int n) { return format("LevelUI(%d).png", n); }

}  // namespace

void LevelUI::initSubItems(int planet) {
  _levelsScrollView = descendantNamed<ui::ScrollView>(getCenterPanel(), "levelsScrollView");
  _selectMarker = descendantNamed(_levelsScrollView, "selectNode");
  // Keeps the marker above the level nodes, which are added at order 1.
  if (_selectMarker) _selectMarker->setLocalZOrder(kMarkerZ);
  _planetIndex = planet;
  Node* info = childNamed(getCenterPanel(), "InfoPanel");
  UITool::adaptMultiLanguageString(childNamed(info, "name"), GameData::getInstance()->getPlanetName(planet),
                                   false);
  UITool::loadImageView(childNamed(info, "icon"), format("planetIcon(%d).png", planet), true,
                        PictureSource::Frame);
  showMode(0);
}

// Asking for the current tab does nothing. Otherwise the list stays in CHANGING_TAB until
// appearLevelsEnd, which shuts out taps and halts the running lights while nodes are replaced.
void LevelUI::showMode(int mode) {
  if (mode == _tabMode || !_levelsScrollView) return;
  if (_selectMarker) {
    _selectMarker->setVisible(false);
    _selectMarker->actions().stopAll();  // and with them the marker's pending stages
  }
  _tabMode = mode;
  _busyState = CHANGING_TAB;
  _lastOpenIndex = -1;
  // With no selection, the next changeSelect places the marker at once instead of moving it or
  // opening the popup.
  _selectedIndex = -1;
  _levelsScrollView->runAction(
      act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { clearLevelsEnd(); })}));
}

// Runs when the old list has faded out. The nodes leave the scroll view first, because these two
// lists are what finds them; the lists must then be emptied so that no pointer to a removed node
// remains.
void LevelUI::clearLevelsEnd() {
  for (Node* level : _levelNodeList) level->removeFromParent();
  for (const LevelLine& line : _lineList) {
    for (ui::Button* dot : line.dotList) dot->removeFromParent();
  }
  _levelNodeList.clear();
  _lineList.clear();
  initLevels();
}

void LevelUI::initLevels() {
  const ValueVector& texts = GameData::getInstance()->getLevelPos(_planetIndex, _tabMode);
  std::vector<Vec2> positions;
  // A planet has ten levels; any further entry would name a level of the next planet, or none.
  for (size_t i = 0; i < texts.size() && i < LEVELS_PER_PLANET; ++i)
    positions.push_back(pointFromString(texts[i].asString()) + Vec2(0, 50));

  UserDefaultDB* db = UserDefaultDB::getInstance();
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    Node* root = RootUI::onLoadUI("prefabs/LevelNode.csb");
    auto* panel = childNamed<ui::Widget>(root, "Panel");
    if (!root || !panel) break;  // logged; a level's index must stay its place in the list
    _levelNodeList.push_back(root);
    // The tag gives the touch handler the level's index on this planet, and the name, such as
    // "level_3", is what the tutorial checks to let a touch through.
    panel->setTag(i);
    panel->setName(format("level_%d", i));
    root->setPosition(positions[i]);
    _levelsScrollView->addChild(root, 1);

    const int id = getRealLevel(_planetIndex, i);
    const UD_Level& record = db->getCommonLevel(id);
    Node* namePanel = childNamed(panel, "namePanel");
    UITool::adaptMultiLanguageString(childNamed(namePanel, "info"), GameData::getInstance()->getLevelName(id),
                                     false);
    if (record.state != LEVEL_LOCKED) {
      showFrame(childNamed(panel, "img"), levelFrame(i == kLastIndex ? 15 : 10));
      // The loop goes upwards, so this ends as the highest index that is not locked, or stays -1
      // when there is none.
      _lastOpenIndex = i;
      addDropIcons(root, id);
    } else {
      showFrame(childNamed(panel, "img"), levelFrame(i == kLastIndex ? 15 : 22));
      if (namePanel) namePanel->setVisible(false);
    }
    addTouchListener(panel, [this](Ref* sender, TouchPhase type) { onSubItemsTouch(sender, type); });
    for (int k = 0; k < 3; ++k) {
      // A record of 1 star keeps stars_0 and hides stars_1 and stars_2.
      if (record.star <= k) {
        if (Node* star = childNamed(panel, format("stars_%d", k))) star->setVisible(false);
      }
    }
    if (i + 1 < static_cast<int>(positions.size())) initLine(i + 1, positions[i], positions[i + 1]);
  }
  _levelsScrollView->runAction(
      act::sequence({act::fadeIn(kFadeSeconds), act::call([this] { appearLevelsEnd(); })}));
}

void LevelUI::addDropIcons(Node* levelNode, int level) {
  const rapidjson::Value& data = GameData::getInstance()->getLevelData(_tabMode, level);
  int shown = 0;
  for (const rapidjson::Value& drop : JsonTool::GetArray(data, "drop")) {
    const int type = JsonTool::GetInt(drop, "type");
    if (type == MATERIAL_SPECIAL) continue;
    Node* icon = RootUI::onLoadUI("prefabs/MaterialIconNode.csb");
    if (!icon) return;
    Node* image = childNamed(icon, "Icon");
    showFrame(image, format("material%d_(%d).png", type, JsonTool::GetInt(drop, "id")));
    if (Node* count = childNamed(image, "num")) count->setVisible(false);
    // Only icons really placed are counted, so a skipped special drop leaves no gap: x is 140,
    // 200, 260 and so on.
    icon->setPosition({140.f + 60 * shown++, -5});
    icon->setScale(0.4f);
    levelNode->addChild(icon);
  }
}

void LevelUI::initLine(int levelIndex, const Vec2& from, const Vec2& to) {
  const Vec2 way = to - from;
  const float distance = std::hypot(way.x, way.y);
  const float angle = std::atan2(way.y, way.x);
  const Vec2 step(std::cos(angle) * kDotSpacing, std::sin(angle) * kDotSpacing);
  // Rounded down: a distance of 130 gives 3 dots, at 40, 80 and 120 from the start. Below 40 there
  // are none, yet the empty line is still added, so that entry j of _lineList leads to level j +
  // 1.
  const int dots = static_cast<int>(distance / kDotSpacing);

  LevelLine line{levelIndex, {}, 0, 3};
  Vec2 point = from;
  for (int n = 0; n < dots; ++n) {
    ui::Button* dot = ui::Button::create();
    dot->loadTextures(levelFrame(6), levelFrame(6), levelFrame(7), PictureSource::Frame);
    dot->setTouchEnabled(false);  // a picture only: it must not take the taps meant for the list
    dot->setScale(kDotScale);
    point = point + step;
    // Turns radians into degrees and flips the sign: an angle of pi / 2 becomes a rotation of -90.
    dot->setRotation(angle * -kDegreesPerRadian);
    dot->setPosition(point);
    _levelsScrollView->addChild(dot);
    line.addNode(dot);
  }
  _lineList.push_back(std::move(line));
}

void LevelUI::updateLines(float) {
  if (_busyState == CHANGING_TAB || _lastOpenIndex == -1) return;
  for (int j = 0; j < _lastOpenIndex && j < static_cast<int>(_lineList.size()); ++j) _lineList[j].onRun();
}

// Picks the level to select once the list is visible. The session's level wins if it is on this
// planet: with ten levels to a planet, level 23 is index 3 of planet 2. Next comes the furthest
// level if it is here, then the last index if the player is already past this planet. On a planet
// beyond the furthest level nothing is selected.
void LevelUI::appearLevelsEnd() {
  _busyState = IDLE;
  const int level = GameManager::getInstance()->getLevel();
  // Without a session level the last open one is taken; changeSelect ignores the -1 of a list with
  // none open.
  if (level == -1) return changeSelect(_lastOpenIndex);
  const int furthest = UserDefaultDB::getInstance()->getCurCommonLevel();
  if (level / LEVELS_PER_PLANET == _planetIndex) {
    changeSelect(level % LEVELS_PER_PLANET);
  } else if (furthest / LEVELS_PER_PLANET == _planetIndex) {
    changeSelect(furthest % LEVELS_PER_PLANET);
  } else if (furthest / LEVELS_PER_PLANET > _planetIndex) {
    changeSelect(kLastIndex);
  }
}

void LevelUI::changeSelect(int index) {
  // Also none for a level whose node the list could not build.
  if (index < 0 || index >= static_cast<int>(_levelNodeList.size()) || !_selectMarker) return;
  if (index == _selectedIndex) return showLevelInfoUI();
  scrollTo(index);
  // Drops stages still pending from an earlier selection, which would otherwise act on the new
  // index.
  _selectMarker->actions().stopAll();
  _selectMarker->setVisible(true);
  const bool first = _selectedIndex == -1;
  _selectedIndex = index;
  if (first) {
    _selectMarker->setPosition(_levelNodeList[index]->getPosition());
    return disAppearSelect();
  }
  // Blocks taps until appearSelect sets IDLE again, so the index cannot change between the stages.
  _busyState = MOVING_MARKER;
  // The stages run on the marker, so that stopping its actions also drops a stage still to come.
  UITool::playAnimation(
      kMarkerLayout, "inAni", _selectMarker, [this] { disAppearSelect(); }, false);
}

// There are just two scroll positions: indexes 0 to 4 show the start of the list, 5 and above its
// end.
void LevelUI::scrollTo(int index) { _levelsScrollView->scrollToPercent(index < 5 ? 0 : 100, kScrollSeconds); }

// Despite its name, this puts the marker on the selected level, gives it the pictures for that
// level and plays its entrance there.
void LevelUI::disAppearSelect() {
  _selectMarker->setPosition(_levelNodeList[_selectedIndex]->getPosition());
  static constexpr int kLastLevelFrames[] = {14, 23, 25, 24, 24};
  static constexpr int kFrames[] = {11, 12, 13, 8, 8};
  const int* frames = _selectedIndex == kLastIndex ? kLastLevelFrames : kFrames;
  int k = 0;
  if (const Node* panel = childNamed(_selectMarker, "Panel")) {
    for (const auto& child : panel->getChildren()) {
      // Frames go to the image children in the order the panel holds them; other children use up
      // none, and images after the fifth keep their picture.
      if (k < 5 && dynamic_cast<ui::ImageView*>(child.get())) showFrame(child.get(), levelFrame(frames[k++]));
    }
  }
  UITool::playAnimation(
      kMarkerLayout, "outAni", _selectMarker, [this] { appearSelect(); }, false);
}

void LevelUI::appearSelect() {
  _busyState = IDLE;
  UITool::playAnimation(kMarkerLayout, "selectAni", _selectMarker, nullptr, true);
}

void LevelUI::onSubItemsTouch(Ref* sender, TouchPhase type) {
  auto* panel = dynamic_cast<ui::Widget*>(sender);
  GuideManager* guide = GuideManager::getInstance();
  const bool gateOpen = panel && guide->isTouchFlag(panel->getName()) && isShown() && _busyState == IDLE;
  if (!panel || !ItemTouch::released(*panel, type, gateOpen)) return;
  const int index = panel->getTag();
  // While a tutorial runs, its answer replaces the unlock check; otherwise a locked level cannot
  // be selected.
  const bool take =
      guide->haveGuide()
          ? guide->clickCallbackDefault(false)
          : UserDefaultDB::getInstance()->isCommonLevelUnlock(getRealLevel(_planetIndex, index));
  if (take) changeSelect(index);
}

void LevelUI::showLevelInfoUI() {
  LevelInfoUI* info = LevelInfoUI::create();
  if (!info) return;
  const int id = getRealLevel(_planetIndex, _selectedIndex);
  // Must come before initLevelInfo, which reads the drops from the session.
  GameManager::getInstance()->setGameInfo(MODE_CAMPAIGN, id);
  info->initLevelInfo(_tabMode, id);
  pushUI(info, nullptr);
}

void LevelUI::onTEnd(Widget* widget) {
  if (_busyState != IDLE) return;
  const std::string& name = widget->getName();
  if (name == "exitBtn") {
    onIn();
    // With -1 in the session, the next list to appear selects its last open level.
    GameManager::getInstance()->setLevel(-1);
  } else if (name == "modeBtn0" || name == "modeBtn1") {
    // The last character is the tab: "modeBtn1" gives 1.
    showMode(name.back() - '0');
  }
}

void LevelUI::onOutCallback() {
  RootUI::onOutCallback();
  timers().schedule(kLinesTimer, kLinesInterval, [this](float dt) { updateLines(dt); });
  if (GuideManager::getInstance()->showGuideUI(TUTORIAL_MAIN_MENU, 11, this, nullptr) && _levelsScrollView)
    _levelsScrollView->setTouchEnabled(false);
}

void LevelUI::onInCallback() {
  const RefPtr<LevelUI> keepAlive(this);  // popping it lets go of it
  // Read before the base call, which takes this list off its parent; the map is then brought back
  // in.
  RootUI* map = getParentUI();
  RootUI::onInCallback();
  if (map) map->onOut();
}

}  // namespace orvo
