#pragma once

#include <vector>

#include "core/data/records/UD_Material.h"

namespace orvo {

// The goods of paid products on their way to the player. The one place that knows what
// each PAY_INDEX is worth.
class PayGoods {
 public:
  void add(const UD_Material& material) { mergeMaterial(_materials, material); }
  // Adds the product's materials and sets the flags (no-ads, VIP) that come with it.
  void addProduct(int payIndex);
  // Credits the materials, lists them in the reward dialog, and commits the saved state.
  void deliver() {
    credit();
    show();
  }
  // Credits the materials and commits the saved state; they wait for show().
  void credit();
  // Lists what was credited in the reward dialog, when there is anything.
  void show();

 private:
  std::vector<UD_Material> _materials;
  std::vector<UD_Material> _credited;
};

}  // namespace orvo
