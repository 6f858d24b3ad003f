/*
 * Helpers that prepare loaded layout trees and fill in their texts, pictures, touch handlers and
 * effects. The walk in forEachWidget is the centre: it applies the name markers through
 * analysisNode and gives the widgets to a visitor, which is how touch handlers are attached. The
 * text helpers work on plain strings and touch no node.
 */
#include "framework/UITool.h"

#include <cinttypes>

#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace orvo {

using namespace engine;

namespace {

// Leading underscores are skipped: "__ok_ML" gives "ok". Without a later underscore the rest of
// the name is the key. The min keeps substr in range for a name that is empty or all underscores,
// which gives an empty key.
std::string languageKey(const std::string& name) {
  const size_t begin = std::min(name.find_first_not_of('_'), name.size());
  return name.substr(begin, name.find('_', begin) - begin);
}

void runForever(Node* node, int tag, const std::vector<Action*>& steps) {
  Action* wobble = act::repeatForever(act::sequence(steps));
  wobble->setTag(tag);
  // Stops the earlier wobble with this tag, so that repeated calls do not stack up actions that
  // fight over the scale.
  node->actions().stopByTag(tag);
  node->runAction(wobble);
}

}  // namespace

// 3725 gives "01::02::05". Negative times count as 0, and hours do not wrap into days, so 360000
// gives "100::00::00".
std::string UITool::formatTimer(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return format("%.2" PRId64 "::%.2" PRId64 "::%.2" PRId64, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string UITool::fillPlaceholders(const std::string& pattern, int number, const std::string& text,
                                     size_t maxBytes) {
  return fillPlaceholders(pattern, std::vector{number}, std::vector{text}, maxBytes);
}

std::string UITool::fillPlaceholders(const std::string& pattern, const std::vector<int>& numbers,
                                     const std::vector<std::string>& texts, size_t maxBytes) {
  std::string filled;
  size_t numbersDone = 0, textsDone = 0;
  // Only the pattern is scanned, so a "%d" inside an inserted text stays as it is.
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next == 'd' && numbersDone < numbers.size()) {
      filled += std::to_string(numbers[numbersDone++]);
      ++i;
    } else if (pattern[i] == '%' && next == 's' && textsDone < texts.size()) {
      filled += texts[textsDone++];
      ++i;
    } else {
      filled += pattern[i];
      // Both percent signs are copied in one step. Otherwise the second one would be read together
      // with the "d" after it.
      if (pattern[i] == '%' && next == '%') filled += pattern[++i];  // a "%%d" holds no "%d"
    }
  }
  if (filled.size() <= maxBytes) return filled;
  // Steps back while the first byte to be dropped is a UTF-8 continuation byte. For "aé", three
  // bytes, and a limit of 2, the cut moves from 2 to 1 and leaves "a".
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(filled[cut]) & 0xC0) == 0x80) --cut;
  filled.resize(cut);
  return filled;
}

// Rounds down: a width of 100 over 3 gives 33.
int UITool::adaptTextFontSize(const Size& size, unsigned n) {
  return n == 0 ? 0 : static_cast<int>(size.width / static_cast<float>(n));
}

void UITool::adaptMultiLanguageString(Node* node, const std::string& text, bool) {
  if (auto* widget = dynamic_cast<ui::TextBase*>(node)) widget->setString(text);
}

void UITool::adaptMultiLanguage(Node* node, const std::string& key) {
  adaptMultiLanguageString(node, GameData::getInstance()->getMLText(key), false);
}

void UITool::unifySizeEnabled(Node* node, const std::string&) {
  auto* image = dynamic_cast<ui::ImageView*>(node);
  if (!image) return;
  image->setUnifySizeEnabled(true);
  image->setContentSize(image->getPictureSize());
}

void UITool::loadImageView(Node* node, const std::string& path, bool unifySize, PictureSource source) {
  auto* image = dynamic_cast<ui::ImageView*>(node);
  if (!image) return;
  image->setUnifySizeEnabled(unifySize);
  image->loadTexture(path, source);
}

void UITool::analysisNode(Node* node) {
  if (!node) return;
  const std::string& name = node->getName();
  // A USEML name contains ML too, so it has to be excluded here or an image name would be looked
  // up as a text.
  if (isContainsString(name, MARKER_ML) && !isContainsString(name, MARKER_USEML)) {
    adaptMultiLanguage(node, languageKey(name));
  }
  if (isContainsString(name, MARKER_USE)) unifySizeEnabled(node, name);
}

Node* UITool::loadCsb(const std::string& path) { return loadLayout(path); }

// The callback may run before this returns, so callers must finish their own set-up first.
void UITool::playAnimation(const std::string& path, const std::string& name, Node* node,
                           std::function<void()> onEnd, bool loop) {
  Timeline* timeline = loadTimeline(path);
  if (!node || !timeline || !timeline->hasAnimation(name)) {
    if (onEnd) onEnd();
    return;
  }
  timeline->play(name, loop);
  timeline->setAnimationEndCallback(name, std::move(onEnd));
  node->runAction(timeline);
}

// The node must not be null. The recursion gives the whole subtree the same z.
void UITool::setGlobalZOrder(Node* node, int z, bool recursive) {
  node->setGlobalZOrder(static_cast<float>(z));
  if (!recursive) return;
  for (const auto& child : node->getChildren()) setGlobalZOrder(child.get(), z, true);
}

void UITool::playParticle(Node* parent, const std::string& file, const Vec2& position, float scale) {
  ParticleSystem* particle = parent ? ParticleSystem::create(file) : nullptr;
  if (!particle) return;
  particle->setPosition(position);
  particle->setScale(scale);
  particle->setAutoRemoveOnFinish(true);
  parent->addChild(particle);
}

void UITool::forEachWidget(Node* node, const std::function<void(Widget*)>& visit) {
  if (!node) return;
  // Loops over a copy of the list, so that a visitor may add or remove children. Children come
  // before their parent, and the starting node is visited but its own name markers are not
  // applied.
  for (const auto& child : Node::Children(node->getChildren())) {
    analysisNode(child.get());
    forEachWidget(child.get(), visit);
  }
  if (auto* widget = dynamic_cast<Widget*>(node)) visit(widget);
}

void UITool::foreachAddTouchEventListener(Node* node, const Widget::TouchHandler& handler) {
  forEachWidget(node, [&](Widget* widget) { addTouchListener(widget, handler); });
}

// An empty handler leaves the widget's present one in place. A null widget fails both casts and is
// ignored.
void UITool::addTouchListener(Widget* widget, const Widget::TouchHandler& handler) {
  const bool wanted = dynamic_cast<ui::Button*>(widget) || dynamic_cast<ui::ImageView*>(widget);
  if (wanted && widget->isTouchEnabled() && handler) widget->setTouchHandler(handler);
}

// Ends at 0.95 and stays there until onTouchUp brings the node back to 1.
void UITool::onTouchDown(Node* node) {
  node->runAction(act::sequence({act::scaleTo(0.05f, 1), act::scaleTo(0.05f, 0.95f)}));
}
void UITool::onTouchUp(Node* node) {
  node->runAction(act::sequence({act::scaleTo(0.05f, 0.95f), act::scaleTo(0.05f, 1)}));
}

void UITool::playJellyEffect(Node* node, float pause, float amount) {
  Action* squeeze = act::sequence({act::scaleTo(0.3f, 1 - amount, 1), act::scaleTo(0.2f, 1, 1 - amount)});
  // The squeeze ends with the height still reduced, so a step back to scale 1 comes before the
  // pause. One round takes 2 × 0.5 + 0.2 seconds plus the pause.
  runForever(node, kJellyTag, {act::repeat(squeeze, 2), act::scaleTo(0.2f, 1), act::delay(pause)});
}

void UITool::playJellyEffectA(Node* node, float pause, float amount) {
  Action* squash = act::sequence({act::scaleTo(0.2f, 1 + amount, 1 - amount), act::scaleTo(0.1f, 1)});
  // Each squash already ends at scale 1, so the pause can follow directly. With an amount of 0.1
  // the node goes to 1.1 by 0.9 and back, twice in 0.6 seconds.
  runForever(node, kJellyATag, {act::repeat(squash, 2), act::delay(pause)});
}

}  // namespace orvo
