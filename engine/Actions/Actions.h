#ifndef KGE_ACTIONS_ACTIONS_H
#define KGE_ACTIONS_ACTIONS_H

// The whole clock-driven family in one include.
#include "Actions/Action.h"
#include "Actions/ActionDelay.h"
#include "Actions/ActionListener.h"
#include "Actions/ActionSequence.h"
#include "Actions/CompositeAction.h"
#include "Actions/Duration.h"
#include "Actions/ParalelAction.h"
#include "Actions/LoopAction.h"
#include "Actions/RelDecrementator.h"
#include "Actions/RelIncrementator.h"
#include "Actions/Setter.h"

#endif
