#ifndef KGE_REFERENCE_COUNTABLE_H
#define KGE_REFERENCE_COUNTABLE_H

// Marker base of most engine classes. Nothing is reference-counted: owners delete
// through the classes' own virtual destructors.
class ReferenceCountable {};

#endif
