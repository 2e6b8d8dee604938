#ifndef KGE_EMPTY_TRANSITION_H
#define KGE_EMPTY_TRANSITION_H

#include "Transition.h"

// Ends inside start: the default of every screen.
class EmptyTransition : public Transition {
 protected:
  void onStart() override;
};

#endif
