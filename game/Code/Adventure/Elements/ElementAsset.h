#ifndef KRV_ADVENTURE_ELEMENTS_ELEMENT_ASSET_H
#define KRV_ADVENTURE_ELEMENTS_ELEMENT_ASSET_H

#include <string>

// The key-frame animation child (`XMLAnimation`).
struct XmlAnimationAsset {
  std::string fileName;  // used as written
  int posX = -1;
  int posY = -1;
  int width = -1;
  int height = -1;
  bool hasSize = false;  // both width and height were given
  int displayMode = 0;   // 1: only while the pointer is over the area
};

// The sprite-sheet child (`StripAnimation`).
struct StripAsset {
  std::string textureFileName;  // used as written
  int posX = -1;
  int posY = -1;
  int frameWidth = -1;
  int frameHeight = -1;
  int numColumns = -1;
  int numRows = -1;
  int frameCount = -1;
  int frameDuration = -1;
  float scaleX = 1.0f;  // a given 0 keeps 1.0
  float scaleY = 1.0f;
  bool randomFrame = false;
};

// The fog child (`XMLFog`).
struct FogAsset {
  std::string fogTexture;  // relative to the location folder
  int transitDuration = -1;
};

// One scene element's asset file (root `AnimationElement`): what it shows by
// `particleType` and the children that describe it. Every attribute keeps its default
// when it is missing or unreadable; every child present is read, whatever the type.
class ElementAsset {
 public:
  enum LoadResult { LOADED = 0, FILE_NOT_LOADED = 1, NO_ROOT = 2 };
  enum ParticleType { XML_ANIMATION = 0, STRIP_ANIMATION = 1, SPARKLES = 3 };

  // Reports nothing: each reader has its own messages for the two failures.
  LoadResult load(const std::string& fileName);

  int particleType = -1;
  bool hasXmlAnimation = false;
  XmlAnimationAsset xmlAnimation;
  bool hasStrip = false;
  StripAsset strip;
  bool hasFog = false;
  FogAsset fog;
};

#endif
