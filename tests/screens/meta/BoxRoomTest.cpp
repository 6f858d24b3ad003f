/*
 * Takes boxes in the box room's slots through their states, from placed over running and ready to
 * opened, by tapping the slot buttons. The tests write slots and tutorial state into the database
 * before the room opens. Helpers then condense what a slot shows into one string, and saved
 * strings are compared with the live entries, so a change that is not stored is noticed too.
 */
#include "core/data/GuideManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "screens/meta/InstituteUI.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/WishGetUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct BoxRoomTest : testsupport::MenuScreenTest {
  // With the tutorial due, the room would fill the first slot and take taps on that slot only.
  // Tests that call startOver set the state again afterwards.
  BoxRoomTest() { db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DONE; }

  InstituteUI* openRoom() { return show(InstituteUI::create()); }
  static Node* slot(int i) { return descendantNamed(&scene(), format("BoxNode_%d", i)); }
  // A missing node, one of another type and a hidden one all give "-", so callers can pass on the
  // result of a failed lookup.
  static std::string text(const Node* node) {
    const auto* shown = dynamic_cast<const ui::TextBase*>(node);
    return shown && shown->isVisibleInTree() ? shown->getString() : "-";
  }
  static std::string picture(const Node* node) {
    const auto* image = dynamic_cast<const ui::ImageView*>(node);
    return image && image->isVisibleInTree() ? image->getPictureName() : "-";
  }
  // Which of the four looks the slot's button wears.
  static std::string look(int i) {
    const SpriteFrame& shown = childNamed<ui::Button>(slot(i), "OperaBtn")->getShownPicture();
    for (const char* name : {"commonUI(0).png", "commonUI(1).png", "commonUI(4).png", "commonUI(40).png"}) {
      // The texture alone is not enough, as several pictures can share one. The place inside it
      // tells them apart.
      const SpriteFrame picture = findPicture(name, PictureSource::Frame);
      if (shown.texture.get() == picture.texture.get() && shown.rect.origin == picture.rect.origin)
        return name;
    }
    return "?";
  }
  // "button label | timer | fast price | box picture | glow".
  static std::string shown(int i) {
    const Node* box = slot(i);
    return look(i) + " " + text(descendantNamed(box, "Text")) + " | " + text(descendantNamed(box, "Timer")) +
           " | " + text(descendantNamed(childNamed(box, "Price"), "num")) + " | " +
           picture(descendantNamed(childNamed(box, "Box"), "box")) + " | " +
           picture(childNamed(box, "Light"));
  }
  void tapSlot(int i) {
    game->tap(host::GameHost::centerOf(*childNamed(slot(i), "OperaBtn")));
    step(2);
  }
  static UD_Common& box(int i) { return db().getBox(i); }
  // A saved slot up to its timer's current time, which the frames move on.
  static std::string savedStart(int i) {
    // Cuts off the last field: "-1*-1*-1|0.0000|0.0000|0.0000" becomes "-1*-1*-1|0.0000|0.0000".
    // Without that, a running box would differ from its saved form after a few frames.
    const std::string text = stored("box_" + std::to_string(i));
    return text.substr(0, text.rfind('|'));
  }
  static std::string startOf(const UD_Common& slot) {
    const std::string text = slot.toString();
    return text.substr(0, text.rfind('|'));
  }
  static WishGetUI* opening() {
    WishGetUI* found = nullptr;
    // A later match replaces an earlier one, so the result is the screen drawn last among those
    // running.
    scene().walkInDrawOrder([&](Node& node) {
      if (auto* screen = dynamic_cast<WishGetUI*>(&node); screen && screen->isRunning()) found = screen;
    });
    return found;
  }
};

TEST_F(BoxRoomTest, EachSlotShowsItsStateItsBoxAndItsTimeLeft) {
  const int64_t now = UserDefaultDB::systemTime();
  box(0) = {SLOT_EMPTY, -1};
  box(1) = {SLOT_PLACED, 1};
  box(2) = {SLOT_RUNNING, 2, OrvoTimer::running(now, 1200)};
  openRoom();
  EXPECT_EQ(shown(0), "commonUI(40).png Go | Empty | - | - | payUI(23).png");
  EXPECT_EQ(shown(1), "commonUI(1).png Open | - | - | wishBox(1).png | boxLight(1).png");
  // The first 25 characters are the button's look and label. The rest is compared separately in
  // the next line.
  EXPECT_EQ(shown(2).substr(0, 25), "commonUI(0).png Speed up ");
  // Some of the 1200 seconds has passed, so the timer reads 19 minutes 59, yet the price is still
  // the full 20 gems.
  EXPECT_EQ(shown(2).substr(25), "| 00:19:59 | 20 | wishBox(2).png | boxLight(2).png");  // it has appeared

  box(2).timer = OrvoTimer::running(UserDefaultDB::systemTime(), 1);
  // 61 frames are just over the one second the timer was given. The slot becomes ready by itself,
  // without a tap.
  step(61);
  EXPECT_EQ(box(2).state, SLOT_READY);
  EXPECT_EQ(shown(2), "commonUI(4).png Claim | - | - | wishBox(2).png | boxLight(2).png");
}

TEST_F(BoxRoomTest, ABoxIsStartedSpedUpForGemsAndOpenedOnceIntoItsKind) {
  struct Case {
    int kind, seconds, gems, wishKind;
  };
  // The speed-up costs one gem for each minute of the box's time: 300 seconds make 5 gems, 1200
  // make 20.
  for (const Case& c :
       {Case{0, 300, 5, WISH_BOX}, Case{1, 600, 10, WISH_BOX + 1}, Case{2, 1200, 20, WISH_BOX + 2}}) {
    SCOPED_TRACE(c.kind);
    startOver(SCENE_MAIN);
    db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DONE;
    box(1) = {SLOT_PLACED, c.kind};
    // Leaves one gem less than the price, for example 4 for the box that costs 5.
    db().useGem(db().getGem() - (c.gems - 1));
    reports.clear();
    openRoom();
    tapSlot(1);
    EXPECT_EQ(box(1).state, SLOT_RUNNING);
    EXPECT_EQ(box(1).timer.end - box(1).timer.start, c.seconds);
    EXPECT_EQ(savedStart(1), startOf(box(1)));

    tapSlot(1);  // one gem short
    step(kSettleFrames);
    EXPECT_EQ(children(), Names({"InstituteUI", "GemGotoUI"}));
    EXPECT_EQ(box(1).state, SLOT_RUNNING);
    press("ExitBtn");
    // The added gem makes the balance exactly the price, which is enough and leaves 0.
    db().addGem(1);
    tapSlot(1);
    EXPECT_EQ(db().getGem(), 0);
    EXPECT_EQ(box(1).state, SLOT_READY);
    EXPECT_EQ(box(1).timer.state, OrvoTimer::STOPPED);
    EXPECT_EQ(stored("box_1"), box(1).toString());

    step(kSettleFrames);
    tapSlot(1);
    // The reference keeps the result screen alive while the test reads from it.
    const RefPtr<WishGetUI> result(opening());
    ASSERT_NE(result.get(), nullptr);
    EXPECT_EQ(result->getKind(), c.wishKind);
    // The slot is stored as empty as soon as the opening starts, before the results show, so the
    // same box cannot be opened again.
    EXPECT_EQ(stored("box_1"), "-1*-1*-1|0.0000|0.0000|0.0000");
    // The balance was 0, so it now equals the count of the first result, which is therefore gems.
    EXPECT_EQ(db().getGem(), result->getResults().front().count);  // granted at once
    game->tapWidget("ConfirmBtn");                                 // too soon: the box is still opening
    step(150);
    // Just one report: the early tap on the button did not close the screen.
    EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));  // its results show
    press("ConfirmBtn");
    EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}, {MSG_CLOSED, 0}}));
    EXPECT_EQ(children(), Names({"InstituteUI"}));
    EXPECT_EQ(shown(1).substr(0, 19), "commonUI(40).png Go");

    tapSlot(1);  // an empty slot leads to the endless mode
    step(kSettleFrames);
    EXPECT_TRUE(children().empty());
    EXPECT_EQ(reports.back(), (Report{MSG_GO_TO, UI_ENDLESS_ITEMS}));
  }
}

TEST_F(BoxRoomTest, TheBoxRoomTutorialPlacesABoxAndOpensItForFreeOnTheFirstSlotOnly) {
  // An empty first slot gets a box of kind 0 from the tutorial. A box already placed there keeps
  // its kind, here 2.
  for (const UD_Common& first : {UD_Common{SLOT_EMPTY, -1}, UD_Common{SLOT_PLACED, 2}}) {
    SCOPED_TRACE(first.count);
    startOver(SCENE_MAIN);
    db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DUE;
    box(0) = first;
    box(1) = {SLOT_PLACED, 1};
    const int gems = db().getGem();
    openRoom();
    const int kind = first.count == -1 ? 0 : first.count;
    EXPECT_EQ(box(0).state, SLOT_PLACED);
    EXPECT_EQ(box(0).count, kind);
    GuideManager* guide = GuideManager::getInstance();
    for (int step = 0; step < 3; ++step) {
      // The loop variable hides the fixture's step method, hence this->.
      this->step(60);
      ASSERT_TRUE(guide->isGuideShow(TUTORIAL_BOX_ROOM, step)) << step;
      tapSlot(1);  // no other slot
      EXPECT_EQ(box(1).state, SLOT_PLACED);
      // The three taps on the first slot start the box, speed it up and open it, one for each step
      // of the tutorial.
      tapSlot(0);
    }
    EXPECT_FALSE(guide->haveGuide());
    EXPECT_EQ(db().getGem(), gems + opening()->getResults().front().count);  // the fast open was free
    EXPECT_EQ(opening()->getKind(), WISH_BOX + kind);
    EXPECT_EQ(box(0).state, SLOT_EMPTY);
    EXPECT_EQ(stored("guide_7"), "7|3");
  }
}

}  // namespace
