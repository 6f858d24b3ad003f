#include "battle/ShowGameModel.h"

namespace orvo {

// The showcase is built with the hangar's plane; until then it shows nothing.
bool ShowGameModel::onInit(int) { return true; }
void ShowGameModel::changePlane(int) {}
void ShowGameModel::changeWingman(int) {}
void ShowGameModel::changeMissile(int) {}
void ShowGameModel::changeArmor(int) {}
HeroPlane* ShowGameModel::createPlaneAll(int) { return nullptr; }

}  // namespace orvo
