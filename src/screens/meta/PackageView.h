#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orvo {

// How the store's pages and the offer popups show the two packages of the catalogue
// ("GemPackage", "FighterPackage"): their contents, offer tag and price.
class PackageView {
 public:
  using Node = engine::Node;

  // Puts the text into the tag's "Off", or hides the tag when there is none. With animate, the
  // tag loops its "tipAni".
  static void showTag(Node* offNode, const std::string& text, bool animate);
  // "Amount" below amountRoot; "OffNode" and "GemPackageBtn"/"Price" below packageRoot.
  static void showGemPackage(const Node* amountRoot, const Node* packageRoot);
  // "Fighter_0".."Fighter_6", each a plane's piece icon "Icon" and the amount "num", then
  // "OffNode" and "FighterPackageBtn"/"Price", all below the root.
  static void showFighterPackage(const Node* packageRoot, bool iconsTakeTheirPictureSize);
};

}  // namespace orvo
