/*
 * Turns a location id into a screen on the application's stack; the restore point is applied
 * before the push, so the stack gets a filled location.
 */
#include "Menus/JourneyLocationLauncher.h"

#include "BaseClases/AdventureLocation.h"
#include "GameApp.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/Profile.h"
#include "ScreenBase.h"

JourneyLocationLauncher::Result JourneyLocationLauncher::show(int locationId, Profile* profile) {
  AdventureLocation* location = JourneyManager::getSingleton()->createLocation(locationId);
  if (!location) return NO_LOCATION;
  // The stack takes a ScreenBase, which an AdventureLocation need not be.
  ScreenBase* screen = dynamic_cast<ScreenBase*>(location);
  if (!screen || !g_app) {
    delete location;
    return NOT_A_SCREEN;
  }
  if (profile && profile->getRestorePoint()) profile->getRestorePoint()->restoreLocation(location);
  g_app->pushScreen(screen);
  return SHOWN;
}
