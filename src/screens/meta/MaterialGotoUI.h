#pragma once

#include "screens/meta/GotoUI.h"

namespace orvo {

// Short of equipment pieces: the wish lottery, the supply shop and the box room, each once its
// tutorial is unlocked, and the store's gold page. Openers make it with engine::create.
class MaterialGotoUI : public GotoUI {
 public:
  MaterialGotoUI();

  // Found through the search paths.
  bool initUI(const std::string&) override { return RootUI::initUI("MaterialGotoUI.csb"); }
};

}  // namespace orvo
