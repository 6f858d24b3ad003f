/*
 * Counts how often and in what order node timers fire when the fixture's step() advances the
 * engine by a given number of frames. Most tests let each callback add a letter or a count, so
 * that one comparison covers both order and number. The last test turns to MainThreadQueue, where
 * other threads post work that waits for the next step().
 */
#include <thread>

#include "engine/schedule/MainThreadQueue.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using SchedulerTest = testsupport::EngineTest;

TEST_F(SchedulerTest, TimersDoNotDriftOverAnHour) {
  int frames = 0, ninths = 0, saves = 0;
  scene->timers().schedule("frame", 1.f / 60, [&](float) { ++frames; });
  scene->timers().schedule("ninth", 0.15f, [&](float) { ++ninths; });
  scene->timers().schedule("save", 3, [&](float) { ++saves; });
  // 216000 frames of 1/60 s are 3600 s, so 3600 / 0.15 = 24000 and 3600 / 3 = 1200 firings are
  // due. Neither 1/60 nor 0.15 is exact as a float; a rounding error added up frame after frame
  // would miss these counts.
  step(216000);
  EXPECT_EQ(frames, 216000);
  EXPECT_EQ(ninths, 24000);
  EXPECT_EQ(saves, 1200);
}

TEST_F(SchedulerTest, ATimerMayStopReplaceOrFreeWhatItBelongsTo) {
  Node* node = add();
  std::string trace;
  node->timers().schedule("t", 0, [&](float) {
    trace += "a";
    node->timers().scheduleOnce("t", 0, [&](float) {
      // Removes the node from within its own timer. The append that follows still uses the
      // callback's captures, so they have to outlive the removal.
      node->removeFromParent();
      trace += "b";
    });
  });
  node->timers().schedule("other", 0, [&](float) { trace += "."; });
  step(5);
  // Frame one gives "a.", frame two ".b": the replacement fires behind "other". With the node
  // removed, the remaining three steps add nothing.
  EXPECT_EQ(trace, "a..b");
}

TEST_F(SchedulerTest, ATimerMadeFromAStoppedOnesRecordFiresAfterTheOthers) {
  Node* node = add();
  std::string trace;
  const auto mark = [&](char c) { return [&trace, c](float) { trace += c; }; };
  node->timers().schedule("a", 0, mark('a'));
  node->timers().schedule("long key of a timer b", 0, mark('b'));
  node->timers().schedule("c", 0, mark('c'));
  step(1);
  node->timers().unschedule("long key of a timer b");
  step(1);
  // Takes b's record, but fires where a new timer does: after the others.
  node->timers().schedule("d", 0, mark('d'));
  EXPECT_FALSE(node->timers().isScheduled("long key of a timer b"));
  step(1);
  node->timers().schedule("long key of a timer b", 0, mark('b'));
  step(2);
  EXPECT_EQ(trace,
            "abc"
            "ac"
            "acd"
            "acdb"
            "acdb");
}

TEST_F(SchedulerTest, PauseHoldsANodesTimersButNotItsChildrens) {
  Node* parent = add();
  int parentFired = 0, childFired = 0;
  parent->timers().scheduleOnce("", 0.5f, [&](float) { ++parentFired; });
  add({}, parent)
      ->timers()
      .schedule(
          "", 0.5f, [&](float) { ++childFired; }, 2);
  // Half a second is 30 frames, so 29 leave both timers one short. The 200 paused frames do not
  // count for the parent, and one step after resume() completes its 30. The child's 229 frames
  // have room for seven firings, but its last argument ends them at two.
  step(29);
  parent->pause();
  step(200);
  EXPECT_EQ(parentFired, 0);
  EXPECT_EQ(childFired, 2);
  parent->resume();
  step();
  EXPECT_EQ(parentFired, 1);
}

TEST_F(SchedulerTest, APausedNodeCanListenAgainWhileItsTimersStayHeld) {
  Node* node = add();
  node->listeners().keyPressed = [](int) {};
  int fired = 0;
  node->timers().schedule("", 0, [&](float) { ++fired; });
  node->pause();
  EXPECT_FALSE(node->isListening());
  // Lifts only the listeners' half of pause(); the timer waits for the full resume().
  node->resumeListeners();
  step(3);
  EXPECT_TRUE(node->isListening());
  EXPECT_EQ(fired, 0);
  node->resume();
  step();
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, WorkPostedByOtherThreadsRunsInOrderInTheNextFrame) {
  std::vector<int> seen[4];
  std::vector<std::thread> threads;
  for (auto& list : seen) {
    threads.emplace_back([&list] {
      // Copies i, which changes with the loop, but refers to the list. The threads only post; the
      // appends run later in step(), so the lists need no lock.
      for (int i = 0; i < 500; ++i) MainThreadQueue::getInstance().post([&list, i] { list.push_back(i); });
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(seen[0].empty());
  step();
  // Order is checked within each thread's posts, not between threads.
  for (const auto& list : seen) EXPECT_TRUE(list.size() == 500 && std::is_sorted(list.begin(), list.end()));
}

}  // namespace
