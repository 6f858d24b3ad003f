/*
 * Builds node trees and timeline players from layout files. The builder recurses through children
 * and prefabs alike, with a stack of the files being built to detect cycles and to name the file
 * at fault. One failure anywhere gives up the whole tree.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/DocumentCache.h"
#include "engine/layout/NodeProperties.h"
#include "engine/ui/ListView.h"

namespace engine {

namespace {

// The file's content; null (logged) unless it is a layout.
const Value* readLayout(const std::string& name) {
  const Value& file = DocumentCache::getInstance().json(name);
  if (file["root"].getType() == Value::Type::MAP) return &file;
  if (!file.isNull()) logAssetError(name, "the layout has no \"root\"");
  return nullptr;
}

class TreeBuilder {
 public:
  Node* buildFile(const std::string& name) {
    // If A embeds B and B embeds A, the stack is A, B when A comes up again, and the problem is
    // logged for B.
    if (std::find(_files.begin(), _files.end(), name) != _files.end())
      return fail("prefab \"" + name + "\" embeds itself");
    const Value* file = readLayout(name);
    // With an empty stack, `fail` would have no file to name.
    if (!file) return _files.empty() ? nullptr : fail("prefab \"" + name + "\" cannot be loaded");
    _files.push_back(name);
    Node* root = build((*file)["root"]);
    // Popped so that the same prefab may be used again beside this one.
    _files.pop_back();
    return root;
  }

 private:
  Node* build(const Value& description) {
    const std::string type = description["type"].asString(), prefab = description["prefab"].asString();
    Node* node = prefab.empty() ? makeNodeOfType(type) : buildFile(prefab);
    // A failed prefab has already been logged further down.
    if (!node) return prefab.empty() ? fail("unknown node type \"" + type + "\"") : nullptr;
    // A prefab arrives here complete with its own children; these members override its root's, and
    // the children below are added to its own.
    applyNodeProperties(*node, description);

    for (const Value& childDescription : description["children"].asValueVector()) {
      Node* child = build(childDescription);
      if (!child) return nullptr;
      node->addChild(child);
      const Value& layout = childDescription["layout"];
      if (!layout.isNull()) child->setRelativeLayout(readRelativeLayout(layout));
    }
    // Refreshed only now, with all items in place.
    if (auto* list = dynamic_cast<ui::ListView*>(node)) list->refresh();
    return node;
  }

  Node* fail(const std::string& problem) const {
    logAssetError(_files.back(), problem);
    return nullptr;
  }

  // The file being built, behind those that embed it.
  std::vector<std::string> _files;
};

}  // namespace

Node* loadLayout(const std::string& name) { return TreeBuilder().buildFile(name); }

Timeline* loadTimeline(const std::string& name) {
  // A file with timelines but no "root" is refused as well.
  const Value* file = readLayout(name);
  return file ? make<Timeline>((*file)["timelines"]) : nullptr;
}

}  // namespace engine
