#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace orvo {

// Helpers for the node trees of layout files. One that needs a kind of widget leaves a null
// node, or a node of another kind, alone.
class UITool {
 public:
  using Node = engine::Node;
  using Widget = engine::ui::Widget;
  static constexpr int kJellyTag = 901;
  static constexpr int kJellyATag = 902;

  static bool isContainsString(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
  static bool isEqualString(const std::string& a, const std::string& b) { return a == b; }
  // "hh::mm::ss".
  static std::string formatTimer(int64_t seconds);
  // A language text with one number and one text to put in: its first "%d" becomes the number
  // and its first "%s" the text, and every other character stays as it is, so that no entry of
  // the table can act as a format. Cut to at most maxBytes bytes, never inside a UTF-8 character.
  static std::string fillPlaceholders(const std::string& pattern, int number, const std::string& text,
                                      size_t maxBytes);
  // The same with any number of each: the k-th "%d" becomes numbers[k] and the k-th "%s" texts[k];
  // those beyond the lists stay as they are.
  static std::string fillPlaceholders(const std::string& pattern, const std::vector<int>& numbers,
                                      const std::vector<std::string>& texts, size_t maxBytes);
  // The width over n; 0 when n is 0.
  static int adaptTextFontSize(const engine::Size& size, unsigned n);

  // Text widgets, of any of the three kinds.
  static void adaptMultiLanguageString(Node* node, const std::string& text, bool unused);
  static void adaptMultiLanguage(Node* node, const std::string& key);
  // Image widgets.
  static void unifySizeEnabled(Node* node, const std::string& unused);
  static void loadImageView(Node* node, const std::string& path, bool unifySize,
                            engine::PictureSource source);
  // Acts on the markers in the node's name. "ML": a text shows the language entry whose key is
  // the name up to its first "_". "USE" or "USEML": an image takes the size of its picture.
  // A null node is left alone.
  static void analysisNode(Node* node);

  // Null when the layout cannot be loaded.
  static Node* loadCsb(const std::string& path);
  // A missing animation counts as finished: the callback runs at once.
  static void playAnimation(const std::string& path, const std::string& name, Node* node,
                            std::function<void()> onEnd, bool loop);
  static void setGlobalZOrder(Node* node, int z, bool recursive);
  // A particle effect on the parent that removes itself when it is over; none when its file is
  // missing (logged).
  static void playParticle(Node* parent, const std::string& file, const engine::Vec2& position, float scale);

  // Runs analysisNode on everything below the node, and visit on every widget, the node included.
  static void forEachWidget(Node* node, const std::function<void(Widget*)>& visit);
  // The handler goes to touch-enabled buttons and images only.
  static void foreachAddTouchEventListener(Node* node, const Widget::TouchHandler& handler);
  static void addTouchListener(Widget* widget, const Widget::TouchHandler& handler);

  static void onTouchDown(Node* node);
  static void onTouchUp(Node* node);
  // Endless wobbles with a pause between them; each replaces its own kind on the node.
  static void playJellyEffect(Node* node, float pause, float amount);
  static void playJellyEffectA(Node* node, float pause, float amount);
};

}  // namespace orvo
