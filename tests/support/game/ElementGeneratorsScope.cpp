/*
 * Resets the shared element factory before registering, so generators left by earlier code do not
 * mix in.
 */
#include "ElementGeneratorsScope.h"

#include "System/GeneratorRegistration.h"
#include "Utilities/ActiveElementFactory.h"

ElementGeneratorsScope::ElementGeneratorsScope() {
  ActiveElementFactory::getSingleton()->reset();
  GeneratorRegistration::registerElementGenerators();
}

ElementGeneratorsScope::~ElementGeneratorsScope() { ActiveElementFactory::getSingleton()->reset(); }
