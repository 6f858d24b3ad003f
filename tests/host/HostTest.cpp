/*
 * Runs the built game as a child process and judges it from outside: by its exit status, the JSON
 * status on its standard output, the messages on its error output, and the store it leaves in the
 * data folder. A test first lays out a store, a script or a changed asset, then calls run, then
 * looks at the results. Each call of run replaces the status and messages of the one before, so
 * they must be checked before the next call. The data folder stays the same within a test, so a
 * later run starts from the earlier one's save unless it is given --fresh.
 */
#include <sys/wait.h>

#include <optional>
#include <regex>

#include "engine/app/Shutdown.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/graphics/Image.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

// Runs the real program.
struct HostTest : testsupport::GameTest {
  // The game runs in a child, but this process uses engine singletons too, FileUtils among them.
  // This runs after the test's body and before the base class is destroyed.
  ~HostTest() override { shutdown(); }

  // Answers the exit status.
  int run(const std::string& arguments) {
    // The fixed paths are quoted here, but the arguments are pasted as they are, so a caller must
    // quote its own paths and JSON for the shell. They come after the fixed options, which lets a
    // test give --clock again. The two outputs go to separate files, so that messages never mix
    // with the status JSON.
    const std::string command = ORVO_RUNNER "'" ORVO_PROGRAM "' --assets '" + options.assets + "' --data '" +
                                options.data + "' --clock 1781524800 --status " + arguments + " >'" +
                                (folder / "out") + "' 2>'" + (folder / "err") + "'";
    const int result = std::system(command.c_str());
    // The shell makes both files by its redirection before the program starts, so they are there
    // to read even when the program writes nothing.
    messages = *FileUtils::readFullPath(folder / "err");
    // A run that ends before it prints a status leaves an empty file. The status then becomes a
    // null value, so a check cannot pass on what an earlier run reported.
    status = FileUtils::readFullPath(folder / "out")->empty() ? Value() : readJsonFile(folder / "out");
    // A KeyValueStore opens its file in the writable path, so from here on this process looks at
    // the save that the child left.
    FileUtils::getInstance().setWritablePath(options.data);
    // std::system answers a wait status, not the exit code: the code has to be taken out with
    // WEXITSTATUS, and only after a normal exit. A death by signal gives -1, which no test here
    // expects.
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }
  static std::string script(const std::string& path) { return "--script '" ORVO_SOURCE_DIR "/" + path + "'"; }
  // Gives a whole list or object as one line of text, so a test can compare it at once, as "[2,
  // 3]". A null shows as "null".
  std::string shown(const std::string& key) const { return status[key].getDescription(); }

  Value status;
  std::string messages;
};

// Three runs: a fresh one that must leave a full set of saved keys, one on a store laid out by
// hand, and a fresh one over that same store.
TEST_F(HostTest, TheFirstRunPlaysTheTutorialBattleAndTheSecondStartsFromItsSave) {
  ASSERT_EQ(run("--fresh " + script("assets/scripts/first_run.txt")), 0) << messages;
  EXPECT_EQ(shown("scene") + " " + shown("game_state") + " " + shown("errors"), "3 null []");
  EXPECT_EQ(status["java_calls"][1]["method"].asString(), "jniFetchRemoteConfig");
  // At least one key of each saved table is asked for. The names must match the store's spelling
  // letter for letter.
  for (const char* key : {"plane_6",
                          "wingman_6",
                          "armor_6",
                          "missile_6",
                          "user",
                          "commonLevel_99",
                          "material_7_4",
                          "shopMaterial_6",
                          "subAchievement_9_0",
                          "achievementRecord_90",
                          "mainAchievement_9",
                          "task_10",
                          "endlessSocre",
                          "endlessLevel",
                          "useCash",
                          "guide_7",
                          "quen",
                          "version",
                          "firstPay",
                          "common_5",
                          "box_2"}) {
    EXPECT_NE(flushed(key), "<none>") << key;
  }

  storeBeforehand({{"user", "1|0|30|150|4321|9|0|0|0"},
                   {"guide_0", "0|3"},
                   {"commonLevel_0", "3|3"},
                   {"commonLevel_1", "1|0"}});
  // Start leads a player who has flown the tutorial battle to the main menu.
  folder.write("start.txt", "120 tapw StartBtn\n360 end\n");
  // Run without --fresh, since that would drop the entries just stored.
  ASSERT_EQ(run("--script '" + (folder / "start.txt") + "'"), 0) << messages;
  EXPECT_EQ(shown("scene") + " " + shown("game_state"), "3 null");
  // The stored user text can be followed into the status: its 30 is the exp, its 4321 the gold and
  // its 9 the gems.
  EXPECT_EQ(shown("player"),
            R"({"cur_level": 1, "exp": 30, "gems": 9, "gold": 4321, "level": 1, "stars": 3})");
  EXPECT_EQ(flushed("playDay"), "1");
  // The store still holds the player with 4321 gold, so 1000 shows that --fresh starts from the
  // defaults instead of the save.
  ASSERT_EQ(run("--fresh"), 0);
  EXPECT_EQ(status["player"]["gold"].asInt(), 1000);
}

TEST_F(HostTest, AGameThatQuitsIsStartedAgainOnItsSaveWhenAsked) {
  storeBeforehand({{"guide_0", "0|3"}});
  // The first launch ends at frame 700, so the line for frame 1000 can take effect only if the
  // game is launched again.
  const std::string quits = folder.write("script", "120 tapw StartBtn\n700 end\n1000 battle 0 3\n");
  ASSERT_EQ(run("--clock 1781524800 --script '" + quits + "'"), 0) << messages;
  EXPECT_EQ(shown("frames") + " " + shown("launches") + " " + shown("scenes_seen"), "700 1 [2, 3]");

  // The recording of the run's sound goes on across the launches, 800 stereo frames a frame.
  const std::string sound = folder / "run.wav";
  ASSERT_EQ(run("--clock 1781524800 --relaunch --audio '" + sound + "' --script '" + quits + "'"), 0)
      << messages;
  // Frames are counted on across launches, so the battle at 1000 comes 300 frames into the second
  // one. The run ends 60 frames after the script's last line, at 1060.
  EXPECT_EQ(shown("frames") + " " + shown("launches") + " " + shown("scenes_seen"), "1060 2 [2, 3, 7]");
  const std::string recorded = *FileUtils::readFullPath(sound);
  // A 44-byte WAV header, then 800 stereo samples of 4 bytes for each of 1061 frames, one more
  // than the status counts: 44 + 3395200 = 3395244 bytes.
  EXPECT_EQ(recorded.size(), 44u + (1060 + 1) * 800 * 4);
  // The search starts behind the header, whose own bytes are not zero, so what it finds is a
  // sample that is not silent.
  EXPECT_NE(recorded.find_first_not_of('\0', 44), std::string::npos);
  // The frames alone make the sound: the same run gives it again to the last sample.
  ASSERT_EQ(run("--clock 1781524800 --relaunch --audio '" + sound + "' --script '" + quits + "'"), 0)
      << messages;
  // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both recordings, more than
  // 3 MB each.
  EXPECT_TRUE(*FileUtils::readFullPath(sound) == recorded);
  // The script's "battle 0 3" arrives as mode 0 and level 3.
  EXPECT_EQ(shown("session"), R"({"level": 3, "mode": 0, "plane": 0})");
  EXPECT_EQ(shown("errors"), "[]");

  // The snapshots of the launch that ended stay listed beside those of the next.
  const std::string before = folder / "before.png", after = folder / "after.png";
  // One snapshot falls before the end at 700 and one 100 frames after it, so each launch takes
  // one.
  const std::string snaps =
      folder.write("snaps", "120 tapw StartBtn\n300 snap " + before + "\n700 end\n800 snap " + after + "\n");
  ASSERT_EQ(run("--frame 270x585 --relaunch --script '" + snaps + "'"), 0) << messages;
  EXPECT_EQ(shown("launches"), "2");
  ASSERT_EQ(status["snapshots"].asValueVector().size(), 2u) << shown("snapshots");
  EXPECT_EQ(status["snapshots"][0].asString(), before);
  EXPECT_EQ(status["snapshots"][1].asString(), after);
  // The last frame drawn is that of the second launch's snapshot.
  EXPECT_GT(status["drawn"]["draw_calls"].asInt(), 0) << shown("drawn");
}

TEST_F(HostTest, TheStatusShowsTheViewThatTheShellChose) {
  ASSERT_EQ(run("--frame 1080x2340 --lang cn"), 0) << messages;
  // The values are joined without a separator: 60 is the number of frames, which is how long a run
  // with no script and no --frames lasts, and the two sizes follow.
  EXPECT_EQ(shown("frames") + shown("frame_size") + shown("visible_size"), "60[1080, 2340][1080, 2340]");
  EXPECT_EQ(status["search_paths"][2].asString(), "res/cn");
  // No snapshot was asked for, so no frame was drawn and "drawn" is null.
  EXPECT_EQ(shown("screens") + shown("errors") + shown("drawn"), R"(["LoadUI"][]null)");
}

TEST_F(HostTest, TheBackKeyOpensAndClosesTheExitDialog) {
  storeBeforehand({{"guide_0", "0|3"}});
  // The same script is played twice: cut off at frame 280, while the exit dialog is still open,
  // and then in full to frame 360, by which time it has closed.
  ASSERT_EQ(run("--frames 280 " + script("tests/host/scripts/back_key.txt")), 0) << messages;
  EXPECT_EQ(shown("screens"), R"(["MainUI", "CommonUI", "ExitUI"])");
  ASSERT_EQ(run(script("tests/host/scripts/back_key.txt")), 0) << messages;
  EXPECT_EQ(shown("frames") + shown("screens"), R"(360["MainUI", "CommonUI"])");
}

TEST_F(HostTest, AScriptCanPlayTheSettingsAndQuit) {
  storeBeforehand({{"guide_0", "0|3"}});
  ASSERT_EQ(run("--frame 1080x1920 " + script("tests/host/scripts/settings.txt")), 0) << messages;
  EXPECT_EQ(shown("frames"), "431");
  // Read from the store after the program has ended, so the setting was committed and not just
  // held in memory.
  EXPECT_EQ(flushed("Music"), "0");
}

TEST_F(HostTest, AScriptsHeaderSetsTheRunAndTheCommandLineOverridesIt) {
  const std::string first = folder / "first.png", second = folder / "second.png";
  // A "#!" line holds options as the command line would, and a "#=" line stores a value under a
  // key, split at the first space: "guide_0 0|3" puts "0|3" under guide_0.
  const std::string played = folder.write("header.txt", "#! --frame 540x960 --snapshot 10 " + first +
                                                            "\n"
                                                            "#= user 1|0|30|150|4321|9|0|0|0\n"
                                                            "#= guide_0 0|3\n"
                                                            "120 tapw StartBtn\n");
  ASSERT_EQ(run("--script '" + played + "'"), 0) << messages;
  EXPECT_EQ(shown("frame_size") + shown("scene"), "[540, 960]3");
  EXPECT_EQ(status["snapshots"].getDescription(), "[\"" + first + "\"]");
  EXPECT_EQ(status["player"]["gold"].asInt(), 4321);
  // The command line's frame counts, and its snapshot is taken as well as the header's.
  ASSERT_EQ(run("--frame 270x585 --snapshot 20 '" + second + "' --script '" + played + "'"), 0) << messages;
  EXPECT_EQ(shown("frame_size"), "[270, 585]");
  // A frame size has one value, so the later one wins, but snapshots add up: the header's at frame
  // 10 comes first, then the command line's at frame 20.
  EXPECT_EQ(status["snapshots"].getDescription(), "[\"" + first + "\", \"" + second + "\"]");
}

TEST_F(HostTest, AWindowThatCannotOpenEitherWayTellsSdlsReasons) {
  // Set in this process because the child started by std::system inherits its environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_VIDEO_EGL_DRIVER", "/no/where/libEGL.so", 1);
  const int exitStatus = run("--window --frames 1");
  // Cleared before anything is checked, so that the settings do not reach the runs of later tests.
  // That is why the exit status is kept in a variable first.
  unsetenv("SDL_VIDEO_EGL_DRIVER");
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(exitStatus, 6);
  // Both attempts have to be told, each with SDL's own text behind it: this is the first, and the
  // next check looks for the one through EGL.
  EXPECT_NE(messages.find("no window can be opened: SDL_GL_LoadLibrary failed: "), std::string::npos)
      << messages;
  EXPECT_NE(messages.find("; through EGL, SDL_GL_LoadLibrary failed: "), std::string::npos) << messages;
  EXPECT_EQ(messages.find("SDL gave no reason"), std::string::npos) << messages;
}

TEST_F(HostTest, SnapshotsAreWrittenAndListedAndACheckedTapOnACoveredButtonFails) {
  storeBeforehand({{"guide_0", "0|3"}});
  const std::string picture = folder / "start.png";
  ASSERT_EQ(run("--frame 270x585 --snapshot 100 '" + picture + "'"), 0) << messages;
  // The run goes on for 60 frames after its last snapshot: 100 + 60.
  EXPECT_EQ(shown("frames"), "160");
  EXPECT_EQ(status["snapshots"][0].asString(), picture);
  const auto image = Image::load(picture);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->getWidth(), 270);

  // The supply shop lies under the settings dialog: unchecked, the dialog swallows the tap.
  const std::string covered = script("tests/host/scripts/covered_tap.txt");
  ASSERT_EQ(run("--frame 1080x1920 " + covered), 0) << messages;
  // The same script passed just above; --check-taps alone turns the swallowed tap into a failure
  // with status 4.
  EXPECT_EQ(run("--frame 1080x1920 --check-taps " + covered), 4);
  EXPECT_NE(messages.find("line 4: the tap on \"Factory_4\" misses it: \"Body\" is drawn over it there"),
            std::string::npos)
      << messages;
}

TEST_F(HostTest, WhatCannotBeDoneEndsTheRunWithAMessageNamingIt) {
  // An empty scriptText means that no --script is given. The expected statuses fall into groups: 2
  // for a bad command line, 3 for the data pack, 4 for a script, including a bad option in its
  // header.
  struct Case {
    std::string arguments, scriptText;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"--bogus", "", 2, "--bogus"},
      {"--frame 1080", "", 2, "--frame takes"},
      {"--frames -1", "", 2, "--frames takes"},
      {"--seed", "", 2, "--seed needs a value"},
      {"--data /dev/null/x", "", 2, "/dev/null/x"},
      {"--data ''", "", 2, "--data takes a folder, not \"\""},
      {"--assets /no/where", "", 3, "/no/where"},
      {"--assets /", "", 3, "no data pack"},
      {"--script /no/script", "", 4, "/no/script"},
      {"", "# fine\n\n5 dance", 4, "line 3: unknown command \"dance\""},
      {"", "soon end", 4, "line 1: expected a frame number"},
      {"", "5 tap 10", 4, "line 1: expected the coordinates"},
      {"", "5 key back now", 4, "line 1: unexpected \"now\""},
      {"", "1 video none\n1 video 1\n2 remote {\n3 purchase x none\n3 purchase x 3 no money\n9 tapw StartBtn",
       4, "line 6: no visible"},
      {"--video 5", "", 2, "--video takes 0 failed, 1 watched, 2 skipped or none, not \"5\""},
      {"--purchase 9", "", 2, "--purchase takes 1 bought, 2 cancelled, 0 or 3 failed, or none, not \"9\""},
      {"--video none --purchase -1", "", 2, "--purchase takes"},
      {"", "5 video 7", 4, "line 1: expected a result: 0 failed, 1 watched, 2 skipped or none, not \"7\""},
      {"", "5 purchase x 4", 4, "line 1: expected a result: 1 bought"},
      {"", "5 battle 1 0", 4, "line 1: expected a game mode (0, 2 or 3) and a level (0 to 99)"},
      {"", "5 battle 0 100", 4, "line 1: expected a game mode"},
      {"", "5 scene 2", 4, "line 1: expected a scene id: 3 main menu"},
      {"", "5 pause\n6 key back", 4, "line 2: the game takes no input"},
      {"--snapshot 5", "", 2, "--snapshot needs a value"},
      {"--snapshot 5 /no/where/a.png", "", 2, "the snapshot \"/no/where/a.png\" cannot be written"},
      {"", "5 snap", 4, "line 1: expected a file name"},
      {"--hash-trace /no/where/trace", "", 2, "the hash trace \"/no/where/trace\" cannot be written"},
      {"--audio /no/where/run.wav", "", 2, "the sound file \"/no/where/run.wav\" cannot be written"},
      {"", "# a header\n#! --frame 1080", 4, "script: header: --frame takes"},
      {"", "#! --relaunch --fresh", 4, "line 1: --fresh cannot be given in a script's header"},
      {"", "#! --data /tmp", 4, "line 1: --data cannot be given"},
      {"", "#= \n5 end", 4, "line 1: expected KEY VALUE"},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same script file, which works because run returns only when the
    // program has ended.
    const std::string played =
        c.scriptText.empty() ? "" : " --script '" + folder.write("script", c.scriptText) + "'";
    EXPECT_EQ(run(c.arguments + played), c.status) << c.message;
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  }
}

TEST_F(HostTest, ABrokenPackFailsTheRunButADamagedSaveIsOnlyReported) {
  // 4096 bytes of "x" are no database. The run must still end with 0 and report the damage among
  // its errors, where a broken pack ends it with 3.
  folder.write("data/store.db", std::string(4096, 'x'));
  EXPECT_EQ(run(""), 0);
  EXPECT_NE(shown("errors").find("store.db is damaged"), std::string::npos);
  // A replaced asset stays replaced for the runs that follow, so each one is put back before the
  // next fault is tried, unless two faults are wanted together.
  replaceAsset("json/iap.json", "{");
  EXPECT_EQ(run(""), 3);
  EXPECT_NE(messages.find("the data pack is broken: json/iap.json"), std::string::npos) << messages;
  replaceAsset("json/iap.json", FileUtils::readFullPath(testsupport::assetsDir() + "/json/iap.json"));
  // This parses as JSON, so it gets past the reader and fails on what it holds: there is no
  // "level_1".
  replaceAsset("json/levels.json", R"({"a": 1})");
  EXPECT_EQ(run(""), 3);
  EXPECT_NE(messages.find("json/levels.json: no \"level_1\""), std::string::npos) << messages;
  EXPECT_NE(messages.find("the data pack is broken: json/levels.json"), std::string::npos) << messages;

  // A first start on broken defaults keeps no player: the next start on a good pack makes the pack's.
  const auto defaults = FileUtils::readFullPath(testsupport::assetsDir() + "/txt/userDefault.plist");
  // The defaults are cut off after 2000 bytes while levels.json is still broken, so the message
  // has to name both files.
  replaceAsset("txt/userDefault.plist", defaults->substr(0, 2000));
  EXPECT_EQ(run("--fresh"), 3);
  EXPECT_NE(messages.find("the data pack is broken: json/levels.json, txt/userDefault.plist"),
            std::string::npos)
      << messages;
  replaceAsset("txt/userDefault.plist", defaults);

  // The remote configuration is no part of the pack, but what it holds wrong is an error too.
  replaceAsset("json/levels.json", FileUtils::readFullPath(testsupport::assetsDir() + "/json/levels.json"));
  // The single quotes keep the JSON whole through the shell. There is no --fresh here: the run
  // starts on whatever the failed start before it left.
  EXPECT_EQ(run(R"(--frames 200 --remote '{"times_trigger": 0}')"), 0) << messages;
  EXPECT_NE(shown("errors").find("\"times_trigger\" is 0, below 1"), std::string::npos) << shown("errors");
  // The gold and gems are those of the good defaults, so the failed first start did not save a
  // player of its own.
  EXPECT_EQ(shown("player"),
            R"({"cur_level": 0, "exp": 0, "gems": 20, "gold": 1000, "level": 0, "stars": 0})");

  // A sound that does not decode is found when it is first played: a tap plays the button's.
  replaceAsset("sound/sound_0.ogg", "no sound here");
  // The pack passes at start-up and the fault shows only at frame 100, yet the run ends with 3 as
  // for a file found broken at once.
  EXPECT_EQ(run("--script '" + folder.write("script", "100 tapw StartBtn\n") + "'"), 3);
  EXPECT_NE(messages.find("the data pack is broken: sound/sound_0.ogg"), std::string::npos) << messages;
}

TEST_F(HostTest, ABattleOnABrokenFileIsNeitherPlayedNorPaidAndTheRunNamesTheFile) {
  const auto own = [](const std::string& name) {
    return *FileUtils::readFullPath(testsupport::assetsDir() + "/" + name);
  };
  const auto edited = [&](const std::string& name, const char* pattern, const char* replacement) {
    // regex_replace changes every match in the file, not just the first, so all waves may be
    // broken at once while the expected error names wave 0.
    return std::regex_replace(own(name), std::regex(pattern), replacement);
  };
  const std::string waves = own("data/Formations.tmx");
  struct Case {
    std::string file;
    std::optional<std::string> content;  // none removes the file
    std::string error;
  };
  // In a replacement, "$1" puts back what the first group matched: "$1-3" keeps the text up to the
  // value and makes the count -3. In the bodies' pattern "[^]*?" also crosses line ends and stops
  // at the first "fixtures" key after prop(0), so that body stays listed but has no usable
  // fixtures.
  const Case cases[] = {
      {"data/Formations.tmx", std::nullopt, "data/Formations.tmx: missing or unreadable"},
      {"data/Formations.tmx", waves.substr(0, waves.size() / 2),
       "data/Formations.tmx: missing or unreadable"},
      {"data/Formations.tmx", edited("data/Formations.tmx", R"(\s*<property name="FormCount"[^>]*>)", ""),
       "data/Formations.tmx: wave 0 of \"formGroup0\" has no \"FormCount\""},
      {"data/Formations.tmx",
       edited("data/Formations.tmx", R"((name="FormCount" type="int" value=")\d+)", "$1-3"),
       "data/Formations.tmx: wave 0 of \"formGroup0\": \"FormCount\" is -3, not from 1 to 100"},
      {"data/Formations.tmx",
       edited("data/Formations.tmx", R"(name="EnemyID" type="int" value="\d+")",
              R"(name="EnemyID" type="int" value="77")"),
       "data/Formations.tmx: wave 0 of \"formGroup0\": \"EnemyID\" 77 is no size class"},
      {"data/Formations.tmx",
       edited("data/Formations.tmx", R"((name="EmitDelay" type="float" value=")[^"]*)", "$1nan"),
       "data/Formations.tmx: wave 0 of \"formGroup0\": \"EmitDelay\" is nan, not from 0 to 600"},
      {"txt/physicsBodys.plist", std::nullopt, "txt/physicsBodys.plist: no bodies"},
      {"txt/physicsBodys.plist",
       edited("txt/physicsBodys.plist", R"((<key>prop\(0\)</key>\s*<dict>[^]*?)<key>fixtures</key>)",
              "$1<key>fixtures</key><string>none</string><key>unread</key>"),
       "txt/physicsBodys.plist: no body \"prop(0)\""},
      {"data/paths.tmx", std::nullopt, "data/paths.tmx: no flight paths"},
      {"data/bullet/bullet(0).tmx",
       edited("data/bullet/bullet(0).tmx", R"(name="V" type="int" value="\d+")",
              R"(name="V" type="int" value="2147483647")"),
       "data/bullet/bullet(0).tmx: the \"Obj\" group: \"V\" is 2.14748e+09, beyond 1e+06"},
      {"data/plane/plane(0).tmx", std::nullopt, "data/plane/plane(0).tmx: missing or unreadable"},
      {"data/enemy/enemy(0).tmx", std::nullopt, "data/enemy/enemy(0).tmx: missing or unreadable"},
      {"data/boss/boss(0).tmx", std::nullopt, "data/boss/boss(0).tmx: missing or unreadable"},
  };
  for (const Case& c : cases) {
    // No content removes the file; otherwise the given text takes its place until the end of this
    // round.
    replaceAsset(c.file, c.content);
    // The tenth level of the first planet: its waves, its boss and the first plane's gear.
    EXPECT_EQ(run("--fresh --battle 0 9 --frames 1200"), 3) << c.error;
    EXPECT_NE(shown("errors").find(c.error), std::string::npos) << c.error << "\n" << shown("errors");
    EXPECT_NE(messages.find("the data pack is broken: "), std::string::npos) << c.error;
    // Searched only from the marker on, because the file's name may also stand earlier in the
    // messages without being listed as a broken part of the pack.
    EXPECT_NE(messages.substr(messages.find("the data pack is broken: ")).find(c.file), std::string::npos)
        << messages;
    // The battle was never opened: no victory, nothing paid, no level opened.
    EXPECT_EQ(shown("scenes_seen") + " " + shown("screens"), R"([2] ["LoadUI", "TipDialogUI"])") << c.error;
    EXPECT_EQ(shown("player"),
              R"({"cur_level": 0, "exp": 0, "gems": 20, "gold": 1000, "level": 0, "stars": 0})")
        << c.error;
    // Levels count from 0, so winning level 9 would have opened level 10. Its entry must still be
    // "0|0".
    EXPECT_EQ(flushed("commonLevel_10"), "0|0") << c.error;
    // Puts back the pack's own file, also after a case that removed it. The checks above are
    // EXPECTs, which let the round go on when they fail, so the next case still starts from a
    // whole pack.
    replaceAsset(c.file, own(c.file));
  }
}

}  // namespace
