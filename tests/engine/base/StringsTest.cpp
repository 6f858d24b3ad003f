/*
 * Checks, from a table of patterns, how one value is put into text that came from data rather than
 * from code.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace {

// The first conversion takes the value as plain text, so width, precision and flags have no
// effect: "%5.2f%%" gives "7%", with the doubled sign made single. Later conversions, a lone "%"
// and unknown ones such as "%y" stay as written.
TEST(StringsTest, APlaceholderFromDataTakesItsValueWhateverItsConversion) {
  const std::pair<const char*, const char*> cases[] = {{"Win %d battles", "Win 7 battles"},
                                                       {"Clear %s", "Clear 7"},
                                                       {"%5.2f%%", "7%"},
                                                       {"%d and %s", "7 and %s"},
                                                       {"100%", "100%"},
                                                       {"no value", "no value"},
                                                       {"%-08lld!", "7!"},
                                                       {"% d%", "7%"},
                                                       {"%y%d", "%y7"}};
  for (const auto& [pattern, filled] : cases)
    EXPECT_EQ(engine::fillPlaceholder(pattern, "7"), filled) << pattern;
}

}  // namespace
