#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionSet.h"
#include "engine/base/Ref.h"
#include "engine/events/Listeners.h"
#include "engine/math/Geometry.h"
#include "engine/scene/RelativeLayout.h"
#include "engine/schedule/TimerSet.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Renderer;

// An element of the scene graph. A parent holds a reference to each of its children.
class Node : public Ref {
 public:
  // From the block pool: a node made after another was freed takes over its list's room.
  using Children = PoolVector<RefPtr<Node>>;
  static constexpr int kNoTag = -1;

  static Node* create() { return engine::create<Node>(); }
  Node();
  ~Node() override;

  // Life cycle. Overrides call the base, which passes each hook on to the children.
  virtual bool init() { return true; }
  // The node has come on stage; its timers, actions and listeners run from here on.
  virtual void onEnter();
  // The transition that brought the scene in has ended (at once for nodes added later).
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  // Stops the node's actions and timers for good.
  virtual void cleanup();
  bool isRunning() const { return _running; }

  // Tree. A child added to a running parent enters at once; null, or one with a parent, is refused.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  // Removing drops the parent's reference, which may free the child.
  void removeChild(Node* child, bool withCleanup = true);
  void removeFromParent(bool withCleanup = true);
  // The first child of that tag, if any.
  void removeChildByTag(int tag, bool withCleanup = true);
  void removeAllChildren(bool withCleanup = true);
  Node* getParent() const { return _parent; }
  // By local z, then by arrival. Copy the list to walk it while changing the tree.
  const Children& getChildren() const;
  Node* getChildByName(const std::string& name) const;
  Node* getChildByTag(int tag) const;
  // The first descendant of that name, depth first.
  Node* findByName(const std::string& name) const;
  // Calls visit(Node&) on the subtree in draw order: children of negative z, the node, the rest.
  template <typename Visit>
  void walkInDrawOrder(const Visit& visit);

  const std::string& getName() const { return _name; }
  void setName(const std::string& name) { _name = name; }
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  int getLocalZOrder() const { return _localZOrder; }
  // A new z also counts as a new arrival: the node goes above its equals.
  void setLocalZOrder(int z);
  // Outranks the tree order in touch dispatch.
  float getGlobalZOrder() const { return _globalZOrder; }
  void setGlobalZOrder(float z) { _globalZOrder = z; }

  // Geometry. The position is where the anchor (a fraction of the content size) lies in the parent.
  const Vec2& getPosition() const { return _position; }
  virtual void setPosition(const Vec2& position) { _position = position; }
  void setPositionX(float x) { setPosition({x, _position.y}); }
  void setPositionY(float y) { setPosition({_position.x, y}); }
  const Vec2& getAnchorPoint() const { return _anchor; }
  void setAnchorPoint(const Vec2& anchor) { _anchor = anchor; }
  const Size& getContentSize() const { return _contentSize; }
  // Also lays out the children that have a relative layout.
  virtual void setContentSize(const Size& size);
  void setRelativeLayout(const RelativeLayout& layout);
  float getScaleX() const { return _scale.x; }
  float getScaleY() const { return _scale.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y) { _scale = {x, y}; }
  void setScaleX(float x) { _scale.x = x; }
  void setScaleY(float y) { _scale.y = y; }
  // Degrees clockwise.
  float getRotation() const { return _skew.x; }
  void setRotation(float degrees) { _skew = {degrees, degrees}; }
  // Skew X turns only the node's vertical axis (180 flips it upside down), skew Y only the horizontal.
  void setRotationSkewX(float degrees) { _skew.x = degrees; }
  void setRotationSkewY(float degrees) { _skew.y = degrees; }

  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(const Vec2& point) const { return getNodeToWorldTransform().apply(point); }
  Vec2 convertToNodeSpace(const Vec2& point) const { return getNodeToWorldTransform().invert().apply(point); }
  // Where the anchor lies in the world.
  Vec2 getWorldPosition() const;
  // The content rectangle in the parent's space.
  Rect getBoundingBox() const { return getNodeToParentTransform().applyToRect({Vec2(), _contentSize}); }
  // True when a world point lies in the content rectangle and no ancestor hides or clips it.
  bool hitTest(const Vec2& worldPoint) const;

  // Appearance.
  bool isVisible() const { return _visible; }
  void setVisible(bool visible) { _visible = visible; }
  // Visible, and so is every ancestor.
  bool isVisibleInTree() const { return _visible && (!_parent || _parent->isVisibleInTree()); }
  // Opacity and colour cascade: a node shows with its own times its parent's as shown, so a
  // fading panel fades all it holds.
  uint8_t getOpacity() const { return _opacity; }
  void setOpacity(uint8_t opacity) { _opacity = opacity; }
  const Color3B& getColor() const { return _color; }
  void setColor(const Color3B& color) { _color = color; }
  // The colour and opacity the node was last drawn with.
  const Color4B& getDisplayedColor() const { return _displayedColor; }
  // Draws the visible part of the subtree: `parentTransform` takes the parent's space to the
  // target's, and `parentTint` is the parent's colour and opacity as shown. A subtree drawn at
  // opacity 0 is skipped.
  void visit(Renderer& renderer, const AffineTransform& parentTransform, const Color4B& parentTint = {});

  // Time and events: these run while the node is on stage and not paused.
  TimerSet& timers() { return _timers; }
  ActionSet& actions() { return _actions; }
  const ActionSet& actions() const { return _actions; }
  void runAction(Action* action) { _actions.run(action); }
  Listeners& listeners();
  bool isListening() const { return _listeners && _running && !_listenersPaused; }
  // Holds this node's timers, actions and listeners, not its children's. Entering the stage resumes.
  virtual void pause() { setPaused(true); }
  virtual void resume() { setPaused(false); }
  // Lets the listeners of a paused node hear again; its timers and actions stay held.
  void resumeListeners() { _listenersPaused = false; }

  // Physics (Node_Physics.cpp). The body is in the world of the node's scene while the node is
  // on stage, and leaves it when the node leaves or lets go of it (PhysicsWorld states the rules).
  // Null removes the body; a body that belongs to another node is refused.
  void setPhysicsBody(PhysicsBody* body);
  PhysicsBody* getPhysicsBody() const { return _physicsBody.get(); }
  // The world of the scene at the root of the node's tree, or null.
  PhysicsWorld* findPhysicsWorld() const;

 protected:
  // Draws the node itself, between its children of negative z and the others; the transform
  // takes its space to the target's and getDisplayedColor() is its tint.
  virtual void draw(Renderer&, const AffineTransform&) {}
  // Opens a clip for the node's subtree and answers true, and visit() closes it afterwards.
  virtual bool beginClip(Renderer&, const AffineTransform&) { return false; }
  // True when this node cuts its descendants off at the world point.
  virtual bool clipsAway(const Vec2&) const { return false; }
  bool containsWorldPoint(const Vec2& worldPoint) const;
  // Shifts all children without changing their positions; this is how views scroll.
  void setChildShift(const Vec2& shift) { _childShift = shift; }

 private:
  void setPaused(bool paused);
  void joinPhysicsWorld();
  void leavePhysicsWorld();
  void applyRelativeLayout(const Size& parentSize);
  void markArrival();

  Node* _parent = nullptr;
  // A child that leaves empties its slot; getChildren() closes the gaps and sorts, once for
  // any number of changes.
  mutable Children _children;
  mutable bool _childrenSorted = true;
  mutable size_t _childGaps = 0;
  // Its slot in its parent's children, kept by the parent.
  mutable size_t _slotInParent = 0;
  std::string _name;
  int _tag = kNoTag;
  int _localZOrder = 0;
  uint64_t _arrival = 0;
  float _globalZOrder = 0;

  Vec2 _position;
  Vec2 _anchor;
  Size _contentSize;
  Vec2 _scale{1, 1};
  Vec2 _skew;
  // The sines and cosines of the skew last turned by, and that skew: a node asked for its
  // transform many times a frame takes them once for each turn.
  mutable Vec2 _turnedSkew;
  mutable float _turnCosX = 1, _turnSinX = 0, _turnCosY = 1, _turnSinY = 0;
  Vec2 _childShift;
  std::unique_ptr<RelativeLayout> _layout;

  bool _visible = true;
  uint8_t _opacity = 255;
  Color3B _color;
  Color4B _displayedColor;

  bool _running = false;
  bool _transitionFinished = false;
  bool _paused = false;
  bool _listenersPaused = false;
  TimerSet _timers{this};
  ActionSet _actions{*this};
  std::unique_ptr<Listeners> _listeners;
  RefPtr<PhysicsBody> _physicsBody;
};

template <typename Visit>
void Node::walkInDrawOrder(const Visit& visit) {
  const Children& children = getChildren();
  auto child = children.begin();
  for (; child != children.end() && (*child)->_localZOrder < 0; ++child) (*child)->walkInDrawOrder(visit);
  visit(*this);
  for (; child != children.end(); ++child) (*child)->walkInDrawOrder(visit);
}

// Look-ups that take a null parent and answer null for a node of another kind, so that they chain.
template <typename T = Node>
T* childNamed(const Node* parent, const std::string& name) {
  return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

template <typename T = Node>
T* descendantNamed(const Node* root, const std::string& name) {
  return root ? dynamic_cast<T*>(root->findByName(name)) : nullptr;
}

}  // namespace engine
