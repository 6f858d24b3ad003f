/*
 * Checks the base types the rest of the engine stands on: the variant value with its conversions
 * and deep copies, reference counting through the autorelease pool, and the log sink that tests
 * read errors from. The pool and the sink are single shared instances, so what one test leaves in
 * them is there for the next.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

using namespace engine;

TEST(Value, ConvertsBetweenKinds) {
  EXPECT_EQ(Value("12").asInt(), 12);
  EXPECT_EQ(Value(12).asString(), "12");
  EXPECT_FLOAT_EQ(Value("2.5").asFloat(), 2.5f);
  EXPECT_TRUE(Value("true").asBool());
  EXPECT_FALSE(Value("0").asBool());
  EXPECT_EQ(Value(int64_t{1} << 40).asInt64(), int64_t{1} << 40);
  // Narrowing clamps instead of wrapping: 2 to the 40th does not fit in an int and reads as the
  // largest one.
  EXPECT_EQ(Value(int64_t{1} << 40).asInt(), 2147483647);
  EXPECT_EQ(Value().asString(), "");
  const Value s("x");
  EXPECT_TRUE(s.asValueMap().empty());
  // The string itself, not a copy; other kinds in their string form.
  const Value long_("a name longer than a short string");
  EXPECT_EQ(&long_.asStringRef(), &long_.asStringRef());
  EXPECT_EQ(long_.asStringRef(), "a name longer than a short string");
  EXPECT_EQ(Value(12).asStringRef(), "12");
}

TEST(Value, ContainersCopyDeep) {
  ValueMap m;
  m["a"] = Value(ValueVector{Value(1), Value("two")});
  Value v(m);
  Value copy = v;
  // The third element is added two levels down, so a copy that shared its inner containers would
  // change the original as well.
  copy.asValueMap()["a"].asValueVector().push_back(Value(3));
  EXPECT_EQ(v.asValueMap().at("a").asValueVector().size(), 2u);
  EXPECT_EQ(copy.asValueMap().at("a").asValueVector().size(), 3u);
  EXPECT_NE(v, copy);
}

namespace {
// Counts its living instances, so a test can see a deletion without touching the deleted object.
struct Counted : Ref {
  static int alive;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;
}  // namespace

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
  auto* a = new Counted();
  auto* b = new Counted();
  a->autorelease();
  b->autorelease();
  // b now has two references, its first one and this one. The drain gives up one for each
  // autorelease call, which deletes a and leaves b at 1.
  b->retain();
  AutoreleasePool::getInstance().drain();
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(b->getReferenceCount(), 1u);
  b->release();
  EXPECT_EQ(Counted::alive, 0);
}

TEST(LogSink, KeepsErrorsForTests) {
  // The sink outlives single tests, so errors logged earlier would spoil the count below.
  LogSink::getInstance().clear();
  log("hello %d", 1);
  logError("broken %s", "file.plist");
  EXPECT_TRUE(LogSink::getInstance().contains("hello 1"));
  ASSERT_EQ(LogSink::getInstance().errors().size(), 1u);
  EXPECT_EQ(LogSink::getInstance().errors()[0], "broken file.plist");
}
