// The edit script's lines for friendlies: the "friendly" session kind, the cancellation
// of a friendly and the instructions for players called up to an international friendly.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

class EDIT_SESSION;
class EDIT_SESSION_MANAGER;
class HUMAN_NON_PLAYER;

namespace friendly_edits {

// "open friendly TEAM -1": the friendly arranged for the team with that unique id (-1
// his club team).
EDIT_SESSION *open_session(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal);
// "set kind 0-3", "set venue 0|1", "set rules N", "set name TEXT", "set nation ID" (a
// country to tour), "set date N" (the day N days from today chosen or dropped), "set slot
// N" then "set team ID" (an opponent), "set load N" (his proposal starting N days from
// today taken over for editing).
bool set_field(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);
// Before the commit: every opponent chosen and no clash on the dates.
bool check_before_commit(EDIT_SESSION *session, std::string &refusal);
// "cancel-friendly TEAM DAYS": the team's friendly N days from today is called off.
bool cancel(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal);
// "instruct NEWS PLAYER CODE [PLAYER CODE ...]": the players' instructions on the call-up
// notice with that serial id, carried out at once.
bool instruct(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal);

} // namespace friendly_edits
