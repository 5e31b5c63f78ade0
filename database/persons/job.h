// The job byte: what a person does at his club side or his national side. Bit 0 marks a
// player; the other seven bits hold one staff role, read as the byte with bit 0 cleared.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace job_codes {
constexpr uint8_t player = 1;
constexpr uint8_t coach = 2;
constexpr uint8_t chairman = 4;
constexpr uint8_t physiotherapist = 12;
constexpr uint8_t scout = 14;
constexpr uint8_t manager = 16;
constexpr uint8_t assistant_manager = 20;
constexpr uint8_t caretaker_assistant = 26;
constexpr uint8_t caretaker_coach = 28;
} // namespace job_codes

bool job_is_player(uint8_t job);
bool job_is_not_player(uint8_t job);
bool job_has_staff_role(uint8_t job);
bool job_is_chairman(uint8_t job);
// Roles 6, 8, 10 and 24: four distinct directors.
bool job_is_director(uint8_t job);
// Roles 16 and 18, whether or not he also plays.
bool job_is_manager(uint8_t job);
// An assistant (26) or a coach (28) standing in for the manager.
bool job_is_caretaker_manager(uint8_t job);
bool job_is_assistant_manager(uint8_t job);
bool job_is_coach(uint8_t job);
bool job_is_scout(uint8_t job);
bool job_is_physio(uint8_t job);
// A board role that has no title.
bool job_is_role_22(uint8_t job);
// Outside the board: every role but the chairman's and the directors' (no role counts).
// Otherwise only the roles that work with the players day to day.
bool job_is_team_staff(uint8_t job, bool outside_board);

// The job's titles in the current language joined with ", " ("Manager, Player"); a
// caretaker's title stands alone. Empty for job 0 and for role 22.
RAW_STRING &job_title_text(RAW_STRING &output, uint8_t job, bool no_player_word);
// Takes one role away from the job byte; false, changing nothing, when either is 0.
bool job_remove_role(uint8_t &job, uint8_t role);
