// The form pass over the person window: a player's ability swings with his form and
// mood, a mentor steadies him and a player abroad picks up the language. Until its rules
// are written it changes nothing.
#include "managers/morale/morale_manager.h"

void MORALE_MANAGER::process_form_window() {}
