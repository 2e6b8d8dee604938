#ifndef KGE_ADVENTURE_ELEMENT_STATE_HOOK_H
#define KGE_ADVENTURE_ELEMENT_STATE_HOOK_H

#include <vector>

class ActionStep;

// The "ElementState" steps change saved location state, which the journey owns. The
// journey installs its pass here; ConditionHandler::executeActionSteps calls it with every
// step list before dispatching the other steps. The pass itself decides whether a restore
// point is current. Without a hook "ElementState" steps do nothing.
namespace ElementStateHook {

using Pass = void (*)(const std::vector<ActionStep*>& steps);

// Null removes the hook.
void install(Pass pass);
Pass installed();

}  // namespace ElementStateHook

#endif
