/*
 * Leads the player through one tutorial at a time, with steps read from a plist and shown on an
 * overlay in the running scene. A step goes from waiting to shown in guideShow and is answered in
 * clickCallback, which either closes the dialog or, on an end step, moves straight on.
 * gotoNextGuide sets up the following step or calls finish. finish also ends a tutorial that
 * cannot be shown, so the saved state and the overlay are settled in one place.
 */
#include "core/data/GuideManager.h"

#include <utility>

#include "core/app/AppManager.h"
#include "core/app/SceneService.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"
#include "engine/math/GeometryText.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kStepsFile = "txt/guideInfo.plist";
// No widget has this name, so it blocks them all.
constexpr const char* kNoWidget = "NULL";

// Positions of the fields in a step's row. The order must match the rows in the steps file.
enum StepEntry {
  STEP_WIDGET,
  STEP_DELAY,
  STEP_DIALOG_PLACE,
  STEP_FINGER_OFFSET,
  STEP_TEXT,
  STEP_DIALOG_LIFT
};

constexpr UD_Material kStarterRewards[] = {
    {MATERIAL_PLANE, 0, 10}, {MATERIAL_WINGMAN, 0, 10}, {MATERIAL_SPECIAL, SPECIAL_GOLD, 1000}};

}  // namespace

GuideManager::GuideManager() = default;

GuideManager::~GuideManager() {
  if (_overlayNode) _overlayNode->removeFromParent();
}

// Both members describe the same overlay and are set together, because initStepInfo follows the
// node without a null check once _overlay is set.
void GuideManager::setOverlay(GuideOverlay* overlay) {
  _overlay = overlay;
  _overlayNode = overlay ? overlay->getOverlayNode() : nullptr;
}

const ValueVector& GuideManager::getGuideVV(int id) const {
  return valueAt(_tutorials, format("guide_%d", id)).asValueVector();
}

void GuideManager::initGuide(const UD_Guide& record) {
  _id = record.id;
  _tutorials = readDictionary(kStepsFile);
  _step = 0;
  _stepCount = static_cast<int>(getGuideVV(_id).size());
  // The rewards only join the drop list here; finish pays them. They must be queued before the
  // finish call below, which can come at once when there are no steps.
  if (_id == TUTORIAL_FIRST_BATTLE) {
    for (const UD_Material& reward : kStarterRewards)
      GameManager::getInstance()->addLevelDropMaterial(reward);
  }
  if (_stepCount == 0) logAssetError(kStepsFile, format("no steps for \"guide_%d\"", _id));
  // A tutorial that cannot be shown must not hold the player's touches hostage.
  if (_stepCount == 0 || !initStepInfo()) finish();
}

// True says that the tutorial was due, not that its first step could be shown.
bool GuideManager::startGuide(int id, Node* root) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  if (!db->isNeedGuide(id)) return false;
  initGuide(db->getGuide(id));
  showGuideUI(id, 0, root, nullptr);
  return true;
}

bool GuideManager::initStepInfo() {
  SceneService& scenes = SceneService::get();
  const Scene* scene = scenes.getRunningScene();
  if (!scene) return false;
  // An overlay belongs to the scene it was pushed on. After a scene change its parent no longer
  // matches, and a new one is needed.
  if (!_overlay || _overlayNode->getParent() != scene) {
    setOverlay(scenes.pushGuideOverlay());
    if (!_overlay) return false;
  }

  const Value& step = getValue(_step, getGuideVV(_id));
  const auto point = [&](StepEntry entry) { return pointFromString(step[entry].asString()); };
  _guideFlag = step[STEP_WIDGET].asString();
  _fingerOffset = point(STEP_FINGER_OFFSET);
  // The lift is a share of the visible height: 0.1 on a height of 1000 moves the dialog up by 100.
  const float lift = point(STEP_DIALOG_LIFT).y * AppManager::getInstance()->getVisibaleSize().height;
  _overlay->initGuideInfo(step[STEP_DELAY].asFloat(), point(STEP_DIALOG_PLACE) + Vec2(0, lift), _fingerOffset,
                          step[STEP_TEXT].asString(), isAt(TUTORIAL_FIRST_BATTLE, 0));
  _state = GUIDE_WAITING;
  return true;
}

bool GuideManager::showGuideUI(int id, int step, Node* root, Node* node) {
  if (!isGuiding(id, step) || !_overlay) return false;
  // A node given by the caller wins over the search by name. If neither yields a target, the
  // finger stays where it was and the timer still starts.
  if (const Node* target = node ? node : descendantNamed(root, _guideFlag)) {
    _overlay->setFingerPosition(target->getWorldPosition() + _fingerOffset);
  }
  _overlay->guideTimer(0);
  return true;
}

void GuideManager::guideShow() {
  // A dialog shown twice reports twice; the late report must not reopen a finished step.
  if (_state != GUIDE_WAITING) return;
  _state = GUIDE_SHOWN;
  if (!needPauseGame()) return;
  const GameManager* session = GameManager::getInstance();
  if (SessionScene* battle = session->getGameScene()) battle->pauseGame();
  // The first step has the player drag the plane while the battle stands still.
  if (SessionModel* model = session->getGameModel(); model && _step == 0) model->resumeEvent();
}

bool GuideManager::clickCallback(int id, int step, bool forget) {
  if (!isGuideShow(id, step)) return false;
  if (SessionScene* battle = GameManager::getInstance()->getGameScene(); battle && needPauseGame())
    battle->resumeGame();
  if (isEndStep()) {
    gotoNextGuide();
    return true;
  }
  if (_overlay) _overlay->closeDialog();
  // Until gotoNextGuide sets up the next step, no widget matches the flag.
  _guideFlag = kNoWidget;
  _state = GUIDE_CLOSING;
  // Dropping the overlay makes the next initStepInfo push a new one.
  if (forget) setOverlay(nullptr);
  return true;
}

void GuideManager::gotoNextGuide() {
  if (_id == TUTORIAL_NONE) return;
  if (++_step >= _stepCount || !initStepInfo()) return finish();
  const int id = _id;
  // The callback is taken out before it runs, so it fires once and may set a new one. The id was
  // copied above because the callback may also change _id.
  if (const auto callback = std::exchange(_callback, nullptr)) callback();
  UserDefaultDB::getInstance()->saveGuide(id);
}

void GuideManager::finish() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // Clearing _id first means that a gotoNextGuide call made from here on returns at once.
  const int id = std::exchange(_id, TUTORIAL_NONE);
  db->getGuide(id).state = TUTORIAL_DONE;
  db->saveGuide(id);
  // Holds the node until this method returns, since onIn may take it out of the scene. The members
  // are already cleared by the time onIn runs.
  const RefPtr<Node> keepAlive = std::exchange(_overlayNode, nullptr);
  if (GuideOverlay* overlay = std::exchange(_overlay, nullptr)) overlay->onIn();
  _guideFlag = kNoWidget;
  _callback = nullptr;
  _state = GUIDE_NONE;
  if (id != TUTORIAL_FIRST_BATTLE) return;

  db->getGuide(TUTORIAL_MAIN_MENU).state = TUTORIAL_DUE;
  db->saveGuide(TUTORIAL_MAIN_MENU);
  // Payment comes before resetGame, which would empty the drop list and clear the mode that
  // getDropMatrials checks.
  GameManager::getInstance()->getDropMatrials();
  GameManager::getInstance()->resetGame();
  SceneService::get().onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
}

}  // namespace orvo
