/*
 * Draws the director's current frame into an off-screen framebuffer, either as a picture to be
 * read back or as a picking pass that tells which node owns a point. Both go through
 * drawOffscreen(), which changes the renderer's target; its callers save the target before and
 * restore it after, since a window can be using the same renderer.
 */
#include "host/Screen.h"

#include <map>

#include "engine/app/Director.h"
#include "host/HostOptions.h"

namespace host {

using namespace engine;

namespace {

// 0 to 255: the node's opacity times its ancestors'.
int shownOpacity(const Node& node) {
  int opacity = 255;
  // Whole-number steps round down: a node at 128 under a parent at 128 gives 128 and then 64.
  for (const Node* n = &node; n; n = n->getParent()) opacity = opacity * n->getOpacity() / 255;
  return opacity;
}

bool isWithin(const Node* node, const Node& root) {
  for (; node; node = node->getParent()) {
    if (node == &root) return true;
  }
  return false;
}

}  // namespace

Screen::Screen(std::unique_ptr<GLSurface> surface)
    : _surface(std::move(surface)), _renderer(std::make_unique<GLRenderer>()) {}

Screen::~Screen() {
  Director& director = Director::getInstance();
  // The director must not keep a pointer to a renderer that is about to go; a different one set
  // since is left alone. The framebuffer and the renderer are freed before the surface, whose
  // context they belong to.
  if (director.getRenderer() == _renderer.get()) director.setRenderer(nullptr);
  _offscreen.reset();
  _renderer.reset();
}

void Screen::drawOffscreen(bool picking) {
  const View& view = *Director::getInstance().getView();
  const Size frame = view.getFrameSize();
  const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
  if (!_offscreen || _offscreen->getWidth() != width || _offscreen->getHeight() != height) {
    _offscreen = std::make_unique<GLFramebuffer>(width, height);
    if (!_offscreen->isComplete()) {
      // Dropped so that the next call tries again; kept, it would match the size and be drawn
      // into.
      _offscreen.reset();
      throw HostError(kExitNoScreen, "the GL driver cannot draw a frame of " + std::to_string(width) + "x" +
                                         std::to_string(height));
    }
  }
  _renderer->setTarget({_offscreen->getName(), width, height, view.getViewport(), view.getVisibleSize()});
  _renderer->clear({0, 0, 0, 255});
  _renderer->setPicking(picking);
  _renderer->resetStats();
  Director::getInstance().draw(*_renderer);
  if (!picking) _lastFrameDrawn = _renderer->getStats();
  // What the window's next frame counts starts from nothing.
  _renderer->resetStats();
}

void Screen::frameShown() {
  _lastFrameDrawn = _renderer->getStats();
  _renderer->resetStats();
}

Image Screen::picture() {
  const RenderTarget shown = _renderer->getTarget();
  drawOffscreen(false);
  Image image = _renderer->readPixels(0, 0, _offscreen->getWidth(), _offscreen->getHeight());
  // GL reads the bottom row first.
  image.flipVertically();
  _renderer->setTarget(shown);
  return image;
}

void Screen::snapshot(const std::string& path) {
  if (!picture().savePng(path))
    throw HostError(kExitUsage, "the snapshot \"" + path + "\" cannot be written");
  _snapshots.push_back(path);
}

std::string Screen::checkTap(const Node& widget, const Vec2& point) {
  const Size visible = Director::getInstance().getVisibleSize();
  if (!Rect(Vec2(), visible).containsPoint(point)) return "its middle lies off the screen";
  if (shownOpacity(widget) == 0) return "it is transparent";

  const RenderTarget shown = _renderer->getTarget();
  drawOffscreen(true);
  const Node* owner = _renderer->ownerAt(point);
  _renderer->setPicking(false);
  _renderer->setTarget(shown);
  // No owner means that nothing is drawn there, and a descendant of the widget counts as the
  // widget.
  if (!owner || isWithin(owner, widget)) return "";

  // Covered means drawn after all of the widget's subtree.
  std::map<const Node*, int> order;
  // Ends as the position of the last drawn node of the widget's subtree: with the widget at 4 and
  // its child at 5, an owner at 7 covers it and one at 3 lies behind.
  int last = -1;
  Director::getInstance().getRunningScene()->walkInDrawOrder([&](Node& node) {
    order[&node] = static_cast<int>(order.size());
    if (isWithin(&node, widget)) last = order[&node];
  });
  const auto found = order.find(owner);
  if (found == order.end() || found->second < last) return "";
  return "\"" + owner->getName() + "\" is drawn over it there";
}

}  // namespace host
