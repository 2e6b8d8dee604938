/*
 * Holds one hook for the whole process; installing replaces the earlier one.
 */
#include "Scripting/ElementStateHook.h"

namespace ElementStateHook {

namespace {
Pass g_pass = nullptr;
}

void install(Pass pass) { g_pass = pass; }

Pass installed() { return g_pass; }

}  // namespace ElementStateHook
