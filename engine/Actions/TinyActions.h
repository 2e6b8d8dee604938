#ifndef KGE_ACTIONS_TINY_ACTIONS_H
#define KGE_ACTIONS_TINY_ACTIONS_H

// The whole frame-driven family in one include.
#include "Actions/ActionListener.h"
#include "Actions/TinyAccelerator.h"
#include "Actions/TinyAction.h"
#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyDuration.h"
#include "Actions/TinyLoopAction.h"
#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelDecrementator.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"

#endif
