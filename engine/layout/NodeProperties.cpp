/*
 * Translates the members of a JSON node description into calls on nodes and widgets. A type name
 * picks a factory from a table; the description is then applied, first its picture and after that
 * member by member. Each member is offered to every applier that suits the node's class, and an
 * applier passes over keys it does not know, so a misspelt key has no effect and gives no message.
 * The small readers that turn values into pairs, sizes and colors are shared by them.
 */
#include "engine/layout/NodeProperties.h"

#include <map>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using namespace ui;

// Gives every node class a factory of one signature, so that the type table can hold plain
// function pointers.
template <typename T>
Node* makeNode() {
  return create<T>();
}

// A single number gives a square, as `readPair` uses it for both parts.
Size readSize(const Value& value) {
  const Vec2 pair = readPair(value);
  return {pair.x, pair.y};
}

// Clamped before the narrowing, which would otherwise wrap: 300 becomes 255 and not 44, and -5
// becomes 0.
uint8_t readByte(const Value& value) { return static_cast<uint8_t>(std::clamp(value.asInt(), 0, 255)); }

// [r, g, b] or [r, g, b, a].
Color4B readColor(const Value& value) {
  // A color without a fourth part is opaque: [255, 0, 0] gives an alpha of 255.
  const auto& parts = value.asValueVector();
  return {readByte(value[0]), readByte(value[1]), readByte(value[2]),
          parts.size() > 3 ? readByte(value[3]) : uint8_t{255}};
}

// Handles one member per call. Only the names tested here count, so the loop over the description
// can pass every key, including those meant for widgets or pictures.
void applyToAnyNode(Node& node, const std::string& key, const Value& value) {
  if (key == "name") node.setName(value.asString());
  if (key == "tag") node.setTag(value.asInt());
  if (key == "z") node.setLocalZOrder(value.asInt());
  if (key == "visible") node.setVisible(value.asBool());
  if (key == "opacity") node.setOpacity(readByte(value));
  // A fourth part is ignored here; a node's transparency comes from "opacity".
  if (key == "color") node.setColor({readByte(value[0]), readByte(value[1]), readByte(value[2])});
  if (key == "rotation") node.setRotation(value.asFloat());
  if (key == "position") node.setPosition(readPair(value));
  if (key == "anchor") node.setAnchorPoint(readPair(value));
  if (key == "size") node.setContentSize(readSize(value));
  if (key == "scale") node.setScale(readPair(value).x, readPair(value).y);
}

void applyToWidget(Widget& widget, const std::string& key, const Value& value) {
  if (key == "touch") widget.setTouchEnabled(value.asBool());
  if (key == "bright") widget.setBright(value.asBool());
  // The first cast that succeeds ends the chain. A class derived from one of these that needs
  // members of its own must therefore have its branch above its base's.
  if (auto* text = dynamic_cast<TextBase*>(&widget)) {
    if (key == "text") text->setString(value.asString());
    if (key == "fontSize") text->setFontSize(value.asFloat());
    if (key == "area") text->setTextAreaSize(readSize(value));
    if (key == "textColor") text->setTextColor(readColor(value));
    if (key == "outline") text->enableOutline(readColor(value["color"]), value["size"].asFloat());
    // An unknown word falls back to left, as it does to top for "vAlign" below.
    if (key == "hAlign") {
      const std::string& side = value.asString();
      text->setTextHorizontalAlignment(side == "center"  ? TextHAlignment::Center
                                       : side == "right" ? TextHAlignment::Right
                                                         : TextHAlignment::Left);
    }
    if (key == "vAlign") {
      const std::string& side = value.asString();
      text->setTextVerticalAlignment(side == "center"   ? TextVAlignment::Center
                                     : side == "bottom" ? TextVAlignment::Bottom
                                                        : TextVAlignment::Top);
    }
  } else if (auto* bar = dynamic_cast<LoadingBar*>(&widget)) {
    if (key == "percent") bar->setPercent(value.asFloat());
  } else if (auto* box = dynamic_cast<CheckBox*>(&widget)) {
    if (key == "selected") box->setSelected(value.asBool());
  } else if (auto* panel = dynamic_cast<Panel*>(&widget)) {
    if (key == "clip") panel->setClippingEnabled(value.asBool());
    if (key == "background") panel->setBackGroundColor(readColor(value));
  }
}

void applyToScrollView(ScrollView& view, const std::string& key, const Value& value) {
  using Direction = ScrollView::Direction;
  // Every word but "horizontal" means vertical.
  if (key == "direction")
    view.setDirection(value.asString() == "horizontal" ? Direction::Horizontal : Direction::Vertical);
  if (key == "innerSize") view.setInnerSize(readSize(value));
  if (auto* list = dynamic_cast<ListView*>(&view); list && key == "margin")
    list->setItemsMargin(value.asFloat());
}

void applyPicture(Node& node, const Value& description) {
  // "frame" wins when both are given.
  const bool isFrame = !description["frame"].isNull();
  const PictureSource source = isFrame ? PictureSource::Frame : PictureSource::File;
  const std::string name = description[isFrame ? "frame" : "image"].asString();
  // Without a name the node keeps the picture it has, which lets a description override a prefab's
  // other members alone. It also means that "pressed", "disabled" and "cross" count only beside an
  // "image" or "frame".
  if (name.empty()) return;
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setSpriteFrame(findPicture(name, source));
  if (auto* image = dynamic_cast<ImageView*>(&node)) image->loadTexture(name, source);
  if (auto* button = dynamic_cast<Button*>(&node)) {
    // The source chosen for the normal picture holds for the other states too; the names cannot
    // mix files and frames.
    button->loadTextures(name, description["pressed"].asString(), description["disabled"].asString(), source);
  }
  if (auto* bar = dynamic_cast<LoadingBar*>(&node)) bar->loadTexture(name, source);
  if (auto* box = dynamic_cast<CheckBox*>(&node))
    box->loadTextures(name, description["cross"].asString(), source);
}

}  // namespace

Node* makeNodeOfType(const std::string& type) {
  // Built once, at the first call. The empty name stands for a description without "type". A new
  // node class needs an entry here, and an applier above for members of its own.
  static const std::map<std::string, Node* (*)()> kTypes = {
      {"", makeNode<Node>},
      {"Node", makeNode<Node>},
      {"Sprite", makeNode<Sprite>},
      {"Panel", makeNode<Panel>},
      {"Button", makeNode<Button>},
      {"ImageView", makeNode<ImageView>},
      {"Text", makeNode<Text>},
      {"BitmapText", makeNode<BitmapText>},
      {"AtlasText", makeNode<AtlasText>},
      {"LoadingBar", makeNode<LoadingBar>},
      {"Slider", makeNode<Slider>},
      {"CheckBox", makeNode<CheckBox>},
      {"ScrollView", makeNode<ScrollView>},
      {"ListView", makeNode<ListView>},
      {"PageView", makeNode<PageView>},
      {"RichText", makeNode<RichText>},
  };
  const auto found = kTypes.find(type);
  return found == kTypes.end() ? nullptr : found->second();
}

void applyNodeProperties(Node& node, const Value& description) {
  applyPicture(node, description);  // first, so that a given size wins over the picture's
  auto* widget = dynamic_cast<Widget*>(&node);
  auto* scrollView = dynamic_cast<ScrollView*>(&node);
  // Members come in the order of the map, so no applier may rely on another member having been set
  // before; only the picture has a fixed place.
  for (const auto& [key, value] : description.asValueMap()) {
    applyToAnyNode(node, key, value);
    if (widget) applyToWidget(*widget, key, value);
    if (scrollView) applyToScrollView(*scrollView, key, value);
  }
}

RelativeLayout readRelativeLayout(const Value& description) {
  // An absent member must stay distinct from 0: "left": 0 holds the node to the edge, while no
  // "left" sets no margin.
  const auto read = [&](const char* key) {
    return description[key].isNull() ? std::nullopt : std::optional(description[key].asFloat());
  };
  // One group per axis, in the order position, size, near margin, far margin. The vertical near
  // edge is the bottom, as y points up. {"left": 10, "right": 10} fills only the last two places
  // of the first group.
  return {{read("x"), read("width"), read("left"), read("right")},
          {read("y"), read("height"), read("bottom"), read("top")}};
}

Vec2 readPair(const Value& value) {
  // [3, 4] gives (3, 4), and a plain 2 gives (2, 2). Timeline keys rely on this too: a rotation or
  // visibility is read as a pair, of which the setters use x.
  if (value.getType() == Value::Type::VECTOR) return {value[0].asFloat(), value[1].asFloat()};
  return {value.asFloat(), value.asFloat()};
}

}  // namespace engine
