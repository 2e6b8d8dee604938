#ifndef KGE_TESTS_ELEMENT_GENERATORS_SCOPE_H
#define KGE_TESTS_ELEMENT_GENERATORS_SCOPE_H

// For test fixtures: the element factory holds exactly the game's six generators while
// this lives, and nothing after.
class ElementGeneratorsScope {
 public:
  ElementGeneratorsScope();
  ~ElementGeneratorsScope();
  ElementGeneratorsScope(const ElementGeneratorsScope&) = delete;
  ElementGeneratorsScope& operator=(const ElementGeneratorsScope&) = delete;
};

#endif
