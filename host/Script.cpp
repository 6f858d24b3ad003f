/*
 * Reads a script into a list of lines, each a frame and a command bound to its arguments, and
 * plays them against a GameHost. Words are parsed while the file is read, so bad syntax is
 * reported before any line is played; what depends on the game's state is checked when the command
 * runs. Both kinds of error start as LineError, and fail() turns them into a HostError with the
 * path and line number. play() steps the game to each line's moment in sorted order.
 */
#include "host/Script.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/SceneManager.h"
#include "platform/jni/JavaCallbacks.h"

namespace host {

using engine::TouchPhase;
using engine::Vec2;

namespace {

using Command = std::function<void(GameHost&)>;
// What is wrong with a line; the script adds where.
using LineError = std::invalid_argument;

// Takes a line apart from left to right. Each call uses up what it reads, so the order of the
// calls is the syntax of the command.
class Words {
 public:
  explicit Words(const std::string& line) : _stream(line) {}

  std::string next(const std::string& what) {
    std::string word;
    if (!(_stream >> word)) throw LineError("expected " + what);
    return word;
  }
  int number(const std::string& what, int low = INT_MIN) {
    const std::string word = next(what);
    // The whole word must be a number: "12a" is refused, where reading an int from the stream
    // would take 12 and leave the a.
    if (const auto n = parseNumber(word, low, INT_MAX)) return static_cast<int>(*n);
    throw LineError("expected " + what + ", not \"" + word + "\"");
  }
  java::DesktopJavaPart::Answer answer(const AnswerWords& words) {
    const std::string word = next("a result");
    java::DesktopJavaPart::Answer answer;
    if (parseAnswer(word, words, answer)) return answer;
    throw LineError("expected a result: " + std::string(words.allowed) + ", not \"" + word + "\"");
  }
  Vec2 point() {
    Vec2 point;
    if (!(_stream >> point.x >> point.y)) throw LineError("expected the coordinates X Y");
    return point;
  }
  // The rest of the line, without white space at either end.
  std::string rest() {
    std::string text;
    std::getline(_stream >> std::ws, text);
    // For an empty text find_last_not_of gives npos, and npos + 1 is 0, so the result is empty
    // too.
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
  }

 private:
  std::istringstream _stream;
};

TouchPhase touchPhase(const std::string& word) {
  if (word == "down") return TouchPhase::Began;
  if (word == "move") return TouchPhase::Moved;
  if (word == "up") return TouchPhase::Ended;
  throw LineError("expected down, move or up, not \"" + word + "\"");
}

int keyCode(const std::string& word) {
  if (word == "back") return engine::kKeyBack;
  if (word == "menu") return engine::kKeyMenu;
  throw LineError("expected back or menu, not \"" + word + "\"");
}

// The scenes that a screen may switch to.
int sceneId(const std::string& word) {
  for (const int id :
       {orvo::SCENE_MAIN, orvo::SCENE_MAP, orvo::SCENE_HANGAR, orvo::SCENE_BATTLE, orvo::SCENE_BATTLE_LOAD}) {
    // Compared as text, so "03" is refused.
    if (word == std::to_string(id)) return id;
  }
  throw LineError("expected a scene id: 3 main menu, 4 map, 6 hangar, 7 battle or 8 battle loading, not \"" +
                  word + "\"");
}

// Empty when the name is no input command.
Command parseInput(const std::string& name, Words& words) {
  if (name == "tap") return [point = words.point()](GameHost& game) { game.tap(point); };
  if (name == "tapw") {
    return [widget = words.next("a widget name")](GameHost& game) {
      // Looked up when the line is played, since the widget need not exist when the script is
      // read.
      const engine::ui::Widget* found = game.findWidget(widget);
      if (!found) throw LineError("no visible, touch-enabled widget \"" + widget + "\"");
      if (game.checksTaps()) {
        // The check draws a frame, so it needs a GL context even in a script without snapshots.
        const std::string problem = game.screen().checkTap(*found, GameHost::centerOf(*found));
        if (!problem.empty()) throw LineError("the tap on \"" + widget + "\" misses it: " + problem);
      }
      game.tapWidget(widget);
    };
  }
  if (name == "tapany") {
    return [](GameHost& game) {
      // With no widget to tap the line does nothing; unlike for tapw, that is no error.
      if (const engine::ui::Widget* widget = game.anyWidget()) game.tap(GameHost::centerOf(*widget));
    };
  }
  if (name == "touch") {
    const TouchPhase phase = touchPhase(words.next("down, move or up"));
    return [phase, point = words.point()](GameHost& game) { game.touch(phase, point); };
  }
  if (name == "key") return [code = keyCode(words.next("a key"))](GameHost& game) { game.pressKey(code); };
  if (name == "battle") {
    const std::string mode = words.next("a game mode");
    const auto order = parseBattleOrder(mode, words.next("a level"));
    if (!order) throw LineError("expected a game mode (0, 2 or 3) and a level (0 to 99)");
    return [battle = *order](GameHost& game) { game.openBattleWhenLoaded(battle); };
  }
  if (name == "scene") {
    return [id = sceneId(words.next("a scene id"))](GameHost& game) { game.switchSceneWhenLoaded(id); };
  }
  return nullptr;
}

// A snapshot shows its frame once it has run; the rest act before theirs.
Command parseCommand(Words& words, bool& afterFrame) {
  const std::string name = words.next("a command");
  afterFrame = name == "snap";
  if (const Command input = parseInput(name, words)) {
    return [input](GameHost& game) {
      // Wrapped round each command from parseInput(), so those need no check of their own.
      if (game.isPaused()) throw LineError("the game takes no input in the background");
      input(game);
    };
  }
  if (name == "pause") return &GameHost::pause;
  if (name == "resume") return &GameHost::resume;
  if (name == "video")
    return [result = words.answer(kVideoAnswers)](GameHost& game) { game.java().reportVideo(result); };
  if (name == "remote")
    return [json = words.rest()](GameHost& game) { game.java().reportRemoteConfig(json); };
  if (name == "purchase") {
    const std::string product = words.next("a product id");
    const auto result = words.answer(kPurchaseAnswers);
    // The message is whatever is left of the line and may be empty.
    return
        [=, message = words.rest()](GameHost& game) { game.java().reportPurchase(product, result, message); };
  }
  if (name == "end") return [](GameHost&) { java::postEnd(); };
  if (name == "snap")
    return [file = words.next("a file name")](GameHost& game) { game.screen().snapshot(file); };
  throw LineError("unknown command \"" + name + "\"");
}

}  // namespace

Script::Script(const std::string& path) : _path(path) {
  std::ifstream file(path);
  // On Linux a directory can be opened as a stream, and would then pass for an empty script.
  if (!file || std::filesystem::is_directory(path))
    throw HostError(kExitScript, "the script \"" + path + "\" cannot be read");
  std::string text;
  // Blank and comment lines are counted too, so that the number in a message matches the file.
  for (int number = 1; std::getline(file, text); ++number) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    try {
      Words words(text);
      Line line{number, words.number("a frame number", 0), nullptr};
      line.command = parseCommand(words, line.afterFrame);
      _draws = _draws || line.afterFrame;
      _lines.push_back(line);
      if (const std::string extra = words.rest(); !extra.empty())
        throw LineError("unexpected \"" + extra + "\"");
    } catch (const LineError& error) {
      fail(number, error.what());
    }
  }
  sortLines();
}

int64_t Script::getLastFrame() const {
  int64_t last = 0;
  // The list is ordered by framesBefore(), not by frame, so the greatest is searched for. An empty
  // script gives 0.
  for (const Line& line : _lines) last = std::max(last, line.frame);
  return last;
}

void Script::addSnapshot(int64_t frame, const std::string& file) {
  // The line number is 0 because this snapshot comes from no line of the script.
  _lines.push_back({0, frame, [file](GameHost& game) { game.screen().snapshot(file); }, true});
  _draws = true;
  sortLines();
}

void Script::sortLines() {
  // Stable, so that lines due at the same moment keep the order of the script, with an added
  // snapshot after them.
  std::stable_sort(_lines.begin(), _lines.end(),
                   [](const Line& a, const Line& b) { return a.framesBefore() < b.framesBefore(); });
}

size_t Script::play(GameHost& game, int64_t lastFrame, size_t from) const {
  for (size_t i = from; i < _lines.size(); ++i) {
    const Line& line = _lines[i];
    if (line.frame > lastFrame) break;
    // step() takes a count of frames, so the line's moment is turned into the distance from the
    // current frame.
    game.step(line.framesBefore() - game.getFrameCount());
    // Line i has not run yet; its index can be passed as `from` to go on with it in another game.
    if (game.hasEnded()) return i;
    try {
      line.command(game);
    } catch (const LineError& error) {
      fail(line.number, error.what());
    }
  }
  game.step(lastFrame - game.getFrameCount());
  // An end before lastFrame answers _lines.size(): a further call from there plays no line and
  // only steps the remaining frames. An end on lastFrame itself counts as played through.
  return game.hasEnded() && game.getFrameCount() < lastFrame ? _lines.size() : kPlayedThrough;
}

void Script::fail(int lineNumber, const std::string& problem) const {
  throw HostError(kExitScript, _path + ": line " + std::to_string(lineNumber) + ": " + problem);
}

}  // namespace host
