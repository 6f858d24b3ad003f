#pragma once

#include "engine/graphics/Fonts.h"

namespace host {

// Debian's fonts-dejavu-core, and fonts-wqy-microhei for the Chinese characters it lacks.
inline constexpr const char* kDesktopFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDesktopFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

inline void useDesktopFonts() {
  engine::Fonts& fonts = engine::Fonts::getInstance();
  fonts.setFontFile(kDesktopFont);
  fonts.addFallbackFontFile(kDesktopFallbackFont);
}

}  // namespace host
