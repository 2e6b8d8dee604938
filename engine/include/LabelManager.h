#ifndef KGE_LABEL_MANAGER_H
#define KGE_LABEL_MANAGER_H

#include <map>
#include <string>

#include "ReferenceCountable.h"

// The localised texts of the current language, looked up by key. A key that is missing
// resolves to a visible error text naming it, so a missing translation shows on screen.
class LabelManager : public ReferenceCountable {
 public:
  LabelManager() = default;
  virtual ~LabelManager() = default;

  // Replaces the whole table with the labels of a file of root "Strings": each child
  // element's first attribute gives the key (its name) and the text (its value).
  // A file that cannot be read leaves the table empty.
  void load(const std::string& path);
  // The text, or "error::label not found! -> " followed by the key.
  std::string getLabel(const std::string& key) const;
  void clear() { labels_.clear(); }

  size_t size() const { return labels_.size(); }

 private:
  std::map<std::string, std::string> labels_;
};

#endif
