/*
 * Holds the player's level, experience, currencies and position in the campaign, saved as one line
 * of text.
 */
#pragma once

#include "core/data/records/RecordText.h"

namespace orvo {

// The player.
struct User {
  int level = 0;  // shown as level + 1
  // Keeps the second place in the text; without it, gold would no longer be the fifth piece.
  int reserve1 = 0;
  int exp = 0;
  int expNext = 0;
  int gold = 0;
  int gem = 0;
  int equipPlane = 0;
  int curCommonLevel = 0;  // the furthest open campaign level
  int reserve2 = 0;

  template <typename Self>
  static auto fields(Self& user) {
    // Reading goes by position, so a new field belongs at the end.
    return RecordText::fieldList(user.level, user.reserve1, user.exp, user.expNext, user.gold, user.gem,
                                 user.equipPlane, user.curCommonLevel, user.reserve2);
  }
  void init(const std::string& text) { RecordText::read(text, fields(*this)); }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
