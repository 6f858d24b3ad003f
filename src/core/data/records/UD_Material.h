#pragma once

#include <vector>

#include "core/data/SavedIds.h"
#include "core/data/records/RecordText.h"

namespace orvo {

// A material held, an award, or a supply-shop offer. The price is not saved.
struct UD_Material {
  int type = 0;  // MATERIAL_TYPE
  int id = 0;
  int count = 0;
  int price = 0;
  int priceType = CURRENCY_NONE;
  int extra = -1;  // 3 on an offer that has been bought

  template <typename Self>
  static auto fields(Self& material) {
    return RecordText::fieldList(material.type, material.id, material.count, material.extra);
  }
  // Also reads an AwardText, whose fourth field is optional.
  void init(const std::string& text) {
    extra = -1;
    RecordText::read(text, fields(*this));
  }
  std::string toString() const { return RecordText::write(fields(*this)); }
  bool is(int otherType, int otherId) const { return type == otherType && id == otherId; }
};

// Adds the count to the list's entry of the same type and id, or appends the material.
inline void mergeMaterial(std::vector<UD_Material>& list, const UD_Material& material) {
  for (UD_Material& entry : list) {
    if (!entry.is(material.type, material.id)) continue;
    entry.count += material.count;
    return;
  }
  list.push_back(material);
}

}  // namespace orvo
