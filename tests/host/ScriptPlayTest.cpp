// Plays every committed host script that has an expected end beside it.
//
// assets/scripts/NAME.txt is played by the host on a fresh data folder at noon of 15 June 2026
// UTC with seed 1; the host itself applies the script's header lines (#! OPTIONS, #= KEY VALUE).
// assets/scripts/NAME.expect.json holds the end: every key it names must be in the status with
// that value (objects are compared key by key, anything else whole); its "store" object names
// saved keys and their values as they reached the file ("<none>" for a missing key).
//
// Every tapw must land on its widget as drawn (--check-taps), and every snapshot the script
// writes ("FRAME snap FILE.png") must match tests/host/snapshots/NAME/FILE.png; a mismatch
// leaves the snapshot and its difference image in the build folder's snapshot-failures/NAME/.
//
// Under the sanitizers the longest scripts are played for their first frames only (table
// below), and such a run is checked for a clean end: exit status 0 and no error logged. The
// normal build plays every script whole and checks all of its end.
//
// A replay is a script with assets/scripts/NAME.hashes beside it as well: the battle state hash
// every 60 battle steps (--hash-trace) must agree with that file line by line, and the first step
// that differs fails it. The replays form a suite of their own ("Replays/..."), so that a build
// with another compiler can play them alone.
#include <sys/wait.h>

#include <filesystem>
#include <optional>

#include "engine/app/Shutdown.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "support/GameTest.h"
#include "support/HashTraceCompare.h"
#include "support/PictureCompare.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The frames played under the sanitizers of scripts that would take most of their timeout there:
// the monkey's first visit to every scene, the endless run's first rounds.
std::optional<int64_t> sanitizedFrames(const std::string& name) {
#if defined(__SANITIZE_ADDRESS__)
  if (name == "monkey") return 45000;
  if (name == "endless_rounds") return 6000;
#endif
  (void)name;
  return std::nullopt;
}

struct PlayedScript {
  std::string name, path, expectPath;
  // Empty unless the script is a replay.
  std::string hashesPath;
};
void PrintTo(const PlayedScript& script, std::ostream* out) { *out << script.name; }

std::vector<PlayedScript> scriptsWithAnEnd(bool replays) {
  std::vector<PlayedScript> found;
  for (const auto& entry : fs::directory_iterator(testsupport::assetsDir() + "/scripts")) {
    const fs::path path = entry.path();
    if (path.extension() != ".txt") continue;
    fs::path expect = path, hashes = path;
    expect.replace_extension(".expect.json");
    hashes.replace_extension(".hashes");
    if (!fs::exists(expect) || fs::exists(hashes) != replays) continue;
    found.push_back({path.stem().string(), path.string(), expect.string(), replays ? hashes.string() : ""});
  }
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return found;
}

// Where the status differs from what is expected, one line each, by path of keys.
void compare(const Value& expected, const Value& actual, const std::string& where, std::string& differences) {
  if (expected.getType() == Value::Type::MAP && actual.getType() == Value::Type::MAP) {
    const ValueMap& have = actual.asValueMap();
    for (const auto& [key, value] : expected.asValueMap()) {
      const auto it = have.find(key);
      if (it == have.end())
        differences += where + "." + key + ": missing\n";
      else
        compare(value, it->second, where + "." + key, differences);
    }
    return;
  }
  if (expected.getDescription() != actual.getDescription())
    differences +=
        where + ": expected " + expected.getDescription() + ", got " + actual.getDescription() + "\n";
}

class ScriptPlayTest : public testsupport::GameTest, public ::testing::WithParamInterface<PlayedScript> {
 protected:
  ~ScriptPlayTest() override { shutdown(); }
};

TEST_P(ScriptPlayTest, EndsAsExpected) {
  const PlayedScript& played = GetParam();
  std::string arguments;
  const std::optional<int64_t> shortened = sanitizedFrames(played.name);
  if (shortened) arguments += " --frames " + std::to_string(*shortened);
  if (!played.hashesPath.empty()) arguments += " --hash-trace '" + (folder / "hashes") + "'";
  // Snapshots land in the scratch folder.
  const std::string command = "cd '" + folder.path() + "' && " ORVO_RUNNER "'" ORVO_PROGRAM "' --assets '" +
                              options.assets + "' --data '" + options.data +
                              "' --clock 1781524800 --seed 1 --status --check-taps --script '" + played.path +
                              "'" + arguments + " >'" + (folder / "out") + "' 2>'" + (folder / "err") + "'";
  const int result = std::system(command.c_str());
  const std::string messages = *FileUtils::readFullPath(folder / "err");
  ASSERT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << messages;
  const Value status = readJsonFile(folder / "out");
  if (shortened) {
    EXPECT_EQ(status["errors"].getDescription(), "[]") << messages;
    return;
  }
  Value expected = readJsonFile(played.expectPath);
  ASSERT_EQ(expected.getType(), Value::Type::MAP) << played.expectPath << " is not a JSON object";

  std::string differences;
  ValueMap& wanted = expected.asValueMap();
  if (const auto store = wanted.find("store"); store != wanted.end()) {
    FileUtils::getInstance().setWritablePath(options.data);
    for (const auto& [key, value] : store->second.asValueMap()) {
      const std::string saved = flushed(key);
      if (saved != value.asString())
        differences += "store." + key + ": expected " + value.asString() + ", got " + saved + "\n";
    }
    wanted.erase(store);
  }
  compare(expected, status, played.name, differences);
  EXPECT_EQ(differences, "") << messages;
  if (!played.hashesPath.empty()) {
    EXPECT_EQ(testsupport::checkHashTrace(folder / "hashes", played.hashesPath), "");
  }
  for (const Value& snapshot : status["snapshots"].asValueVector()) {
    const std::string file = fs::path(snapshot.asString()).filename();
    EXPECT_EQ(
        testsupport::checkAgainstReference(
            folder / snapshot.asString(), ORVO_SOURCE_DIR "/tests/host/snapshots/" + played.name + "/" + file,
            ORVO_BINARY_DIR "/snapshot-failures/" + played.name),
        "");
  }
}

using ScriptOnItsOwnTest = testsupport::GameTest;

// The README's command, run where the pack lies on a new player's default data folder, ends as
// the script's test does: the host applies the header itself.
TEST_F(ScriptOnItsOwnTest, TheReadmesCommandPlaysAwardInfoAsItsTestDoes) {
  fs::create_directory_symlink(testsupport::assetsDir(), folder / "assets");
  const std::string command =
      "cd '" + folder.path() + "' && HOME='" + folder.path() + "' XDG_DATA_HOME='" + (folder / "xdg") +
      "' '" ORVO_PROGRAM "' --script assets/scripts/award_info.txt --status >out 2>err";
  const int result = std::system(command.c_str());
  const std::string messages = *FileUtils::readFullPath(folder / "err");
  ASSERT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << messages;
  std::string differences;
  compare(readJsonFile(testsupport::assetsDir() + "/scripts/award_info.expect.json"),
          readJsonFile(folder / "out"), "award_info", differences);
  EXPECT_EQ(differences, "") << messages;
}

std::string testName(const ::testing::TestParamInfo<PlayedScript>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptPlayTest, ::testing::ValuesIn(scriptsWithAnEnd(false)), testName);
INSTANTIATE_TEST_SUITE_P(Replays, ScriptPlayTest, ::testing::ValuesIn(scriptsWithAnEnd(true)), testName);

}  // namespace
