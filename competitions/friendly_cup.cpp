/*
 * Sets up a four-side knockout over two days: two semi-finals on the first, the third-place match
 * and the final on the second. One stage is made from the entrants, and its settings describe the
 * three rounds and where winners and losers go next. The places 0 to 3 handed out by the rounds
 * are the ones the position descriptions explain.
 */
#include "competitions/friendly_cup.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/proposed_friendly.h"
#include "database/database.h"

namespace {

constexpr int32_t semi_final_name = 18;
constexpr int32_t third_place_name = 19;
constexpr int32_t final_name = 20;
constexpr uint8_t slot_1500 = 37;
constexpr uint8_t slot_1930 = 55;
// The matches are played at the competition's own ground.
constexpr uint8_t own_ground = 4;
constexpr uint16_t friendly_draw_flags = 0x40;

QV_DATE game_date()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

} // namespace

uint8_t FRIENDLY_CUP::get_friendly_kind() const
{
    return friendly_kinds::cup;
}

void FRIENDLY_CUP::create_first_stages(bool start)
{
    // The organiser, first of the entrants, is drawn at home.
    uint8_t levels[2 * 4] = {};
    if (entrants.get_count() > 0)
        levels[0] = 1;
    // Levels has room for four sides only, so a longer list goes in without placing.
    const uint8_t *placing = entrants.get_count() <= 4 ? levels : nullptr;
    add_first_stage(new CUP_STAGE(0, entrants, placing, false));
}

// Only stage 0 has settings; other indexes give null. A team_count of -1 asks for the number and
// receives 4, while other values are left alone.
STAGE_SETTINGS *FRIENDLY_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    if (team_count == -1)
        team_count = 4;
    auto *settings = new CUP_SETTINGS;
    settings->team_count = 4;
    // One round object is filled and added three times, so values not set again carry over. The
    // final relies on this for its team and tie counts.
    CUP_ROUND round(start_date.get_year(), *this, *settings);
    round.substitution_rule = 18;
    round.first_match_rules = match_rules;
    round.draw_flags = friendly_draw_flags;
    round.fixture_kind = 1;
    round.replays = 0;
    round.legs = 1;
    round.venue_code = own_ground;
    // The semi-finals' first tie kicks off in the evening, the second in the afternoon.
    round.add_offset_date(0, 1930, own_ground);

    round.set_stage_name(semi_final_name);
    round.copy_match_date(get_match_date(0, slot_1500));
    round.copy_draw_date(game_date());
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 4;
    // These are positions in the order of adding: 0 the semi-finals, 1 the third-place match, 2
    // the final.
    round.next_round_winner = 2;
    round.next_round_loser = 1;
    // Winners can still finish in place 0 or 1, losers in 2 or 3.
    round.set_fate_codes(cup_sides::winner, 0, 1, 0);
    round.set_fate_codes(cup_sides::loser, 2, 3, 2);
    round.add_to_settings();

    round.set_stage_name(third_place_name);
    round.copy_match_date(get_match_date(1, slot_1500));
    round.set_draw_date_after_round(2200, semi_final_name, 0);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    round.next_round_winner = CUP_ROUND::no_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, 2, -1, -1);
    round.set_fate_codes(cup_sides::loser, 3, -1, -1);
    round.add_to_settings();

    round.set_stage_name(final_name);
    round.copy_match_date(get_match_date(1, slot_1930));
    round.set_draw_date_after_round(2200, semi_final_name, 0);
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    return settings;
}

// Count is filled in even when the position is then refused. Without a description the answer is
// true for any position.
bool FRIENDLY_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                            int16_t *count)
{
    if (count)
        *count = 4;
    if (!description)
        return true;
    if (position > 3)
        return false;
    description->count = 1;
    description->id = position < 2 ? final_name : third_place_name;
    description->code = position < 2 ? position : 9;
    description->spare = 0;
    return true;
}
