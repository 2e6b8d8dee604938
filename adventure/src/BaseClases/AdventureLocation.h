#ifndef KGE_ADVENTURE_ADVENTURE_LOCATION_H
#define KGE_ADVENTURE_ADVENTURE_LOCATION_H

#include <string>
#include <vector>

#include "BaseClases/ActionAreaListener.h"
#include "BaseClases/ItemListener.h"
#include "Extensions/GoalSystem/GoalHandler.h"

class ActiveElement;
class Buffer;
class Texture;
class TiXmlElement;

// The model of one place: identity, picture, asset folder and scene elements. It is the
// listener of its own elements (empty answers here; the game's screens override them) and
// the base of every scene, mini-game, close-up and cut-scene.
class AdventureLocation : public ActionAreaListener, public GoalHandler, public ItemListener {
 public:
  enum Kind { KIND_WORLD = 0, KIND_CLOSE_UP = 1, KIND_HIDDEN_OBJECT = 2, KIND_MINI_GAME = 3 };

  explicit AdventureLocation(int locationId);
  // Deletes the elements of the three category lists.
  ~AdventureLocation() override;
  AdventureLocation(const AdventureLocation&) = delete;
  AdventureLocation& operator=(const AdventureLocation&) = delete;

  void areaClicked(int areaId) override;
  void areaOpenedWithItem(int areaId, int itemId) override;
  void itemRequiredToOpen(int areaId, int itemId) override;
  void areaUnlockedWithItem(int areaId, int itemId) override;
  void itemRequiredToUnlock(int areaId, int itemId) override;
  void unlockItemAccepted(int areaId, int itemId, const std::string& unlockMessage) override;
  void wrongItemUsed(int areaId, int heldItemId) override;
  void extendedAreaClicked(int areaId, int subType, ActionArea* area) override;
  void itemClicked(int itemId) override;

  // What the journey calls to fill the location from its file.
  virtual void loadFromXml(const std::string& fileName) = 0;
  // Derived classes that keep more state call these first, then add their own values.
  virtual void save(Buffer& buffer);
  // Meant for a freshly made location: loaded elements are appended.
  virtual void load(Buffer& buffer);
  // Lets a derived class read further children of the root, before the attributes.
  virtual void initExtrasFromXml(TiXmlElement* root);

  // Reads a `Location` file; its elements are added to those already held, then sorted.
  void loadLocationXml(const std::string& fileName);
  // The first action area with the id (items are not searched), or null.
  ActionArea* getActionArea(int areaId) const;
  std::string getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

  int getId() const { return id_; }
  int getLocationKind() const { return locationKind_; }
  int getX() const { return x_; }
  int getY() const { return y_; }
  int getLayer() const { return layer_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const std::string& getLabel() const { return label_; }
  const std::string& getImageFileName() const { return imageFileName_; }
  Texture* getBackgroundTexture() const { return backgroundTexture_; }
  void setBackgroundTexture(Texture* texture) { backgroundTexture_ = texture; }

  const std::vector<ActiveElement*>& getActionAreas() const { return actionAreas_; }
  const std::vector<ActiveElement*>& getItems() const { return items_; }
  const std::vector<ActiveElement*>& getAnimations() const { return animations_; }
  // Every element, in layer and then id order after a file was read.
  std::vector<ActiveElement*>& getElements() { return elements_; }
  const std::vector<ActiveElement*>& getElements() const { return elements_; }

 protected:
  // Into its category list (0, 1, 2) and into elements_.
  void addElement(ActiveElement* element);

  int id_;
  int locationKind_ = -1;
  int x_ = -1;
  int y_ = -1;
  int layer_ = -1;
  int width_ = -1;
  int height_ = -1;
  std::string label_;
  std::string imageFileName_;
  std::string path_;  // asset folder; the picture is path_ + imageFileName_
  Texture* backgroundTexture_ = nullptr;  // not owned (the showing screen's resources)
  std::vector<ActiveElement*> actionAreas_;  // owned
  std::vector<ActiveElement*> items_;        // owned
  std::vector<ActiveElement*> animations_;   // owned
  std::vector<ActiveElement*> elements_;     // the same elements, not owned
};

#endif
