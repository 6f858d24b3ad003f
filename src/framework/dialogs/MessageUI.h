#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Covers the scene while the game waits for the Java part. Only its owner can close it.
class MessageUI : public RootUI {
 public:
  // The name it is found by on the scene.
  static constexpr const char* kName = "MessageUI";
  static MessageUI* create() { return engine::create<MessageUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/MessageUI.csb"); }
  void onOutCallback() override;
  void onIn() override;

  void updateMessage(const std::string& text);
  void updateMessage(int commonTextId);
};

}  // namespace orvo
