#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "Adventure/Elements/FishRenderer.h"
#include "Adventure/Locations/KRVShipWreck.h"
#include "Adventure/Locations/KRVVellowaysFavoriteSpot.h"
#include "BaseClases/ActiveElement.h"
#include "ElementGeneratorsScope.h"
#include "LocationElements/AnimationElement.h"

// The two fish scenes: which fish swim which way, and whether they start before or after
// the enter conditions. Every element of tests/data/world/Fish.xml gets a fish that only
// records its start; the conditions record themselves through their sound step.
namespace {

std::vector<std::string> events;

class RecordingFish : public FishRenderer {
 public:
  explicit RecordingFish(AnimationElement* element) : FishRenderer(element), id_(element->getId()) {}
  void startSwim(int direction) override {
    events.push_back(std::to_string(id_) + (direction == 1 ? " right" : " left"));
  }

 private:
  int id_;
};

template <typename Base>
class FishScene : public Base {
 public:
  FishScene() : Base(505) { this->loadFromXml("tests/data/world/Fish.xml"); }
  void createElementRenderers() override {
    for (ActiveElement* element : this->getElements()) {
      auto* animation = dynamic_cast<AnimationElement*>(element);
      // Not a fish: the scene must leave it alone.
      if (animation && animation->getId() != 77) element->setRenderer(new RecordingFish(animation));
    }
  }
  void playSfx(const std::string& name, int loopCount) override {
    (void)loopCount;
    events.push_back(name);
  }
};

}  // namespace

TEST(FishScenes, directionsAndOrderOnEntering) {
  struct Case {
    const char* scene;
    std::function<void()> enter;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"ship wreck: the fish first",
       [] {
         FishScene<KRVShipWreck> scene;
         scene.createElementRenderers();
         scene.onEnterFinished();
       },
       {"30102 right", "30120 left", "30123 right", "conditions"}},
      {"favourite spot: the conditions first",
       [] {
         FishScene<KRVVellowaysFavoriteSpot> scene;
         scene.createElementRenderers();
         scene.onEnterFinished();
       },
       {"conditions", "30097 left", "30098 right", "30100 left", "30121 left", "30122 right"}},
  };
  ElementGeneratorsScope elements;
  for (const Case& c : cases) {
    events.clear();
    c.enter();
    EXPECT_EQ(events, c.expected) << c.scene;
  }
}
