#pragma once

#include <functional>
#include <string>

#include "framework/RootUI.h"

namespace orvo {

// The free gold or gems that a rewarded video pays, once per cooldown of the offer's daily slot.
// The amount and the cooldown are the catalogue's "FreeGold" or "FreeGem".
class FreeVideoOffer {
 public:
  static const FreeVideoOffer kGold;
  static const FreeVideoOffer kGems;

  // The slot is ready, or free again after the day's reset.
  bool isReady() const;
  // The language text "Get" while ready, else the cooldown's time left.
  std::string countdownText() const;
  // Asks for the video, only while ready. Its result: watched grants the amount, lists it in the
  // reward dialog and starts the cooldown; cancelled says so over the screen and starts the
  // cooldown too; failed only says so. A video watched or cancelled after the screen has left
  // the stage counts all the same; only what it would say over the screen is not said.
  void play(RootUI& screen) const;

 private:
  using Say = std::function<void(const char* textKey)>;

  FreeVideoOffer(const char* catalogueKey, const char* placement, int slot, int specialId)
      : _catalogueKey(catalogueKey), _placement(placement), _slot(slot), _specialId(specialId) {}
  void onResult(int result, const Say& sayOverScreen) const;

  const char* _catalogueKey;
  const char* _placement;  // a VIDEO_PLACEMENT
  int _slot;               // a DAILY_SLOT
  int _specialId;          // the MATERIAL_SPECIAL paid
};

}  // namespace orvo
