/*
 * Moves gold, gems, materials and experience in and out of the player's saved state and rolls
 * random rewards. Spending checks the balance, then adds the negative amount, so both directions
 * share the same clamping and saving. Gold, gems and experience can also be named as special
 * materials, which addMaterial routes to the user record instead of the material table. One gain
 * of experience can raise several levels, each paying its own award.
 */
#include <cmath>

#include "core/app/PlatformManager.h"
#include "core/app/SceneService.h"
#include "core/app/StatsManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Random.h"

namespace orvo {

using engine::addClamped;
using engine::clampToInt;

namespace {

struct Odds {
  float below;
  int outcome;
};

// Rolls 1 to 100 and answers the first outcome whose threshold, times the factor, lies above the roll.
int draw(float factor, std::initializer_list<Odds> table, int otherwise) {
  const auto roll = static_cast<float>(engine::Random::getInstance().range(1, 100));
  for (const Odds& odds : table) {
    // Thresholds must ascend, as the first match wins. The comparison is strict: with factor 1, a
    // threshold of 5 matches rolls 1 to 4, and a following 10 matches 5 to 9.
    if (roll < odds.below * factor) return odds.outcome;
  }
  return otherwise;
}

}  // namespace

void UserDefaultDB::addGold(int n) {
  _user.gold = addClamped(_user.gold, n);
  saveUser();
}

void UserDefaultDB::addGem(int n) {
  _user.gem = addClamped(_user.gem, n);
  saveUser();
}

bool UserDefaultDB::useGold(int n) {
  if (!enoughGold(n)) return false;
  addGold(-n);
  return true;
}

bool UserDefaultDB::useGem(int n) {
  if (!enoughGem(n)) return false;
  addGem(-n);
  // Counted only once the payment has succeeded, and also for gems spent through useVM or
  // useMaterial, which both end here.
  updateAchievementRecord(KIND_GEMS_SPENT, n);
  return true;
}

bool UserDefaultDB::enoughVM(int currency, int n) {
  if (currency == CURRENCY_GOLD) return enoughGold(n);
  if (currency == CURRENCY_GEM) return enoughGem(n);
  return currency == CURRENCY_UNIVERSAL && getUniversalShard() >= n;
}

bool UserDefaultDB::useVM(int currency, int n) {
  if (currency == CURRENCY_GOLD) return useGold(n);
  if (currency == CURRENCY_GEM) return useGem(n);
  return currency == CURRENCY_UNIVERSAL && useMaterial(MATERIAL_SPECIAL, SPECIAL_UNIVERSAL, n);
}

void UserDefaultDB::addVM(int currency, int n) {
  if (currency == CURRENCY_GOLD) addGold(n);
  if (currency == CURRENCY_GEM) addGem(n);
}

void UserDefaultDB::addMaterial(int type, int id, int n) {
  if (type == MATERIAL_SPECIAL && id == SPECIAL_GOLD) return addGold(n);
  if (type == MATERIAL_SPECIAL && id == SPECIAL_GEM) return addGem(n);
  if (type == MATERIAL_SPECIAL && id == SPECIAL_EXP) return addExp(n);
  UD_Material& material = getMaterial(type, id);
  material.count = addClamped(material.count, n);
  saveMaterial(type, id);
}

void UserDefaultDB::bonusMaterial(int type, int id, int n, int source) {
  if (type == MATERIAL_SPECIAL && id == SPECIAL_GEM) PlatformManager::getInstance()->statsBonusGem(n, source);
  addMaterial(type, id, n);
}

void UserDefaultDB::bonusMaterial(const std::vector<UD_Material>& awards, int source) {
  for (const UD_Material& award : awards) bonusMaterial(award, source);
}

void UserDefaultDB::buyMaterial(const UD_Material& offer) {
  PlatformManager::getInstance()->statsBuyItem(offer);
  addMaterial(offer.type, offer.id, offer.count);
}

bool UserDefaultDB::useMaterial(int type, int id, int n) {
  if (type == MATERIAL_SPECIAL && id == SPECIAL_GOLD) return useGold(n);
  if (type == MATERIAL_SPECIAL && id == SPECIAL_GEM) return useGem(n);
  if (!enoughMaterial(type, id, n)) return false;
  addMaterial(type, id, -n);
  if (type == MATERIAL_BATTLE_ITEM) updateAchievementRecord(KIND_BATTLE_ITEM_USED, n);
  return true;
}

void UserDefaultDB::getHaveMaterials(std::vector<UD_Material>& list) const {
  for (const auto& [type, materials] : _materials) {
    std::copy_if(materials.begin(), materials.end(), std::back_inserter(list),
                 [](const UD_Material& material) { return material.count > 0; });
  }
}

int UserDefaultDB::randomMaterialType(float factor) {
  // With factor 1, rolls of 60 to 100 give MATERIAL_EXP_BALL. A larger factor widens the other
  // outcomes: at 2 the last threshold is 120, above any roll, so the fallback cannot come up.
  return draw(factor,
              {{5, MATERIAL_PLANE},
               {10, MATERIAL_MISSILE},
               {20, MATERIAL_WINGMAN},
               {30, MATERIAL_ARMOR},
               {60, MATERIAL_SPECIAL}},
              MATERIAL_EXP_BALL);
}

int UserDefaultDB::randomMaterialID(int type, float factor) {
  if (type >= MATERIAL_PLANE && type <= MATERIAL_MISSILE) {
    return draw(factor, {{5, 6}, {10, 5}, {20, 4}, {30, 3}, {50, 2}, {70, 1}}, 0);
  }
  if (type == MATERIAL_EXP_BALL) return draw(factor, {{10, 3}, {30, 2}, {60, 1}}, 0);
  // The empty table makes draw return its fallback whatever the roll or factor, though a random
  // number is still consumed.
  return draw(factor, {}, type == MATERIAL_SPECIAL ? SPECIAL_RARE : 0);
}

void UserDefaultDB::addExp(int n) {
  _user.exp = addClamped(_user.exp, n);
  // Ends only if expNext stays above 0, which loading ensures. From level 1 with 0 of 150, adding
  // 450 reaches level 2 with 300 of 250, then level 3 with 50 of 350.
  while (_user.exp >= _user.expNext) {
    _user.exp = clampToInt(int64_t{_user.exp} - _user.expNext);
    _user.level = addClamped(_user.level, 1);
    // exp, level and expNext must agree before the awards are paid, because paying gems or gold
    // saves the user in the middle of the loop.
    _user.expNext = countUpgradeExp(_user.level);
    const int shownLevel = addClamped(_user.level, 1);
    updateAchievementRecord(KIND_PLAYER_LEVEL, shownLevel);
    // Paid here, level by level, so that each level pays its own gold once, whether or not
    // its screen ever appears.
    bonusMaterial(MATERIAL_SPECIAL, SPECIAL_GEM, getUpgradeAward(), BONUS_LEVEL_UP);
    bonusMaterial(MATERIAL_SPECIAL, SPECIAL_GOLD, getUpgradeRewardGold(), BONUS_LEVEL_UP);
    SceneService::get().showUserUpgrade(_user.level);
    unlockGuide(_user.level);
    StatsManager::getInstance()->statsUserLv(shownLevel);
  }
  saveUser();
}

int UserDefaultDB::countUpgradeExp(int level) {
  // level / 10 is an integer division, so the second part jumps every ten levels: level 9 needs
  // 900 + 50 = 950, level 10 needs 1000 + 800 = 1800.
  return clampToInt(100.0 * level + 50 * std::pow(level / 10 + 1, 4));
}

int UserDefaultDB::getUserExpTotal(int level) {
  // Both divisions drop the remainder, so below level 10 the result is 50 per level: 9 gives 450,
  // while 10 gives (10 + 8 * 1) * 50 = 900.
  return clampToInt((level + std::pow(level / 5, 3) * (level / 10)) * 50);
}

void UserDefaultDB::setCurCommonLevel(int level) {
  _user.curCommonLevel = level;
  PlatformManager::getInstance()->uploadRank(RANK_CAMPAIGN_LEVEL, level + 1);
  updateAchievementRecord(KIND_CAMPAIGN_LEVEL, level);
}

int UserDefaultDB::getCommonStar() const {
  int stars = 0;
  for (const UD_Level& level : _commonLevels) {
    // Counting ends at the first locked level, so stars held by levels beyond it are left out.
    if (level.state == LEVEL_LOCKED) break;
    stars = addClamped(stars, level.star);
  }
  return stars;
}

}  // namespace orvo
