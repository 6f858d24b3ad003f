#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Device.h"
#include "engine/math/Geometry.h"
#include "platform/desktop/DesktopJavaPart.h"

namespace host {

enum ExitStatus {
  kExitOk = 0,
  kExitUsage = 2,
  kExitDataPack = 3,
  kExitScript = 4,
  kExitNotSaved = 5,
  kExitNoScreen = 6
};

// Ends the run with a message. Only the host throws; the game never does.
struct HostError : std::runtime_error {
  HostError(ExitStatus exitStatus, const std::string& message)
      : std::runtime_error(message), status(exitStatus) {}
  ExitStatus status;
};

// A battle to open as soon as the start-up load is over.
struct BattleOrder {
  int mode;
  int level;
};

struct HostOptions {
  static const char* const kUsage;
  // Throws HostError for an option it cannot read. Of a repeated option the last counts. With
  // --script, the script's header options are read first, so that the command line's count
  // where both give one, and the header's entries are kept to be stored.
  static HostOptions parse(const std::vector<std::string>& arguments);

  std::string assets = "assets";
  std::string data;
  bool fresh = false;
  // Without one the game makes its own window.
  std::optional<engine::Size> frame;
  engine::Language language = engine::Language::English;
  std::optional<uint32_t> seed;
  std::optional<int64_t> clock;
  std::string script;
  // Entries to store before the game starts (the script's "#=" lines).
  std::map<std::string, std::string> storeBeforehand;
  std::optional<int64_t> frames;
  bool status = false;
  std::string log;
  java::DesktopJavaPart::Answers answers;
  // Frames to write as PNG files, in the order given.
  std::vector<std::pair<int64_t, std::string>> snapshots;
  bool window = false;
  bool checkTaps = false;
  // When the game ends before the script does, start it again on the same saved state.
  bool relaunch = false;
  std::optional<BattleOrder> battle;
  // Where to write the battle state hash every 60 battle steps, if anywhere.
  std::string hashTrace;
  // Where to write the whole run's sound as a WAV file, if anywhere.
  std::string audio;
  bool help = false;
};

// A battle's mode (0, 2 or 3) and level (0 to 99), or nothing.
std::optional<BattleOrder> parseBattleOrder(const std::string& mode, const std::string& level);

// The whole text as a decimal number from low to high, or nothing.
std::optional<int64_t> parseNumber(const std::string& text, int64_t low, int64_t high);

// What the stand-in for the Java part may be told to answer: a result from 0 to `last`, or
// "none" for no answer at all. `allowed` says so in words, for messages.
struct AnswerWords {
  int last;
  const char* allowed;
};
inline constexpr AnswerWords kVideoAnswers{java::VIDEO_CANCELLED, "0 failed, 1 watched, 2 skipped or none"};
inline constexpr AnswerWords kPurchaseAnswers{java::PAY_REFUSED,
                                              "1 bought, 2 cancelled, 0 or 3 failed, or none"};
// False for a text that is none of the allowed answers.
bool parseAnswer(const std::string& text, const AnswerWords& words, java::DesktopJavaPart::Answer& answer);

}  // namespace host
