// The close season the continental club groups of the Americas, Asia and Africa keep:
// from early August to mid-October.
#pragma once

class TRANSFER_RULES;

// From the Sunday nearest 1 August to the Wednesday nearest 18 October, and nothing else.
void set_continental_close_season(TRANSFER_RULES &rules);
