#ifndef KGE_ADVENTURE_ANIMATION_ELEMENT_H
#define KGE_ADVENTURE_ANIMATION_ELEMENT_H

#include <string>

#include "BaseClases/ActiveElement.h"

// An animated element (category 2): only the name of the file its renderer plays. Never
// picked by the mouse.
class AnimationElement : public ActiveElement {
 public:
  enum Type { ANIMATION_XML = 0, ANIMATION_STRIP = 1 };

  AnimationElement();
  ~AnimationElement() override = default;

  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void initFromXml(TiXmlElement* element) override;

  std::string getFileName() const { return fileName_; }
  int getType() const { return type_; }

 protected:
  int type_ = -1;
  std::string fileName_;
};

#endif
