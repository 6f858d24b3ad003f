#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A change of a node over time. An action runs on one node at a time.
class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  // Puts the action at its beginning; it reads the node's start values here.
  virtual void start(Node& target) = 0;
  // Moves on by dt seconds. Once finished, answers the part of dt it did not need.
  virtual std::optional<double> advance(Node& target, double dt) = 0;

  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 private:
  int _tag = kNoTag;
};

}  // namespace engine
