/*
 * Turns the command line, and the header of the script it names, into one HostOptions.
 * readArguments() walks the words and hands values that need checking to small readers, which
 * return the parsed value or throw HostError; parse() runs it once or twice and then fills in the
 * data folder. parseNumber(), parseAnswer() and parseBattleOrder() report bad text by their result
 * instead of throwing, so the script reader can use them with messages of its own.
 */
#include "host/HostOptions.h"

#include <charconv>
#include <climits>
#include <cstdlib>

#include "engine/base/Strings.h"
#include "host/ScriptHeader.h"

namespace host {

const char* const HostOptions::kUsage = R"(usage: orvo [options]
  --assets DIR       the data pack (default: assets)
  --data DIR         the saved state (default: $XDG_DATA_HOME/orvo, else ~/.local/share/orvo)
  --fresh            delete the saved state first
  --frame WxH        the screen in pixels (default: 810x1850)
  --lang en|cn       the device's language
  --seed N           seed the random numbers
  --clock SECONDS    start the wall clock there; it then moves with the frames
  --script FILE      play lines of FRAME COMMAND ARGS (see README.md); its header lines
                     "#! OPTIONS" and "#= KEY VALUE" add options and store entries before the
                     game starts; an option given here as well counts as given here, and the
                     snapshots of both are taken
  --frames N         run N frames (default: one second past the script's last line)
  --status           print the state as JSON at the end (README.md lists its keys)
  --log FILE         append the log to FILE
  --video RESULT     answer rewarded videos with 0 failed, 1 watched (default) or 2 skipped;
                     none: leave them unanswered
  --purchase RESULT  answer purchases with 1 bought, 2 cancelled (default), 0 or 3 failed;
                     none: leave them unanswered
  --remote JSON      answer the remote-configuration request with JSON (default: {})
  --snapshot FRAME FILE.png
                     write that frame as a PNG once it has run (repeatable)
  --window           show the game in a window at 60 frames a second, until it is closed, and
                     play its sound; the mouse is a finger and Escape the back key
  --check-taps       fail a tapw line whose widget is covered, transparent or off the screen
                     where the finger lands
  --relaunch         when the game ends before the script, start it again on the same saved
                     state, with the clock where it stood, and go on with the script
  --battle MODE LEVEL
                     open a battle as soon as the start-up load is over, with the saved plane:
                     MODE 0 campaign, 2 endless, 3 tutorial; LEVEL from 0 to 99
  --hash-trace FILE  write the battle state hash every 60 battle steps to FILE, one line
                     "STEP HASH" each; a new battle counts its steps from 0 again
  --audio FILE.wav   write the sound of the whole run to FILE.wav (16-bit stereo, 48 kHz),
                     frame by frame: frame N is sample frames N*800 to N*800+799
  --help             print this text
)";

namespace {

constexpr int64_t kLastSecondOfYear9999 = 253402300799;

// Marked noreturn so that the readers below can end in it without returning a value.
[[noreturn]] void reject(const std::string& option, const std::string& value, const std::string& wanted) {
  throw HostError(kExitUsage, option + " takes " + wanted + ", not \"" + value + "\"");
}

// The lowest value is 0 for each option read through here, so "-1" is rejected with the range in
// the message.
int64_t number(const std::string& option, const std::string& value, int64_t high) {
  if (const auto n = parseNumber(value, 0, high)) return *n;
  reject(option, value, "a whole number from 0 to " + std::to_string(high));
}

java::DesktopJavaPart::Answer answer(const std::string& option, const std::string& value,
                                     const AnswerWords& words) {
  java::DesktopJavaPart::Answer answer;
  // "none" passes too and leaves the answer empty. The rejection quotes words.allowed, so that
  // text must agree with words.last.
  if (!parseAnswer(value, words, answer)) reject(option, value, words.allowed);
  return answer;
}

engine::Size frameSize(const std::string& option, const std::string& value) {
  const auto sides = engine::split(value, "x");
  const auto width = parseNumber(sides.front(), 1, 16384), height = parseNumber(sides.back(), 1, 16384);
  // The count matters: "1x2x3" has a valid first and last part and is rejected only for having
  // three.
  if (sides.size() != 2 || !width || !height) reject(option, value, "a size like 1080x2340");
  return {static_cast<float>(*width), static_cast<float>(*height)};
}

BattleOrder battleOrder(const std::string& option, const std::string& mode, const std::string& level) {
  if (const auto order = parseBattleOrder(mode, level)) return *order;
  // Finds the word to blame by trying the mode with a level known to be good: mode 1 with level 5
  // blames the mode, mode 2 with level 100 the level, and two bad words the mode.
  if (!parseBattleOrder(mode, "0")) reject(option, mode, "a game mode: 0, 2 or 3");
  reject(option, level, "a whole number from 0 to 99");
}

// An empty name would put the saved state in the working folder, wherever the run starts.
const std::string& folderName(const std::string& option, const std::string& value) {
  if (value.empty()) reject(option, value, "a folder");
  return value;
}

engine::Language languageNamed(const std::string& option, const std::string& value) {
  if (value != "en" && value != "cn") reject(option, value, "en or cn");
  return value == "cn" ? engine::Language::Chinese : engine::Language::English;
}

std::string defaultDataFolder() {
  // A variable that is set but empty counts as unset, else the folder would be "/orvo" at the
  // root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvo";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvo";
  throw HostError(kExitUsage, "neither XDG_DATA_HOME nor HOME is set: give --data");
}

}  // namespace

std::optional<BattleOrder> parseBattleOrder(const std::string& mode, const std::string& level) {
  // Mode 1 lies inside the range but is not accepted, so it is refused separately.
  const auto m = parseNumber(mode, 0, 3), l = parseNumber(level, 0, 99);
  if (!m || *m == 1 || !l) return std::nullopt;
  return BattleOrder{static_cast<int>(*m), static_cast<int>(*l)};
}

std::optional<int64_t> parseNumber(const std::string& text, int64_t low, int64_t high) {
  int64_t n = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading space or plus sign and reports an empty text or an overflow as an
  // error. Comparing stop with end refuses trailing text: "12a" stops at the a.
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  return error == std::errc() && stop == end && n >= low && n <= high ? std::optional(n) : std::nullopt;
}

bool parseAnswer(const std::string& text, const AnswerWords& words, java::DesktopJavaPart::Answer& answer) {
  // "none" is a success with an empty answer. A bad text returns false instead and leaves the
  // caller's answer untouched.
  if (text == "none") {
    answer.reset();
    return true;
  }
  const auto result = parseNumber(text, 0, words.last);
  if (result) answer = static_cast<int>(*result);
  return result.has_value();
}

namespace {

void readArguments(const std::vector<std::string>& arguments, HostOptions& options) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Moves i on to the option's value, so the loop continues after it. The word is taken as it
    // stands, even if it looks like an option: in "--data --fresh" the folder is named "--fresh".
    const auto value = [&]() -> const std::string& {
      if (++i == arguments.size()) throw HostError(kExitUsage, option + " needs a value");
      return arguments[i];
    };
    // clang-format off
    if (option == "--assets") options.assets = value();
    else if (option == "--data") options.data = folderName(option, value());
    else if (option == "--fresh") options.fresh = true;
    else if (option == "--frame") options.frame = frameSize(option, value());
    else if (option == "--lang") options.language = languageNamed(option, value());
    else if (option == "--seed") options.seed = static_cast<uint32_t>(number(option, value(), UINT32_MAX));
    else if (option == "--clock") options.clock = number(option, value(), kLastSecondOfYear9999);
    else if (option == "--script") options.script = value();
    else if (option == "--frames") options.frames = number(option, value(), INT_MAX);
    else if (option == "--status") options.status = true;
    else if (option == "--log") options.log = value();
    else if (option == "--video") options.answers.video = answer(option, value(), kVideoAnswers);
    else if (option == "--purchase") options.answers.purchase = answer(option, value(), kPurchaseAnswers);
    else if (option == "--remote") options.answers.remoteConfig = value();
    else if (option == "--snapshot") {
      // The frame is read in a statement of its own because each value() call moves i, and the
      // order in which a call's arguments are evaluated is not fixed.
      const int64_t frame = number(option, value(), INT_MAX);
      options.snapshots.emplace_back(frame, value());
    }
    else if (option == "--window") options.window = true;
    else if (option == "--check-taps") options.checkTaps = true;
    else if (option == "--relaunch") options.relaunch = true;
    else if (option == "--battle") {
      const std::string mode = value();
      options.battle = battleOrder(option, mode, value());
    }
    else if (option == "--hash-trace") options.hashTrace = value();
    else if (option == "--audio") options.audio = value();
    else if (option == "--help") options.help = true;
    else throw HostError(kExitUsage, "unknown option \"" + option + "\" (see --help)");
    // clang-format on
  }
}

}  // namespace

HostOptions HostOptions::parse(const std::vector<std::string>& arguments) {
  HostOptions options;
  // This first reading finds --script and --help; without a script, or with --help, it is also the
  // result.
  readArguments(arguments, options);
  if (!options.script.empty() && !options.help) {
    const ScriptHeader header = ScriptHeader::read(options.script);
    // Starts from the defaults, not from the first result: snapshots are appended, so reading the
    // command line onto that again would list them twice.
    HostOptions combined;
    try {
      readArguments(header.options, combined);
    } catch (const HostError& error) {
      // The mistake is in the script, so the status becomes kExitScript and the message names the
      // file.
      throw HostError(kExitScript, options.script + ": header: " + error.what());
    }
    // Read second, so it overwrites: a header with "--seed 1" and a command line with "--seed 2"
    // give 2. Snapshots of both stay, the header's first. Flags are only ever switched on, so the
    // command line cannot take back a header's "--fresh".
    readArguments(arguments, combined);
    combined.storeBeforehand = header.entries;
    options = std::move(combined);
  }
  // Comes last so that a --data from either source counts. It is skipped for --help, which then
  // works with neither variable set.
  if (options.data.empty() && !options.help) options.data = defaultDataFolder();
  return options;
}

}  // namespace host
