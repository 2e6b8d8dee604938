#ifndef KGE_ADVENTURE_CLOSE_UP_LOCATION_H
#define KGE_ADVENTURE_CLOSE_UP_LOCATION_H

#include "Actions/ActionListener.h"
#include "BaseClases/AdventureLocation.h"
#include "Widgets/Widget.h"

template <typename T>
class TinyRelIncrementator;
class AdventureScreenBase;
class CloseUpListener;
struct ActiveElementMouseHandler;
struct HeldItemSlot;

// A location shown as a widget over the current screen: its picture zooms open from the
// centre over 200 ms, takes all mouse input while open, and zooms shut again. It stays
// attached when closed and is opened again with startZoom(0).
class CloseUpLocation : public Widget, public AdventureLocation, public kge::ActionListener {
 public:
  enum ZoomMode { ZOOM_IN = 0, ZOOM_OUT = 1 };

  CloseUpLocation(int locationId, HeldItemSlot* heldSlot);
  ~CloseUpLocation() override;

  void onAttached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;

  // For derived close-ups (the map pop-up).
  virtual void onOpening() {}
  virtual void onZoomedOut() {}
  virtual void onZoomedIn() {}
  virtual void onPointerOutside() {}
  virtual void onPointerInside() {}
  virtual void renderAfterBackground(Graphics* graphics) { (void)graphics; }
  virtual void renderAfterElements(Graphics* graphics) { (void)graphics; }

  void actionFinished(int actionId) override;
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }

  void startZoom(int mode);
  // Outside the location's rectangle, beyond its picture, or on a transparent pixel.
  bool isPointOutside(int x, int y) const;
  void createElementRenderers(AdventureScreenBase* screen);

  void setCloseUpListener(CloseUpListener* listener) { closeUpListener_ = listener; }
  ActiveElementMouseHandler* getLocationInput() const { return locationInput_; }
  float getZoomFactor() const { return zoomFactor_; }
  bool isZooming() const { return zooming_; }

 protected:
  // The event moved into location coordinates.
  MouseEvent toLocation(const MouseEvent& event) const;

  float zoomFactor_ = 0.0f;
  bool zooming_ = false;
  bool pointerOutside_ = false;
  ActiveElementMouseHandler* locationInput_;         // owned
  TinyRelIncrementator<float>* zoomAction_ = nullptr;  // owned
  CloseUpListener* closeUpListener_ = nullptr;        // not owned
};

#endif
