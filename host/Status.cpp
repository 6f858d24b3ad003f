/*
 * Collects the state of the running game from the host and the game's singletons and streams it
 * into one JSON object. The small write overloads turn single values into JSON and member pairs a
 * key with one of them, while the section writers below each fill one nested object. Since the
 * writer streams, every key must be followed at once by exactly one value, which is why an absent
 * battle, hero or boss is written as null after its key. A few keys are left out altogether when
 * their source is missing.
 */
#include "host/Status.h"

#include <cxxabi.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/EndlessGameModel.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameBackgroud.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/SceneManager.h"
#include "platform/jni/JavaString.h"
#include "screens/campaign/GameUI.h"

namespace host {

using namespace engine;
using namespace orvo;

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The name comes from the object's dynamic type, so a derived screen gives its own class.
// Everything up to the last ':' is cut: "a::Shop" gives "Shop", and a name without one stays
// whole, as npos + 1 is 0.
std::string className(const RootUI& screen) {
  // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
  // delete.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable.get();
  return name.substr(name.rfind(':') + 1);
}

void write(Writer& out, int number) { out.Int(number); }

void write(Writer& out, const std::string& text) {
  // Texts come from scripts and files; JSON must be valid UTF-8 whatever they hold.
  const std::string valid = java::toUtf8(java::toUtf16(text));
  // The length is passed along so that a zero character inside the text does not cut it short.
  out.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void write(Writer& out, float length) {
  // Whole numbers lose their decimals and others are rounded to two: 480 stays 480, 12.346 becomes
  // 12.35. The division is done in double, so 0.1f prints as 0.1 and not with the float's trailing
  // digits.
  length == std::floor(length) ? out.Int(static_cast<int>(length))
                               : out.Double(std::round(length * 100.0) / 100);
}

void write(Writer& out, const java::Argument& argument) {
  // The generic lambda is compiled for each type the variant can hold, so each of them needs a
  // write overload that is visible here.
  std::visit([&](const auto& value) { write(out, value); }, argument);
}

// Declared ahead of the vector template, which finds only the overloads seen before it:
// argument-dependent lookup at instantiation does not search this namespace for a type of another
// one.
void write(Writer& out, const java::DesktopJavaPart::Call& call);

template <typename T>
void write(Writer& out, const std::vector<T>& items) {
  out.StartArray();
  for (const T& item : items) write(out, item);
  out.EndArray();
}

// An array of two numbers, width first.
void write(Writer& out, const Size& size) { write(out, std::vector{size.width, size.height}); }

// Keeps a key and its value together. Values without a fitting overload, such as 64-bit integers,
// bools and nulls, are written with out.Key and a direct call instead.
template <typename T>
void member(Writer& out, const char* key, const T& value) {
  out.Key(key);
  write(out, value);
}

void write(Writer& out, const java::DesktopJavaPart::Call& call) {
  out.StartObject();
  member(out, "class", call.classPath);
  member(out, "method", call.method);
  // Goes through the vector template to the Argument overload, which then picks the writer for the
  // type held.
  member(out, "args", call.arguments);
  out.EndObject();
}

void writePlayer(Writer& out, UserDefaultDB& db) {
  out.StartObject();
  member(out, "gold", db.getGold());
  member(out, "gems", db.getGem());
  member(out, "level", db.getUser().level);
  member(out, "exp", db.getUser().exp);
  member(out, "cur_level", db.getCurCommonLevel());
  member(out, "stars", db.getStarSum());
  out.EndObject();
}

// Counts only the handles that still yield an entity, so the result can be below the list's size:
// five handles of which two give null count as 3.
int liveCount(const GameModel::Entities& list) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const EntityHandle& entity) { return entity.get(); }));
}

// The boss on stage, or null.
void writeBoss(Writer& out, const GameModel* model) {
  // Without a model there is no boss to ask for, and both cases end in the same null.
  const EnemyPlane* boss = model ? model->getBoss() : nullptr;
  if (!boss) {
    out.Null();
    return;
  }
  out.StartObject();
  member(out, "id", boss->getID());
  member(out, "state", boss->getState());
  out.Key("hp");
  out.Int64(boss->getHp());
  // Counted from 1 for the reader: launcher grade 0 is phase 1.
  member(out, "phase", boss->getLauncherGrade() + 1);
  member(out, "position", std::vector{boss->getPosition().x, boss->getPosition().y});
  out.EndObject();
}

// The wave groups: the current one's number, how many the battle has, the scheduler's state.
void writeWaves(Writer& out) {
  // Read from the singleton and not from the battle's model, so this section is written even when
  // the model is null.
  const FormationManager& waves = *FormationManager::getInstance();
  out.StartObject();
  member(out, "group", waves.getGroupCounter());
  member(out, "groups", waves.getGroupCount());
  member(out, "state", waves.getState());
  member(out, "tier", waves.getTier());
  out.EndObject();
}

// Where the battle stands; the hash as 16 hex digits, since JSON readers keep 53 bits of a number.
void writeBattle(Writer& out, const GameScene& battle, const std::vector<int>& states) {
  out.StartObject();
  member(out, "game_states", states);
  // The model may be null. The hero and the boss then show as null, while the entity counts
  // further down are omitted.
  const GameModel* model = battle.get_GameModel();
  const HeroPlane* hero = model ? model->getHeroPlane() : nullptr;
  out.Key("hero_hp");
  // Both arms return the writer's bool, which lets a conditional expression stand as the
  // statement.
  hero ? out.Int64(hero->getHp()) : out.Null();
  out.Key("hero_state");
  hero ? out.Int(hero->getState()) : out.Null();
  out.Key("hero_position");
  // An if is needed here: write returns void and Null returns bool, so the two cannot be arms of
  // one conditional.
  if (hero) {
    write(out, std::vector{hero->getPosition().x, hero->getPosition().y});
  } else {
    out.Null();
  }
  member(out, "score", GameManager::getInstance()->getScore());
  out.Key("model_state");
  model ? out.Int(model->getState()) : out.Null();
  out.Key("steps");
  out.Int64(battle.getStepCount());
  if (model) {
    member(out, "enemy_bullets", liveCount(model->getEnemyBullets()));
    member(out, "props", liveCount(model->getProps()));
    member(out, "enemies", liveCount(model->getEnemies()));
    member(out, "hero_bullets", liveCount(model->getHeroBullets()));
    member(out, "lasers", liveCount(model->getLasers()));
  }
  const GameManager& session = *GameManager::getInstance();
  member(out, "emitted", session.getEmitted());
  member(out, "killed", session.getKilled());
  out.Key("waves");
  writeWaves(out);
  out.Key("boss");
  writeBoss(out, model);
  out.Key("skill_cooldown");
  // Null when the battle has no UI or one of another class; the cooldown is then null too.
  const auto* hud = dynamic_cast<const GameUI*>(battle.get_GameUI());
  hud ? out.Double(hud->getSkillCD()) : out.Null();
  member(out, "revives", GameManager::getInstance()->getReviveNum());
  out.Key("round");
  // A dynamic_cast of a null pointer gives null, so this covers a missing model as well as a
  // battle of another kind.
  const auto* endless = dynamic_cast<const EndlessGameModel*>(model);
  endless ? out.Int(endless->getRound()) : out.Null();
  // Unlike the boss or the round, a missing backdrop leaves out the key itself, so readers must
  // check that it is there.
  if (const GameBackgroud* backdrop = battle.getGameBG()) {
    out.Key("backdrop");
    out.StartObject();
    member(out, "map", backdrop->getID());
    member(out, "speed", backdrop->getV());
    member(out, "decorations", static_cast<int>(backdrop->getActiveSprites().size()));
    out.EndObject();
  }
  // Padded with zeros to a fixed width: a hash of 255 is written as "00000000000000ff".
  member(out, "hash", engine::format("%016llx", static_cast<unsigned long long>(battle.getStateHash())));
  out.EndObject();
}

std::string nameOf(AudioEngine::State state) {
  switch (state) {
    case AudioEngine::State::Playing:
      return "playing";
    case AudioEngine::State::Paused:
      return "paused";
    // Leaves the switch for the return below, which also answers for a value outside the enum.
    case AudioEngine::State::Stopped:
      break;
  }
  return "stopped";
}

// The track last asked for, and whether it plays.
void writeMusic(Writer& out, const SoundManager& sound) {
  out.StartObject();
  member(out, "file", sound.getMusicFile());
  member(out, "state", nameOf(AudioEngine::getInstance().getState(sound.getMusicAudioId())));
  out.EndObject();
}

// Whether the saved state reaches its file: the changes still only in memory, whether the last
// write failed, and each kind of failure met in this run.
void writeSaving(Writer& out, KeyValueStore& store) {
  out.StartObject();
  member(out, "pending", store.getPendingCount());
  out.Key("failing");
  out.Bool(store.isFailing());
  member(out, "failures", store.getFailures());
  out.EndObject();
}

// What is being played, or is about to be.
void writeSession(Writer& out, const GameManager& session) {
  out.StartObject();
  member(out, "mode", session.getGameMode());
  member(out, "level", session.getLevel());
  member(out, "plane", session.getEquipPlane());
  out.EndObject();
}

}  // namespace

// A scene must be running, here and in childScreenNames, and therefore whenever statusJson is
// called.
std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& screen : SceneManager::getInstance()->getRunningScene()->getScreens())
    names.push_back(className(*screen));
  return names;
}

std::vector<std::string> childScreenNames() {
  std::vector<std::string> names;
  // Walks the scene's whole node tree and keeps the screens that have a parent UI, which is what
  // tells them from those on the scene's own stack. The names come in draw order.
  SceneManager::getInstance()->getRunningScene()->walkInDrawOrder([&](Node& node) {
    const auto* screen = dynamic_cast<RootUI*>(&node);
    if (screen && screen->getParentUI()) names.push_back(className(*screen));
  });
  return names;
}

std::string statusJson(const GameHost& game) {
  rapidjson::StringBuffer text;
  Writer out(text);
  out.SetIndent(' ', 2);
  // Keeps arrays such as sizes and positions on one line, while objects are still indented over
  // several.
  out.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  const View& view = *Director::getInstance().getView();
  const SceneManager& scenes = *SceneManager::getInstance();
  // Null when the running scene is not a battle; "game_state" and "battle" are then both null, so
  // the keys stand in every status.
  const auto* battle = dynamic_cast<GameScene*>(scenes.getRunningScene());

  out.StartObject();
  out.Key("frames");
  out.Int64(game.getFrameCount());
  member(out, "frame_size", view.getFrameSize());
  member(out, "visible_size", view.getVisibleSize());
  member(out, "search_paths", FileUtils::getInstance().getSearchPaths());
  member(out, "scene", scenes.getSceneID());
  member(out, "scenes_seen", game.getScenesSeen());
  out.Key("launches");
  out.Int(game.getLaunches());
  member(out, "screens", screenNames());
  member(out, "child_screens", childScreenNames());
  out.Key("game_state");
  battle ? out.Int(battle->getGameState()) : out.Null();
  out.Key("battle");
  if (battle) {
    // The list of states comes from the host, as the scene itself is asked only for its current
    // one.
    writeBattle(out, *battle, game.getBattleStates());
  } else {
    out.Null();
  }
  out.Key("loaded");
  out.Bool(UserDefaultDB::getInstance()->isComplete());
  out.Key("player");
  writePlayer(out, *UserDefaultDB::getInstance());
  out.Key("saving");
  writeSaving(out, KeyValueStore::getInstance());
  out.Key("session");
  writeSession(out, *GameManager::getInstance());
  out.Key("music");
  writeMusic(out, *SoundManager::getInstance());
  member(out, "java_calls", game.java().getCalls());
  member(out, "opened_urls", Device::getInstance().getOpenedURLs());
  member(out, "snapshots", game.getSnapshots());
  out.Key("drawn");
  // Without figures for a last drawn frame the key holds null, which a reader can tell from a
  // frame of 0 draw calls.
  if (const auto drawn = game.getLastFrameDrawn()) {
    out.StartObject();
    out.Key("draw_calls");
    out.Int(drawn->drawCalls);
    out.Key("triangles");
    out.Int(drawn->triangles);
    out.EndObject();
  } else {
    out.Null();
  }
  member(out, "errors", LogSink::getInstance().errors());
  out.EndObject();
  // The buffer ends with this function, so the text is copied out. Zero characters inside strings
  // were escaped by the writer and cannot end the copy early.
  return text.GetString();
}

}  // namespace host
