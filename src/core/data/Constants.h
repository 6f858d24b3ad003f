#pragma once

// Kept as they are, though they look wrong; players' files, the analytics service and the
// layouts depend on them:
// - the saved-table names "endlessSocre" (16) and "quen" (20, the praise flag);
// - "video_watch" twice in STATS_NAMES (11 and 12), and its "bonus_diamond", "use_diamond" and
//   "buy_diamond" for gems;
// - the screen names "mlUI" and "mlUI1", and the layout paths under "animations/".

#include <array>

#include "core/data/SavedIds.h"
#include "engine/math/Geometry.h"

namespace orvo {

// The space that layouts and battle data are drawn up in.
inline constexpr engine::Size DESIGN_SIZE{1080, 1920};
inline constexpr float FRAME_SECONDS = 1.f / 60;

inline constexpr const char* PLUS_SEPARATOR = "+";
inline constexpr const char* RECORD_SEPARATOR = "|";
inline constexpr const char* INFO_SEPARATOR = "*";
inline constexpr const char* DASH_SEPARATOR = "-";

// The key of each saved table and the prefix of its entries' keys, indexed by SAVE_TABLE; the
// first four also by EQUIP_TYPE. How each table loads and saves is UserDefaultDB_Tables.cpp.
inline constexpr std::array<const char*, TABLE_COUNT> SAVE_TABLE_NAMES = {"plane",
                                                                          "wingman",
                                                                          "armor",
                                                                          "missile",
                                                                          "user",
                                                                          "commonLevel",
                                                                          "eliteLevel",
                                                                          "date",
                                                                          "timer",
                                                                          "unlockEndless",
                                                                          "material",
                                                                          "shopMaterial",
                                                                          "subAchievement",
                                                                          "achievementRecord",
                                                                          "mainAchievement",
                                                                          "task",
                                                                          "endlessSocre",
                                                                          "endlessLevel",
                                                                          "useCash",
                                                                          "guide",
                                                                          "quen",
                                                                          "version",
                                                                          "firstPay",
                                                                          "common",
                                                                          "box"};

// Names agreed with the analytics service.
inline constexpr std::array<const char*, 19> EVENT_NAMES = {
    "enterGiftUI",    "enterPayUI",     "enterShopUI",      "eventRefreshShop", "eventRevive",
    "eventVideo",     "eventQuen",      "giftAdvanceClick", "giftAdvancePay",   "giftExpballClick",
    "giftExpballPay", "giftPlaneClick", "giftPlanePay",     "giftGemClick",     "giftGemPay",
    "wishGem10",      "wishGem100",     "wishGold1000",     "wishGold10000"};
// The events of PlatformManager::statsEvent that the screens send; they index EVENT_NAMES.
enum UI_EVENT : int {
  EVENT_ENTER_GIFT = 0,
  EVENT_ENTER_PAY = 1,
  EVENT_GIFT_ADVANCE_CLICK = 7,
  EVENT_GIFT_EXPBALL_CLICK = 9,
  EVENT_GIFT_PLANE_CLICK = 11,
  EVENT_GIFT_GEM_CLICK = 13,
};
inline constexpr std::array<const char*, 7> PAY_STATS_NAMES = {
    "001", "002", "003", "004", "005", "FighterPackage", "GemPackage"};
inline constexpr std::array<const char*, 33> STATS_NAMES = {
    "game_level",  "user_lv",       "iap_uninitialized", "iap_initialization",
    "iap_view",    "iap_purchase",  "iap_failed",        "iap_success",
    "video",       "video_success", "video_failed",      "video_watch",
    "video_watch", "fb_login",      "fb_share",          "box",
    "box_speed",   "wish",          "supply_refresh",    "supply_buy",
    "daily",       "bonus_diamond", "use_diamond",       "buy_diamond",
    "bonus_gold",  "use_gold",      "buy_gold",          "unlock_plane",
    "rate_game",   "have_plane",    "have_wingman",      "have_armor",
    "have_missile"};
// STATS_NAMES[STATS_HAVE_EQUIP + EQUIP_TYPE] is the event for unlocking an item.
inline constexpr int STATS_HAVE_EQUIP = 29;
inline constexpr std::array<const char*, 7> STATS_PARAMETERS = {"z_id",   "z_amount", "z_state", "z_name",
                                                                "z_type", "z_value",  "z_msg"};

// Placeholders: put the real addresses here before a release.
inline constexpr const char* URL_STORE_PAGE = "https://store.example.com/apps/com.qn.vantorra19";
inline constexpr const char* URL_PURCHASE_HELP = "https://store.example.com/help/purchases";
inline constexpr const char* URL_SUBSCRIPTIONS = "https://store.example.com/account/subscriptions";
inline constexpr const char* URL_PRIVACY_POLICY = "https://www.example.com/privacy-policy";
inline constexpr std::array<const char*, 3> SOCIAL_PERMISSIONS = {"publish_to_groups", "publish_pages",
                                                                  "manage_pages"};

// Markers in the names of layout nodes (see UITool::analysisNode).
inline constexpr const char* MARKER_ML = "ML";
inline constexpr const char* MARKER_USE = "USE";
inline constexpr const char* MARKER_USEML = "USEML";

// Both indexed by PAY_INDEX.
inline constexpr std::array<const char*, 8> PAY_KEYS = {"diamond20",       "diamond65",   "diamond150",
                                                        "diamond500",      "diamond1000", "diamond_package",
                                                        "fighter_package", "vip_card"};
inline constexpr std::array<const char*, 8> PAY_PRODUCT_IDS = {
    "com.qn.vantorra19.diamond20",      "com.qn.vantorra19.diamond65",   "com.qn.vantorra19.diamond150",
    "com.qn.vantorra19.diamond500",     "com.qn.vantorra19.diamond1000", "com.qn.vantorra19.diamondpackage",
    "com.qn.vantorra19.fighterpackage", "com.qn.vantorra19.vipcard"};
// Language keys.
inline constexpr const char* TEXT_IAP_PURCHASE = "IapPurchase";
inline constexpr const char* TEXT_IAP_UNINITIALIZED = "IapUninitialized";
inline constexpr const char* TEXT_IAP_SUCCESS = "IapSuccess";
// Shown when the store never answered a purchase.
inline constexpr const char* TEXT_IAP_NO_ANSWER = "IapNoAnswer";

inline constexpr std::array<const char*, 13> SCREEN_NAMES = {"MainUI",
                                                             "mlUI",
                                                             "mlUI1",
                                                             "Backpack",
                                                             "PayUI",
                                                             "MapUI",
                                                             "LevelUI",
                                                             "PlaneUI",
                                                             "GameUI",
                                                             "Materials",
                                                             "animations/effect/Effect",
                                                             "AwardUI",
                                                             "animations/bullet/Bullets"};

// Where a rewarded video is offered.
namespace VIDEO_PLACEMENT {
inline constexpr const char* GOLD_WISH = "gold_wish";
inline constexpr const char* DIAMOND_WISH = "diamond_wish";
inline constexpr const char* REVIVE = "revive";
inline constexpr const char* SUPPLY = "supply";
inline constexpr const char* GOLD = "gold";
inline constexpr const char* DIAMOND = "diamond";
inline constexpr const char* ENDLESS_X2 = "endless_x2";
inline constexpr const char* COMMON_X2 = "common_x2";
inline constexpr const char* ENDLESS = "endless";
}  // namespace VIDEO_PLACEMENT
inline constexpr std::array<const char*, 5> AD_KINDS = {"interstitial", "banner", "rewarded", "rewardedVideo",
                                                        "video"};

// Keys of the remote configuration.
inline constexpr const char* REMOTE_ADS_CONFIG = "ads_config";
inline constexpr const char* REMOTE_LEVEL_TRIGGER = "level_trigger";
inline constexpr const char* REMOTE_TIMES_TRIGGER = "times_trigger";
inline constexpr std::array<const char*, 3> REMOTE_AD_RATIOS = {"admob_ratio", "tt_ratio", "fb_ratio"};

}  // namespace orvo
