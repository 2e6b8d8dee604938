#ifndef KRV_MENUS_JOURNEY_LOCATION_LAUNCHER_H
#define KRV_MENUS_JOURNEY_LOCATION_LAUNCHER_H

class Profile;

// Makes a journey location, fills it from a profile's restore point and shows it; the
// main menu and the intro and outro video go on into the game through it.
class JourneyLocationLauncher {
 public:
  enum Result { SHOWN = 0, NO_LOCATION = 1, NOT_A_SCREEN = 2 };

  // NO_LOCATION when the journey cannot make the id; NOT_A_SCREEN (the location is
  // deleted) when it is made but is no screen. Without a profile nothing is restored.
  static Result show(int locationId, Profile* profile);
};

#endif
