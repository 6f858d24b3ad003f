// A battle crowded with enemies, shots and pickups is drawn as the snapshot shows it in a few draw
// calls, which the status reports with the frame's triangles.
#include "engine/files/Json.h"
#include "support/BusyBattle.h"
#include "support/GameTest.h"
#include "support/PictureCompare.h"

namespace {

using namespace engine;

// The backdrop's map, the sheet of its decorations and its veil; the entities' page, the
// enemies' blood bars with them; the shots' sheet; the page again for the pickups' glow over
// the shots; the HUD's bar, texts and buttons.
constexpr int kMostDrawCalls = 9;

using BusyBattleTest = testsupport::GameTest;

TEST_F(BusyBattleTest, IsDrawnAsItsSnapshotShowsInAFewDrawCalls) {
  launch();
  ASSERT_NE(testsupport::openBusyBattle(*game), nullptr);
  const std::string picture = folder / "crowd.png";
  game->screen().snapshot(picture);
  EXPECT_EQ(testsupport::checkAgainstReference(picture,
                                               ORVO_SOURCE_DIR "/tests/host/snapshots/busy_battle/crowd.png",
                                               ORVO_BINARY_DIR "/snapshot-failures/busy_battle"),
            "");

  const Value status = readJsonFile(folder.write("status.json", host::statusJson(*game)));
  const Value& drawn = status["drawn"];
  ASSERT_EQ(drawn.getType(), Value::Type::MAP) << status.getDescription();
  EXPECT_LE(drawn["draw_calls"].asInt(), kMostDrawCalls);
  // Every entity shows at least one quad of two triangles.
  EXPECT_GE(drawn["triangles"].asInt(), 2 * (40 + 300 + 50));
}

}  // namespace
