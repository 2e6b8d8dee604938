#ifndef KGE_ADVENTURE_LOCATION_GENERATOR_H
#define KGE_ADVENTURE_LOCATION_GENERATOR_H

#include "Logic/LocationDescriptor.h"

class AdventureLocation;

// A registered maker of one kind of location: the journey entry's attributes in, a new
// location (owned by the caller) or null out.
class LocationGenerator {
 public:
  typedef AdventureLocation* (*Function)(const LocationDescriptor::Attributes& attributes);

  explicit LocationGenerator(Function function) : generatorFunc_(function) {}
  AdventureLocation* generate(const LocationDescriptor::Attributes& attributes) const {
    return generatorFunc_(attributes);
  }

 private:
  Function generatorFunc_;
};

#endif
