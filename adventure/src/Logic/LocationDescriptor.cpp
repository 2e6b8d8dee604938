/*
 * Looks attributes up with find, so a miss adds no entry.
 */
#include "Logic/LocationDescriptor.h"

std::string LocationDescriptor::getAttribute(const std::string& name) const {
  auto found = attributes_.find(name);
  return found == attributes_.end() ? std::string() : found->second;
}
