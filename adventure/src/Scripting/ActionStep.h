#ifndef KGE_ADVENTURE_ACTION_STEP_H
#define KGE_ADVENTURE_ACTION_STEP_H

#include <map>
#include <string>
#include <vector>

class Buffer;
class TiXmlElement;

// One named script command with text parameters. Owners delete steps directly (the
// destructor is not virtual), so nothing derives from it.
class ActionStep final {
 public:
  explicit ActionStep(const std::string& name);
  // The element's tag becomes the name, each attribute one parameter.
  static ActionStep* fromXml(const TiXmlElement* element);

  // Step lists as conditions and areas keep them (the owner deletes the steps).
  // Appends one step per child element of an `ActionStep` list element, in document order.
  static void readList(const TiXmlElement* listElement, std::vector<ActionStep*>& steps);
  // The step count, then each step's record.
  static void saveList(Buffer& buffer, const std::vector<ActionStep*>& steps);
  // Appends the saved steps; the count is bounded by the bytes left.
  static void loadList(Buffer& buffer, std::vector<ActionStep*>& steps);
  static void deleteList(std::vector<ActionStep*>& steps);

  virtual void save(Buffer& buffer) const;
  // Replaces the name and adds the saved pairs (a repeated key keeps the last value).
  virtual void load(Buffer& buffer);

  std::string getName() const { return name_; }
  std::string getParameter(const std::string& key, const std::string& defaultValue) const;
  // atoi of the text: leading digits count, other text gives 0.
  int getIntParameter(const std::string& key, int defaultValue) const;
  // True only for "1", "true", "yes"; false when absent.
  bool getBoolParameter(const std::string& key) const;

  void setParameter(const std::string& key, const std::string& value) { parameters_[key] = value; }
  const std::map<std::string, std::string>& getParameters() const { return parameters_; }

 private:
  std::string name_;
  std::map<std::string, std::string> parameters_;
};

#endif
