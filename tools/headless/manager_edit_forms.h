// The edit script's forms of the manager's own pages: his staff options for a side, his
// answer to a squad registration question, his searches and his tactic. Each opener answers the
// session the keys name, found among his open ones or made and attached, or null with the
// refusal text; each setter answers false with the refusal text for a field or value the
// kind does not take.
#pragma once

#include <cstdint>
#include <string>

class EDIT_SESSION;
class EDIT_SESSION_MANAGER;
class HUMAN_NON_PLAYER;

namespace headless_edit_forms {

// "open options TEAM -1": his options for the side with that unique id (-1 his club
// team); "set training 0|1", "set friendlies 0|1", "set staffN PERSON" (N 1-3, a staff
// member of the club by unique id, -1 none).
EDIT_SESSION *open_options(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal);
bool set_options(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);

// "open registration SERIAL -1": his answer to the registration question of that serial
// id in his inbox; "set toggle PLAYER" marks or unmarks a player of his club (unique id),
// "set undo 1" takes every mark back, "set auto 1" lets the club choose.
EDIT_SESSION *open_registration(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1,
                                int32_t key2, std::string &refusal);
bool set_registration(EDIT_SESSION *session, const std::string &field, const std::string &value,
                      std::string &refusal);

// "open searches -1 -1": his searches; "set shortlist PERSON" and "set unlist PERSON" add
// a person (unique id) to the shortlist and take him off it.
EDIT_SESSION *open_searches(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                            std::string &refusal);
bool set_searches(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);

// "open tactic TEAM -1": his tactic for the side with that unique id (-1 his club team), as
// the tactics screen opens it; "set formation N" lines the eleven up in formation N (1-9,
// 11, 12). What the screen asks before it commits: a sheet naming only his own players.
EDIT_SESSION *open_tactic(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal);
bool set_tactic(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);
bool check_tactic(EDIT_SESSION *session, std::string &refusal);

} // namespace headless_edit_forms
