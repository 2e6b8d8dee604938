#ifndef KGE_DATA_OBJECT_H
#define KGE_DATA_OBJECT_H

#include <string>

class Buffer;
class TiXmlElement;

// One typed value of a DataContainer. The stored form has no type tag: a value is read
// back only into an object of the same kind.
class DataObject {
 public:
  virtual ~DataObject() = default;
  virtual void writeToBuffer(Buffer* buffer) = 0;
  virtual void readFromBuffer(Buffer* buffer) = 0;
};

class DataObjectInt : public DataObject {
 public:
  explicit DataObjectInt(int value) : value_(value) {}
  // Attribute "value"; -1 when missing or no number.
  static DataObjectInt* fromXml(const TiXmlElement* element);
  void writeToBuffer(Buffer* buffer) override;
  void readFromBuffer(Buffer* buffer) override;
  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }

 private:
  int value_;
};

class DataObjectFloat : public DataObject {
 public:
  explicit DataObjectFloat(float value) : value_(value) {}
  // Attribute "value"; -1.0 when missing or no number.
  static DataObjectFloat* fromXml(const TiXmlElement* element);
  void writeToBuffer(Buffer* buffer) override;
  void readFromBuffer(Buffer* buffer) override;
  float getValue() const { return value_; }
  void setValue(float value) { value_ = value; }

 private:
  float value_;
};

class DataObjectBool : public DataObject {
 public:
  explicit DataObjectBool(bool value) : value_(value) {}
  // Attribute "value" (true/yes/1, false/no/0); false when missing or another word.
  static DataObjectBool* fromXml(const TiXmlElement* element);
  void writeToBuffer(Buffer* buffer) override;
  void readFromBuffer(Buffer* buffer) override;
  bool getValue() const { return value_; }
  void setValue(bool value) { value_ = value; }

 private:
  bool value_;
};

class DataObjectString : public DataObject {
 public:
  explicit DataObjectString(const std::string& value) : value_(value) {}
  // Attribute "value"; empty when missing.
  static DataObjectString* fromXml(const TiXmlElement* element);
  void writeToBuffer(Buffer* buffer) override;
  void readFromBuffer(Buffer* buffer) override;
  const std::string& getValue() const { return value_; }
  void setValue(const std::string& value) { value_ = value; }

 private:
  std::string value_;
};

#endif
