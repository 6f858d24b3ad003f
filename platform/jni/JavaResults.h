#pragma once

namespace java {

// The results that the Java part reports, which the game and the desktop stand-in share.

// A rewarded video.
enum VIDEO_RESULT : int { VIDEO_FAILED = 0, VIDEO_WATCHED = 1, VIDEO_CANCELLED = 2 };

// The answer to an interstitial that was not shown.
inline constexpr int INTERSTITIAL_OVER = 1;

// A purchase; with 0 and 3 its message is shown to the player.
enum PAY_RESULT : int { PAY_FAILED = 0, PAY_BOUGHT = 1, PAY_CANCELLED = 2, PAY_REFUSED = 3 };

}  // namespace java
