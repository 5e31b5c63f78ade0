// The edit script's forms of a manager's decisions about his players and his answers to
// news: the transfer status of a player, an application for a job, talks with an unhappy
// player, a public answer to a complaint, and the two answers the screens give at once
// (to a media story, and to any news item). Each opener answers the session the keys name,
// found among his open ones or made and attached, or null with the refusal text; each
// setter answers false with the refusal text for a field or value the kind does not take.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

class EDIT_SESSION;
class EDIT_SESSION_MANAGER;
class HUMAN_NON_PLAYER;

namespace headless_answer_forms {

// "open status TEAM PLAYER": the transfer status of the player with that unique id at the
// side with that unique id (-1 his club team); "set price N", "set status 0-7", "set
// listing FLAGS" (0-255), "set policy 0-6" (0 none).
EDIT_SESSION *open_status(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal);
bool set_status(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);
// What the screen asks before the commit: figures it may store.
bool check_status(EDIT_SESSION *session, std::string &refusal);

// "open job TEAM -1": his application for the job at the side with that unique id;
// nothing to set.
EDIT_SESSION *open_job(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                       std::string &refusal);

// "open talks SERIAL -1": the talks the item of that serial id in his inbox asks for;
// "set choice BITS" (one of the answers open to the player).
EDIT_SESSION *open_talks(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                         std::string &refusal);
bool set_talks(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);

// "open conflict SERIAL -1": his public answer to the complaint of the item of that serial
// id in his inbox; "set answer BITS" (one of the answers open).
EDIT_SESSION *open_conflict(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                            std::string &refusal);
bool set_conflict(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);

// "media SERIAL RESPONSE": his answer to the media story of that serial id, given at once.
bool answer_media(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal);
// "answer SERIAL RESPONSE": his answer (0-255) to the news item of that serial id,
// committed at once.
bool answer_news(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, std::istringstream &words,
                 std::string &refusal);

} // namespace headless_answer_forms
