/*
 * Shows a location as a zooming picture with its elements drawn on top. Attaching finds the
 * picture, tells the listener, creates the elements' renderers and starts the zoom, so the
 * elements have to be loaded by then. From there update drives zoomFactor_ towards 1 or 0, render
 * scales everything by it, and actionFinished ends the zoom and reports it. Mouse calls are
 * dropped while zooming_ is set and otherwise go to locationInput_ in location coordinates.
 */
#include "BaseClases/CloseUpLocation.h"

#include <cstdio>

#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "BaseClases/CloseUpListener.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "Image.h"
#include "KGEBridge/AdventureScreenBase.h"
#include "Log.h"
#include "MouseEvent.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "Utilities/ActiveElementRendererFactory.h"
#include "Widgets/WidgetManager.h"

namespace {

const int kZoomMs = 200;

bool isReadableFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

}  // namespace

// The handler gets the address of elements_, not a copy, so elements loaded after construction are
// in the list it was given.
CloseUpLocation::CloseUpLocation(int locationId, HeldItemSlot* heldSlot)
    : AdventureLocation(locationId), locationInput_(new ActiveElementMouseHandler(heldSlot, &elements_)) {
  locationKind_ = KIND_CLOSE_UP;
}

CloseUpLocation::~CloseUpLocation() {
  delete locationInput_;
  delete zoomAction_;
}

void CloseUpLocation::onAttached() {
  ScreenBase* screen = widgetManager_ ? widgetManager_->getOwner() : nullptr;
  ResourceManager* resources = screen ? screen->getResourceManager() : nullptr;
  // Joined without a separator, so path_ has to end with one: assets/ and room.png give
  // assets/room.png.
  const std::string picture = path_ + imageFileName_;
  if (resources && !imageFileName_.empty()) {
    if (Texture* known = resources->getTexture(picture)) {
      backgroundTexture_ = known;
    } else if (isReadableFile(picture)) {
      // Registered under its full path, so a second opening reuses the picture.
      backgroundTexture_ = GLTexture::getShared(picture, resources);
    } else {
      // No stand-in picture: a transparent one would make every point count as outside.
      Log().error() << "CloseUpLocation: cannot load picture " << picture;
    }
  }
  // Its pixels tell inside from outside on every move of the pointer.
  if (backgroundTexture_) backgroundTexture_->keepImage();
  if (closeUpListener_) closeUpListener_->closeUpOpened(id_);
  // The cast gives null on a screen of another type; the elements then get no renderers here,
  // which update and render allow for.
  createElementRenderers(dynamic_cast<AdventureScreenBase*>(screen));
  startZoom(ZOOM_IN);
  onOpening();
}

void CloseUpLocation::createElementRenderers(AdventureScreenBase* screen) {
  if (!screen) return;
  ActiveElementRendererFactory::getSingleton()->createRenderers(elements_, screen, getPath());
}

void CloseUpLocation::startZoom(int mode) {
  zooming_ = true;
  if (zoomAction_) {
    zoomAction_->stop();
    delete zoomAction_;
    zoomAction_ = nullptr;
  }
  // The change is relative to the present factor, so a zoom can turn round midway: from 0.4,
  // opening adds 0.6 and closing adds -0.4.
  float change = 0.0f;
  if (mode == ZOOM_IN) {
    ApplicationConfig* config = ApplicationConfig::getSingleton();
    // This is the widget's own rectangle, kept apart from x_, y_, width_ and height_, which place
    // the picture. It spans the whole configured size, so that the mouse beside the picture
    // belongs to the close-up too.
    setRect(0, 0, config->getWidth(), config->getHeight());
    change = 1.0f - zoomFactor_;
  } else if (mode == ZOOM_OUT) {
    change = -zoomFactor_;
  }
  zoomAction_ = new TinyRelIncrementator<float>(TinyDuration(kZoomMs), &zoomFactor_, change, linearEasing, 0.0f);
  zoomAction_->start(this, mode);
}

void CloseUpLocation::actionFinished(int actionId) {
  zooming_ = false;
  if (actionId == ZOOM_IN) {
    if (closeUpListener_) closeUpListener_->closeUpOpened(id_);
    onZoomedIn();
  } else if (actionId == ZOOM_OUT) {
    // The widget shrinks to nothing before anyone is told, so a listener finds it already shut; x_
    // and width_ stay as they are for the next opening.
    setRect(0, 0, 0, 0);
    if (closeUpListener_) closeUpListener_->closeUpClosed(id_);
    onZoomedOut();
  }
}

void CloseUpLocation::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (zoomAction_ && zoomAction_->isRunning()) zoomAction_->update(dt);
  for (ActiveElement* element : elements_) {
    if (ActiveElementRenderer* renderer = element->getRenderer()) renderer->update(dt);
  }
}

void CloseUpLocation::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!graphics) return;
  // Shifts by half of the size still missing, so the picture grows from its centre. At factor 0.25
  // a location 800 wide moves right by 300 and is drawn 200 wide, which leaves 300 on each side.
  const float k = 1.0f - zoomFactor_;
  graphics->translate(x_ + k * 0.5f * width_, y_ + k * 0.5f * height_);
  graphics->pushMatrix();
  graphics->scale(zoomFactor_, zoomFactor_);
  if (backgroundTexture_) graphics->drawTexture(0, 0, backgroundTexture_, Color::white);
  renderAfterBackground(graphics);
  for (ActiveElement* element : elements_) {
    graphics->pushMatrix();
    graphics->translate(static_cast<float>(element->getX()), static_cast<float>(element->getY()));
    if (element->isVisible() && element->getRenderer()) element->getRenderer()->render(graphics);
    graphics->translate(static_cast<float>(-element->getX()), static_cast<float>(-element->getY()));
    graphics->popMatrix();
  }
  renderAfterElements(graphics);
  graphics->popMatrix();
}

MouseEvent CloseUpLocation::toLocation(const MouseEvent& event) const {
  MouseEvent moved = event;
  moved.x -= x_;
  moved.y -= y_;
  return moved;
}

void CloseUpLocation::onMouseDown(MouseEvent* event) {
  if (zooming_ || !event) return;
  MouseEvent moved = toLocation(*event);
  locationInput_->onMouseDown(&moved);
}

void CloseUpLocation::onMouseMove(MouseEvent* event) {
  if (zooming_ || !event) return;
  bool outside = isPointOutside(event->x, event->y);
  // The hooks run only on a change. pointerOutside_ starts false, so a first move inside calls
  // nothing, while a first move outside calls onPointerOutside.
  if (outside != pointerOutside_) {
    pointerOutside_ = outside;
    if (outside) onPointerOutside();
    else onPointerInside();
  }
  MouseEvent moved = toLocation(*event);
  locationInput_->onMouseMove(&moved);
}

void CloseUpLocation::onMouseUp(MouseEvent* event) {
  if (zooming_ || !event) return;
  MouseEvent moved = toLocation(*event);
  locationInput_->onMouseUp(&moved);
}

bool CloseUpLocation::isPointOutside(int x, int y) const {
  // The right and bottom edges are exclusive: with x_ 100 and width_ 50, columns 100 to 149 are
  // inside.
  if (x < x_ || x >= x_ + width_ || y < y_ || y >= y_ + height_) return true;
  // A picture without its in-memory image is treated as no picture, without a report.
  if (!backgroundTexture_ || !backgroundTexture_->isLoaded() || !backgroundTexture_->hasImage()) return false;
  Image* image = backgroundTexture_->getImage();
  const int px = x - x_;
  const int py = y - y_;
  // Beyond the picture itself (a rectangle larger than its picture) is outside too.
  if (px >= backgroundTexture_->getWidth() || py >= backgroundTexture_->getHeight()) return true;
  return image->getPixel(px, py).a == 0;
}
