#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "host/DesktopFonts.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Rounding of the font's metrics is no slip.
constexpr float kSlack = 1;
const Rect kScreen{0, 0, 1080, 1920};
// What the game writes into the empty digit texts: counts as wide as the pack's own get.
constexpr const char* kSampleCount = "999";

bool inside(const Rect& inner, const Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
         inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool overlap(const Rect& one, const Rect& other) {
  const float width = std::min(one.getMaxX(), other.getMaxX()) - std::max(one.getMinX(), other.getMinX());
  const float height = std::min(one.getMaxY(), other.getMaxY()) - std::max(one.getMinY(), other.getMinY());
  return width > kSlack && height > kSlack;
}

std::string describe(const Rect& rect) {
  std::ostringstream out;
  out << "[" << rect.getMinX() << ", " << rect.getMinY() << " .. " << rect.getMaxX() << ", " << rect.getMaxY()
      << "]";
  return out.str();
}

std::string pathOf(const Node* node) {
  std::string path = node->getName().empty() ? "?" : node->getName();
  for (const Node* up = node->getParent(); up && up->getParent(); up = up->getParent())
    path = (up->getName().empty() ? "?" : up->getName()) + "/" + path;
  return path;
}

Rect worldBox(const Node* node) {
  return node->getNodeToWorldTransform().applyToRect({Vec2(), node->getContentSize()});
}

bool hasSize(const Node* node) {
  return node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

bool shown(const Node* node) { return node->isVisible() && node->getOpacity() > 0; }

// What a node covers on the screen: its own box, or for a bare node that of what it holds.
std::optional<Rect> extent(const Node* node) {
  if (!shown(node)) return std::nullopt;
  if (hasSize(node)) return worldBox(node);
  std::optional<Rect> covered;
  for (const auto& child : node->getChildren()) {
    if (const std::optional<Rect> part = extent(child.get()))
      covered = covered ? covered->unionWithRect(*part) : *part;
  }
  return covered;
}

// Every layout of the pack, set in each language, with the desktop's fonts.
struct PackLayoutsTest : testsupport::EngineTest {
  PackLayoutsTest() {
    host::useDesktopFonts();
    FileUtils& files = FileUtils::getInstance();
    files.setAssetRoot(testsupport::assetsDir());
    for (const char* folder : {"prefabs", "res", "ui"}) files.addSearchPath(folder);
    // The atlases that the game loads before its first screen.
    const Value atlases = readJsonFile(testsupport::assetsDir() + "/json/res.json");
    for (const Value& atlas : atlases.asValueMap().at("png").asValueVector()) {
      const std::string picture = atlas.asString();
      SpriteFrameCache::getInstance().addSpriteFramesWithFile(
          picture.substr(0, picture.size() - 4) + ".plist", TextureCache::getInstance().addImage(picture));
    }
  }

  // The texts of one language by key, as the game fills the labels named after them.
  static ValueMap languageTable(const std::string& folder) {
    return readJsonFile(testsupport::assetsDir() + "/res/" + folder + "/json/ml.json").asValueMap();
  }

  static std::string languageKey(const std::string& name) {
    const size_t begin = std::min(name.find_first_not_of('_'), name.size());
    return name.substr(begin, name.find('_', begin) - begin);
  }

  // Gives the text widgets the strings they show in that language.
  static void fill(Node* node, const ValueMap& texts) {
    if (auto* text = dynamic_cast<ui::TextBase*>(node)) {
      const std::string& name = text->getName();
      if (name.find("ML") != std::string::npos && name.find("USEML") == std::string::npos) {
        const auto found = texts.find(languageKey(name));
        if (found != texts.end() && found->second.getType() == Value::Type::STRING)
          text->setString(found->second.asString());
      } else if (text->getString().empty() && !dynamic_cast<ui::Text*>(text)) {
        text->setString(kSampleCount);
      }
    }
    for (const auto& child : node->getChildren()) fill(child.get(), texts);
  }

  // The box a text must keep in: that of the nearest sized node above it that is not a picture
  // (a count may stand under its icon), and the screen's.
  void checkText(const std::string& where, const ui::TextBase* text, bool onScreen) {
    if (text->getString().empty() || !text->isVisibleInTree()) return;
    const TextStyle& style = text->getTextStyle();
    const std::string what = where + " " + pathOf(text) + " \"" + text->getString() + "\"";
    if (style.area.width > 0) {
      const Size laid = layOutText(text->getString(), style).size;
      EXPECT_TRUE(laid.width <= style.area.width + kSlack && laid.height <= style.area.height + kSlack)
          << what << " needs " << laid.width << " x " << laid.height << " in its area of " << style.area.width
          << " x " << style.area.height;
    }
    const Rect drawn = worldBox(text);
    const Node* holder = text->getParent();
    while (holder && (!hasSize(holder) || dynamic_cast<const ui::ImageView*>(holder)))
      holder = holder->getParent();
    if (holder && holder->getParent()) {
      EXPECT_TRUE(inside(drawn, worldBox(holder))) << what << " drawn at " << describe(drawn) << " passes "
                                                   << pathOf(holder) << " at " << describe(worldBox(holder));
    }
    if (onScreen) {
      EXPECT_TRUE(inside(drawn, kScreen)) << what << " drawn at " << describe(drawn) << " passes the screen";
    }
  }

  // Two shown children of one node may lie one inside the other (a picture behind its
  // label), never partly over each other; one that is meant to (a badge on a corner) is
  // raised above the other.
  void checkSiblings(const std::string& where, const Node* node) {
    std::vector<std::pair<const Node*, Rect>> covered;
    for (const auto& child : node->getChildren()) {
      if (const std::optional<Rect> box = extent(child.get())) covered.emplace_back(child.get(), *box);
    }
    for (size_t i = 0; i < covered.size(); ++i) {
      for (size_t j = i + 1; j < covered.size(); ++j) {
        const auto& [one, oneBox] = covered[i];
        const auto& [other, otherBox] = covered[j];
        if (one->getLocalZOrder() != other->getLocalZOrder() || !overlap(oneBox, otherBox) ||
            inside(oneBox, otherBox) || inside(otherBox, oneBox)) {
          continue;
        }
        ADD_FAILURE() << where << " " << pathOf(one) << " at " << describe(oneBox) << " overlaps "
                      << pathOf(other) << " at " << describe(otherBox);
      }
    }
  }

  void check(const std::string& where, const Node* node, bool onScreen) {
    if (!shown(node)) return;
    if (const auto* text = dynamic_cast<const ui::TextBase*>(node)) checkText(where, text, onScreen);
    checkSiblings(where, node);
    for (const auto& child : node->getChildren()) check(where, child.get(), onScreen);
  }
};

// Screens are checked on the design screen; the pieces they are built from (prefabs) in
// their own frame.
TEST_F(PackLayoutsTest, NoTextPassesItsBoxAndNoWidgetsOverlapByChance) {
  int layouts = 0;
  for (const char* folder : {"ui", "prefabs"}) {
    for (const auto& entry : fs::directory_iterator(testsupport::assetsDir() + "/" + folder)) {
      if (entry.path().extension() != ".csb") continue;
      const std::string name = std::string(folder) + "/" + entry.path().filename().string();
      ++layouts;
      for (const char* language : {"en", "cn"}) {
        Node* root = loadLayout(name);
        ASSERT_NE(root, nullptr) << name;
        scene->addChild(root);
        fill(root, languageTable(language));
        check(name + " [" + language + "]", root, folder == std::string("ui"));
        root->removeFromParent();
      }
    }
  }
  EXPECT_GT(layouts, 60);
}

}  // namespace
