// The bodies the game writes about itself for the windows: the client state (after code
// -995 and its reset byte) and the game's competitions (code -996).
//
// The client state:
//   person reference  the window's own manager (none without one)
//   byte              1 while he has an add-manager session not yet done
//   byte              1 while game time runs
//   byte              the window's ready flag
//   signed byte       the continue countdown in seconds while the window waits, else -1
//   byte, byte        his screen choice and sheet hold (two zero bytes without a manager)
//     (choice not 0)  a team reference of the choice team, int32 the choice value
//   for each of the window's managers: his client record, then his changed byte
//   person reference of none closing the list
//
// The competitions: for each active rule group with competitions, its kind byte, then for
// each active competition its reference, its type byte and its children (a count byte and
// a reference each, or the byte 0), a none reference closing the group; the byte -1 last.
#pragma once

#include <cstdint>

class CLIENT_WINDOW;
class MESSAGE;

// Writing the state hands the own manager's screen choice over: it and its value become
// 0, and a manager who is not ready loses bit 0 of his resume byte; each manager's changed
// byte becomes 0.
bool write_client_state(CLIENT_WINDOW &window, MESSAGE &message);
bool write_competition_data(MESSAGE &message);
// The countdown as the signed byte carries it: 255 (none) is -1, and a timeout too long
// for the byte is its largest value.
int8_t countdown_byte(uint8_t timeout);
