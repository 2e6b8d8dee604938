// The in-game interface on the real game: a scene screen with the world interface, the
// pointer entering the inventory bar opens it (F8 keeps a picture of that), a click takes
// an item onto the pointer (which locks the cursor) and a second click puts it back.
#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "Color.h"
#include "Graphics.h"
#include "GameStart.h"
#include "Harness.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "ScreenBase.h"
#include "System/CursorChanger.h"
#include "System/GameGuiCreator.h"
#include "System/ResourceLists.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/ChargingWidgetListener.h"
#include "Widgets/InventoryWidgetCarousel.h"

namespace {

// What a world location does with the interface, and no more.
class InterfaceScreen : public ScreenBase, public kge::ButtonListener, public ChargingWidgetListener {
 public:
  InterfaceScreen() : ScreenBase("") {}
  void loadResources() override {}
  void init() override {
    if (isHighVariant(g_gameApp->getConfigurationVariant())) {
      gui_.createGameGuiHigh(this, 0, this, this);
    } else {
      gui_.createGameGui(this, 0, this, this);
    }
  }
  void renderUnderWidgets(Graphics* graphics) override {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), Color(40, 70, 90, 255));
  }
  void onButton(int buttonId, int event) override {
    (void)buttonId;
    (void)event;
  }
  void onChargingFinished(int mode) override { (void)mode; }

  GameGuiCreator gui_;
};

bool exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(interface_carousel) {
  MyApp& app = static_cast<MyApp&>(harness.app());
  GameStart::skipLogos(harness);

  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  profiles->addProfile("Carousel");
  profiles->setCurrentProfile(profiles->getProfileCount() - 1);
  Profile* profile = profiles->getCurrentProfile();
  if (!harness.expect(profile != nullptr, "a current player")) return;
  Inventory* inventory = profile->getInventory();
  inventory->loadFromXml("Content/Config/Inventory.xml");
  // The first four items of the sample go into the bar.
  std::vector<int> ids;
  for (const auto& entry : inventory->getItems()) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  if (!harness.expect(ids.size() >= 4, "the sample inventory has four items")) return;
  for (size_t i = 0; i < 4; ++i) inventory->getItem(ids[i])->equipped = true;

  auto* screen = new InterfaceScreen();
  app.pushScreen(screen);
  harness.runUntil(harness.now() + 200);
  InventoryWidgetCarousel* bar = screen->gui_.getInventoryCarousel();
  if (!harness.expect(bar != nullptr, "the world interface has an inventory bar")) return;
  harness.expect(!bar->isExpanded(), "the bar starts collapsed");
  harness.expect(bar->getVisibleItems().size() == 4, "it holds the four equipped items");

  // Window pixels of a point of the game area.
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  auto windowX = [config](int x) { return x + config->getOffsetX(); };
  auto windowY = [config](int y) { return y + config->getOffsetY(); };

  // Into the visible strip of the collapsed bar (its top rows show), near its left end.
  const Rect collapsed = bar->getBounds();
  const int stripX = collapsed.x + 100;
  const int stripY = collapsed.y + 40;
  harness.expect(bar->contains(stripX, stripY), "the strip at the bottom edge belongs to the bar");
  uint32_t t = harness.now() + 20;
  harness.mouseMove(t, windowX(stripX), windowY(stripY));
  harness.runUntil(t + 400);
  harness.expect(bar->isExpanded(), "the pointer entering the bar opened it");

  const std::string folder = app.getScreenshotFolder();
  for (int n = 1; n <= 3; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
  t = harness.now() + 20;
  harness.keyPress(t, SDLK_F8);
  harness.runUntil(t + 100);
  harness.expect(exists(folder + "ScrShot1.bmp"), "F8 kept a picture of the open bar in " + folder);
  std::printf("[harness] screenshot %sScrShot1.bmp\n", folder.c_str());

  // Take the first item.
  const int slotX = bar->getBounds().x + bar->getRowX() + bar->getSlotWidth() / 2;
  const int slotY = bar->getBounds().y + bar->getRowY() + bar->getSlotHeight() / 2;
  t = harness.now() + 20;
  harness.mouseMove(t, windowX(slotX), windowY(slotY));
  harness.click(t + 20, windowX(slotX), windowY(slotY));
  harness.runUntil(t + 120);
  CursorChanger* cursor = app.getCursorChanger();
  const HeldItemSlot* held = inventory->getHeldSlot();
  harness.expect(held->item != nullptr, "the click took an item onto the pointer");
  harness.expect(bar->getVisibleItems().size() == 3, "the item left the row");
  if (harness.expect(cursor != nullptr, "the game has a cursor changer")) {
    harness.expect(cursor->locked_, "the cursor is locked while the item hangs on the pointer");
    cursor->changeCursor(2);
    harness.expect(cursor->getCurrentCursorId() != 2, "a locked cursor ignores changes");
  }

  // A second click on the row puts it back, at the right end.
  const int heldId = held->item ? held->item->id : -1;
  t = harness.now() + 20;
  harness.click(t, windowX(slotX), windowY(slotY));
  harness.runUntil(t + 120);
  harness.expect(held->item == nullptr, "the second click put the item back");
  harness.expect(bar->getVisibleItems().size() == 4 && bar->getVisibleItems().back()->itemId == heldId,
                 "it came back at the right end of the row");
  if (cursor) {
    harness.expect(!cursor->locked_, "the cursor is free again");
    harness.expect(cursor->getCurrentCursorId() == 0, "and back to the normal pointer");
  }
}
