// The harbour of the sample on the real game: every element gets its renderer from the
// game's categories file and finds its files (no report), the strips run, the sign's label
// uses its own font, the foreground lets clicks through, and F8 keeps a picture of it all.
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "Adventure/Elements/ActionAreaRenderer.h"
#include "Adventure/Elements/AnimationRenderer.h"
#include "Adventure/Elements/BlinkingCollectableItemRenderer.h"
#include "Adventure/Locations/PlainWorldLocation.h"
#include "Animation.h"
#include "Assert.h"
#include "GameStart.h"
#include "Harness.h"
#include "LocationElements/Item.h"
#include "MyApp.h"
#include "Scenario.h"
#include "System/ResourceHandles.h"

namespace {

// The trailing slash matters: the XML file name is appended to this path as it stands.
const char* const kHarbourPath = "Content/Locations/Harbour/";

// The first element with the id decides: null means that no element has it, or that its renderer
// is of another type than R, so one null check covers both cases.
template <typename R>
R* rendererOf(const AdventureLocation* location, int id) {
  for (ActiveElement* element : location->getElements()) {
    if (element->getId() == id) return dynamic_cast<R*>(element->getRenderer());
  }
  return nullptr;
}

// Tests by opening for reading, so a file that is there but cannot be read counts as absent.
bool exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(harbour_renderers) {
  MyApp& app = static_cast<MyApp&>(harness.app());
  GameStart::skipLogos(harness);

  // Taken before the harbour is built, so reports from the start-up do not count against it, while
  // those from loading and its first 100 ms do.
  const int reportsBefore = kge::assertionCount();
  auto* harbour = new PlainWorldLocation(20012);
  harbour->setPath(kHarbourPath);
  harbour->loadFromXml(std::string(kHarbourPath) + "Harbour.xml");
  app.pushScreen(harbour);
  harness.runUntil(harness.now() + 100);
  harness.expect(kge::assertionCount() == reportsBefore, "every element of the harbour found its files");

  AnimationRenderer* gulls = rendererOf<AnimationRenderer>(harbour, 2005);
  // The result guards the block: without a strip the check fails here and the frame comparison,
  // which dereferences it, is skipped.
  if (harness.expect(gulls && gulls->getStrip(), "the gulls are a running strip")) {
    const int frame = gulls->getStrip()->getCurrentFrame();
    // The wait must outlast one frame of the strip yet not bring it round to the same frame, since
    // only a different index passes.
    harness.runUntil(harness.now() + 130);
    harness.expect(gulls->getStrip()->getCurrentFrame() != frame, "the gulls' strip moved on");
  }
  ActionAreaRenderer* sign = rendererOf<ActionAreaRenderer>(harbour, 4036);
  // The second operand rules out two nulls, which would compare equal if the font had not loaded.
  harness.expect(sign && sign->getLabelFont() == g_FONT_KUERST_16 && g_FONT_KUERST_16,
                 "the sign's label is drawn in its own font");
  ActionAreaRenderer* mapIcon = rendererOf<ActionAreaRenderer>(harbour, 2002);
  harness.expect(mapIcon && mapIcon->getStrip(), "the map area shows its icon strip");
  ActionAreaRenderer* stall = rendererOf<ActionAreaRenderer>(harbour, 2001);
  harness.expect(stall && stall->getXmlAnimation() && stall->getDisplayMode() == 1,
                 "the stall glows only under the pointer");
  harness.expect(rendererOf<BlinkingCollectableItemRenderer>(harbour, 9001) != nullptr, "the rope blinks");
  Item* foreground = nullptr;
  for (ActiveElement* element : harbour->getItems()) {
    if (element->getId() == 2008) foreground = dynamic_cast<Item*>(element);
  }
  harness.expect(foreground && foreground->isClickThrough(), "the crates in front let clicks through");

  harness.runUntil(harness.now() + 2000);
  const std::string folder = app.getScreenshotFolder();
  // A picture left by an earlier run would satisfy the check below even if F8 did nothing;
  // removing a file that is not there does no harm.
  for (int n = 1; n <= 3; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
  const uint32_t t = harness.now() + 20;
  harness.keyPress(t, SDLK_F8);
  // With the clock at 5000 the key falls at 5020 and the run lasts until 5120, which leaves 100 ms
  // for the file to appear.
  harness.runUntil(t + 100);
  harness.expect(exists(folder + "ScrShot1.bmp"), "F8 kept a picture of the harbour in " + folder);
  std::printf("[harness] screenshot %sScrShot1.bmp\n", folder.c_str());
}
