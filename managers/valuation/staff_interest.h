// How willing a member of staff is to take a job at a club or nation, with the main reasons
// for and against as two bit sets: the staff member's counterpart of a player's squad fit.
// PERSON::get_interest_in_club answers from here. Nothing is changed but the two sets.
#pragma once

#include <cstdint>

class NON_PLAYER;
class TEAM_CONTAINER;

// The fixed answers, which callers test for before they compare.
namespace staff_interest_codes {
constexpr int32_t retiring = -10001;
constexpr int32_t move_agreed = -10002;
// He already manages a national side.
constexpr int32_t holds_second_manager_job = -10003;
// He joined his present post less than 150 days ago.
constexpr int32_t just_joined = -10004;
// A job below the one he holds.
constexpr int32_t steps_down = -10005;
// No club, or a person who is no member of staff.
constexpr int32_t ruled_out = -20000;
} // namespace staff_interest_codes

// One of the two facts about his present post that the manager movements work out: 1 or 0,
// and any other value (255) while it is not established.
namespace staff_interest_facts {
constexpr uint8_t not_established = 255;
} // namespace staff_interest_facts

// The weight of a personal attribute (1-20) on the terms it bends: 0.75 at 1, 1 from 6 to
// 14, 1.6 at 20.
double staff_attribute_factor(int32_t attribute);

// The figure: larger is more willing. pros and cons, when given, are cleared first.
int32_t judge_staff_interest(const NON_PLAYER &staff, const TEAM_CONTAINER *club, uint8_t job, uint8_t fact1,
                             uint8_t fact2, uint32_t *pros, uint32_t *cons);
