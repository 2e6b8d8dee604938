#ifndef KGE_ADVENTURE_JOURNEY_MANAGER_H
#define KGE_ADVENTURE_JOURNEY_MANAGER_H

#include <map>
#include <string>
#include <vector>

#include "Extensions/GoalSystem/GoalListener.h"
#include "Logic/LocationGenerator.h"

class ActionStep;
class AdventureLocation;
class GoalManager;
class RestorePoint;

// The catalogue of every place: journey entries by id, the generators that make them by
// type, the locations on screen, and the current player's restore point.
class JourneyManager : public GoalListener {
 public:
  // Made on first use, never destroyed.
  static JourneyManager* getSingleton();

  ~JourneyManager() override;

  void loadFromXml(const std::string& fileName);
  // Replaces an earlier generator of the type; null is reported and ignored.
  void registerLocationGenerator(const std::string& type, LocationGenerator::Function function);
  // A new location for the entry (the caller owns it; neither loaded nor restored), or null.
  AdventureLocation* createLocation(int locationId);

  // The live registry. A location registers itself while it is on screen; the entry of an
  // id is removed only by the location that is registered under it.
  void registerLiveLocation(AdventureLocation* location);
  void unregisterLiveLocation(AdventureLocation* location);
  AdventureLocation* getLiveLocation(int locationId) const;
  std::vector<AdventureLocation*> getLiveLocations() const;

  // Not owned; null while no player is loaded.
  void setRestorePoint(RestorePoint* restorePoint) { restorePoint_ = restorePoint; }
  RestorePoint* getRestorePoint() const { return restorePoint_; }

  // The "ElementState" steps of a script; nothing happens without a restore point.
  void applyElementStates(const std::vector<ActionStep*>& steps);
  // Changes one element of any location, on screen or only in its saved buffer.
  void applyElementState(int locationId, int elementId, bool enabled, bool visible);

  void initGoals(const std::string& goalFileName);
  void goalActivated(int goalId) override;
  void goalFinished(int goalId) override { (void)goalId; }

  // Locations made by the journey for its own passes (restore points, element states).
  // They never become live, whatever their constructors do.
  AdventureLocation* createTemporaryLocation(int locationId);
  void destroyTemporaryLocation(AdventureLocation* location);

  const LocationDescriptor* getDescriptor(int locationId) const;
  std::vector<const LocationDescriptor*> getDescriptors() const;
  const std::string& getGoalListFile() const { return goalListFile_; }
  GoalManager* getGoalManager() const { return goalManager_; }

  // Forgets the journey, generators, live locations, restore point and goals (tests).
  void reset();

 private:
  JourneyManager();

  std::string goalListFile_;
  GoalManager* goalManager_ = nullptr;    // owned
  RestorePoint* restorePoint_ = nullptr;  // not owned
  std::map<std::string, LocationGenerator*> generators_;  // owned
  std::map<int, LocationDescriptor*> descriptors_;        // owned
  std::map<int, AdventureLocation*> liveLocations_;       // not owned
  int makingTemporary_ = 0;
};

#endif
