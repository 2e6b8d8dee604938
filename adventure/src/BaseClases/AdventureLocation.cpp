/*
 * Builds a location from its XML file or from a saved buffer, writes it to such a buffer and frees
 * its elements. Both ways of loading have the ActiveElementFactory create each element by its tag,
 * let the element read its own data and hand it to addElement. That files it in the list of its
 * category and in the combined list elements_, so one element usually sits in two lists. save and
 * load have to agree on the order of fields, because only bare values are written.
 */
#include "BaseClases/AdventureLocation.h"

#include <algorithm>
#include <tinyxml.h>
#include <unordered_set>

#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "Buffer.h"
#include "LocationElements/ActionArea.h"
#include "Utilities/ActiveElementFactory.h"
#include "XmlUtils.h"

namespace {

// Takes the list by reference and empties it, so that no pointer to a deleted element stays
// behind.
void deleteAll(std::vector<ActiveElement*>& elements) {
  for (ActiveElement* element : elements) {
    delete element;
  }
  elements.clear();
}

}  // namespace

AdventureLocation::AdventureLocation(int locationId) : id_(locationId) {}

// Frees each element once although it may be listed twice. An item is in both items_ and
// elements_: the set contains it, so the loop passes over it and deleteAll(items_) deletes it.
AdventureLocation::~AdventureLocation() {
  // An element of no known category sits only in elements_; it is deleted too.
  std::unordered_set<ActiveElement*> owned(items_.begin(), items_.end());
  owned.insert(actionAreas_.begin(), actionAreas_.end());
  owned.insert(animations_.begin(), animations_.end());
  for (ActiveElement* element : elements_) {
    if (!owned.count(element)) {
      // Entered in the set so that a pointer occurring twice in elements_ is not deleted again.
      owned.insert(element);
      delete element;
    }
  }
  deleteAll(items_);
  deleteAll(actionAreas_);
  deleteAll(animations_);
  elements_.clear();
}

// The reactions to clicks are empty here, so a concrete location overrides just those it needs.
void AdventureLocation::areaClicked(int) {}
void AdventureLocation::areaOpenedWithItem(int, int) {}
void AdventureLocation::itemRequiredToOpen(int, int) {}
void AdventureLocation::areaUnlockedWithItem(int, int) {}
void AdventureLocation::itemRequiredToUnlock(int, int) {}
void AdventureLocation::unlockItemAccepted(int, int, const std::string&) {}
void AdventureLocation::wrongItemUsed(int, int) {}
void AdventureLocation::extendedAreaClicked(int, int, ActionArea*) {}
void AdventureLocation::itemClicked(int) {}
void AdventureLocation::initExtrasFromXml(TiXmlElement*) {}

// The category must be final by now, as it picks the list. The element goes to the end of
// elements_ and nothing is sorted here.
void AdventureLocation::addElement(ActiveElement* element) {
  switch (element->getCategory()) {
    case 0:
      actionAreas_.push_back(element);
      break;
    case 1:
      items_.push_back(element);
      break;
    case 2:
      animations_.push_back(element);
      break;
    default:
      break;
  }
  elements_.push_back(element);
}

void AdventureLocation::loadLocationXml(const std::string& fileName) {
  if (fileName.empty()) {
    KGE_ASSERT(false && "Filename is empty.");
    return;
  }
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "Location configuration xml error.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("Location");
  if (!root) {
    KGE_ASSERT(false && "Location element error.");
    return;
  }
  // Runs before the attributes are read, so an override still sees the id given to the
  // constructor.
  initExtrasFromXml(root);

  // A missing attribute leaves its field as it was, so the constructor's id survives a file
  // without one.
  root->QueryIntAttribute("id", &id_);
  root->QueryIntAttribute("x", &x_);
  root->QueryIntAttribute("y", &y_);
  root->QueryIntAttribute("layer", &layer_);
  root->QueryIntAttribute("width", &width_);
  root->QueryIntAttribute("height", &height_);
  root->QueryStringAttribute("label", &label_);
  root->QueryStringAttribute("image", &imageFileName_);
  KGE_ASSERT(id_ != -1 && "Member id_ was not initialized.");
  // The checks treat -1 as unset, so a location really placed at x -1 is reported as well.
  KGE_ASSERT(x_ != -1 && "Member x_ was not initialized.");
  KGE_ASSERT(y_ != -1 && "Member y_ was not initialized.");
  KGE_ASSERT(layer_ != -1 && "Member layer_ was not initialized.");
  KGE_ASSERT(width_ != -1 && "Member width_ was not initialized.");
  KGE_ASSERT(height_ != -1 && "Member height_ was not initialized.");
  KGE_ASSERT(!label_.empty() && "Member label_ was not initialized.");
  KGE_ASSERT(!imageFileName_.empty() && "Member imageFileName_ was not initialized.");

  ActiveElementFactory* factory = ActiveElementFactory::getSingleton();
  for (TiXmlElement* child = root->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    const std::string tag = child->ValueStr();
    ActiveElement* element = factory->create(tag, this);
    if (!element) {
      continue;  // no generator: ActionList and other extras
    }
    // The tag is kept because save writes it and load needs it to find the generator again.
    element->setGeneratorName(tag);
    element->initFromXml(child);
    addElement(element);
  }
  // pickElement relies on this order when it searches from the back. The category lists stay in
  // file order.
  std::sort(elements_.begin(), elements_.end(), ActiveElement::compareByLayer);
}

void AdventureLocation::save(Buffer& buffer) {
  buffer.writeInt(id_);
  buffer.writeInt(x_);
  buffer.writeInt(y_);
  buffer.writeInt(layer_);
  buffer.writeInt(width_);
  buffer.writeInt(height_);
  buffer.writeString(label_);
  buffer.writeString(imageFileName_);
  buffer.writeString(path_);
  buffer.writeInt(static_cast<int32_t>(elements_.size()));
  for (ActiveElement* element : elements_) {
    // Category and tag go ahead of the element's own data, since load needs both before it can
    // create the element.
    buffer.writeInt(element->getCategory());
    buffer.writeString(element->getGeneratorName());
    element->save(buffer);
  }
}

// Restores the fields in the order of save, then the elements. They are not sorted again but keep
// the order elements_ had when it was saved.
void AdventureLocation::load(Buffer& buffer) {
  id_ = buffer.readInt();
  x_ = buffer.readInt();
  y_ = buffer.readInt();
  layer_ = buffer.readInt();
  width_ = buffer.readInt();
  height_ = buffer.readInt();
  label_ = buffer.readString();
  imageFileName_ = buffer.readString();
  path_ = buffer.readString();

  ActiveElementFactory* factory = ActiveElementFactory::getSingleton();
  const int count = buffer.readBoundedCount();
  // Stops early when the buffer runs dry, even if the count promises more elements.
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    const int category = buffer.readInt();
    const std::string tag = buffer.readString();
    // Checked before the values are used, because a tag or category read past the end means
    // nothing.
    if (buffer.hasUnderrun()) {
      break;
    }
    // A record carries no length, so nothing after an unknown element can be found again.
    if (!factory->hasGenerator(tag)) {
      KGE_ASSERT(false && "ERROR: No generator for a saved element tag; the rest of the location record is skipped.");
      break;
    }
    // Only 0, 1 and 2 have a list in addElement; a saved 3 ends the loading, and the elements read
    // so far stay.
    if (category < 0 || category > 2) {
      KGE_ASSERT(false && "ERROR: Saved element has an unknown category; the rest of the location record is skipped.");
      break;
    }
    ActiveElement* element = factory->create(tag, this);
    if (!element) {
      break;
    }
    element->setGeneratorName(tag);
    // Set from the record because addElement goes by it: 1 puts the element in items_.
    element->setCategory(category);
    element->load(buffer);
    addElement(element);
  }
}

// The first element with the id decides; the result is null when there is none or when it is not
// an ActionArea.
ActionArea* AdventureLocation::getActionArea(int areaId) const {
  for (ActiveElement* element : actionAreas_) {
    if (element->getId() == areaId) {
      return dynamic_cast<ActionArea*>(element);
    }
  }
  return nullptr;
}
