/*
 * Runs the battle's HUD and reports the end of its animations back to the battle. initWidgets
 * finds the widgets and fills them from the session; the update methods change them as the battle
 * goes on. startAnimationEnded and sucAniCallback tell _gameScene that the start and the victory
 * have been shown. The pause button pauses the scene before it pushes PauseUI, and popUI resumes
 * it. _gameScene can be null and is tested before each use.
 */
#include "screens/campaign/GameUI.h"

#include "battle/EnemyPlane.h"
#include "battle/GameScene.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "screens/campaign/PauseUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kStartNode = "prefabs/StartNode.csb";
constexpr const char* kStartNodeName = "startNode";
constexpr const char* kCycleNode = "prefabs/CycleNode.csb";
constexpr const char* kBoxNode = "prefabs/BoxNode.csb";
constexpr const char* kBossBar = "prefabs/BossBar.csb";
constexpr int kBoxSlots = 3;
constexpr int kVictoryTag = 1002;
constexpr int kVictoryZ = 2;
constexpr float kVictorySeconds = 1.6f;
constexpr float kCooldownTick = 0.15f;
// A tick of 0.15 s takes 0.5 off, so a full cooldown of 100 lasts 200 ticks, or 30 seconds.
constexpr float kCooldownStep = 0.5f;
constexpr float kFullCooldown = 100;
constexpr float kBoxSpeed = 1500;

}  // namespace

bool GameUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  const GameManager* session = GameManager::getInstance();
  Node* left = childNamed(getUIPanel(), "leftPanel");
  _bloodBar = descendantNamed<ui::LoadingBar>(childNamed(left, "hpPanel"), "hpBar");
  _scoreText = descendantNamed<ui::TextBase>(childNamed(left, "scorePanel"), "score");
  // A campaign level starts from 0; an endless run goes on from the score it keeps.
  updateScore(session->getScore());
  updateBlood(100);

  const Node* boxes = childNamed(getUIPanel(), "DL");
  const bool endless = session->getGameMode() == MODE_ENDLESS;
  for (int i = 0; i < kBoxSlots; ++i) {
    Node* slot = descendantNamed(boxes, format("Box%d", i + 1));
    // Outside endless mode the slots are hidden and _boxSlots stays empty, which makes updateBox
    // and runBoxAni return without doing anything.
    if (!endless) {
      if (slot) slot->setVisible(false);
      continue;
    }
    // A missing slot is stored as null too, to keep index and slot number equal.
    _boxSlots.push_back(slot);
    if (Node* ring = descendantNamed(slot, "cycleNode"))
      onRunUIAni(kCycleNode, "runAni", true, nullptr, ring);
    updateBox(i);
  }

  auto* skill = descendantNamed<Widget>(descendantNamed(getUIPanel(), "DR"), "skillBtn");
  if (!skill) return true;
  skill->setTouchEnabled(true);
  UITool::loadImageView(skill, format("skillIcon(%d).png", session->getEquipPlane()), false,
                        PictureSource::Frame);
  addTouchListener(skill, [this](Ref* sender, TouchPhase type) { onSkillTouch(sender, type); });
  _skillCDTimer = ProgressTimer::create(findPicture("skillCD.png", PictureSource::Frame));
  _skillCDTimer->setContentSize({130, 150});
  _skillCDTimer->setPosition({90, 101});
  skill->addChild(_skillCDTimer, 1);
  return true;
}

void GameUI::onOutCallback() {
  RootUI::onOutCallback();
  Node* start = onLoadUI(kStartNode);
  // The battle is told at once when there is nothing to animate; otherwise it would wait for a
  // start that never comes.
  if (!start || !getCenterPanel()) return startAnimationEnded();
  start->setName(kStartNodeName);
  start->setPosition({540, 1000});
  getCenterPanel()->addChild(start);
  onRunUIAni(kStartNode, "startAni", false, act::call([this] { startAnimationEnded(); }), start);
  SoundManager::getInstance()->playSound(SOUND_HUD_SHOWN, false);
}

void GameUI::startAnimationEnded() {
  if (Node* center = getCenterPanel()) center->removeChild(center->getChildByName(kStartNodeName));
  if (_gameScene) _gameScene->onCallback(CALLBACK_HUD_STARTED, 0);
}

void GameUI::onTouch(Ref* sender, TouchPhase type) {
  // Touches that come through RootUI count while the battle is being played. The skill button's
  // listener calls onSkillTouch, which makes its own checks.
  if (_gameScene && _gameScene->isGaming()) RootUI::onTouch(sender, type);
}

void GameUI::onTEnd(Widget* widget) {
  if (widget->getName() != "pauseBtn" || !_gameScene || !_gameScene->canPause()) return;
  _gameScene->pauseGame();
  pushUI(PauseUI::create(), nullptr);
}

void GameUI::popUI(RootUI* child) {
  RootUI::popUI(child);
  // Resumes only a battle that is still paused: a child closed in another state leaves that state
  // alone.
  if (_gameScene && _gameScene->getGameState() == GAME_PAUSED) _gameScene->resumeGame();
}

void GameUI::updateScore(int total) {
  if (_scoreText) _scoreText->setString(format("%d", total));
}

void GameUI::updateBlood(float percent) {
  if (_bloodBar) _bloodBar->setPercent(percent);
}

void GameUI::updateBox(int slot) {
  Node* node = slot >= 0 && slot < static_cast<int>(_boxSlots.size()) ? _boxSlots[slot] : nullptr;
  if (!node) return;
  const UD_Common& box = UserDefaultDB::getInstance()->getBox(slot);
  Node* picture = descendantNamed(node, "Box");
  Node* light = descendantNamed(node, "Light");
  // count holds the kind of the box here, and a negative one means an empty slot.
  if (box.count < 0) {
    if (picture) picture->setVisible(false);
    UITool::loadImageView(light, "payUI(23).png", false, PictureSource::Frame);
  } else {
    if (picture) picture->setVisible(true);
    UITool::loadImageView(descendantNamed(picture, "box"), format("wishBox(%d).png", box.count), false,
                          PictureSource::Frame);
    UITool::loadImageView(light, format("boxLight(%d).png", box.count), false, PictureSource::Frame);
  }
  const bool opening = box.state == SLOT_RUNNING || box.state == SLOT_READY;
  if (Node* lock = descendantNamed(node, "Lock")) lock->setVisible(opening);
  if (opening && picture) onRunUIAni(kBoxNode, "idle", true, nullptr, picture);
}

// Throws a box from a world position into its slot. The box must be stored in UserDefaultDB
// beforehand, because its kind is read from there; an empty slot is just redrawn.
void GameUI::runBoxAni(int slot, const Vec2& from) {
  if (slot < 0 || slot >= static_cast<int>(_boxSlots.size()) || !_boxSlots[slot]) return;
  const int kind = UserDefaultDB::getInstance()->getBox(slot).count;
  if (kind < 0) return updateBox(slot);
  auto* box = ui::ImageView::create();
  box->loadTexture(format("wishBox(%d).png", kind), PictureSource::Frame);
  box->setPosition(convertToNodeSpace(from));
  addChild(box);

  Random& random = Random::getInstance();
  const float r1 = static_cast<float>(random.systemRand()) * 0x1p-31f;
  const float r2 = static_cast<float>(random.systemRand()) * 0x1p-31f;
  // Up to 200 sideways and 100 up or down for fractions from 0 to 1: r1 = 0.25 gives 200 * (0.5 -
  // 1) = -100.
  const Vec2 offset(200 * (2 * r1 - 1), 100 * (2 * r2 - 1));
  const auto height = static_cast<float>(random.range(200, 300));
  const Vec2 target = _boxSlots[slot]->getWorldPosition();
  // Hop first, then fly: the flight time is the distance from the starting point at 1500 units a
  // second, so 750 units take half a second. The slot is redrawn on landing, when the flying
  // picture goes.
  box->runAction(act::sequence({act::jumpBy(0.5f, offset, height, 1),
                                act::moveTo(from.distance(target) / kBoxSpeed, convertToNodeSpace(target)),
                                act::call([this, box, slot] {
                                  box->removeFromParent();
                                  updateBox(slot);
                                })}));
}

// percent is the part still to wait: 100 is a full cooldown, 0 is ready.
void GameUI::startSkillCD(float percent) {
  if (!_skillCDTimer) return;
  _skillCDTimer->setPercentage(percent);
  // The key makes a restart replace the running countdown.
  timers().schedule("skillCD", kCooldownTick, [this](float dt) { skillCD(dt); });
}

void GameUI::pauseSkillCD() { timers().setPaused(true); }

void GameUI::resumeSkillCD() { timers().setPaused(false); }

void GameUI::skillCD(float) {
  const float percent = getSkillCD();
  // The timer ticks on after the end, so 0 must return here or the particle and the guide would
  // come with every tick. It also covers a null timer, for which getSkillCD gives 0.
  if (percent == 0) return;
  // At 0.5 the difference is 0, not above it, so that tick falls through and ends the cooldown.
  if (percent - kCooldownStep > 0) return _skillCDTimer->setPercentage(percent - kCooldownStep);
  UITool::playParticle(_skillCDTimer, "particle/skillCDParticle.plist", {93, 101}, 2);
  GuideManager::getInstance()->showGuideUI(TUTORIAL_FIRST_BATTLE, 2, this, nullptr);
  _skillCDTimer->setPercentage(0);
}

float GameUI::getSkillCD() const { return _skillCDTimer ? _skillCDTimer->getPercentage() : 0; }

void GameUI::onSkillTouch(Ref* sender, TouchPhase type) {
  auto* button = dynamic_cast<Widget*>(sender);
  if (!button || !isShown() || type == TouchPhase::Moved) return;
  // The button moves even when the skill is not ready; the checks for its use come after.
  button->runAction(type == TouchPhase::Began ? touchBeginAction(0) : touchEndAction(0));
  if (type != TouchPhase::Ended || !_skillCDTimer || getSkillCD() != 0 || !_gameScene) return;
  GuideManager* guide = GuideManager::getInstance();
  // While the battle cannot be paused, the skill works just for the tutorial step that asks for
  // it.
  if (!_gameScene->canPause() && !guide->isGuideShow(TUTORIAL_FIRST_BATTLE, 2)) return;
  _skillCDTimer->setPercentage(kFullCooldown);
  // The tutorial's step resumes the battle it paused, and with it the playing state: it goes
  // first, so that the skill's own state stands until the skill has been applied.
  guide->clickCallback(TUTORIAL_FIRST_BATTLE, 2, false);
  _gameScene->useSkill();
}

void GameUI::initBossBar(EnemyPlane* boss) {
  Node* center = getCenterPanel();
  if (!boss || !center) return;
  Node* bar = UITool::loadCsb(kBossBar);
  // Checked before the old bar is removed: a failed load leaves that one in place.
  if (!bar) return;
  if (_bossBar) _bossBar->removeFromParent();
  _bossBar = bar;
  const Node* panel = childNamed(bar, "Panel");
  if (auto* hp = childNamed<ui::LoadingBar>(panel, "LoadingBar")) {
    boss->setBloodBar(hp);
    hp->setPercent(boss->bloodPercent());
  }
  // Levels count from 0 and show from 1: level 4 reads LV 5.
  UITool::adaptMultiLanguageString(childNamed(panel, "lv"),
                                   format("LV %d", GameManager::getInstance()->getLevel() + 1), false);
  UITool::adaptMultiLanguageString(childNamed(panel, "name"),
                                   GameData::getInstance()->getBossName(boss->getID()), false);
  bar->setPosition({540, 1600});
  bar->setName("BossBarNode");
  center->addChild(bar);
}

void GameUI::updateBossBar(bool show) {
  Node* bar = _bossBar;
  if (!bar) return;
  // outAni brings the bar on, inAni takes it off.
  if (show) return onRunUIAni(kBossBar, "outAni", false, nullptr, bar);
  // The end belongs to this bar: a new boss's bar may have taken the field by then.
  UITool::playAnimation(
      kBossBar, "inAni", bar,
      [this, bar] {
        if (_bossBar == bar) _bossBar = nullptr;
        bar->removeFromParent();
      },
      false);
}

void GameUI::onSucAni() {
  if (auto* skeleton =
          SkeletonAnimation::create("spine/effect/sucAni.skel", "spine/effect/sucAni.atlas", 1)) {
    skeleton->setAnimation(5, "none", false);
    skeleton->setPosition({540, 1250});
    if (Node* center = getCenterPanel()) center->addChild(skeleton, kVictoryZ, kVictoryTag);
  }
  // Runs even when the skeleton could not be made, so the battle still hears of its victory after
  // 1.6 s.
  runAction(act::sequence({act::delay(kVictorySeconds), act::call([this] { sucAniCallback(); })}));
  SoundManager::getInstance()->playSound(SOUND_VICTORY, false);
}

void GameUI::sucAniCallback() {
  if (_gameScene) {
    // At step 3 of the tutorial the battle gets a callback of its own in place of the usual one.
    const bool tutorial = GuideManager::getInstance()->isGuiding(TUTORIAL_FIRST_BATTLE, 3);
    _gameScene->onCallback(tutorial ? CALLBACK_TUTORIAL_VICTORY_SHOWN : CALLBACK_VICTORY_SHOWN, 0);
  }
  if (Node* center = getCenterPanel()) center->removeChildByTag(kVictoryTag);
}

}  // namespace orvo
