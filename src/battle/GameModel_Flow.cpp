/*
 * Carries the battle model through its turning points: the start, a boss's arrival and change,
 * victory, the hero's loss and revival, and what kills and pickups set off. Delayed steps are
 * action sequences run on the model, which then hand the scene its next state through
 * battleScene(). Victory and loss change _state at once, ahead of their delayed steps, because
 * onUpdate looks for either only while the model is running. Explosions, sparks and pickup
 * skeletons come from pools that offer an idle one first and otherwise make one.
 */
#include <array>

#include "battle/Bomb.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "battle/Prop.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/files/DocumentCache.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kVictoryDelay = 3;
constexpr float kReviveDelay = 2;
constexpr float kWarningSeconds = 3;
constexpr float kAfterWarningSeconds = 2;
constexpr float kShieldAfterRevive = 5;
constexpr int64_t kSkillAttackFactor = 300;
constexpr int kEffectZ = 11;
constexpr int kExplosionZ = 9;
constexpr int kKillExplosionZ = 7;
constexpr int kPickupZ = 9;
constexpr int kBossCoins = 30;
constexpr int kBossDrops = 3;
// A roll of at least this plays an ordinary enemy's explosion sound.
constexpr int kSoundRollWins = 50;

// The explosion, its burst of sparks, coins and sound of a kill, by size class; the last row is
// the boss's, whose sparks fill the screen.
struct KillClass {
  const char* frames;
  int frameCount;
  float scale;
  int coins;
  int sound;
  const char* burst;
};
// createProps takes rows 0 to 3 by size class and the boss's by the table's size, so the boss's
// row has to stay last.
constexpr std::array<KillClass, 5> kKills = {{
    {"bomb(%d).png", 8, 3.3f, 1, SOUND_ENEMY_DESTROYED, "particle/killBurst(0).plist"},
    {"bomb(%d).png", 8, 5.0f, 2, SOUND_ENEMY_DESTROYED + 1, "particle/killBurst(1).plist"},
    {"bomb2(%d).png", 7, 2.5f, 4, SOUND_ENEMY_DESTROYED + 2, "particle/killBurst(2).plist"},
    {"bomb2(%d).png", 7, 3.3f, 6, SOUND_ENEMY_DESTROYED + 3, "particle/killBurst(3).plist"},
    {"bomb1(%d).png", 8, 5.0f, kBossCoins, SOUND_BOSS_DESTROYED, "particle/killBurst(4).plist"},
}};
// The sparks of the hero's loss, as wide as the screen.
constexpr const char* kHeroBurst = "particle/killBurst(5).plist";
constexpr float kFrameSeconds = 0.1f;

// These values are the ids given to producePropByID and also the numbers in the particle and
// skeleton file names, so renumbering one affects both.
enum PROP_KIND : int {
  PROP_COIN = 3,
  // Ids 0 to 6 add to the score in onCollisionProp, the coin among them; the kinds from the shield
  // on do not.
  PROP_LAST_SCORED = 6,
  PROP_SHIELD = 7,
  PROP_POWER_UP = 8,
  PROP_SUPPLY = 9,
  PROP_SUPER_POWER_UP = 10,
  PROP_SPRINT = 11,
};

// Names by pickup kind, made once.
const std::string& pickupParticle(int kind) {
  // One more than the highest kind, so that kind 11 has an entry too. The lookup below checks no
  // range.
  static const auto names = formatEach("particle/propParticle(%d).plist", PROP_SPRINT + 1);
  return names[static_cast<size_t>(kind)];
}

const std::string& pickupSkeleton(int kind) {
  static const auto names = formatEach("spine/effect/propPickup(%d)", PROP_SPRINT + 1);
  return names[static_cast<size_t>(kind)];
}

// Gives null when no scene is registered or the registered one is of another type, so callers test
// the result.
GameScene* battleScene() { return dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene()); }

void playSound(int id) { SoundManager::getInstance()->playSound(id, false); }

Vec2 heroStart() {
  const SceneManager* scenes = SceneManager::getInstance();
  return {scenes->fitVec2X(540), scenes->fitVec2Y(-400)};
}

bool isGone(const RootNode& node) {
  return node.getState() == STATE_FINISHED || node.getState() == STATE_DESTROYED;
}

// A kill's burst file as its spares are kept by, made once: a kill asks the heap for nothing.
const std::string& burstOf(const KillClass& kill) {
  static const auto files = [] {
    std::array<std::string, kKills.size()> made;
    for (size_t i = 0; i < kKills.size(); ++i) made[i] = kKills[i].burst;
    return made;
  }();
  // The row number comes from the address, so the argument must be an element of kKills itself. A
  // copy of a row would give a meaningless index.
  return files[static_cast<size_t>(&kill - kKills.data())];
}

// Sparks that fly apart and remove themselves. They draw from their own random numbers, so
// that the battle's course is the same with them or without.
void playBurst(Node& layer, ParticleSystem* burst, const Vec2& at, int z) {
  if (!burst) return;
  burst->setPosition(at);
  layer.addChild(burst, z);
}

// A one-shot skeletal effect of the layer that removes itself when it is over.
void playOnce(Node& layer, SkeletonAnimation* effect, const Vec2& at, int z) {
  if (!effect) return;
  effect->setPosition(at);
  effect->setCompleteListener([effect](TrackEntry&) { effect->removeFromParent(); });
  effect->setAnimation(0, "none", false);
  layer.addChild(effect, z);
}

}  // namespace

// The scene calls this when the story or the HUD's opening is done. The waves of the session's
// mode and level have to be loaded before they are emitted.
void GameModel::startGame() {
  // What picking things up shows is read now rather than in the middle of a busy screen.
  for (const int kind : {0, 1, 2, int(PROP_COIN), int(PROP_SHIELD), int(PROP_POWER_UP), int(PROP_SUPPLY)})
    DocumentCache::getInstance().propertyList(pickupParticle(kind));
  for (const int kind : {PROP_SHIELD, PROP_POWER_UP, PROP_SUPPLY, PROP_SUPER_POWER_UP})
    SkeletonAnimation::preload(pickupSkeleton(kind) + ".skel");
  FormationManager* waves = FormationManager::getInstance();
  const GameManager* session = GameManager::getInstance();
  waves->onLoadGameFomations(session->getGameMode(), session->getLevel());
  waves->startEmitFormation();
  if (_hero) {
    _hero->startupLauchers();
    _hero->setState(STATE_ACTIVE);
  }
  _state = MODEL_RUNNING;
}

// _state becomes won at once, while the hero flies out 3 seconds later. Without that, onUpdate
// could find the enemy list still empty during the delay and declare victory again.
void GameModel::gotoSuc() {
  runAction(act::sequence({act::delay(kVictoryDelay), act::call([this] {
                             if (_hero) _hero->setState(STATE_FLYING_OUT);
                             if (GameScene* scene = battleScene())
                               scene->setGameState(GAME_VICTORY_ANIMATION);
                           })}));
  _state = MODEL_WON;
}

// MODEL_FAILED keeps onUpdate from coming back here on the next step for a hero that is still
// destroyed. The revive decision follows after 2 seconds, while the explosion and the dropped
// props appear immediately.
void GameModel::HeroPlaneDestoryEff() {
  runAction(act::sequence({act::delay(kReviveDelay), act::call([this] { gotoRevive(); })}));
  _state = MODEL_FAILED;
  const Vec2 where = _hero ? _hero->getPosition() : Vec2();
  if (Bomb* bomb = replayExplosion("bomb0(%d).png", 5)) {
    bomb->setScale(5);
    bomb->setPosition(where);
    addChild(bomb, kExplosionZ);
  }
  static const std::string heroBurst = kHeroBurst;
  playBurst(*this, replayParticle(heroBurst), where, kExplosionZ);
  playSound(SOUND_HERO_DESTROYED);
  dropChangeProps(where);
}

void GameModel::gotoRevive() {
  if (_hero) _hero->setPosition(heroStart());
  // The hero is already back at its start position here, whether a revival is offered or the
  // battle is lost.
  if (!GameManager::getInstance()->canRevive()) return gotoFail();
  if (GameScene* scene = battleScene()) scene->setGameState(GAME_REVIVE_OFFER);
}

void GameModel::gotoFail() {
  if (GameScene* scene = battleScene()) scene->setGameState(GAME_DEFEAT);
}

// The skill goes first and strikes the bullets and enemies on the screen before the hero comes
// back in. The full hit points are then passed as a negative hurt.
void GameModel::revivePlane() {
  useSkill();
  if (!_hero) return;
  _hero->setVisible(true);
  _hero->beHurt(-_hero->getHpAll());
  // The hero becomes active and shielded only when its entry is over. Until then _state stays as
  // the loss left it, so onUpdate looks for no new win or loss.
  _hero->enterAction(act::call([this] {
    _hero->setState(STATE_ACTIVE);
    _hero->shield(kShieldAfterRevive);
    _state = MODEL_RUNNING;
    if (GameScene* scene = battleScene()) scene->setGameState(GAME_PLAYING);
  }));
}

void GameModel::useSkill() {
  // In whole numbers, stopping at the end of 64 bits.
  const int64_t attack = _hero ? _hero->getAtk() : 0;
  int64_t damage = 0;
  // An attack of 40 gives 40 * 300 = 12000. A product too large for 64 bits becomes the largest
  // value, or the smallest for a negative attack, instead of wrapping round to the other sign.
  if (__builtin_mul_overflow(attack, kSkillAttackFactor, &damage))
    damage = attack > 0 ? INT64_MAX : INT64_MIN;
  for (const EntityHandle& handle : _enemyBullets) {
    RootNode* bullet = handle.get();
    // Bullets are only marked here; stepEnemyBullets takes them off the list in its next pass.
    // Those outside the screen are spared.
    if (bullet && !isGone(*bullet) && !bullet->isOutScreen()) bullet->setState(STATE_DESTROYED);
  }
  for (const EntityHandle& handle : _enemies) {
    RootNode* enemy = handle.get();
    if (enemy && !isGone(*enemy) && !enemy->isOutScreen()) enemy->beHurt(damage);
  }
}

// Holds the hero and the waves still while the warning plays for 3 seconds, then lets them and the
// boss go on. The scene learns of the end through initBossInfoFinish.
void GameModel::initBossInfo(EnemyPlane* boss) {
  pauseHeroPlane();
  FormationManager::getInstance()->onPause();
  setBoss(boss);
  SoundManager::getInstance()->playMusic(MUSIC_BOSS, true);
  addWarningEff();
  // The boss may be gone by the time the warning ends. The handle then reads as null, where a raw
  // pointer would dangle.
  const EntityHandle arrived(boss);
  runAction(act::sequence({act::delay(kWarningSeconds), act::call([this, arrived] {
                             if (_warningEffect) _warningEffect->removeFromParent();
                             _warningEffect = nullptr;
                             initBossInfoFinish();
                             if (RootNode* stillThere = arrived.get()) stillThere->resume();
                           }),
                           act::delay(kAfterWarningSeconds), act::call([] {})}));
}

void GameModel::addWarningEff() {
  auto* warning = SkeletonAnimation::create("spine/effect/warning.skel", "spine/effect/warning.atlas", 2);
  _warningEffect = warning;
  if (warning) {
    warning->setPosition(SceneManager::getInstance()->fitVec2XY(540, 1160));
    addChild(warning, kEffectZ);
    // The warning loops, so it stays until the sequence in initBossInfo removes it through
    // _warningEffect.
    warning->setAnimation(8, "none", true);
  }
  playSound(SOUND_BOSS_WARNING);
}

void GameModel::initBossInfoFinish() {
  // The hero may have died while the boss arrived: it stays down.
  resumeHeroPlane();
  FormationManager::getInstance()->onResume();
  // The scene acts on this only while it is still in GAME_BOSS_ARRIVING, so a hero lost in the
  // meantime does not put the battle back into play.
  if (GameScene* scene = battleScene()) scene->onCallback(CALLBACK_BOSS_ARRIVED, 0);
}

// The hero stays paused until the boss has changed: the scene resumes it on CALLBACK_BOSS_CHANGED.
// The boss leaves its props at the place where the change begins.
void GameModel::onBossChange() {
  pauseHeroPlane();
  if (EnemyPlane* boss = getBoss()) dropChangeProps(boss->getPosition());
  if (GameScene* scene = battleScene()) scene->setGameState(GAME_BOSS_CHANGING);
}

void GameModel::dropChangeProps(const Vec2& point) {
  for (int kind : {PROP_SHIELD, PROP_SUPPLY, PROP_SUPER_POWER_UP}) {
    Prop* prop = GameFactory::getInstance()->producePropByID(kind);
    if (!prop) continue;
    prop->initPropInfo(point);
    addRootNode(prop);
  }
}

// Settles a kill: it is counted, a boss is signed off, the drops are rolled, and then the
// explosion, coins and drops are added. A node already recycled is left out, so it is neither
// counted nor rewarded.
void GameModel::createProps(RootNode* node) {
  if (!node || node->isRecycle()) return;
  GameManager* session = GameManager::getInstance();
  session->recordKillEnemy(1);
  if (node == getBoss()) {
    const int slot = session->randomBox();
    GameScene* scene = battleScene();
    // A slot of -1 means that no box is shown flying to the HUD.
    if (slot != -1 && scene) scene->runBoxAni(slot, node->getPosition());
    // Cleared before updateBossBar, because the scene then asks the model for a live boss to
    // choose the background's speed.
    setBoss(nullptr);
    if (scene) scene->updateBossBar(false);
  }
  Random& random = Random::getInstance();
  // Rolls 50 to 100 win, which is 51 in 100. A boss kill draws this number too, although its sound
  // plays regardless.
  const bool soundWins = random.range(1, 100) >= kSoundRollWins;
  const Vec2 where = node->getPosition();
  const int id = node->getID();
  const bool boss = id >= EnemyPlane::kFirstBossId;
  // Ids of one size class differ by multiples of 4; an id below 0 comes from no map.
  const int sizeClass = (id % 4 + 4) % 4;
  const KillClass& kill = kKills[boss ? kKills.size() - 1 : static_cast<size_t>(sizeClass)];
  int drops = boss ? kBossDrops : 0;
  if (!boss) {
    const int roll = random.range(1, 100);
    // The rate works as a percentage: at 25, rolls 1 to 25 drop a prop and 26 to 100 do not. A
    // rate below 1 drops nothing. Bosses skip this roll and have three drops.
    if (session->getRandomPropRate(sizeClass) >= static_cast<float>(roll)) drops = 1;
  }
  Bomb* explosion = replayExplosion(kill.frames, kill.frameCount);
  if (boss || soundWins) playSound(kill.sound);
  // Drawn even if there is no explosion to turn, so a missing one does not shift the random
  // numbers that follow.
  const int rotation = random.range(0, 360);
  if (explosion) {
    explosion->setScale(kill.scale);
    explosion->setRotation(static_cast<float>(rotation));
    explosion->setPosition(node->getWorldPosition());
    addChild(explosion, kKillExplosionZ);
  }
  playBurst(*this, replayParticle(burstOf(kill)), node->getWorldPosition(), kKillExplosionZ);
  GameFactory* factory = GameFactory::getInstance();
  for (int i = 0; i < kill.coins; ++i) {
    if (Prop* coin = factory->producePropByID(PROP_COIN)) {
      coin->initPropInfo(where);
      addRootNode(coin);
    }
  }
  for (int i = 0; i < drops; ++i) {
    if (Prop* drop = factory->producePropByID(randomPropID())) {
      drop->initPropInfo(where);
      addRootNode(drop);
    }
  }
}

int GameModel::randomPropID() const {
  const int roll = Random::getInstance().range(0, 100);
  // The range holds 101 values: 0 to 59 give a power-up, 60 to 79 a shield and 80 to 100 a supply,
  // or 60, 20 and 21 chances.
  return roll < 60 ? PROP_POWER_UP : roll < 80 ? PROP_SHIELD : PROP_SUPPLY;
}

void GameModel::onCollisionProp(RootNode* node) {
  auto* prop = dynamic_cast<Prop*>(node);
  // A prop scores only once it is in STATE_DESTROYED; in any other state the call does nothing.
  if (!prop || prop->getState() != STATE_DESTROYED) return;
  if (prop->getID() < 0 || prop->getID() > PROP_LAST_SCORED) return;
  if (GameScene* scene = battleScene()) scene->addScore(prop->getScore());
}

// Shows the pickup at the prop's place and applies what it gives to the hero. Without a hero the
// effects and sounds still play.
void GameModel::addPropPickupEffect(Prop* prop) {
  if (!prop) return;
  const int kind = prop->getID();
  const Vec2 at = prop->getPosition();
  const auto particle = [&](float x, float y, int z) {
    if (ParticleSystem* effect = replayParticle(pickupParticle(kind))) {
      effect->setPosition({x, y});
      addChild(effect, z);
    }
  };
  // Shield, power-up and supply show what was picked up.
  const auto show = [&] {
    // For a prop at y 300 with a height of 120 the particles appear at 370 and the skeleton at
    // 400, both at the prop's own depth.
    particle(at.x, at.y + prop->getContentSize().height - 50, prop->getLocalZOrder());
    playOnce(*this, replaySkeleton(pickupSkeleton(kind)), {at.x, at.y + 100}, prop->getLocalZOrder());
  };
  switch (kind) {
    case 0:
    case 1:
    case 2:
      particle(at.x, at.y, kPickupZ);
      playSound(SOUND_PICKUP + 1);
      break;
    case PROP_COIN:
      particle(at.x, at.y, kPickupZ);
      // Rolls 81 to 100 sound, one coin in five, so a boss's 30 coins are heard about six times
      // instead of thirty.
      if (Random::getInstance().range(1, 100) > 80) playSound(SOUND_PICKUP + 1);
      break;
    case PROP_SHIELD:
      show();
      if (_hero) _hero->shield(5);
      playSound(SOUND_PICKUP);
      break;
    case PROP_POWER_UP:
      show();
      powerUpPlane();
      playSound(SOUND_PICKUP);
      break;
    case PROP_SUPPLY:
      show();
      if (_hero) _hero->supply(0);
      playSound(SOUND_PICKUP);
      break;
    case PROP_SUPER_POWER_UP:
      // No show() here, since S_powerUpPlane plays this kind's skeleton itself, larger and at a
      // fixed place on the screen.
      S_powerUpPlane(5);
      playSound(SOUND_PICKUP);
      break;
    case PROP_SPRINT:
      if (_hero) _hero->sprint(5);
      break;
    default:
      break;
  }
}

void GameModel::powerUpPlane() {
  if (!_hero) return;
  // With the launchers already at their highest, an ordinary power-up acts as a super one.
  // Otherwise it moves them on by one change.
  if (_hero->isMaxLaunchers()) return S_powerUpPlane(5);
  _hero->changeNextLaunchers();
  playSound(SOUND_POWER_UP);
}

void GameModel::S_powerUpPlane(float) {
  if (SkeletonAnimation* effect = replaySkeleton(pickupSkeleton(10))) {
    // Set after replaySkeleton, which puts a reused skeleton back to scale 1.
    effect->setScale(1.5f);
    playOnce(*this, effect, SceneManager::getInstance()->fitVec2XY(540, 1160), kEffectZ);
  }
  if (_hero) _hero->changeMaxLaunchers();
  playSound(SOUND_MAX_POWER);
}

// Gives an idle system of this file, restarted, or makes one and keeps it for later. The result
// can be null, so callers test it before placing it.
ParticleSystem* GameModel::replayParticle(const std::string& file) {
  if (ParticleSystem* idle = _particles.takeIdle(file)) {
    idle->restart();
    return idle;
  }
  return _particles.makeKept(file, [&file] { return GameFactory::getInstance()->createParicle(file, true); });
}

SkeletonAnimation* GameModel::replaySkeleton(const std::string& path) {
  if (SkeletonAnimation* idle = _pickupSkeletons.takeIdle(path)) {
    idle->restart();
    // A reused skeleton still has the place and size of its last showing, such as the 1.5 scale
    // from S_powerUpPlane, so these go back to their defaults.
    idle->setPosition({});
    idle->setScale(1);
    idle->setRotation(0);
    idle->update(0);
    return idle;
  }
  return _pickupSkeletons.makeKept(
      path, [&path] { return GameFactory::getInstance()->produceSpineAnimation(path); });
}

void GameModel::keepSkeleton(SkeletonAnimation* skeleton, const std::string& path) {
  if (!skeleton) return;
  // Kept under the skeleton's own file name, not under the path it is made from. takeKeptSkeleton
  // must be given that same file name to find it.
  _keptSkeletons.keepMade(skeleton->getFile(), skeleton,
                          [&path] { return GameFactory::getInstance()->produceSpineAnimation(path); });
}

// Unlike replaySkeleton, this makes nothing when none is idle and returns null. Position, scale
// and rotation stay as they were.
SkeletonAnimation* GameModel::takeKeptSkeleton(const std::string& file) {
  SkeletonAnimation* idle = _keptSkeletons.takeIdle(file);
  if (idle) idle->restart();
  return idle;
}

Bomb* GameModel::replayExplosion(const std::string& format, int frames) {
  Bomb* idle = _explosions.takeIdle(format);
  // The pool knows an explosion only by its name format, so the length is compared too: an idle
  // one of 8 frames cannot serve a call for 7.
  if (idle && idle->getFrameCount() == frames) {
    idle->replay();
    return idle;
  }
  const auto make = [&format, frames] { return Bomb::createAnimation(format, 0, frames, kFrameSeconds, 0); };
  // One of another length is not kept: the idle one keeps the file's place.
  return idle ? make() : _explosions.makeKept(format, make);
}

}  // namespace orvo
