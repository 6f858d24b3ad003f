/*
 * Turns a launcher's settings into timed shots. initLauncher fills the timers and has the two
 * pattern texts parsed into angles, a motion, a spray area or an emit action. While the state is
 * active, onUpdate runs fire, which decides when a volley is due; shootLogic then steps the
 * pattern's angle and calls onShoot once per bullet, and onShoot places, aims and arms the bullet
 * before giving it to the model. A laser launcher skips all of that: its first activation creates
 * one laser child, which it then updates, hides and shows.
 */
#include "battle/Launcher.h"

#include <cmath>
#include <utility>
#include <vector>

#include "battle/Bullet.h"
#include "battle/DefinitionMap.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/Laser.h"
#include "battle/SessionGameModel.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/math/GeometryText.h"
#include "engine/math/Numbers.h"
#include "engine/math/PortableMath.h"

namespace orvo {

using namespace engine;

namespace {

// A fan of a tiny step would fire without end; no volley holds more bullets than this.
constexpr int kMostBulletsPerFan = 360;

enum LAUNCHER_TYPE : int { LAUNCHER_BULLETS = 0, LAUNCHER_LASER = 1 };
// The first field of an emit text. It shares its number space with LAUNCHER_ACTION_TYPE: 2, 6 and
// 7 there choose a firing pattern, while 1 and 8 describe how the bullets move.
enum EMIT_FORM : int { EMIT_PATH = 1, EMIT_EASED_MOVE = 8 };

// The fields of a pattern text, split at "*". One list serves every text, its strings keeping
// their room, so that equipping launchers again and again allocates nothing; a field that is
// not there reads as an empty one, so as 0.
class Fields {
 public:
  // The reference points at the one shared list, so the next call overwrites it: read out every
  // field before parsing another text.
  static const Fields& of(const std::string& text) {
    static Fields fields;
    fields.split(text);
    return fields;
  }
  size_t size() const { return _count; }
  const std::string& operator[](size_t i) const {
    static const std::string none;
    // Checked against _count, not the vector's size, because the vector may still hold strings of
    // an earlier, longer text.
    return i < _count ? _fields[i] : none;
  }

 private:
  void split(const std::string& text) {
    _count = 0;
    size_t begin = 0;
    for (;;) {
      const size_t end = text.find('*', begin);
      if (_count == _fields.size()) _fields.emplace_back();
      _fields[_count++].assign(text, begin, end == std::string::npos ? std::string::npos : end - begin);
      if (end == std::string::npos) return;
      begin = end + 1;
    }
  }

  std::vector<std::string> _fields;
  size_t _count = 0;
};

// How many fields each form of the pattern texts has.
size_t actionInfoFields(int actionType) {
  switch (actionType) {
    case LAUNCHER_SWEEP:
    case LAUNCHER_MOVING:
    case LAUNCHER_SPRAY:
      return 3;
    default:
      return 0;  // not read
  }
}

// These counts include the leading form number; the action texts have no such field.
size_t emitInfoFields(int form) {
  switch (form) {
    case EMIT_PATH:
    case EMIT_EASED_MOVE:
      return 5;
    case LAUNCHER_SWEEP:
    case LAUNCHER_PING_PONG:
    case LAUNCHER_FAN:
      return 4;
    default:
      return 0;  // ignored
  }
}

}  // namespace

Launcher::Launcher() { setClassType(CLASS_LAUNCHER); }
Launcher::~Launcher() = default;

bool Launcher::onInit(int id) { return RootNode::onInit(id); }

bool Launcher::hasNeededKeys(const TmxMap* map, const ValueMap& object, const std::string& what) {
  if (!DefinitionMap::hasKeys(map, object,
                              {"ActionType", "Rotate", "BulletID", "ShootSpeedScale", "ShootTime",
                               "ShootDelay", "ShootBufTime", "RotateToTarget", "ShootV"},
                              what))
    return false;
  const std::pair<const char*, size_t> texts[] = {
      {"ActionInfo", actionInfoFields(valueAt(object, "ActionType").asInt())},
      {"BulletEmitInfo", emitInfoFields(leadingInt(valueAt(object, "BulletEmitInfo").asStringRef()))}};
  for (const auto& [key, needed] : texts) {
    const std::string& text = valueAt(object, key).asStringRef();
    // An empty text passes because the split functions leave at once on it. "7*0*90" has three
    // fields where a fan needs four, so it is rejected.
    if (needed == 0 || text.empty() || Fields::of(text).size() >= needed) continue;
    DefinitionMap::report(map, what + ": \"" + key + "\" \"" + text + "\" has fewer than " +
                                   std::to_string(needed) + " fields; left out");
    return false;
  }
  return true;
}

void Launcher::initLauncher(const ValueMap& properties, float planeShootSpeed) {
  const auto read = [&properties](const char* key) -> const Value& { return valueAt(properties, key); };
  setActionType(read("ActionType").asInt());
  const float rotate = read("Rotate").asFloat();
  setRotation(rotate);
  // Rotation runs clockwise from straight up, the angle counter-clockwise from the right: a
  // rotation of 30 is an angle of 60.
  setAngle(90 - rotate);
  setBulletID(read("BulletID").asInt());
  // Without a shoot speed there is no interval: the timers stay at 0 and nothing fires.
  _disarmed = !(planeShootSpeed > 0);
  // The interval between volleys. A scale of 2 on a plane with shoot speed 4 gives 0.5; a
  // ShootTime of 6 then lasts 3, since it is counted in intervals, while ShootDelay is taken as it
  // stands.
  _shootSpeed = _disarmed ? 0 : read("ShootSpeedScale").asFloat() / planeShootSpeed;
  _shootTime = read("ShootTime").asFloat() * _shootSpeed;
  _shootDelay = read("ShootDelay").asFloat();
  // A head start for the first volley, also in intervals: with 1 the timer begins at a full
  // interval and the first step of any length fires.
  _shotTimer = read("ShootBufTime").asFloat() * _shootSpeed;
  setRotateToTarget(read("RotateToTarget").asBool());
  setShootV(read("ShootV").asFloat());
  setType(read("Type").asInt());
  setNeedPause(read("NeedPause").asBool());
  const Value& scale = read("BulletScale");
  setBulletScale(scale.isNull() ? 1.0f : scale.asFloat());
  splitAction(read("ActionInfo").asStringRef());
  // Comes after splitAction, which switches on the action type read from the map; this call may
  // replace that type and its angles.
  splitShootInfo(read("BulletEmitInfo").asStringRef());
  setEnterInfo(read("EnterInfo").asStringRef());
  setPlayInfo(read("PlayInfo").asStringRef());
  setExitInfo(read("ExitInfo").asStringRef());
  _delayTimer = _burstTimer = 0;
}

// Leaves the type, bullet scale, pattern angles, emit action and bullet scripts as they were, so a
// caller that needs them sets them separately.
void Launcher::initLauncher(int actionType, float rotate, int bulletId, float shootSpeed, float shootTime,
                            float shootDelay, float shootBufTime, float shootV) {
  setActionType(actionType);
  setRotation(rotate);
  setAngle(90 - rotate);
  setBulletID(bulletId);
  _shootSpeed = shootSpeed;
  _shootTime = shootTime;
  _shootDelay = shootDelay;
  _shotTimer = shootBufTime;
  _delayTimer = _burstTimer = 0;
  _disarmed = false;
  setShootV(shootV);
}

void Launcher::splitAction(const std::string& info) {
  if (info.empty()) return;
  const Fields& fields = Fields::of(info);
  switch (getActionType()) {
    case LAUNCHER_SWEEP: {
      _fromAngle = leadingFloat(fields[0]);
      _toAngle = leadingFloat(fields[1]);
      // The count includes both ends: 4 shots from 0 to 90 give an interval of 30 and fire at 0,
      // 30, 60 and 90.
      const int count = leadingInt(fields[2]);
      // A sweep of one angle (or none) stays on its first.
      _angleInterval = count > 1 ? (_toAngle - _fromAngle) / static_cast<float>(count - 1) : 0;
      setRotate(_fromAngle);
      break;
    }
    case LAUNCHER_MOVING: {
      const Vec2 move = pointFromString(fields[0]);
      const float duration = leadingFloat(fields[1]);
      const int repeat = leadingInt(fields[2]);
      Action* motion = nullptr;
      // -2 glides there and back for ever, -1 glides there and jumps back in no time. A plain
      // count never returns: 3 repeats of a move by 10 end 30 away.
      if (repeat == -2) {
        motion =
            act::repeatForever(act::sequence({act::moveBy(duration, move), act::moveBy(duration, -move)}));
      } else if (repeat == -1) {
        motion = act::repeatForever(act::sequence({act::moveBy(duration, move), act::moveBy(0, -move)}));
      } else {
        motion = act::repeat(act::moveBy(duration, move), static_cast<unsigned>(repeat));
      }
      motion->setTag(TAG_LAUNCHER_ACTION);
      runAction(motion);
      break;
    }
    case LAUNCHER_SPRAY:
      _sprayRect = rectFromString(fields[0]);
      {
        const Vec2 range = pointFromString(fields[1]);
        _sprayMin = range.x;
        _sprayMax = range.y;
      }
      _sprayCount = leadingInt(fields[2]);
      break;
    default:
      break;
  }
}

void Launcher::splitShootInfo(const std::string& info) {
  if (info.empty()) return;
  const Fields& fields = Fields::of(info);
  const int form = leadingInt(fields[0]);
  switch (form) {
    case EMIT_PATH: {
      ShootInfo shot;
      shot.type = EMIT_PATH;
      shot.pathId = leadingInt(fields[1]);
      shot.duration = leadingFloat(fields[2]);
      shot.repeat = leadingInt(fields[3]);
      shot.ease = leadingInt(fields[4]);
      setShootInfo(shot);
      break;
    }
    case LAUNCHER_SWEEP:
    case LAUNCHER_PING_PONG:
    case LAUNCHER_FAN:
      // The emit text overrides the map's action type here, and its last field is the interval
      // itself, not a number of shots as in a sweep's action text.
      setActionType(form);
      _fromAngle = leadingFloat(fields[1]);
      _toAngle = leadingFloat(fields[2]);
      _angleInterval = leadingFloat(fields[3]);
      setAngle(_fromAngle);
      setRotate(_fromAngle);
      break;
    case EMIT_EASED_MOVE: {
      ShootInfo shot;
      shot.type = EMIT_EASED_MOVE;
      shot.duration = leadingFloat(fields[1]);
      shot.repeat = leadingInt(fields[2]);
      shot.ease = leadingInt(fields[3]);
      shot.speed = leadingFloat(fields[4]);
      setShootInfo(shot);
      break;
    }
    default:
      break;
  }
}

void Launcher::setState(int32_t state) {
  RootNode::setState(state);
  if (getType() != LAUNCHER_LASER) return;
  if (state == STATE_ACTIVE) {
    // createLaser activates the laser itself. If none could be made, _laser stays null and the
    // next activation tries again.
    if (!_laser) return createLaser();
    _laser->setState(STATE_ACTIVE);
    _laser->setVisible(true);
  } else if (state == STATE_PAUSED && _laser) {
    _laser->setState(STATE_PAUSED);
    _laser->setVisible(false);
  }
}

void Launcher::createLaser() {
  Laser* laser = GameFactory::getInstance()->produceLaserID(_bulletId);
  if (!laser) return;
  laser->setGroup(getGroup());
  laser->setState(STATE_ACTIVE);
  laser->setOwner(this);
  // The height drops the sign and the width keeps it, so a negative scale mirrors the beam without
  // pointing it backwards.
  laser->setScaleY(std::fabs(_bulletScale));
  laser->setScaleX(_bulletScale);
  const RootNode* plane = getOwner();
  laser->setAtk(plane ? plane->getAtk() : getAtk());
  laser->setGameModel(sessionGameModel());
  // Relies on _shootV being set by initLauncher before the first activation. The product loses its
  // fraction: 205 times 0.5 becomes 102.
  laser->setSpeed(truncateTo<int32_t>(static_cast<double>(laser->getSpeed()) * _shootV));
  addChild(laser);
  _laser = laser;
  if (_shootInfo) laser->initEmitAction(*_shootInfo);
}

void Launcher::onUpdate(float dt) {
  if (getType() == LAUNCHER_LASER) {
    if (_laser) _laser->onUpdate(dt);
    return;
  }
  if (getType() != LAUNCHER_BULLETS) return;
  if (getState() == STATE_ACTIVE) {
    fire(dt);
  } else if (getState() == STATE_WAITING) {
    _delayTimer += dt;
    if (_delayTimer >= _shootDelay) {
      _delayTimer = 0;
      finishVolley();
    }
  }
}

void Launcher::fire(float dt) {
  _shotTimer += dt;
  _burstTimer += dt;
  bool fired = false;
  if (!_disarmed && _shotTimer > _shootSpeed) {
    // One volley a step at most: the timer comes down by one interval only.
    _shotTimer -= _shootSpeed;
    shootLogic();
    fired = true;
  }
  // A delay other than 0 means bursts: with an interval of 0.5, a shoot time of 3 and a delay of
  // 2, it fires for 3, waits for 2, then ends the volley in onUpdate.
  if (_shootDelay != 0) {
    if (_burstTimer >= _shootTime) {
      // The head start from ShootBufTime is gone after this, so later bursts wait a full interval
      // before their first shot.
      _shotTimer = _burstTimer = 0;
      setRotate(_fromAngle);
      setState(STATE_WAITING);
    }
  } else if (fired) {
    // Without bursts a volley is the whole of it; a step that fired nothing completes nothing.
    finishVolley();
  }
}

// A hero's launcher goes straight back to firing; an enemy's stops until something activates it
// again.
void Launcher::finishVolley() { setState(getGroup() == GROUP_ENEMY ? STATE_COMPLETE : STATE_ACTIVE); }

void Launcher::shootLogic() {
  // getRotate holds the pattern's running angle between volleys; setRotation turns the node
  // itself, which is what onShoot aims by.
  float angle = getRotate();
  switch (getActionType()) {
    case LAUNCHER_SWEEP:
      setRotation(angle);
      onShoot();
      angle += _angleInterval;
      if ((_angleInterval > 0 && angle > _toAngle) || (_angleInterval <= 0 && angle < _toAngle))
        angle = _fromAngle;
      break;
    case LAUNCHER_SPRAY:
      for (int i = 0; i < _sprayCount; ++i) onShoot();
      break;
    case LAUNCHER_PING_PONG:
      // Steps before it fires, unlike the sweep. From 0 to 90 by 30 it fires at 30, 60 and 90; the
      // next step would be 120, so it is held at 90, the ends swap and the step becomes -30. Each
      // end is therefore fired at twice in a row on the turn.
      angle += _angleInterval;
      if ((_angleInterval >= 0 && angle > _toAngle) || (_angleInterval < 0 && angle < _toAngle)) {
        angle = _toAngle;
        std::swap(_fromAngle, _toAngle);
        _angleInterval = -_angleInterval;
      }
      setRotation(angle);
      onShoot();
      break;
    case LAUNCHER_FAN: {
      angle = _fromAngle;
      const bool rising = _angleInterval > 0 && _fromAngle < _toAngle;
      const bool falling = _angleInterval < 0 && _fromAngle > _toAngle;
      if (!rising && !falling) {
        // A fan without a step toward its end is one bullet at its first angle.
        if (_angleInterval == 0 && _fromAngle > _toAngle) {
          setRotation(angle);
          onShoot();
        }
        break;
      }
      // The end angle is left out: 0 to 90 by 30 fires at 0, 30 and 60, and a full circle does not
      // double its first bullet at 360.
      for (int shots = 0; shots < kMostBulletsPerFan && (rising ? angle < _toAngle : angle > _toAngle);
           ++shots) {
        setRotation(angle);
        onShoot();
        angle += _angleInterval;
      }
      break;
    }
    default:
      onShoot();
      break;
  }
  setRotate(angle);
}

Vec2 Launcher::muzzlePosition(const Node* layer) const {
  const Node* plane = getParent();
  // The launcher's position is relative to its plane, so it goes through world space to reach the
  // layer. Without a parent it is taken as a world position.
  const Vec2 world = plane ? plane->convertToWorldSpace(getPosition()) : getPosition();
  return layer ? layer->convertToNodeSpace(world) : world;
}

void Launcher::onShoot() {
  GameModel* model = sessionGameModel();
  if (!model) return;
  Bullet* bullet = GameFactory::getInstance()->produceBulletByID(_bulletId, getGroup());
  if (!bullet) return;
  bullet->setGroup(getGroup());
  if (getActionType() == LAUNCHER_SPRAY) {
    initBulletRandom(bullet);
  } else {
    bullet->setPosition(muzzlePosition(model));
    const Node* plane = getParent();
    // The launcher's rotation is relative to its plane, so both add up: 10 on a plane turned by
    // 180 gives 190 and a heading of -100.
    float rotation = getRotation() + (plane ? plane->getRotation() : 0);
    float heading = 90 - rotation;
    // Here the launcher's own angle is the heading, whatever the plane's rotation, and the bullet
    // is turned to match.
    if (_rotateToTarget) {
      heading = getAngle();
      rotation = 90 - heading;
    }
    bullet->setRotation(rotation);
    bullet->setAngle(heading);
  }
  bullet->setV(bullet->getV() * _shootV);
  bullet->setScale(_bulletScale);
  bullet->setDrawNode(getDrawNode());
  const RootNode* owner = getOwner();
  bullet->setAtk(owner ? owner->getAtk() : getAtk());
  bullet->initRotateAction();
  if (_shootInfo) {
    if (_shootInfo->type == EMIT_EASED_MOVE) {
      const float heading = degreesToRadians(bullet->getAngle());
      // Worked out anew for each bullet, because headings differ within a volley while _shootInfo
      // is shared. A heading of 90 at speed 200 moves by about 0 and 200. The bullet's angle must
      // be set by now.
      _shootInfo->moveX = portableCos(heading) * _shootInfo->speed;
      _shootInfo->moveY = portableSin(heading) * _shootInfo->speed;
    }
    bullet->initEmitAction(*_shootInfo);
  }
  bullet->initActions(getEnterInfo(), getPlayInfo(), getExitInfo());
  bullet->setState(STATE_ACTIVE);
  model->addRootNode(bullet);
  bullet->initFollows();
  if (_removeAllRefrence) addRefrenceRootNode(bullet);
  if (_needPause) {
    // Holds the plane for the whole burst, or for one interval when there are no bursts.
    if (RootNode* plane = getOwner()) plane->pauseAction(_shootDelay != 0 ? _shootTime : _shootSpeed);
  }
}

void Launcher::initBulletRandom(Bullet* bullet) {
  Random& random = Random::getInstance();
  // Separate declarations fix the order of the three draws, which function arguments would not;
  // the same random sequence gives the same bullet.
  const float u1 = random.unit(), u2 = random.unit(), u3 = random.unit();
  const Vec2 offset(_sprayRect.origin.x + u1 * _sprayRect.size.width,
                    _sprayRect.origin.y + u2 * _sprayRect.size.height);
  bullet->setPosition(muzzlePosition(bullet->getGameModel()) + offset);
  // Picks a rotation between the two limits: 170 and 190 with a draw of 0.5 give 180. The plane's
  // rotation plays no part.
  const float rotation = _sprayMin + u3 * (_sprayMax - _sprayMin);
  bullet->setRotation(rotation);
  bullet->setAngle(90 - rotation);
}

// Leaves the interval, shoot time, delay, shoot factor, bullet id and action type alone, since
// both forms of initLauncher overwrite them.
void Launcher::reset() {
  _removeAllRefrence = false;
  // An empty emit text does not touch _shootInfo, so without this the next bullets would inherit
  // the previous emit action.
  _shootInfo.reset();
  _laser = nullptr;
  _bulletScale = 1;
  _needPause = _rotateToTarget = false;
  // A launcher from the pool starts without the patterns of its earlier life.
  _fromAngle = _toAngle = _angleInterval = 0;
  _sprayRect = {};
  _sprayMin = _sprayMax = 0;
  _sprayCount = 0;
  _shotTimer = _delayTimer = _burstTimer = 0;
  _disarmed = false;
  RootNode::reset();
}

}  // namespace orvo
