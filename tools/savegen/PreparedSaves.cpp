/*
 * Builds the prepared save files from the game's own model classes. writeAll reads the journey and
 * inventory file names from the game parameters, sets up the shared profile and journey
 * singletons, registers the generators, then starts a fresh profile per file and lays one chapter
 * of the table over it. The first error ends the run and comes back in the error string, with the
 * file name in front when a chapter caused it. The singletons have to be set up before a profile
 * is started, and the pointers lent to them are cleared at the end.
 */
#include "PreparedSaves.h"

#include "RandomGenerator.h"

#include <cstdlib>
#include <memory>

#include "BaseClases/ActiveElement.h"
#include "BaseClases/AdventureLocation.h"
#include "ConfigFile.h"
#include "DataContainer.h"
#include "DataObject.h"
#include "FileUtils.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileServices.h"
#include "System/GeneratorRegistration.h"
#include "Utilities/ActiveElementFactory.h"

const char* const PreparedSaves::kRegenerateCommand = "bash tools/savegen/update.sh";

namespace {

const char* const kGameParameters = "Content/Config/WIN_GameParameters.cfg";
const char* const kVariant = "default";
// Frozen into the saves by anything a location shuffles while it is built.
const unsigned kRandomSeed = 20012;

// A change to one element, found by location and element id. Both flags are handed over together,
// so an entry states each of them even if only one changes.
struct ElementState {
  int locationId;
  int elementId;
  bool enabled;
  bool visible;
};

struct JournalRecord {
  int id;
  bool read;
};

// One chapter: where it continues and what the play up to it changed. Each chapter
// repeats what the earlier ones did, so the table reads as the state at that point.
struct Chapter {
  const char* file;
  int locationId;
  // Keys set to true; applyChapter leaves variables that are not listed as the fresh game has
  // them.
  std::vector<const char*> trueFlags;
  std::vector<std::pair<const char*, int>> integers;
  std::vector<std::pair<const char*, const char*>> strings;
  // These must be in the inventory already; applyChapter equips them and does not unequip others.
  std::vector<int> equippedItems;
  std::vector<ElementState> elements;
  // Order counts: entries are added in this sequence.
  std::vector<JournalRecord> journal;
};

const std::vector<const char*> kHarbourAndMarketDone = {
    "HARBOUR_VISITED", "HO_1201_INIT", "HO_1201_FINISHED", "GOT_9015", "MG_3005_SOLVED", "GOT_9016"};
const std::vector<ElementState> kHarbourDoneElements = {
    {20012, 2001, false, false}, {20012, 2004, false, false}, {20012, 9001, false, false}};
const std::vector<ElementState> kWreckAndCoveDoneElements = {
    {20016, 2601, false, false}, {20016, 2602, true, true}, {20016, 9002, false, false},
    {20015, 2504, false, false}, {20015, 9003, false, false}};

std::vector<const char*> join(std::vector<const char*> a, const std::vector<const char*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<ElementState> join(std::vector<ElementState> a, const std::vector<ElementState>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The lists build on each other: islandFlags has the 6 flags of kHarbourAndMarketDone plus 4,
// mexicoFlags adds 1 for 11, and Egypt adds TEMPLE_VISITED for 12. Equipped items do not carry
// over: Mexico and Egypt list none, so applyChapter equips nothing there.
std::vector<Chapter> chapters() {
  const std::vector<const char*> islandFlags =
      join(kHarbourAndMarketDone, {"MG_3006_SOLVED", "GOT_9005", "FISHER_TALKED", "FORGE_REACHED"});
  const std::vector<const char*> mexicoFlags = join(islandFlags, {"RUSTY_HELMET_CUTSCENE"});
  const std::vector<ElementState> islandElements = join(kHarbourDoneElements, kWreckAndCoveDoneElements);
  const std::vector<ElementState> mexicoElements = join(islandElements, {{20014, 4301, true, true}});
  return {
      {"KRV_Save_Bimini", 20016, kHarbourAndMarketDone, {{"VOYAGE_STAGE", 1}}, {}, {9015, 9016},
       kHarbourDoneElements, {{1, true}, {2, true}}},
      {"KRV_Save_Island", 20014, islandFlags, {{"VOYAGE_STAGE", 1}}, {}, {9015, 9016}, islandElements,
       {{1, true}, {2, true}}},
      {"KRV_Save_Mexico", 20017, mexicoFlags, {{"VOYAGE_STAGE", 2}}, {}, {}, mexicoElements,
       {{1, true}, {2, true}, {6, true}}},
      {"KRV_Save_Egypt", 20018, join(mexicoFlags, {"TEMPLE_VISITED"}), {{"VOYAGE_STAGE", 3}},
       {{"LAST_SHRINE", "temple"}}, {}, mexicoElements, {{1, true}, {2, true}, {6, true}, {3, true}}},
  };
}

// Answers the profile code's questions about the save folder and config values. It keeps only a
// reference to the parameters, so the ConfigFile must outlive it; writeAll holds both until it
// returns.
class ToolServices : public ProfileServices {
 public:
  ToolServices(const std::string& folder, const ConfigFile& parameters)
      : folder_(folder), parameters_(parameters) {}
  std::string getSaveDirectory() const override { return folder_; }
  std::string getConfigValue(const std::string& role) const override {
    return parameters_.getVariantValue(role, kVariant);
  }

 private:
  std::string folder_;
  const ConfigFile& parameters_;
};

// A variable a chapter sets must be declared, or every later value of the file shifts.
bool declared(const Profile& profile, const char* key, std::string& error) {
  if (profile.getDataContainer()->getObject(key)) return true;
  error = std::string("the variable ") + key + " is not declared in " + Profile::kVariablesFile;
  return false;
}

// The chapter table names places and elements of the sample game's data: each must still
// be there, or the save would quietly hold a state nobody asked for.
bool elementExists(const ElementState& state, std::string& error) {
  JourneyManager* journey = JourneyManager::getSingleton();
  AdventureLocation* location = journey->createTemporaryLocation(state.locationId);
  bool found = false;
  if (location) {
    // Restoring first makes the search see the location as the journey's current restore point
    // describes it.
    journey->getRestorePoint()->restoreLocation(location);
    for (const ActiveElement* element : location->getElements()) found = found || element->getId() == state.elementId;
    journey->destroyTemporaryLocation(location);
  }
  if (!found) {
    error = "location " + std::to_string(state.locationId) + " has no element " + std::to_string(state.elementId);
  }
  return found;
}

// Checks each entry right before applying it, so a failure leaves the profile partly changed;
// writeAll then skips the save. Call startFresh first: it makes sure the restore point holds
// locations before element states are applied.
bool applyChapter(Profile& profile, const Chapter& chapter, std::string& error) {
  JourneyManager* journey = JourneyManager::getSingleton();
  if (!journey->getDescriptor(chapter.locationId)) {
    error = "the journey has no location " + std::to_string(chapter.locationId);
    return false;
  }
  profile.setCurrentLocationId(chapter.locationId);
  BaseDataContainer* variables = profile.getDataContainer();
  for (const char* flag : chapter.trueFlags) {
    if (!declared(profile, flag, error)) return false;
    variables->setBool(flag, true);
  }
  for (const auto& value : chapter.integers) {
    if (!declared(profile, value.first, error)) return false;
    variables->setInt(value.first, value.second);
  }
  for (const auto& value : chapter.strings) {
    if (!declared(profile, value.first, error)) return false;
    variables->setString(value.first, value.second);
  }
  for (int itemId : chapter.equippedItems) {
    if (!profile.getInventory()->getItem(itemId)) {
      error = "the inventory has no item " + std::to_string(itemId);
      return false;
    }
    profile.getInventory()->setItemEquipped(itemId, true);
  }
  for (const ElementState& state : chapter.elements) {
    if (!elementExists(state, error)) return false;
    journey->applyElementState(state.locationId, state.elementId, state.enabled, state.visible);
  }
  for (const JournalRecord& record : chapter.journal) {
    profile.addJournalEntry(record.id);
    // back() relies on addJournalEntry appending the new entry.
    profile.getJournalEntries().back()->read = record.read;
  }
  return true;
}

// The fresh game the source save holds: every journey location as built from its file.
bool startFresh(Profile& profile, const std::string& inventoryFile, std::string& error) {
  // The shared generator seeds itself from the clock when it is first made: make it first,
  // so the fixed seed below is the one the slider's shuffle draws from.
  RandomGenerator::getSingleton();
  // Seeded again for each profile, so a file's shuffles do not depend on how many profiles were
  // built before it.
  std::srand(kRandomSeed);
  profile.startFreshGame(inventoryFile);
  if (profile.getRestorePoint()->getSize() == 0) {
    error = "the journey built no location";
    return false;
  }
  return true;
}

}  // namespace

// The source save comes first, then the chapters in table order. Its name is repeated in writeAll,
// so a rename has to change both places.
std::vector<std::string> PreparedSaves::fileNames() {
  std::vector<std::string> names = {"KRV_SourceSaveGame"};
  for (const Chapter& chapter : chapters()) names.push_back(chapter.file);
  return names;
}

bool PreparedSaves::writeAll(const std::string& folder, std::string& error) {
  std::unique_ptr<ConfigFile> parameters;
  std::string journeyFile;
  std::string inventoryFile;
  // Both config exceptions become an error text here, before a folder is created or a singleton is
  // reset.
  try {
    parameters.reset(new ConfigFile(kGameParameters));
    journeyFile = parameters->getVariantValue("JourneyManager", kVariant);
    inventoryFile = parameters->getVariantValue("InventoryConfig", kVariant);
  } catch (const ConfigFile::file_not_found& missing) {
    error = "cannot read " + missing.filename;
    return false;
  } catch (const ConfigFile::key_not_found& missing) {
    error = std::string(kGameParameters) + " has no " + missing.key;
    return false;
  }

  FileUtils::createDirectories(folder);
  ToolServices services(folder + "/", *parameters);
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  // The singletons outlive a call, so state from an earlier run in the same process is reset
  // first; the tests call writeAll repeatedly.
  profiles->reset();
  profiles->setServices(&services);
  JourneyManager* journey = JourneyManager::getSingleton();
  journey->reset();
  ActiveElementFactory::getSingleton()->reset();
  journey->loadFromXml(journeyFile);
  GeneratorRegistration::registerLocationGenerators();
  GeneratorRegistration::registerElementGenerators();

  bool ok = true;
  {
    // The scope ends the source profile before the first chapter's profile is made.
    Profile source("KRV_SourceSaveGame");
    ok = startFresh(source, inventoryFile, error);
  }
  for (const Chapter& chapter : chapters()) {
    if (!ok) break;
    Profile profile(chapter.file);
    ok = startFresh(profile, inventoryFile, error) && applyChapter(profile, chapter, error);
    // Saved only once the whole chapter has been applied.
    if (ok) profile.save();
    if (!ok) error = std::string(chapter.file) + ": " + error;
  }
  // The profiles are destroyed by now and services ends with this function, so the singletons must
  // not keep pointers to them. This also runs after a failed chapter.
  journey->setRestorePoint(nullptr);
  profiles->setServices(nullptr);
  return ok;
}
