/*
 * Holds the one installed prompts object and hands it out while it can ask.
 */
#include "app/UserPrompts.h"

namespace userprompts {

namespace {
UserPrompts *g_prompts = nullptr;
} // namespace

void install(UserPrompts *prompts) { g_prompts = prompts; }

UserPrompts *available() { return g_prompts && g_prompts->canAsk() ? g_prompts : nullptr; }

} // namespace userprompts
