#include <gtest/gtest.h>

#include "engine/audio/AudioCall.h"

namespace {

using engine::AudioCall;

// A slot is written over by calls of every length, short ones in place and long ones whole.
TEST(AudioCallTest, KeepsEveryCallWholeWhateverItsLengthAndWhatTheSlotHeldBefore) {
  const std::string fits(AudioCall::kInline - 5, 'f');  // "play " and it fill the slot exactly
  const std::string longer(AudioCall::kInline, 'l');
  struct Case {
    const char* call;
    std::string subject;
    std::string expected;
  };
  const Case cases[] = {
      {"pauseAll", "", "pauseAll"},   {"play", longer, "play " + longer},         {"pause", "3", "pause 3"},
      {"play", fits, "play " + fits}, {"play", fits + "x", "play " + fits + "x"}, {"end", "", "end"},
  };
  AudioCall slot;
  for (const Case& c : cases) {
    slot.assign(c.call, c.subject);
    EXPECT_EQ(slot, c.expected);
    EXPECT_EQ(static_cast<std::string>(slot), c.expected);
  }
}

}  // namespace
