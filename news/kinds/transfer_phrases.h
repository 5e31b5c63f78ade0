// The words a player's decision on a move is reported in: what a contract offer lacks, why
// he would rather stay, why he agreed to join. Each reason has a wording per manner of
// speaking (1 and 2 through his agent, 4 restrained, 5 dismissive, any other plain); the
// kinds insert the result where their template has its string#1 placeholder.
#pragma once

#include <cstdint>

class CITY;
class COMP;
class PERSON;
class RAW_STRING;
class TEAM_BASE;

// The demanded terms of a contract offer, at most two joined by "and": the number of
// phrases written (0, 1 or 2). With 0 the output is left as it was.
int32_t contract_demands_text(uint32_t demands, RAW_STRING &output, uint8_t manner);

// Why the player would rather not move: at most two phrases, the number written; with 0
// the output is left as it was. Any record may be none: a reason that needs a missing
// record, or whose words name one, is passed over.
int32_t reasons_to_stay_text(const TEAM_BASE *holding_team, const TEAM_BASE *buying_team, const CITY *city,
                             const PERSON *holding_manager, const PERSON *buying_manager, uint32_t stay_flags,
                             const COMP *continental_comp, RAW_STRING &output, uint8_t manner);

// Why he agreed to join: at most one phrase. The output is set only when a reason applies,
// so the caller tests whether it is empty.
void reasons_for_joining_text(const TEAM_BASE *holding_team, const TEAM_BASE *buying_team, const CITY *city,
                              const PERSON *holding_manager, const PERSON *buying_manager,
                              uint32_t join_flags, float squad_fit, const COMP *comp, RAW_STRING &output,
                              int32_t first_fee, int32_t second_fee, uint8_t offer_kind, uint8_t manner);

// The language table's keys, for the builders and for the tests that fill every one.
namespace transfer_phrase_texts {

struct DEMAND_ROW
{
    int32_t bit;
    const char *phrases[5];
};

inline constexpr int32_t demand_row_count = 16;
inline constexpr int32_t stay_phrase_count = 24;
inline constexpr int32_t join_phrase_count = 22;

// The rows of the reasons to stay, in the order they are tried.
enum STAY_PHRASE : int32_t
{
    stay_unstable_club,
    stay_happy_with_manager,
    stay_no_new_contract,
    stay_unhappy_fans,
    stay_lower_division,
    stay_step_down,
    stay_attached,
    stay_holding_fans,
    stay_arch_rival,
    stay_no_interest,
    stay_rival,
    stay_happy,
    stay_recently_signed,
    stay_continental_comp,
    stay_continent,
    stay_nation,
    stay_nationality,
    stay_home_city,
    stay_doubts_manager,
    stay_abroad,
    stay_dislikes_manager,
    stay_first_team,
    stay_development,
    stay_regular,
};

// The rows of the reasons for joining, transfer rows first, then a free agent's.
enum JOIN_PHRASE : int32_t
{
    join_europe_star,
    join_comp_star,
    join_europe,
    join_comp,
    join_new_boss,
    join_cherished_club,
    join_leaving_manager,
    join_popular_club,
    join_staying,
    join_fans,
    join_higher_level,
    join_manager,
    join_nation,
    join_city,
    join_home_city,
    join_late_career,
    join_first_team,
    join_leaving_club,
    join_transfer_fee,
    join_free_new_manager,
    join_free_manager,
    join_free_playing_again,
};

extern const char *const reason_join_template;
extern const DEMAND_ROW demand_rows[demand_row_count];
extern const char *const stay_phrases[stay_phrase_count][5];
extern const char *const join_phrases[join_phrase_count][3];

} // namespace transfer_phrase_texts
