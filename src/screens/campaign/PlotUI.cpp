/*
 * Plays a dialogue from a property list, one line per tap. showTalk picks the current line, its
 * speaker and the side, and updateTalk fills that panel and runs its timeline. A tap closes the
 * panel of the last speaker, moves _lineIndex on past unusable lines and either shows the next
 * line or closes the screen. When the close has ended, the battle scene is told that the story is
 * done.
 */
#include "screens/campaign/PlotUI.h"

#include "battle/GameScene.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kPlotFile = "txt/Plot.plist";
constexpr const char* kPlotNode = "prefabs/PlotNode.csb";

int speakerOf(const Value& line) { return valueAt(line.asValueVector(), 0).asInt(); }

}  // namespace

bool PlotUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  _rightTalk = childNamed(childNamed(getUIPanel(), "rightPanel"), "talk");
  _leftTalk = childNamed(childNamed(getUIPanel(), "leftPanel"), "talk");
  _plotData = readDictionary(kPlotFile);
  return true;
}

// Returns a reference into _plotData, so that map has to stay unchanged while a caller reads the
// lines.
const ValueVector& PlotUI::dialogue() const {
  const GameManager* session = GameManager::getInstance();
  const int key = session->getGameMode() == MODE_ENDLESS ? 0 : session->getLevel();
  return valueAt(_plotData, format("plot_%d", key)).asValueVector();
}

void PlotUI::skipBrokenLines() {
  const ValueVector& lines = dialogue();
  const size_t names = valueAt(_plotData, "npcname").asValueVector().size();
  for (; _lineIndex < _lineCount; ++_lineIndex) {
    const Value& line = lines[static_cast<size_t>(_lineIndex)];
    const bool complete = line.getType() == Value::Type::VECTOR && line.asValueVector().size() >= 2;
    // The speaker is read only from a complete line; -1 makes any other fail the next test.
    const int speaker = complete ? speakerOf(line) : -1;
    if (speaker >= 0 && static_cast<size_t>(speaker) < names) return;
    logAssetError(kPlotFile,
                  format("line %d of its dialogue has no speaker of \"npcname\" and a text", _lineIndex));
  }
}

void PlotUI::onOutCallback() {
  RootUI::onOutCallback();
  showTalk(true);
}

void PlotUI::showTalk(bool firstLine) {
  const ValueVector& lines = dialogue();
  // Set before the skip, which stops at _lineCount and would pass over nothing while it is still
  // 0.
  _lineCount = static_cast<int>(lines.size());
  skipBrokenLines();
  if (_lineIndex < _lineCount) {
    const ValueVector& line = lines[static_cast<size_t>(_lineIndex)].asValueVector();
    _speaker = speakerOf(lines[static_cast<size_t>(_lineIndex)]);
    const std::string name = valueAt(_plotData, "npcname")[_speaker].asString();
    // Speaker 3 talks on the right with talkOutAni1, speaker 4 on the left with talkOutAni0.
    const bool left = _speaker % 2 == 0;
    updateTalk(left ? _leftTalk : _rightTalk, left ? "talkOutAni0" : "talkOutAni1", _speaker, name,
               line[1].asString(), firstLine);
  }
  SoundManager::getInstance()->playSound(SOUND_TALK, false);
}

void PlotUI::updateTalk(Node* talk, const std::string& timeline, int speaker, const std::string& name,
                        const std::string& text, bool) {
  if (!talk) return;
  const Node* panel = childNamed(talk, "Panel");
  UITool::adaptMultiLanguageString(childNamed(panel, "name"), name, false);
  UITool::adaptMultiLanguageString(childNamed(panel, "info"), text, false);
  UITool::loadImageView(childNamed(panel, "npc"), format("plotNpc(%d).png", speaker), true,
                        PictureSource::Frame);
  onRunUIAni(kPlotNode, timeline, false, nullptr, talk);
}

void PlotUI::closeTalk(int side) {
  Node* talk = side != 0 ? _rightTalk : _leftTalk;
  if (talk) onRunUIAni(kPlotNode, side != 0 ? "talkInAni1" : "talkInAni0", false, nullptr, talk);
}

void PlotUI::onTEnd(Widget* widget) {
  if (widget->getName() != "RootPanel") return;
  // Comes before showTalk, which overwrites _speaker with the next one.
  closeTalk(_speaker % 2);
  ++_lineIndex;
  skipBrokenLines();
  if (_lineIndex < _lineCount) return showTalk(false);
  onIn();
}

void PlotUI::onInCallback() {
  RootUI::onInCallback();
  // Outside a GameScene the cast gives null and nothing is sent.
  if (auto* battle = dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene()))
    battle->onCallback(CALLBACK_STORY_DONE, 0);
}

}  // namespace orvo
