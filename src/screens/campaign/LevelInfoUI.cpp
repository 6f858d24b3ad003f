/*
 * Fills the popup of one level from three sources: the level data, the saved record with its
 * stars, and the drops held by the session. The session must therefore be set to the level before
 * initLevelInfo runs. Each drop icon carries its index as a tag, which a release turns back into
 * the drop to show in a material panel. Both buttons close the popup, but only the start button
 * goes on to the plane selection.
 */
#include "screens/campaign/LevelInfoUI.h"

#include "battle/EnemyPlane.h"
#include "battle/GameFactory.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "screens/campaign/PlaneSelectUI.h"
#include "screens/campaign/StarConditions.h"
#include "screens/meta/MaterialInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kThreeStars = 3;
// What the gem drop of a level already won with three stars comes to.
constexpr int kReducedGems = 5;

}  // namespace

void LevelInfoUI::initLevelInfo(int mode, int id) {
  GameData* data = GameData::getInstance();
  const GameManager* session = GameManager::getInstance();
  Node* info = childNamed(getCenterPanel(), "InfoPanel");
  UITool::adaptMultiLanguageString(childNamed(info, "name"), data->getLevelName(id), false);
  const rapidjson::Value& level = data->getLevelData(mode, id);
  for (int row = 0; row < StarConditions::kRows; ++row) {
    UITool::adaptMultiLanguageString(childNamed(info, format("passInfo_%d", row)),
                                     StarConditions::text(row, kPassTextBytes), false);
  }

  // Without the panel no enemy is taken from the factory, as there would be nothing to hold it.
  _enemyPreview = info ? producePreview(JsonTool::GetInt(level, "enemyID")) : nullptr;
  if (_enemyPreview) {
    _enemyPreview->setPosition({540, 1200});
    _enemyPreview->setRotation(0);
    info->addChild(_enemyPreview);
  }

  const UD_Level& record = UserDefaultDB::getInstance()->getCommonLevel(id);
  UITool::adaptMultiLanguage(childNamed(info, "Drop"),
                             record.star == kThreeStars ? "LevelDrop" : "Level3Drop");
  const std::vector<UD_Material> drops = session->getDrops();
  for (int k = 0; info && k < static_cast<int>(drops.size()); ++k) {
    if (Node* icon = createMaterialBtn(drops[k], record, k)) {
      // Icons stand in a row 140 apart: x is 290, 430, 570 and so on.
      icon->setPosition({290.f + 140 * k, 740});
      info->addChild(icon);
    }
  }
}

Node* LevelInfoUI::producePreview(int enemyId) {
  // A pooled enemy: it goes back to its pool when the popup leaves the stage.
  return GameFactory::getInstance()->produceEnemyByID(enemyId, false, 1.0f);
}

Node* LevelInfoUI::createMaterialBtn(const UD_Material& material, const UD_Level& record, int index) {
  Node* root = RootUI::onLoadUI("prefabs/MaterialIconNode.csb");
  auto* icon = childNamed<Widget>(root, "Icon");
  if (!icon) return root;
  UITool::loadImageView(icon, format("material%d_(%d).png", material.type, material.id), false,
                        PictureSource::Frame);
  std::string count = std::to_string(material.count);
  // At three stars an ordinary drop shows no number, a gem shows 5 whatever its count, and other
  // special materials keep theirs. Only the text changes, not the material.
  if (record.star == kThreeStars && material.type != MATERIAL_SPECIAL) count.clear();
  if (record.star == kThreeStars && material.is(MATERIAL_SPECIAL, SPECIAL_GEM))
    count = std::to_string(kReducedGems);
  if (auto* text = childNamed<ui::TextBase>(icon, "num")) text->setString(count);
  icon->setTouchEnabled(true);
  // showMaterialInfo reads this tag as an index into the session's drops, so the order of that
  // list must not change while the popup is open.
  icon->setTag(index);
  addTouchListener(icon, [this](Ref* sender, TouchPhase type) { onMaterialTouch(sender, type); });
  root->setScale(0.9f);
  return root;
}

void LevelInfoUI::onMaterialTouch(Ref* sender, TouchPhase type) {
  auto* icon = dynamic_cast<Widget*>(sender);
  if (!icon || !isShown()) return;
  if (type == TouchPhase::Began) icon->runAction(touchBeginAction(0));
  // A cancelled touch undoes the press effect like a release does, but opens nothing.
  if (type == TouchPhase::Cancelled || type == TouchPhase::Ended) icon->runAction(touchEndAction(0));
  if (type == TouchPhase::Ended) showMaterialInfo(icon->getTag());
}

void LevelInfoUI::showMaterialInfo(int index) {
  const std::vector<UD_Material>& drops = GameManager::getInstance()->getDrops();
  MaterialInfoUI* panel =
      index >= 0 && index < static_cast<int>(drops.size()) ? MaterialInfoUI::create(INFO_VIEW) : nullptr;
  if (!panel) return;
  panel->initMaterialInfo(drops[index]);
  pushUI(panel, nullptr);
}

void LevelInfoUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager::getInstance()->showNextGuideUI(this);
}

void LevelInfoUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "exitBtn") {
    onIn();
    // Only leaving resets the session's level info; the start branch keeps it for the plane
    // selection that follows.
    GameManager::getInstance()->resetLevelInfo();
    if (_enemyPreview) _enemyPreview->runAction(act::scaleTo(0.2f, 0));
    return;
  }
  if (name != "startBtn") return;
  GuideManager* guide = GuideManager::getInstance();
  // While a tutorial runs, it decides whether the tap counts; a refused tap leaves the popup open.
  if (guide->haveGuide() && !guide->clickCallbackDefault(false)) return;
  onIn();
  updateUIData(MSG_CLOSED, 0);
  // On the level list, which outlives this popup.
  if (RootUI* levels = getParentUI()) levels->pushUI(PlaneSelectUI::create(), nullptr);
}

}  // namespace orvo
