#ifndef KRV_TESTS_WIDGETS_CURRENT_PLAYER_H
#define KRV_TESTS_WIDGETS_CURRENT_PLAYER_H

// A current player for widget tests: a fresh profile whose files go below the test's
// output folder and whose inventory holds exactly the items of one fixture file.

#include <string>

#include "AssertCapture.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileServices.h"
#include "TestFiles.h"

class CurrentPlayer : public ProfileServices {
 public:
  CurrentPlayer() {
    PlayerProfiles* profiles = PlayerProfiles::getSingleton();
    profiles->setServices(this);
    profiles->addProfile("Tester");
    AssertCapture quiet;  // no prepared save, no journey: a fresh, empty game
    profiles->setCurrentProfile(profiles->getProfileCount() - 1);
  }
  ~CurrentPlayer() override {
    PlayerProfiles::getSingleton()->reset();
    PlayerProfiles::getSingleton()->setServices(nullptr);
  }
  CurrentPlayer(const CurrentPlayer&) = delete;
  CurrentPlayer& operator=(const CurrentPlayer&) = delete;

  std::string getSaveDirectory() const override { return TestFiles::outputFolder() + "/"; }
  std::string getConfigValue(const std::string& role) const override { (void)role; return std::string(); }

  Profile* profile() const { return PlayerProfiles::getSingleton()->getCurrentProfile(); }
  Inventory* inventory() const { return profile() ? profile()->getInventory() : nullptr; }

  // Whatever the fresh game brought along leaves the bar; the file's items come in.
  void useItems(const std::string& file) {
    Inventory* items = inventory();
    items->setListener(nullptr);
    for (const auto& entry : items->getItems()) entry.second->equipped = false;
    items->loadFromXml(file);
  }
};

#endif
