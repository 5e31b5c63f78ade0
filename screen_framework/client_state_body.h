// The bodies the game sends to every window about the game: the client state (after
// code -995 and its flag byte) and the list of the game's competitions (code -996).
//
// The client state:
//   byte        the game's running flag
//   byte        the window's ready flag
//   int16       the continue timeout while the window waits, else -1
//   byte        1 when the window shows a human, then for him:
//     byte        his continue state
//     byte        his confirmed byte
//     (state not 0) int32 his continue team's index (-1 none), int32 his continue argument
//   byte        the number of the window's humans, then for each:
//     int16 client number, byte holiday, byte ready, his name as the string type packs itself
//   every human manager of the game as his client record writes him, then a person
//   reference of none closing the list
#pragma once

class CLIENT_WINDOW;
class MESSAGE;

// Writing the body hands the current human's continue state over: it and its argument
// become 0, and a human who is not ready loses his resume byte.
bool write_client_state_body(MESSAGE &message, CLIENT_WINDOW &window);
// A 16-bit count and the competitions.
bool write_comp_list_body(MESSAGE &message);
