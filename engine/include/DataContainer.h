#ifndef KGE_DATA_CONTAINER_H
#define KGE_DATA_CONTAINER_H

#include <map>
#include <string>

class Buffer;
class DataObject;

// Named typed values, saved and read in ascending key order without keys or types: a
// container is read back only into one holding the same keys and kinds (its defaults).
class DataContainer {
 public:
  DataContainer() = default;
  virtual ~DataContainer();
  DataContainer(const DataContainer&) = delete;
  DataContainer& operator=(const DataContainer&) = delete;

  virtual void writeToBuffer(Buffer* buffer);
  virtual void readFromBuffer(Buffer* buffer);

  // Stores the object when the key is new. Under a key already present the existing
  // object stays; the one offered is deleted (the container owns what it is given).
  void setObject(const std::string& key, DataObject* object);
  // Removes and deletes the object under the key (for callers that must replace one).
  void removeObject(const std::string& key);
  // Null for an empty or unknown key.
  DataObject* getObject(const std::string& key) const;
  const std::map<std::string, DataObject*>& getObjects() const { return objects_; }

 protected:
  std::map<std::string, DataObject*> objects_;  // owned
};

// Typed access; a key that holds another kind keeps its kind and value.
class BaseDataContainer : public DataContainer {
 public:
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void setBool(const std::string& key, bool value);
  bool getBool(const std::string& key, bool defaultValue) const;
};

#endif
