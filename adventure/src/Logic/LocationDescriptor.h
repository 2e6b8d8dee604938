#ifndef KGE_ADVENTURE_LOCATION_DESCRIPTOR_H
#define KGE_ADVENTURE_LOCATION_DESCRIPTOR_H

#include <string>
#include <unordered_map>

// One journey entry: which kind of location an id is, and every attribute of its element.
class LocationDescriptor {
 public:
  typedef std::unordered_map<std::string, std::string> Attributes;

  LocationDescriptor(int id, const std::string& type) : id_(id), type_(type) {}

  int getId() const { return id_; }
  const std::string& getType() const { return type_; }
  const Attributes& getAttributes() const { return attributes_; }
  void setAttribute(const std::string& name, const std::string& value) { attributes_[name] = value; }
  // Empty when absent.
  std::string getAttribute(const std::string& name) const;

 private:
  int id_;
  std::string type_;
  Attributes attributes_;  // `id` and `type` included
};

#endif
