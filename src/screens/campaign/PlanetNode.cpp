/*
 * Places one planet on an ellipse and derives its size and opacity from a single angle. moveAngle
 * adds a turn, wraps the result and hands it to fitAngle, which sets everything anew. initPlanet
 * has to come first, as the opacity goes to the layout it adds.
 */
#include "screens/campaign/PlanetNode.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameData.h"
#include "engine/base/Strings.h"
#include "framework/RootUI.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kFrontAngle = 320;
constexpr float kRadiusX = 1800;
constexpr float kRadiusY = 700;

}  // namespace

bool PlanetNode::initPlanet(int index) {
  Node* layout = RootUI::onLoadUI("prefabs/PlanetNode.csb");
  if (!layout) return false;
  _planetPanel = descendantNamed<ui::ImageView>(layout, "PlanetPanel");
  UITool::loadImageView(_planetPanel, format("planet(%d).png", index), false, PictureSource::Frame);
  UITool::adaptMultiLanguageString(childNamed(_planetPanel, "info"),
                                   GameData::getInstance()->getPlanetName(index), false);
  addChild(layout, 1, kLayoutTag);
  return true;
}

float PlanetNode::convert360(float angle) { return SceneManager::convertIn360(angle); }

float PlanetNode::fitScale(float angle) {
  // At the front, 180 - 320 wraps to 220, so t is 1.22 and the scale about 1.05; at 0 degrees it
  // is 0.7.
  const float t = convert360(180 - angle) / 180;
  return 0.7f * t * t;
}

void PlanetNode::fitAngle(float angle) {
  setAngle(angle);
  const float scale = fitScale(angle);
  // Scale 0.7 gives an opacity of 228; from just over 0.8 on, the cap keeps the value within a
  // byte.
  if (Node* layout = getChildByTag(kLayoutTag))
    layout->setOpacity(static_cast<uint8_t>(std::min(255.f, 255 * scale + 50)));
  setScale(scale);
  const float radians = degreesToRadians(angle);
  setPosition(kRadiusX * std::cos(radians), kRadiusY * std::sin(radians));
}

void PlanetNode::moveAngle(float delta) { fitAngle(convert360(getAngle() + delta)); }

float PlanetNode::countDifferAngle() const {
  const float toFront = kFrontAngle - getAngle();
  const float toFrontBelowZero = kFrontAngle - 360 - getAngle();
  // At 100 degrees the choice is 220 or -140, so -140; a tie at 140 goes to -180.
  return std::fabs(toFront) < std::fabs(toFrontBelowZero) ? toFront : toFrontBelowZero;
}

}  // namespace orvo
