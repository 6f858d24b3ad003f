/*
 * Draws and grants the results in onInit, then presents them. onInit must therefore run before the
 * screen is shown, since onOutCallback picks the wish or box effect by the kind. The end of that
 * effect, wishEnd or boxEnd, goes through showResult, which places the icons from _results and
 * sets _resultShown. Until then "ConfirmBtn" does nothing.
 */
#include "screens/meta/WishGetUI.h"

#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "framework/UITool.h"
#include "screens/meta/AwardRows.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kBoxLayout = "prefabs/BoxNode.csb";
const Vec2 kEffectPlace{540, 960};
const Vec2 kIconStart{540, 1160};
constexpr int kIconsPerRow = 4;
constexpr float kIconStep = 170;

struct Draws {
  int count;
  int typeRange;  // a roll above 95 of 1 to this is a plane piece
  int idRange;
  int gemsLow, gemsHigh;  // granted first, for boxes
};

// Indexed by WISH_KIND, so the rows must keep its order: four wishes, then three boxes. The fifth
// row, for example, is the first box: 1 or 2 gems, then 10 draws with ids 0 to 2.
constexpr Draws kDraws[WISH_KIND_COUNT] = {
    {2, 50, 2, 0, 0},  {10, 100, 3, 0, 0}, {8, 98, 3, 0, 0},   {15, 150, 6, 0, 0},
    {10, 30, 3, 1, 2}, {15, 100, 4, 2, 4}, {20, 120, 6, 5, 8},
};

}  // namespace

bool WishGetUI::onInit(int kind) {
  if (kind < 0 || kind >= WISH_KIND_COUNT) {
    logError("no wish or box of kind %d", kind);
    return false;
  }
  _kind = kind;
  _results.clear();
  const Draws& draws = kDraws[kind];
  const int source = isBox() ? BONUS_BOX : BONUS_WISH;
  if (isBox()) {
    const UD_Material gems{MATERIAL_SPECIAL, SPECIAL_GEM,
                           Random::getInstance().range(draws.gemsLow, draws.gemsHigh)};
    _results.push_back(gems);
    UserDefaultDB::getInstance()->bonusMaterial(gems, source);
  }
  for (int i = 0; i < draws.count; ++i) drawPiece(draws.typeRange, draws.idRange, source);
  return true;
}

void WishGetUI::drawPiece(int typeRange, int idRange, int source) {
  Random& random = Random::getInstance();
  // With a typeRange of 100, rolls 96 to 100 give a plane piece, 5 in 100; with 50 or 30 none can.
  const int type =
      random.range(1, typeRange) > 95 ? MATERIAL_PLANE : random.range(MATERIAL_WINGMAN, MATERIAL_MISSILE);
  const int id = random.range(1, idRange) - 1;
  UserDefaultDB::getInstance()->bonusMaterial(type, id, 1, source);
  // Each piece is granted singly and merged only for display: two equal draws show as one icon
  // with a count of 2.
  mergeMaterial(_results, {type, id, 1});
}

void WishGetUI::onOutCallback() {
  RootUI::onOutCallback();
  SoundManager* sound = SoundManager::getInstance();
  if (!isBox()) {
    sound->playSound(SOUND_WISH, false);
    UITool::playParticle(getCenterPanel(), "particle/WishParticle.plist", kEffectPlace, 5);
    return runAction(act::sequence({act::delay(1), act::call([this] { wishEnd(); })}));
  }
  Node* box = onLoadUI(kBoxLayout);
  if (box && getCenterPanel()) {
    box->setPosition(kEffectPlace);
    getCenterPanel()->addChild(box);
    // The pictures count from 0, so kind 5 loads wishBox(1).png.
    UITool::loadImageView(descendantNamed(box, "box"), format("wishBox(%d).png", _kind - WISH_BOX), false,
                          PictureSource::Frame);
  }
  // Without its effect the box opens at once.
  UITool::playAnimation(
      kBoxLayout, "open", box, [this] { boxEnd(); }, false);
  sound->playSound(SOUND_BOX_OPENED, false);
}

void WishGetUI::showResult(const char* particle, float scale) {
  onRunUIAni(getUIName(), "showAni", false, nullptr, nullptr);
  initGet();
  UITool::playParticle(getCenterPanel(), particle, kEffectPlace, scale);
  // Set last, since it is what lets "ConfirmBtn" close the screen.
  _resultShown = true;
}

void WishGetUI::wishEnd() {
  showResult("particle/WishParticle2.plist", 2);
  GuideManager::getInstance()->showNextGuideUI(this);
  SoundManager::getInstance()->playSound(SOUND_REWARD, false);
}

void WishGetUI::boxEnd() {
  showResult("particle/BoxParticle.plist", 3);
  SoundManager::getInstance()->playSound(SOUND_REWARD, false);
  updateUIData(MSG_CLOSED, 0);
  GuideManager::getInstance()->showNextGuideUI(this);
}

void WishGetUI::initGet() {
  Node* panel = childNamed(getCenterPanel(), "InfoPanel");
  if (!panel) return;
  const int n = static_cast<int>(_results.size());
  // Up to four icons are centred on x 540: three stand at 370, 540 and 710. More fill rows from x
  // 285, and the first row moves up: ten icons start at y 960 + 2 * 85 = 1130, with further rows
  // at 960 and 790.
  const Vec2 start =
      n > kIconsPerRow ? Vec2(285, 960 + n / kIconsPerRow * 85.f) : Vec2(540 - 85.f * (n - 1), 960);
  for (int i = 0; i < n; ++i) {
    Node* icon = createMaterialBtn(_results[i], i);
    // An icon without a picture is skipped, but its place stays empty because places follow i.
    if (!icon) continue;
    icon->setPosition(kIconStart);
    panel->addChild(icon);
    const Vec2 place = start + Vec2(i % kIconsPerRow * kIconStep, -(i / kIconsPerRow) * kIconStep);
    // Later icons fly longer, so they land one after another: icon 0 at once, icon 9 after 0.45
    // seconds.
    icon->runAction(act::moveTo(0.05f * i, place));
  }
}

Node* WishGetUI::createMaterialBtn(const UD_Material& material, int i) {
  Sprite* icon = Sprite::createWithSpriteFrameName(format("material%d_(%d).png", material.type, material.id));
  if (!icon) return nullptr;
  icon->setContentSize({158, 158});
  icon->setTag(i);
  icon->setName("Icon");
  AwardRows::addCountLabel(icon, material.count);
  return icon;
}

void WishGetUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ConfirmBtn" || !_resultShown) return;
  GuideManager* guide = GuideManager::getInstance();
  // During a tutorial the press closes the screen only if the guide accepts it.
  if (guide->haveGuide() && !guide->clickCallbackDefault(false)) return;
  onIn();
}

void WishGetUI::onInCallback() {
  // The base call removes the screen, which may drop the last other reference to it.
  const RefPtr<RootUI> keepAlive(this);
  // A screen parent forgets this one's callback as it removes it.
  const UICallback callback = getUIcallback();
  RootUI::onInCallback();
  if (callback) callback(MSG_CLOSED, 0);
}

}  // namespace orvo
