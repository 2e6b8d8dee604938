/*
 * Keeps one player's game state in memory and moves it to and from that player's save file.
 * writeTo and readFrom define the file layout and must stay mirror images, field by field. The
 * loading methods first make sure of a file, copied from a prepared save or built fresh, then go
 * through readBackKeepingName, which reads it, restores the profile's own name and saves again.
 * name_ is shared state that matters here: it is stored in the file and also forms the file's
 * path, so the moment it changes decides which file is touched.
 */
#include "PlayerProfiles/Profile.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "DataObject.h"
#include "FileSaveGame.h"
#include "Inventory/Inventory.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/ProfileFiles.h"
#include "PlayerProfiles/ProfileServices.h"
#include "XmlUtils.h"

namespace {

// One journal record: int32 id, bool read.
const int kJournalRecordBytes = 5;

}  // namespace

const char* const Profile::kVariablesFile = "Content/Config/BaseDataContainer.xml";
const char* const Profile::kSourceSaveFile = "Content/Config/KRV_SourceSaveGame";
const char* const Profile::kFreshInventoryFile = "Content/Config/Inventory.xml";

Profile::Profile(const std::string& name)
    : currentLocationId_(kStartLocationId),
      started_(false),
      name_(name),
      inventory_(new Inventory()),
      restorePoint_(new RestorePoint()),
      dataContainer_(new BaseDataContainer()),
      helpRepeatCount_(-1) {
  // Declared variables get their starting values before a save is read over them. The scratch
  // profile in readFile runs through here too, so each read of a profile file also parses this XML
  // again.
  initBaseDataContainer(kVariablesFile);
}

Profile::~Profile() {
  // The journey must not keep a restore point that is going away.
  JourneyManager* journey = JourneyManager::getSingleton();
  if (journey->getRestorePoint() == restorePoint_) journey->setRestorePoint(nullptr);
  delete inventory_;
  delete dataContainer_;
  delete restorePoint_;
  clearJournal();
}

void Profile::clearJournal() {
  // The vector holds plain pointers, so the records are deleted before the list forgets them.
  for (JournalEntryRef* entry : journalEntries_) delete entry;
  journalEntries_.clear();
}

std::string Profile::getFilePath() const {
  const std::string folder = PlayerProfiles::getSingleton()->getSaveDirectory();
  // An empty result makes each ProfileFiles operation fail, instead of letting a bare name land in
  // the working directory. With a folder "saves/" and the name "Anna" the path is "saves/Anna".
  if (folder.empty()) return std::string();
  return folder + name_;
}

std::string Profile::chapterSaveFile(int chapter) {
  switch (chapter) {
    case 6: return "Content/Config/KRV_Save_Bimini";
    case 7: return "Content/Config/KRV_Save_Island";
    case 8: return "Content/Config/KRV_Save_Mexico";
    case 9: return "Content/Config/KRV_Save_Egypt";
    // loadChapterSave takes the empty string as the sign to copy nothing.
    default: return std::string();
  }
}

// The layout has no field tags or version, so a field added, removed or moved here needs the same
// change in readFrom, and files already written no longer fit.
void Profile::writeTo(Buffer& buffer) const {
  buffer.writeString(name_);
  buffer.writeBool(started_);
  buffer.writeInt(currentLocationId_);
  buffer.writeString(lastHelpKey_);
  buffer.writeInt(helpRepeatCount_);
  inventory_->save(buffer);
  restorePoint_->save(buffer);
  dataContainer_->writeToBuffer(&buffer);
  // The count goes ahead of the records because readFrom needs it to know how many follow.
  buffer.writeInt(static_cast<int32_t>(journalEntries_.size()));
  for (const JournalEntryRef* entry : journalEntries_) {
    buffer.writeInt(entry->id);
    buffer.writeBool(entry->read);
  }
}

bool Profile::readFrom(Buffer& buffer) {
  name_ = buffer.readString();
  started_ = buffer.readBool();
  currentLocationId_ = buffer.readInt();
  lastHelpKey_ = buffer.readString();
  helpRepeatCount_ = buffer.readInt();
  inventory_->load(buffer);
  restorePoint_->load(buffer);
  dataContainer_->readFromBuffer(&buffer);
  // Reading replaces the journal. Without this the second and later loads would append the file's
  // records to those already held.
  clearJournal();
  // The last field: a count that promises more records than the bytes left is damage.
  const int count = buffer.readInt();
  // Dividing the bytes left avoids the overflow that multiplying a huge count could cause. With 12
  // bytes left, 12 / 5 gives 2, so a count of 2 passes and a count of 3 is refused.
  if (count < 0 || count > buffer.bytesLeft() / kJournalRecordBytes) return false;
  for (int i = 0; i < count && !buffer.hasUnderrun(); ++i) {
    JournalEntryRef* entry = new JournalEntryRef();
    entry->id = buffer.readInt();
    entry->read = buffer.readBool();
    // A record cut off halfway is dropped before it reaches the list, so the journal holds only
    // records that were read in full.
    if (buffer.hasUnderrun()) {
      delete entry;
      break;
    }
    journalEntries_.push_back(entry);
  }
  return !buffer.hasUnderrun();
}

void Profile::save() {
  // An empty restore point means no game has been loaded or built yet; writing now would replace
  // real progress with an empty state.
  if (restorePoint_->getSize() == 0) return;
  Buffer buffer;
  writeTo(buffer);
  const long bufferSize = buffer.getByteSize();
  long fileSize = -1;
  // The members stay as they are whatever the result, so a failed write loses nothing in memory
  // and a later save can try again.
  switch (ProfileFiles::writeChecked(getFilePath(), buffer.getData(), buffer.getByteSize(), &fileSize)) {
    case ProfileFiles::kWritten:
      break;
    case ProfileFiles::kOpenFailed:
      KGE_ASSERT(false && "Error opening/creating file for profile savegame.");
      break;
    case ProfileFiles::kSizeMismatch:
      KGE_ASSERT(fileSize == bufferSize);
      break;
  }
}

bool Profile::readFile() {
  const std::string path = getFilePath();
  std::vector<uint8_t> bytes;
  if (!ProfileFiles::readAll(path, bytes)) return false;
  Buffer buffer;
  buffer.assign(bytes.data(), static_cast<int>(bytes.size()));

  // A damaged file must not leave half a state behind, nor be overwritten by one: it is
  // read into a scratch profile first (the restore point object stays the journey's).
  {
    // The probe owns its own inventory, restore point and variables, and its destructor leaves the
    // journey alone because the journey does not hold the probe's restore point.
    Profile probe(name_);
    if (!probe.readFrom(buffer)) {
      Log().error() << "Profile::load: " << path << " ends before its last field; file left as it is";
      KGE_ASSERT(false && "Profile::load - ERROR: profile file is damaged.");
      return false;
    }
  }
  // The probe has consumed the buffer, so the real read has to start again at the first byte.
  buffer.rewind();
  buffer.clearUnderrun();
  readFrom(buffer);
  return true;
}

bool Profile::copyFrom(const std::string& source) {
  const std::string target = getFilePath();
  // With no save folder there is nowhere to copy to; the callers take false as the cue to build a
  // fresh game or to read what is there.
  if (target.empty()) return false;
  return copySaveFile(ProfileFiles::toWide(source), ProfileFiles::toWide(target));
}

void Profile::startFreshGame(const std::string& inventoryFile) {
  // This comes before save(), which writes nothing while the restore point is empty.
  restorePoint_->buildFromJourney();
  inventory_->loadFromXml(inventoryFile);
  JourneyManager::getSingleton()->setRestorePoint(restorePoint_);
  save();
}

void Profile::load() {
  if (!ProfileFiles::exists(getFilePath())) {
    if (!copyFrom(kSourceSaveFile)) {
      ProfileServices* services = PlayerProfiles::getSingleton()->getServices();
      // Without services the inventory file name is empty, and startFreshGame gets that empty
      // name.
      startFreshGame(services ? services->getConfigValue("InventoryConfig") : std::string());
      return;
    }
  }
  // Reached both for a file that was already there and for one just copied from the source save.
  readBackKeepingName();
}

void Profile::readBackKeepingName() {
  // A copied prepared save holds another name; the profile stays who it is. A file of
  // its own keeps the name too, so a renamed profile is never renamed back.
  const std::string ownName = name_;
  // Leaving before save() keeps an unreadable file from being overwritten by the state in memory.
  if (!readFile()) return;
  // This must precede save(), since the path is built from name_. If "Anna" reads a copied save
  // that holds "Base", saving first would write a file named "Base".
  name_ = ownName;
  save();
}

// Nothing is saved before the read, so progress held only in memory gives way to the file's
// content. Chapter 8 copies the Mexico save first, while chapter 5 just reads the current file
// again.
void Profile::loadChapterSave(const int& chapter) {
  const std::string source = chapterSaveFile(chapter);
  if (!source.empty()) copyFrom(source);
  readBackKeepingName();
}

void Profile::resetToSourceSave() {
  if (!copyFrom(kSourceSaveFile)) {
    // Started flag, variables and journal keep their values on this path.
    currentLocationId_ = kStartLocationId;
    startFreshGame(kFreshInventoryFile);
    return;
  }
  readBackKeepingName();
}

// Only the file goes. The members stay, so a later save() with a filled restore point creates the
// file again.
void Profile::deleteFile() { ProfileFiles::remove(getFilePath()); }

bool Profile::rename(const std::string& newName) {
  // Without this early answer the profile's own file would be found below and taken for another
  // player's.
  if (newName == name_) return true;
  const std::string folder = PlayerProfiles::getSingleton()->getSaveDirectory();
  const std::string target = folder.empty() ? std::string() : folder + newName;
  // With no save folder the target is empty and exists() answers false for it, as it does for the
  // source, so only the name changes.
  if (ProfileFiles::exists(target)) {
    Log().warning() << "Profile::rename: " << target << " exists and is kept; the profile stays \""
                    << name_ << "\"";
    return false;
  }
  // A profile never saved has no file yet: then only the name changes. A file the
  // folder refuses to move keeps the old name, or the progress would be left behind.
  const std::string source = getFilePath();
  if (ProfileFiles::exists(source) && !ProfileFiles::renameNoReplace(source, target)) {
    Log().error() << "Profile::rename: " << source << " cannot be moved to " << target
                  << "; the profile stays \"" << name_ << "\"";
    return false;
  }
  // Changed last, because the source path above is built from the old name.
  name_ = newName;
  return true;
}

bool Profile::addJournalEntry(int id) {
  for (const JournalEntryRef* entry : journalEntries_) {
    // Ids are unique in the journal, so unlocking an entry twice keeps the first record and its
    // read flag.
    if (entry->id == id) return false;
  }
  JournalEntryRef* entry = new JournalEntryRef();
  entry->id = id;
  journalEntries_.push_back(entry);
  return true;
}

void Profile::initBaseDataContainer(const std::string& file) {
  if (file.empty()) {
    KGE_ASSERT(false && "Profile::initBaseDataContainer - ERROR: Filename is empty!");
    return;
  }
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, file, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "Profile::initBaseDataContainer - ERROR: BaseDataContainer configuration xml error.");
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("BaseDataContainer");
  if (!root) {
    KGE_ASSERT(false && "Profile::initBaseDataContainer - BaseDataContainer element error.");
    return;
  }
  for (const TiXmlElement* child = root->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    const char* label = child->Attribute("label");
    // A missing label ends the whole loop, not just this element; variables set before it stay in
    // the container.
    if (!label || !*label) {
      KGE_ASSERT(false && "Profile::initBaseDataContainer - ERROR: xml attribute \"label\" can not be empty string.");
      return;
    }
    const std::string tag = child->ValueStr();
    DataObject* object = nullptr;
    if (tag == "Integer") {
      object = DataObjectInt::fromXml(child);
    } else if (tag == "Float") {
      object = DataObjectFloat::fromXml(child);
    } else if (tag == "String") {
      object = DataObjectString::fromXml(child);
    } else if (tag == "Bool") {
      object = DataObjectBool::fromXml(child);
    }
    // Elements with any other tag are passed over without a report.
    if (!object) continue;
    // A later declaration of the same label replaces the earlier one.
    dataContainer_->removeObject(label);
    dataContainer_->setObject(label, object);
  }
}
