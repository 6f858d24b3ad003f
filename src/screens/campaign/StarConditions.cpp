/*
 * Words the three star conditions and greys the stars that were missed. show takes the wording
 * from text and the outcome from the caller's met, so the rules for winning a star stay with the
 * caller.
 */
#include "screens/campaign/StarConditions.h"

#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "engine/base/Strings.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kKeys[StarConditions::kRows] = {"OneStar", "TwoStar", "ThreeStar"};
constexpr const char* kGreyStar = "LevelUI(2).png";

}  // namespace

std::string StarConditions::text(int row, size_t maxBytes) {
  if (row < 0 || row >= kRows) return {};
  const std::string pattern = GameData::getInstance()->getMLText(kKeys[row]);
  if (row == 0) return pattern;
  const GameManager* session = GameManager::getInstance();
  // A kill rate of 80 puts 80 and then "%" into the pattern of row 1.
  const int rate = row == 1 ? session->getKillRate() : session->getHpRate();
  return UITool::fillPlaceholders(pattern, rate, "%", maxBytes);
}

int StarConditions::show(Node* panel, const std::function<bool(int)>& met) {
  int count = 0;
  for (int row = 0; row < kRows; ++row) {
    Node* line = childNamed(panel, format("passInfo_%d", row));
    UITool::adaptMultiLanguageString(line, text(row), false);
    // A met row keeps the icon it was laid out with; only a refusal replaces the picture.
    if (met(row)) {
      ++count;
    } else {
      UITool::loadImageView(childNamed(line, "icon"), kGreyStar, true, PictureSource::Frame);
    }
  }
  return count;
}

}  // namespace orvo
