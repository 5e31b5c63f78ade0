/*
 * Records how a cup tie ended from one team's point of view and later rebuilds the headline and
 * body from those stored values. set comes first, and set_next_stage follows only if the team
 * plays on, since it takes the competition from the fixture name set has stored. build_text then
 * picks rows from comp_texts, build_body joins them into a sentence and fill_text puts in the
 * names and scores.
 */
#include "news/kinds/cup_qualification_news.h"

#include "competitions/comp.h"
#include "competitions/cup_round.h"
#include "competitions/fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace comp_texts;
using namespace comp_news;

// for_team must be one of the two sides: any team other than the home one is treated as the away
// team. A lost outcome is stored as 10, outside the winning range 1 to 8, and the way the opponent
// won goes into defeat_kind. The cup counts as won only with place code 0 in a round of a single
// tie; code 0 in a round of two ties leaves won_cup at 0.
void CUP_QUALIFICATION_NEWS::set(const RESULT &match, TEAM_BASE *for_team, uint8_t final_place_code,
                                 const CUP_ROUND &round)
{
    const int32_t side = match.home_team == for_team ? 0 : 1;
    const SIDE_RESULT &own = side == 0 ? match.home : match.away;
    const SIDE_RESULT &other = side == 0 ? match.away : match.home;
    team = for_team;
    opponent = side == 0 ? match.away_team : match.home_team;
    match.get_fixture_name(fixture_name, false);
    team_score = match.get_goals(side, true, true);
    opponent_score = match.get_goals(1 - side, true, true);
    result_kind = own.outcome == outcomes::lost ? lost : own.outcome;
    defeat_kind = own.outcome == outcomes::lost ? other.outcome : 0;
    venue = match.venue;
    won_cup = final_place_code == 0 && round.tie_count == 1 ? 1 : 0;
}

void CUP_QUALIFICATION_NEWS::set_next_stage(STAGE_NAME *first, STAGE_NAME *second)
{
    next_fixture_name = FIXTURE_NAME(fixture_name.get_comp(), first, second, nullptr);
    next_round = 1;
}

// Slot numbers count per type, so team 1, competition 1 and ground 1 do not collide. Fixture
// reference 1 is the next round and 2 the round just played.
void CUP_QUALIFICATION_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, as_link);
    if (opponent)
        text.insert_client(2, opponent, as_link);
    if (const COMP *comp = fixture_name.get_comp())
        text.insert_client(1, comp, as_link);
    text.insert_number(1, team_score);
    text.insert_number(2, opponent_score);
    if (next_round)
        text.insert_client_ref(1, next_fixture_name, as_link);
    text.insert_client_ref(2, fixture_name, as_link);
    if (venue)
        text.insert_client(1, venue, plain_text);
}

void CUP_QUALIFICATION_NEWS::build_body(RAW_STRING &output) const
{
    const bool won = result_kind != lost;
    const uint8_t how = won ? result_kind : defeat_kind;
    // Keeps the row arithmetic below inside its range. An item that was never set has result_kind
    // 0, which counts as won with how 0, and so leaves the output as it was.
    if (how < 1 || how > 8)
        return;
    // The one sentence worded apart from the rule.
    if (won && !won_cup && !next_round && how == outcomes::won_on_aggregate && venue) {
        translate_row(output, cup_won_in_aggregate_at);
        return;
    }
    // The order decides: a won cup takes precedence over a next round.
    translate_row(output, !won ? cup_lost_in : won_cup ? cup_won_comp : next_round ? cup_through_to : cup_won_in);
    // Relies on the phrase rows following each other in the order of the outcomes: a win with how
    // 3 gives cup_won_1 + 2. The losing series has one extra row, so above won_after_extra_time
    // the row is cup_lost_1 + how.
    int32_t phrase = won ? cup_won_1 + how - 1 : cup_lost_1 + how - 1;
    if (!won && how > outcomes::won_after_extra_time)
        ++phrase; // past the in-extra-time wording
    if (!won && how == outcomes::won_after_extra_time && venue)
        phrase = cup_lost_2_at;
    append_row(output, phrase);
    if (venue && how <= outcomes::won_on_aggregate)
        append_row(output, cup_at_stadium);
    append_row(output, cup_full_stop);
}

bool CUP_QUALIFICATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // The headline expects this round as reference 1, where fill_text puts the next round, so
        // it is filled separately here.
        translate_row(output, result_kind == lost ? cup_defeat_headline : cup_win_headline);
        // The headline names this round.
        if (team)
            output.insert_client(1, team, as_link);
        output.insert_client_ref(1, fixture_name, as_link);
        return true;
    }
    if (part != 1)
        return false;
    // build_body can return without writing, and the reset keeps earlier text from showing
    // through.
    output = RAW_STRING();
    build_body(output);
    fill_text(output);
    return true;
}

// read_kind_data must take the fields in exactly this order. Both chains stop at the first
// failure, so a failed read leaves the item partly overwritten.
bool CUP_QUALIFICATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return transfer_news::write_team(stream, team) && transfer_news::write_team(stream, opponent) &&
           next_fixture_name.pack(stream) && fixture_name.pack(stream) && stream.write_char(team_score) &&
           stream.write_char(opponent_score) && stream.write_char(result_kind) && stream.write_char(defeat_kind) &&
           write_stadium(stream, venue) && stream.write_char(won_cup) && stream.write_char(next_round);
}

bool CUP_QUALIFICATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_team(stream, team) && transfer_news::read_team(stream, opponent) &&
           next_fixture_name.unpack(stream) && fixture_name.unpack(stream) && stream.read_char(team_score) &&
           stream.read_char(opponent_score) && stream.read_char(result_kind) && stream.read_char(defeat_kind) &&
           read_stadium(stream, venue) && stream.read_char(won_cup) && stream.read_char(next_round);
}

bool CUP_QUALIFICATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team, opponent});
}
