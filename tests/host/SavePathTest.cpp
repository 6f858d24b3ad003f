// The save path when the process dies or the disk fails at any of its writes.
//
// The sweeps play tests/host/scripts/save_session.txt in a child process. At the start of each
// commit of the store, that process forks one victim per step of the commit: every statement and
// every file step of SQLite's (see FaultyDisk), and the end of the commit. Each victim starts from
// the file as the commit found it, goes on to its step and is killed there, or has the disk fail
// from there until the commit gives up. Each time, a fresh process opens the same data folder,
// and what it reads must be one whole state: the last
// commit's while the one under way had not begun to write, either of the two while it was writing,
// and the new one once it had returned. After a failed commit the victim may also go on, on a sound
// disk again, until its next commit returns: that one must hold everything, the failed changes too.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Shutdown.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "host/ScriptRun.h"
#include "support/FaultyDisk.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using testsupport::FaultyDisk;
using Step = FaultyDisk::Step;
namespace fs = std::filesystem;

const std::string kSession = ORVO_SOURCE_DIR "/tests/host/scripts/save_session.txt";
const std::string kRelaunchedSession = ORVO_SOURCE_DIR "/tests/host/scripts/save_relaunch.txt";

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The store's entries as text, one "key type value" line each, by key.
std::string describe(const ValueMap& values) {
  std::string text;
  for (const auto& [key, value] : values)
    text += key + (value.getType() == Value::Type::INTEGER ? " i " : " s ") + value.asString() + "\n";
  return text;
}

// The gems of the player record in such a text; -1 without one.
int gemsIn(const std::string& entries) {
  const std::string lines = "\n" + entries;
  const size_t user = lines.find("\nuser s ");
  if (user == std::string::npos) return -1;
  std::istringstream fields(lines.substr(user + 8));
  std::string field;
  for (int i = 0; i <= 5; ++i) std::getline(fields, field, '|');
  return std::stoi(field);
}

std::string readLine(int pipe) {
  std::string line;
  char c;
  while (read(pipe, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

void writeLine(int pipe, const std::string& line) {
  const std::string text = line + "\n";
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(pipe, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

std::string contentOf(const std::string& path) { return FileUtils::readFullPath(path).value_or("<missing>"); }

// Failing disks, by the answer to each file step.
using Disk = int (*)(Step);
int fullDisk(Step step) { return step == Step::Write ? SQLITE_FULL : SQLITE_OK; }
int brokenDisk(Step step) {
  switch (step) {
    case Step::Create:
      return SQLITE_CANTOPEN;
    case Step::Write:
      return SQLITE_IOERR_WRITE;
    case Step::Truncate:
      return SQLITE_IOERR_TRUNCATE;
    case Step::Sync:
      return SQLITE_IOERR_FSYNC;
    case Step::Delete:
      return SQLITE_IOERR_DELETE;
    default:
      return SQLITE_OK;
  }
}

const char* nameOf(Step step) {
  static const char* const names[] = {"create", "write", "truncate", "sync", "delete", "statement", "end of"};
  return names[static_cast<int>(step)];
}

enum class Fault { Kill, FailThenStop, FailThenGoOn };
const char* nameOf(Fault fault) {
  return fault == Fault::Kill           ? "killed"
         : fault == Fault::FailThenStop ? "failed, then killed"
                                        : "failed, then on";
}

// What the store holds, read by a fresh process on that data folder: its entries, then the errors
// it logged.
std::string readBack(const std::string& dataFolder) {
  int out[2];
  if (pipe(out) != 0) return "<no pipe>";
  const pid_t reader = fork();
  if (reader == 0) {
    close(out[0]);
    LogSink::getInstance().clear();
    FileUtils::getInstance().setWritablePath(dataFolder);
    std::string text = describe(KeyValueStore().getValues());
    for (const std::string& error : LogSink::getInstance().errors()) text += "error: " + error + "\n";
    writeLine(out[1], text);
    _exit(0);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  waitpid(reader, nullptr, 0);
  return text.empty() ? text : text.substr(0, text.size() - 1);
}

// The lines of `actual` that `expected` lacks, and the other way round; a few of them.
std::string differences(const std::string& expected, const std::string& actual) {
  const auto lines = [](const std::string& text) {
    std::set<std::string> set;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) set.insert(line);
    return set;
  };
  const std::set<std::string> want = lines(expected), have = lines(actual);
  std::string out;
  int shown = 0;
  for (const std::string& line : want)
    if (!have.count(line) && shown++ < 6) out += "  missing: " + line + "\n";
  for (const std::string& line : have)
    if (!want.count(line) && shown++ < 12) out += "  instead: " + line + "\n";
  return out;
}

// The steps of each commit that a sweep stops at: every `every`th from `first`. A sweep split in
// shards runs them in parallel.
struct Shard {
  int every = 1, first = 0;
};

// The session and its victims: one process plays it, and forks the victims at each commit.
class Session {
 public:
  Session(std::string script, const std::string& dataFolder, std::string scratch, std::vector<Fault> faults,
          Disk disk, Shard shard, int toTester, int fromTester)
      : _script(std::move(script)),
        _file(dataFolder + "/" + KeyValueStore::kFileName),
        _scratch(std::move(scratch)),
        _faults(std::move(faults)),
        _disk(disk),
        _shard(shard),
        _toTester(toTester),
        _fromTester(fromTester),
        _after(_scratch + "/commit-0") {}

  [[noreturn]] void play(const host::HostOptions& options) {
    // The victims are forked inside SQLite's calls, where its mutexes are held; without them a
    // victim goes on there as the session would. Nothing else in the process runs SQLite.
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    try {
      FaultyDisk disk([this](Step step, const char* text) { return onStep(step, text); });
      {
        const host::Script script(_script);
        host::ScriptRun run(
            options, script, [this](host::GameHost&) { _store = &KeyValueStore::getInstance(); },
            [this] { _store = nullptr; });
        run.play(script.getLastFrame() + 60);
        orvo::UserDefaultDB::commit("the session has ended");
      }
      ended();
    } catch (const std::exception& error) {
      if (_victim) stop(std::string("fault ") + error.what());
      tell(std::string("fault ") + error.what());
    }
    _exit(1);
  }

 private:
  static constexpr int kNoSuchStep = 42;

  static bool startsAnAttempt(Step step, const std::string& sql) {
    return step == Step::Statement && startsWith(sql, "BEGIN");
  }

  int onStep(Step step, const std::string& text) {
    if (_victim) return onVictimStep(step, text);
    if (!startsAnAttempt(step, text)) return SQLITE_OK;
    _before = _after;
    ++_attempt;
    // Opening the file changes nothing in it, not even on a first start (the first commit makes
    // its table): it holds what the last commit left.
    _after = expectNow("commit-" + std::to_string(_attempt));
    const std::optional<std::string> found = FileUtils::readFullPath(_file);
    for (Fault fault : _faults) {
      for (int target = _shard.first;; target += _shard.every) {
        restore(found);
        int report[2];
        if (pipe(report) != 0) return SQLITE_OK;
        const pid_t victim = fork();
        if (victim == 0) {
          close(report[0]);
          _victim = true;
          _fault = fault;
          _target = target;
          _report = report[1];
          _inAttempt = true;
          return onVictimStep(step, text);
        }
        close(report[1]);
        const bool more = settle(victim, report[0]);
        close(report[0]);
        if (!more) break;
      }
    }
    restore(found);
    return SQLITE_OK;
  }

  // Puts the file back as the commit found it, into the same inode: this process has it open.
  void restore(const std::optional<std::string>& content) const {
    std::error_code ignored;
    fs::remove(_file + "-journal", ignored);
    if (content) {
      std::ofstream(_file, std::ios::binary | std::ios::trunc) << *content;
    } else {
      fs::remove(_file, ignored);
    }
  }

  // What the store holds now, in a file.
  std::string expectNow(const std::string& name) const {
    const std::string path = _scratch + "/" + name;
    std::ofstream(path) << describe((_store ? *_store : KeyValueStore::getInstance()).getValues());
    return path;
  }

  // Passes the victim's report on; false once there are no more steps to stop at.
  bool settle(pid_t victim, int report) {
    int status = 0;
    waitpid(victim, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSuchStep) return false;
    const std::string line = readLine(report);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL || line.empty()) {
      tell("fault commit " + std::to_string(_attempt) + ": a victim ended with status " +
           std::to_string(status) + " " + line);
      return false;
    }
    tell(line);
    return true;
  }

  // One line to the tester; a check waits until the tester has read the folder.
  void tell(const std::string& line) const {
    writeLine(_toTester, line);
    if (startsWith(line, "check")) readLine(_fromTester);
  }

  int onVictimStep(Step step, const std::string& text) {
    if (_committed) {
      _committed = false;
      if (!(step == Step::Statement && startsWith(text, "ROLLBACK"))) attemptEnded(false);
    }
    if (!_inAttempt) {
      // Opening the file again writes nothing: the changes wait for a transaction.
      if (!_retryDue || step != Step::Statement || !startsWith(text, "BEGIN")) return SQLITE_OK;
      _retryDue = false;
      _retrying = _inAttempt = true;
      _after = expectNow("retry-" + std::to_string(getpid()));
    }
    const bool counted = !_retrying && (_fault == Fault::Kill ? step != Step::StatementDone || ends(text)
                                                              : FaultyDisk::isFileStep(step));
    if (counted && _count++ == _target) {
      _where = "commit " + std::to_string(_attempt) + " " + nameOf(_fault) + " at step " +
               std::to_string(_target) + " (" + nameOf(step) + " " + text + ")";
      if (_fault == Fault::Kill)
        stop(check(step == Step::StatementDone ? "after" : _committing ? "either" : "before"));
      _hit = _failing = true;
    }
    const int answer = _failing && FaultyDisk::isFileStep(step) ? _disk(step) : SQLITE_OK;
    if (step == Step::Statement && startsWith(text, "COMMIT")) _committing = true;
    if (step == Step::StatementDone) {
      // A commit that failed is rolled back: only then is it known whether it did.
      if (startsWith(text, "COMMIT") && _hit && !_retrying) _committed = true;
      if (startsWith(text, "COMMIT") && !_committed) attemptEnded(false);
      if (startsWith(text, "ROLLBACK")) attemptEnded(true);
    }
    return answer;
  }

  static bool ends(const std::string& sql) { return startsWith(sql, "COMMIT"); }

  void attemptEnded(bool failed) {
    _inAttempt = _failing = false;
    if (!_hit) _exit(kNoSuchStep);
    if (_retrying) {
      if (failed) stop("fault " + _where + ": the next commit failed on a sound disk");
      stop(check("after"));
    }
    if (_fault == Fault::FailThenGoOn && failed) {
      _retryDue = true;
      return;
    }
    stop(check(failed ? "either" : "after"));
  }

  void ended() {
    if (!_victim) {
      tell("done " + _after);
      _exit(0);
    }
    if (_committed) attemptEnded(false);
    if (_retryDue) stop(check("either"));
    stop("fault " + _where + ": the session ended first");
  }

  std::string check(const char* kind) const {
    return "check " + std::to_string(_attempt) + " " + kind + " " + _before + " " + _after + " " + _where;
  }

  [[noreturn]] void stop(const std::string& line) const {
    writeLine(_report, line);
    raise(SIGKILL);
    _exit(1);
  }

  const std::string _script;
  const std::string _file;
  const std::string _scratch;
  const std::vector<Fault> _faults;
  // How the disk answers once it fails.
  const Disk _disk;
  const Shard _shard;
  const int _toTester, _fromTester;
  // The store of the game now running: its last commit runs while it is being destroyed.
  KeyValueStore* _store = nullptr;
  int _attempt = 0;
  // The expected states, in files: before the commit under way and after it.
  std::string _before, _after;

  bool _victim = false;
  Fault _fault = Fault::Kill;
  int _target = 0, _count = 0;
  int _report = -1;
  std::string _where;
  bool _inAttempt = false, _committing = false, _committed = false;
  bool _hit = false, _failing = false, _retryDue = false, _retrying = false;
};

struct SavePathTest : testsupport::GameTest {
  // The game first, while the engine still knows its data folder.
  ~SavePathTest() override {
    game.reset();
    shutdown();
  }

  // The program, started afresh on that data folder: its status after the start-up load.
  Value startOn(const std::string& dataFolder) {
    const std::string out = folder / "status.json";
    const std::string command = ORVO_RUNNER "'" ORVO_PROGRAM "' --assets '" + options.assets + "' --data '" +
                                dataFolder + "' --clock 1781524800 --frames 150 --status >'" + out +
                                "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readJsonFile(out);
  }

  // The session played by the program as a user who may not write to the data folder (root may
  // write anywhere, so it then plays nobody): its exit status, and its status at the end.
  std::pair<int, Value> playUnprivileged(const std::string& dataFolder) {
    const std::string out = folder / "status.json";
    const std::string command = ORVO_RUNNER "'" ORVO_PROGRAM "' --assets '" + options.assets + "' --data '" +
                                dataFolder + "' --frame 1080x1920 --clock 1781524800 --seed 1 --script '" +
                                kSession + "' --status";
    const pid_t program = fork();
    if (program == 0) {
      const int status = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (status < 0 || dup2(status, STDOUT_FILENO) < 0) _exit(126);
      constexpr uid_t kNobody = 65534;
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(126);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(program, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readJsonFile(out)};
  }

  Value statusNow() const {
    const std::string out = folder / "status.json";
    std::ofstream(out) << host::statusJson(*game);
    return readJsonFile(out);
  }

  Value startOnACopy() {
    const std::string copy = folder / "copy";
    fs::remove_all(copy);
    fs::copy(options.data, copy);
    return startOn(copy);
  }

  // The gems that the session leaves the player.
  void sweep(const std::vector<Fault>& faults, Disk disk = brokenDisk, Shard shard = {},
             const std::string& script = kSession, int gems = 85) {
    const std::string scratch = folder / "expected";
    fs::create_directories(scratch);
    std::ofstream(scratch + "/commit-0");  // a first start: nothing is stored
    int toTester[2], fromTester[2];
    ASSERT_EQ(pipe(toTester), 0);
    ASSERT_EQ(pipe(fromTester), 0);
    const pid_t session = fork();
    if (session == 0) {
      close(toTester[0]);
      close(fromTester[1]);
      Session(script, options.data, scratch, faults, disk, shard, toTester[1], fromTester[0]).play(options);
    }
    close(toTester[1]);
    close(fromTester[0]);
    for (std::string line; !(line = readLine(toTester[0])).empty();) {
      if (startsWith(line, "check")) {
        verify(line);
        writeLine(fromTester[1], "go");
      } else if (startsWith(line, "done")) {
        EXPECT_EQ(readBack(options.data), contentOf(line.substr(5)));
        const Value status = startOnACopy();
        EXPECT_EQ(status["player"]["gems"].asInt(), gems);
        EXPECT_EQ(status["errors"].getDescription(), "[]");
      } else {
        ADD_FAILURE() << line;
      }
    }
    close(toTester[0]);
    close(fromTester[1]);
    int status = 0;
    waitpid(session, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session ended with status " << status;
  }

  // What a sweep must have met: each kind of check, and (when `paid`) a commit that paid the
  // gems, seen to have returned. Together the shards of a sweep meet them all.
  void expectMet(std::initializer_list<const char*> kinds, bool paid) {
    for (const char* kind : kinds) EXPECT_GT(_checks[kind], 0) << kind;
    if (paid) {
      EXPECT_GT(_paidCommit, 0) << "no commit paid the gems";
    }
  }

  // One stop: "check COMMIT KIND BEFORE AFTER WHERE".
  void verify(const std::string& line) {
    std::istringstream fields(line);
    std::string word, kind, beforeFile, afterFile, where;
    int commit = 0;
    fields >> word >> commit >> kind >> beforeFile >> afterFile;
    std::getline(fields >> std::ws, where);
    const std::string before = contentOf(beforeFile), after = contentOf(afterFile);
    const std::string back = readBack(options.data);
    ++_checks[kind];
    const bool whole = kind == "before"  ? back == before
                       : kind == "after" ? back == after
                                         : back == before || back == after;
    if (!whole && ++_mixes <= 3)
      ADD_FAILURE() << where << ": the state read back is not the " << kind << " state\n"
                    << differences(kind == "before" ? before : after, back);
    EXPECT_FALSE(fs::exists(options.data + "/" + KeyValueStore::kFileName + ".damaged-1")) << where;
    if (kind == "after" && gemsIn(before) >= 0 && gemsIn(after) > gemsIn(before) && !_paidCommit) {
      // The paid goods once their commit has returned: a new game finds them.
      _paidCommit = commit;
      _paidGems = gemsIn(after);
      EXPECT_EQ(startOnACopy()["player"]["gems"].asInt(), _paidGems) << where;
    }
    if (_paidCommit && commit > _paidCommit) {
      EXPECT_GE(gemsIn(back), _paidGems) << where;
    }
  }

  std::map<std::string, int> _checks;
  int _mixes = 0;
  int _paidCommit = 0, _paidGems = 0;
};

// Each sweep is split in shards, so that none takes long under the sanitizers on a busy machine.
TEST_F(SavePathTest, AKillAtAnyEvenStepOfAnyCommitLeavesOneWholeState) {
  sweep({Fault::Kill}, brokenDisk, {2, 0});
  expectMet({"before", "either", "after"}, false);
}

TEST_F(SavePathTest, AKillAtAnyOddStepOfAnyCommitLeavesOneWholeState) {
  sweep({Fault::Kill}, brokenDisk, {2, 1});
  expectMet({"before", "either", "after"}, true);
}

// The game that ended is opened again at once, and the main menu is asked for before its load is
// over: a kill in the first frames of the new launch, as at any other time, loses nothing committed,
// and what the new launch saves is made on the player's state, not on one that was never read.
TEST_F(SavePathTest, AKillAtAnyEvenStepOfAnyCommitRightAfterARelaunchLeavesOneWholeState) {
  options.relaunch = true;
  sweep({Fault::Kill}, brokenDisk, {2, 0}, kRelaunchedSession, 150);
  expectMet({"before", "either", "after"}, false);
}

TEST_F(SavePathTest, AKillAtAnyOddStepOfAnyCommitRightAfterARelaunchLeavesOneWholeState) {
  options.relaunch = true;
  sweep({Fault::Kill}, brokenDisk, {2, 1}, kRelaunchedSession, 150);
  expectMet({"before", "either", "after"}, true);
}

TEST_F(SavePathTest, ABrokenDiskAtAnyStepOfAnyCommitLeavesOneWholeState) {
  sweep({Fault::FailThenStop});
  expectMet({"either"}, false);
}

TEST_F(SavePathTest, AfterABrokenDiskAtAnyEvenStepOfAnyCommitTheNextCommitSavesAll) {
  sweep({Fault::FailThenGoOn}, brokenDisk, {2, 0});
  expectMet({"after"}, true);
}

TEST_F(SavePathTest, AfterABrokenDiskAtAnyOddStepOfAnyCommitTheNextCommitSavesAll) {
  sweep({Fault::FailThenGoOn}, brokenDisk, {2, 1});
  expectMet({"after"}, true);
}

TEST_F(SavePathTest, ADiskThatFillsUpAtAnyStepOfAnyCommitLeavesOneWholeState) {
  sweep({Fault::FailThenStop}, fullDisk);
  expectMet({"either", "after"}, true);
}

TEST_F(SavePathTest, AfterTheDiskFilledUpAtAnyEvenStepOfAnyCommitTheNextCommitWithRoomSavesAll) {
  sweep({Fault::FailThenGoOn}, fullDisk, {2, 0});
  expectMet({"after"}, true);
}

TEST_F(SavePathTest, AfterTheDiskFilledUpAtAnyOddStepOfAnyCommitTheNextCommitWithRoomSavesAll) {
  sweep({Fault::FailThenGoOn}, fullDisk, {2, 1});
  expectMet({"after"}, true);
}

// The disk fills up once the first commit has returned, and has room again after the session.
TEST_F(SavePathTest, OnAFullDiskTheGameGoesOnInMemoryLogsOnceAndTheFirstCommitWithRoomSavesAll) {
  enum { Room, Full, RoomAgain } disk = Room;
  FaultyDisk faulty([&](Step step, const char* text) {
    if (disk == Room && step == Step::StatementDone && startsWith(text, "COMMIT")) disk = Full;
    return disk == Full && step == Step::Write ? SQLITE_FULL : SQLITE_OK;
  });
  launch();
  const host::Script script(kSession);
  script.play(*game, script.getLastFrame() + 60);
  ASSERT_NE(disk, Room) << "nothing was committed";

  Value status = statusNow();
  EXPECT_EQ(status["player"]["gems"].asInt(), 85) << "the gem pack is the player's in memory";
  EXPECT_TRUE(status["saving"]["failing"].asBool());
  EXPECT_GT(status["saving"]["pending"].asInt(), 0);
  EXPECT_EQ(status["saving"]["failures"].getDescription(), R"(["database or disk is full"])");
  ASSERT_EQ(status["errors"].asValueVector().size(), 1u) << status["errors"].getDescription();
  EXPECT_TRUE(tookError("store.db cannot be written (database or disk is full)"));
  EXPECT_NE(gemsIn(readBack(options.data)), 85);

  disk = RoomAgain;
  EXPECT_TRUE(orvo::UserDefaultDB::commit("room again"));
  status = statusNow();
  EXPECT_FALSE(status["saving"]["failing"].asBool());
  EXPECT_EQ(status["saving"]["pending"].asInt(), 0);
  EXPECT_EQ(readBack(options.data), describe(KeyValueStore::getInstance().getValues()));
  EXPECT_EQ(gemsIn(readBack(options.data)), 85);
}

// A data folder that cannot be written, with a saved game in it or on a first start.
TEST_F(SavePathTest, OnAReadOnlyDataFolderTheGameGoesOnInMemoryLogsOnceAndLeavesTheFileAlone) {
  struct Case {
    const char* name;
    bool saved;
    const char* error;
    const char* failure;
  };
  const Case cases[] = {
      {"a saved game", true, "store.db cannot be written", "attempt to write a readonly database"},
      {"a first start", false, "store.db cannot be opened", "unable to open database file"},
  };
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = folder / c.name;
    fs::create_directories(data);
    const std::string file = data + "/" + KeyValueStore::kFileName;
    if (c.saved) startOn(data);
    const std::string before = contentOf(file);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    if (c.saved) fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);

    const auto [exit, status] = playUnprivileged(data);
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(exit, host::kExitNotSaved);
    EXPECT_EQ(status["player"]["gems"].asInt(), 85) << "the gem pack is the player's in memory";
    EXPECT_TRUE(status["saving"]["failing"].asBool());
    EXPECT_EQ(status["saving"]["failures"].getDescription(), std::string("[\"") + c.failure + "\"]");
    const ValueVector& errors = status["errors"].asValueVector();
    ASSERT_EQ(errors.size(), 1u) << status["errors"].getDescription();
    EXPECT_NE(errors[0].asString().find(c.error), std::string::npos) << errors[0].asString();
    EXPECT_EQ(contentOf(file), before);
    EXPECT_FALSE(fs::exists(file + "-journal"));
  }
}

}  // namespace
