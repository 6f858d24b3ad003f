/*
 * Checks the text forms in which records are stored, without launching a game. Reading is lenient
 * and works field by field, so damaged or short texts still give a usable record. Some fields are
 * computed rather than taken from the text, and stamps must hold values beyond 32 bits. The
 * remaining tests cover the countdown display and the product ids.
 */
#include <gtest/gtest.h>

#include "core/data/Constants.h"
#include "core/data/UserDefaultDB.h"

namespace {

using namespace orvo;

// The record's text after reading `text` over the record made from `before`.
template <typename Record>
std::string reread(const std::string& text, const std::string& before = "") {
  // Reading over an already filled record shows which fields a short text leaves alone and which
  // it resets.
  Record record;
  if (!before.empty()) record.init(before);
  record.init(text);
  return record.toString();
}

TEST(RecordsTest, EveryTextFormRoundTrips) {
  const std::pair<std::string (*)(const std::string&, const std::string&), const char*> cases[] = {
      {reread<User>, "1|2|3|4|2147483647|6|5|8|-9"},
      {reread<UD_Equip>, "1|4|2|3|100|9250|-1|0|5|6"},
      {reread<UD_Level>, "27|3"},
      {reread<UD_Guide>, "7|1"},
      {reread<UD_Task>, "1|93|-1|4|5"},
      {reread<UD_Material>, "2|3|5|7"},
      {reread<OrvoTimer>, "2|5000000000.0000|5000007200.0000|5000000150.5000"},
      {reread<UD_Common>, "3*2*2|10.0000|20.0000|15.0000"},
  };
  // The empty second argument must be passed, since default arguments are lost when calling
  // through a function pointer.
  for (const auto& [read, text] : cases) EXPECT_EQ(read(text, ""), text);
  EXPECT_EQ(UD_Common().toString(), "-1*-1*-1|0.0000|0.0000|0.0000");
}

TEST(RecordsTest, ShortEmptyAndGarbageTextsReadFieldByField) {
  // An empty text still counts as one empty field, so the first field becomes 0 and the others
  // stay.
  EXPECT_EQ(reread<UD_Task>("", "1|2|3|4|5"), "0|2|3|4|5");
  EXPECT_EQ(reread<UD_Task>("9|8", "1|2|3|4|5"), "9|8|3|4|5");
  // Leading digits count, text without digits reads as 0, too large a number stops at the int
  // maximum, and surplus fields are ignored.
  EXPECT_EQ(reread<UD_Task>("12abc| -1|abc||99999999999|6|7", "1|2|3|4|5"), "12|-1|0|0|2147483647");
  // The last field goes back to -1 when it is absent, unlike the third, which keeps its 9.
  EXPECT_EQ(reread<UD_Material>("2|3", "0|0|9|3"), "2|3|9|-1");
  // The sixth field is computed, so the stored 777 is replaced; in the next line it stops at the
  // int maximum.
  EXPECT_EQ(reread<UD_Equip>("1|4|2|3|100|777|-1|0|0|0"), "1|4|2|3|100|9250|-1|0|0|0");
  EXPECT_EQ(reread<UD_Equip>("1|0|0|2000000000"), "1|0|0|2000000000|0|2147483647|-1|-1|-1|-1");
  // The first two times lose their fraction and the third keeps it.
  EXPECT_EQ(reread<OrvoTimer>("2|100.9|300.2|150.5"), "2|100.0000|300.0000|150.5000");
  EXPECT_EQ(reread<OrvoTimer>("2|1e99|nan|inf"), "2|0.0000|0.0000|0.0000");
  EXPECT_EQ(reread<UD_Common>("5", "3*2*2|10|20|15"), "5*2*2|10.0000|20.0000|15.0000");
}

TEST(RecordsTest, DatesAndDurationsWriteTheirDerivedFields) {
  // Dates are split in local time, so the zone is fixed before any conversion.
  setenv("TZ", "UTC", 1);
  tzset();
  UD_Date date;
  // January has 31 days, so 32 days after the epoch is 2 February, and 3723 seconds are 01:02:03.
  date.setTime(86400 * 32 + 3723);
  EXPECT_EQ(date.toString(), "1970|2|2|1|2|3|32|2682123|-1");
  date.stamp = 5000000000;
  EXPECT_EQ(date.toString(), "1970|2|2|1|2|3|32|5000000000|-1");
  // The fourth field is worked out on writing: 1 * 3600 + 2 * 60 + 3 = 3723 replaces the 0.
  EXPECT_EQ((UD_Timer{1, 2, 3, 0, 8, 9}).toString(), "1|2|3|3723|8|9");
}

TEST(RecordsTest, ACountdownShowsUncappedHoursAndNeverGoesBelowZero) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00:00:00"}, {59, "00:00:59"}, {3599, "00:59:59"}, {90061, "25:01:01"}, {-5, "00:00:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(OrvoTimer::format(seconds), shown) << seconds;
  OrvoTimer timer = OrvoTimer::running(1000, 600);
  timer.advance(0.5f);
  EXPECT_EQ(timer.secondsLeft(), 599);  // the fraction is dropped
  // Far past the end at 1600, so the difference is negative and is shown as 0.
  timer.current = 5000;
  EXPECT_EQ(timer.secondsLeft(), 0);
}

TEST(RecordsTest, EveryProductIdIsItsKeyWithoutTheUnderscore) {
  for (size_t i = 0; i < PAY_KEYS.size(); ++i) {
    std::string key = PAY_KEYS[i];
    // remove only moves the kept characters forward; erase then cuts off the leftover tail.
    key.erase(std::remove(key.begin(), key.end(), '_'), key.end());
    EXPECT_EQ(PAY_PRODUCT_IDS[i], "com.qn.vantorra19." + key);
  }
}

}  // namespace
