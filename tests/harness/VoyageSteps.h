#ifndef KGE_TESTS_HARNESS_VOYAGE_STEPS_H
#define KGE_TESTS_HARNESS_VOYAGE_STEPS_H

#include <string>

class ActionArea;
class AdventureLocation;
class Harness;
class KRVWorldLoc;

// The sample voyage played as a player plays it, one stretch per call, on the real game
// through the event pump. Every stretch starts where the one before it ended, clicks what
// a player clicks (areas, items, the inventory bar, panels' buttons), keeps an F8 picture
// of each screen it passes and checks what the player's file holds afterwards. A stretch
// returns false once a check it cannot go on without has failed.
class Voyage {
 public:
  Voyage(Harness& harness, const std::string& playerName);

  // From an empty save folder: the logos and the intro clicked away, the name typed in
  // the name entry, the welcome line.
  bool firstStart();
  // A later start: the logos clicked away, the main menu with the player's welcome.
  bool laterStart();
  // Play on the main menu: the player's current location comes up.
  bool play(int expectedLocationId);
  // The harbour: the arrival, the rope, the harbour master.
  bool harbour();
  // The market stall, every item of the hidden-object scene found, back at the harbour;
  // the crate then gives the first anvil piece.
  bool market();
  // The rope on the gate, the slider puzzle's tutorial and its board solved; back at the
  // harbour the second anvil piece.
  bool slider();
  // Through the map to the cove: the crowbar, the fisher.
  bool cove();
  // Through the map to the wreck: the winch's oar, the crowbar on the hatch, the pin
  // puzzle solved, the sail.
  bool wreck();
  // Through the map back to the cove: the oar and the sail on the boat, which sails to
  // the forge.
  bool boatToForge();
  // Both anvil pieces on the anvil, the helmet: the storm cut-scene to its end and the
  // temple after it.
  bool forgeAndStorm();
  // The temple's pop-ups, the statue, the brazier, the hall found through, the coin.
  bool temple();
  // The way home: the outro to its end, the credits, the main menu.
  bool journeyEnd();
  // A chapter of the main menu (6 to 9) starts where its prepared save stands.
  bool chapter(int code, int expectedLocationId);
  // Back to the main menu through the scene's options (from a scene).
  bool toMainMenu();
  // The quit button (or the window's close) and the dialog's quit: the game ends.
  bool quit(bool byWindowClose);

  // Checks on the player's file as it lies on disk.
  bool fileSays(int locationId, const std::string& variable = "", bool value = true);

  Harness& harness() { return harness_; }

 private:
  KRVWorldLoc* scene();
  bool waitForLocation(int locationId, int maxMs = 6000);
  void shot(const std::string& what);
  // Runs until no panel of the scene waits for the player, clicking each away.
  void settle(int ms = 600);
  void clickArea(const AdventureLocation* owner, const ActionArea* area, int settleMs = 400);
  bool clickArea(int areaId, int settleMs = 400);
  bool clickItem(int itemId, int settleMs = 400);
  // The item taken from the inventory bar onto the pointer and used on the area.
  bool useItem(int itemId, int areaId);
  bool viaMap(int mapAreaId, int targetLocationId);
  bool findAllItems(int hiddenObjectId, int backToId);
  bool noNewReports(const std::string& stage);

  Harness& harness_;
  std::string name_;
  int shots_ = 0;
  int reports_ = 0;
};

#endif
