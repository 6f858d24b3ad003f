/*
 * Draws the box slots from their saved records and moves each box through placed, running, ready
 * and empty. Each update redraws the slots from UserDefaultDB, so an operation changes the record
 * and leaves the widgets alone; the next update shows the result. A release on a slot's button
 * reaches operate, which finds the slot by the button's tag and acts on its state once the
 * tutorial and the paid-tap hold let it through. The record's `count` holds the box's kind, which
 * picks duration, price, pictures and opening screen.
 */
#include "screens/meta/InstituteUI.h"

#include "core/app/StatsManager.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "framework/PaidTap.h"
#include "framework/UITool.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/GemGotoUI.h"
#include "screens/meta/WishGetUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kBoxKinds = 3;
struct BoxKind {
  int seconds;
  int fastGems;
};
// Indexed by box kind: kind 1 takes 600 seconds and costs 10 gems to finish at once. The prices
// come to one gem per minute of the full duration, and they do not fall as the time runs down.
constexpr BoxKind kBoxKindTable[kBoxKinds] = {{300, 5}, {600, 10}, {1200, 20}};

// What the statistics hear of a box.
enum BoxEvent { BOX_STARTED = 13, BOX_SPED_UP = 14 };

// The button's look and label by the slot's state.
struct Look {
  int state;
  const char* button;
  const char* label;
};
// A state needs an entry here as well as a case in updateBox, or its button keeps the look it had
// before.
constexpr Look kLooks[] = {{SLOT_RUNNING, "commonUI(0).png", "Fast"},
                           {SLOT_PLACED, "commonUI(1).png", "Open"},
                           {SLOT_READY, "commonUI(4).png", "Get"},
                           {SLOT_EMPTY, "commonUI(40).png", "Go"}};

// Guards each index into kBoxKindTable; the -1 of an empty slot is refused here too.
bool isBoxKind(int kind) { return kind >= 0 && kind < kBoxKinds; }

Node* slotNode(const Node* screen, int i) { return descendantNamed(screen, format("BoxNode_%d", i)); }

void show(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

int InstituteUI::getBoxDuration(int kind) { return isBoxKind(kind) ? kBoxKindTable[kind].seconds : 0; }

int InstituteUI::getBoxFastGem(int kind) {
  // During a tutorial the price is 0 both on the slot and in operate, which read it from here, so
  // the speed-up step costs the player nothing.
  if (GuideManager::getInstance()->haveGuide() || !isBoxKind(kind)) return 0;
  return kBoxKindTable[kind].fastGems;
}

void InstituteUI::onEnter() {
  RootUI::onEnter();
  for (int i = 0; i < BOX_SLOT_COUNT; ++i) updateBox(i, true);
}

void InstituteUI::onExit() {
  RootUI::onExit();
  SoundManager::getInstance()->save();
}

void InstituteUI::onUpdate(float) {
  for (int i = 0; i < BOX_SLOT_COUNT; ++i) updateBox(i, false);
}

void InstituteUI::updateBox(int i, bool first) {
  const UD_Common& box = UserDefaultDB::getInstance()->getBox(i);
  Node* slot = slotNode(getCenterPanel(), i);
  auto* button = childNamed<ui::Button>(slot, "OperaBtn");
  Node* light = childNamed(slot, "Light");
  Node* timerPanel = childNamed(slot, "TimerPanel");
  Node* price = childNamed(slot, "Price");
  Node* boxNode = childNamed(slot, "Box");
  // Done on entry only: updateBox also runs on each update, which would otherwise add a listener
  // and restart the animations every time.
  if (first && button) {
    button->setTouchEnabled(true);
    // The tag is how operate learns which slot was tapped, since the buttons share one name.
    button->setTag(i);
    addTouchListener(button, [this](Ref* sender, TouchPhase type) { onOperaTouch(sender, type); });
    UITool::playAnimation("prefabs/CycleNode.csb", "runAni", childNamed(slot, "cycleNode"), nullptr, true);
    UITool::playAnimation("prefabs/BoxNode.csb", "idle", boxNode, nullptr, true);
  }
  // An empty slot has no kind, so these pictures are left alone; its case below hides the box and
  // sets another light.
  if (isBoxKind(box.count)) {
    UITool::loadImageView(childNamed(boxNode, "box"), format("wishBox(%d).png", box.count), false,
                          PictureSource::Frame);
    UITool::loadImageView(light, format("boxLight(%d).png", box.count), false, PictureSource::Frame);
  }
  // The widgets keep what the last draw left on them, so the common look is restored first and the
  // state's case then changes what differs.
  show(boxNode, true);
  show(timerPanel, true);
  show(price, false);
  Node* timer = childNamed(timerPanel, "Timer");
  switch (box.state) {
    case SLOT_RUNNING:
      UITool::adaptMultiLanguageString(timer, OrvoTimer::format(box.timer.secondsLeft()), false);
      show(price, true);
      UITool::adaptMultiLanguageString(childNamed(price, "num"), std::to_string(getBoxFastGem(box.count)),
                                       false);
      break;
    case SLOT_PLACED:
    case SLOT_READY:
      show(timerPanel, false);
      break;
    case SLOT_EMPTY:
      UITool::adaptMultiLanguage(timer, "Empty");
      show(boxNode, false);
      UITool::loadImageView(light, "payUI(23).png", false, PictureSource::Frame);
      break;
    default:
      // An unknown state also skips the button's look below.
      return;
  }
  for (const Look& look : kLooks) {
    if (look.state != box.state || !button) continue;
    button->loadTextures(look.button, look.button, look.button, PictureSource::Frame);
    UITool::adaptMultiLanguage(childNamed(button, "Text"), look.label);
  }
}

void InstituteUI::onOperaTouch(Ref* sender, TouchPhase type) {
  const auto inPanel = [](const Widget& button) {
    return UITool::isContainsString(button.getName(), "Panel");
  };
  AwardRows::onRowTouch(
      *this, sender, type, [this](Widget& button) { operate(button); }, inPanel);
}

void InstituteUI::operate(Widget& button) {
  const int i = button.getTag();
  // The range is checked first because passesTutorial can complete a tutorial step, which a tap
  // without a slot must not do.
  if (i < 0 || i >= BOX_SLOT_COUNT || !passesTutorial(i, button)) return;
  // After a fast open the box is ready: a double tap on it does not open it too.
  const std::string slotButton = format("OperaBtn_%d", i);
  if (PaidTap::isHeld(*this, slotButton)) return;

  UserDefaultDB* db = UserDefaultDB::getInstance();
  // A reference into the database: changes to `box` alter the record itself, and saveBox then
  // stores it.
  UD_Common& box = db->getBox(i);
  switch (box.state) {
    case SLOT_PLACED:
      StatsManager::getInstance()->statsBox(BOX_STARTED, box.count);
      return db->startBox(i, getBoxDuration(box.count));
    case SLOT_RUNNING: {
      const int price = getBoxFastGem(box.count);
      // The box changes only after the gems are spent. If either call refuses, the gem shortage
      // popup opens and the box keeps running.
      if (!db->enoughGem(price) || !db->useGem(price)) return pushUI(GemGotoUI::create(), forwarder());
      PaidTap::hold(*this, slotButton);
      StatsManager::getInstance()->statsBox(BOX_SPED_UP, box.count);
      box.state = SLOT_READY;
      // Cleared together with the state, so that a ready box carries no leftover time.
      box.timer = {};
      return db->saveBox(i);
    }
    case SLOT_READY:
      return openBox(i);
    case SLOT_EMPTY:
      onIn();
      return updateUIData(MSG_GO_TO, UI_ENDLESS_ITEMS);
    default:
      return;
  }
}

// Without a tutorial each tap passes. During one, only slot 0 answers, and only with a box in it;
// the tap must also be accepted by the guide as completing the current step.
bool InstituteUI::passesTutorial(int i, Widget& button) {
  GuideManager* guide = GuideManager::getInstance();
  if (!guide->haveGuide()) return true;
  if (i != 0) return false;
  // Starting the box and speeding it up each lead to the tutorial's next step on this button.
  int nextStep = -1;
  // Read before operate changes the state: a placed box is about to start, so step 1 follows, and
  // a running one is about to be sped up, so step 2 follows. Opening a ready box has no further
  // step here.
  switch (UserDefaultDB::getInstance()->getBox(0).state) {
    case SLOT_PLACED:
      nextStep = 1;
      break;
    case SLOT_RUNNING:
      nextStep = 2;
      break;
    case SLOT_READY:
      break;
    default:
      return false;
  }
  if (!guide->clickCallbackDefault(false)) return false;
  // Asked again because the click just accepted may have ended the tutorial.
  if (nextStep != -1 && guide->haveGuide()) {
    guide->setCallback(whileOnStage([this, nextStep, target = &button] {
      GuideManager::getInstance()->showGuideUI(TUTORIAL_BOX_ROOM, nextStep, this, target);
    }));
  }
  return true;
}

void InstituteUI::openBox(int i) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  UD_Common& box = db->getBox(i);
  // Copied now, because the record behind `box` is overwritten before the kind is used for the
  // opening screen.
  const int kind = box.count;
  if (!isBoxKind(kind)) return logError("box slot %d holds a box of no known kind (%d)", i, kind);
  // Made before the box leaves its slot, so that no box is taken for nothing.
  auto* opening = engine::create<WishGetUI>();
  if (!opening) return;
  // The -1 marks the slot as holding no box; onOutCallback looks for it.
  box = {SLOT_EMPTY, -1};
  db->saveBox(i);
  // The opening ids follow the box kinds in order: kind 2 opens as WISH_BOX + 2.
  opening->onInit(WISH_BOX + kind);
  pushUI(opening, forwarder());
}

void InstituteUI::onOutCallback() {
  RootUI::onOutCallback();
  UserDefaultDB* db = UserDefaultDB::getInstance();
  if (!db->isNeedGuide(TUTORIAL_BOX_ROOM)) return;
  UD_Common& first = db->getBox(0);
  // The tutorial is played on slot 0, so an empty slot is given a box of kind 0, which takes 300
  // seconds. A box already there is kept, whatever its state, and the tutorial starts with that
  // one.
  if (first.count == -1) {
    first.state = SLOT_PLACED;
    first.count = 0;
    db->saveBox(0);
  }
  GuideManager::getInstance()->startGuide(TUTORIAL_BOX_ROOM, this);
}

void InstituteUI::onTEnd(Widget* widget) {
  if (widget->getName() == "ExitBtn") onIn();
}

}  // namespace orvo
