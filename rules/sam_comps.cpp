/*
 * Runs a continental club cup in three stages, each built from the result of the one before. A
 * small preliminary league feeds a group stage of eight groups, and the groups feed a two-legged
 * knockout; on_stage_finished makes each step, and create_stage_settings gives the rules for each
 * stage index. Stage name ids tie the parts together: a league sends its qualifiers to a name, the
 * next stage collects them by that name, and match dates are found by name and part in the
 * template from add_round_dates. An id or part changed in one place has to change in the others.
 */
#include "rules/sam_comps.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "rules/association_recipes.h"
#include "rules/continental_club_cups.h"

#include <iterator>
#include <new>
#include <vector>

namespace {

constexpr uint8_t october = 9;
constexpr uint8_t august = 7;
constexpr uint8_t march = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;
// Stage names.
constexpr int32_t preliminary_league = 28;
constexpr int32_t group_stage = 73;
constexpr int32_t last_sixteen = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr uint8_t qualified_fate = 5;
constexpr uint8_t all_teams = 255;
constexpr int32_t venezuela = 1658;

// The nations' places in the group stage, in the order the list takes them.
const struct
{
    int32_t nation;
    int32_t places;
} group_places[] = {
    {1649, 4}, {1651, 4}, {1657, 3}, {1655, 3}, {1653, 3}, {1652, 3}, {1654, 3}, {1656, 3}, {1650, 3},
};

// The group stage's sixteen in the order the knockout draws them: each group winner meets
// another group's runner-up.
constexpr int32_t knockout_order[] = {15, 0, 13, 2, 11, 4, 9, 6, 7, 8, 5, 10, 3, 12, 1, 14};

// A league of the cup's stages: two meetings, the top two going on.
LEAGUE_SETTINGS *make_league(int32_t stage_name_id, int32_t next_stage_name_id, const uint8_t *current,
                             const uint8_t *worst, int16_t teams)
{
    auto *league = new (std::nothrow) LEAGUE_SETTINGS;
    if (!league)
        return nullptr;
    league->set_stage_name(stage_name_id);
    league->team_count = static_cast<int8_t>(teams);
    league->meetings = 2;
    for (const uint8_t rule : {0, 1, 3})
        league->add_tie_rule(rule);
    // Under this flag promotion_places counts the clubs that go on to the next stage, here two.
    // The other zones are 0, so the table has no further dividing lines.
    league->flags = league_flags::top_zone_qualification;
    league->promotion_places = 2;
    league->upper_playoff_places = 0;
    league->lower_playoff_places = 0;
    league->relegation_places = 0;
    league->win_points = 3;
    league->draw_points = 1;
    league->loss_points = 0;
    league->fixture_kind = 7;
    league->substitution_rule = 0;
    league->fixed_round_order = 1;
    // The first order serves twice and the worst case has its own. Callers pass static arrays,
    // which stay valid after the call that made the settings has returned.
    league->set_fixture_orders(current, current, worst);
    // The qualifiers are tagged with the next stage's name. get_teams_for_next_stage asks with the
    // same id, and a mismatch would leave the next stage without them.
    league->add_qualification(qualified_fate, NEXT_STAGE_INFO(next_stage_name_id));
    // Positions count from 0, so 2 and 3 are the third and fourth of four: the clubs that go out
    // have their continental cup set to -1.
    league->add_set_continental_cup(2, 3, -1);
    return league;
}

} // namespace

SAM_LIBER_CUP::SAM_LIBER_CUP() : ACTUAL_COMP(sam_comp_ids::champions_cup, comp_types::other_cup, -1)
{
    // The end offset of 1 puts August in the year after October. The matches themselves run from
    // 18 October to 27 June.
    window_start_month = october;
    window_start_year_offset = 0;
    window_end_month = august;
    window_end_year_offset = 1;
    set_stage_count(3);
}

void SAM_LIBER_CUP::create_first_stages(bool)
{
    set_stage_count(3);
    // The holder heads the list so that none of the four places goes to it: it enters the
    // group stage.
    ARRAY<TEAM *, int16_t> list;
    TEAM *holder = continental_club_cups::holder_of(sam_comp_ids::champions_cup);
    if (holder)
        list.add(holder);
    continental_club_cups::add_mexican_champions(*this, 2, list);
    continental_club_cups::fill_nation_places(*this, venezuela, 2, list);
    // Only a holder is taken off again: without one the head is the first Mexican club.
    if (holder)
        list.remove(0, false, true);
    // With no preliminary league there is no cup this season, because each later stage is started
    // by the end of the one before it.
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its preliminary league");
        return;
    }
    auto *league = new (std::nothrow) LEAGUE_STAGE(0, list, nullptr);
    // Until add_stage accepts the stage it belongs to this function, which deletes it on refusal;
    // deleting null does nothing, so one branch covers both failures. The clubs are marked for the
    // cup only afterwards, so a failure leaves them unmarked.
    if (!league || !add_stage(league, true)) {
        delete league;
        return;
    }
    for (int32_t i = 0; i < list.get_count(); ++i)
        list.get(i)->set_continental_cup(this);
    setup_team_stats(&list, 7000, 5000, 10000);
}

// The end of stage 0 starts the groups and the end of stage 1 starts the knockout. The end of
// stage 2 needs no step, since the final has been played by then.
void SAM_LIBER_CUP::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    if (stage->get_index() == 0)
        add_group_stage(stage);
    else if (stage->get_index() == 1)
        add_knockout_stage(stage);
}

void SAM_LIBER_CUP::add_group_stage(STAGE *finished)
{
    auto *league = dynamic_cast<LEAGUE_STAGE *>(finished);
    ARRAY<TEAM *, int16_t> list;
    // Put in first for the same reason as in create_first_stages, but here the holder stays in the
    // list, and index 0 also gives it a place in the first pot.
    if (TEAM *holder = continental_club_cups::holder_of(sam_comp_ids::champions_cup))
        list.add(holder);
    // The table's places add up to 29: two nations with 4 and seven with 3. With the holder and
    // the two from the preliminary league that makes 32, enough for eight groups of four. The
    // order of the rows matters too, because the pots follow the list.
    for (const auto &row : group_places)
        continental_club_cups::fill_nation_places(*this, row.nation, row.places, list);
    // These clubs come last, so in a full list they are 30 and 31 and fall in the last pot. If the
    // finished stage is not a league the cast gives null, and the groups are filled without them.
    if (league)
        league->get_teams_for_next_stage(NEXT_STAGE_INFO(group_stage), list, all_teams);
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its group stage");
        return;
    }
    // Eight to a pot in list order: the holder and the first nations' clubs are seeded.
    std::vector<uint8_t> pots;
    // Indexes 0 to 7 give pot 0, 8 to 15 pot 1, and 24 to 31 pot 3. The cap keeps a list longer
    // than 32 within four pots.
    for (int32_t i = 0; i < list.get_count(); ++i)
        pots.push_back(static_cast<uint8_t>(i / 8 < 3 ? i / 8 : 3));
    auto *groups = new (std::nothrow) GROUP_STAGE(1, list, pots.data());
    if (!groups || !add_stage(groups, true)) {
        delete groups;
        return;
    }
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM *team = list.get(i);
        team->set_continental_cup(this);
        pay_stage_prize(team, group_stage_prize, groups);
    }
    setup_team_stats(&list, -1, -1, -1);
}

void SAM_LIBER_CUP::add_knockout_stage(STAGE *finished)
{
    auto *groups = dynamic_cast<GROUP_STAGE *>(finished);
    ARRAY<TEAM *, int16_t> sent;
    if (groups)
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(last_sixteen), sent, all_teams);
    ARRAY<TEAM *, int16_t> list;
    // Taken in twos, the positions add up to 15: 15 with 0, 13 with 2 and so on. A position past
    // the clubs sent is passed over; with 14 sent, 15 and 14 drop out and the list holds 14.
    for (const int32_t position : knockout_order)
        if (position < sent.get_count())
            list.add(sent.get(position));
    // A short list is reported and still played; only an empty one ends the cup, just below.
    if (sent.get_count() < knockout_teams) {
        RAW_STRING text;
        text.format("%s - %d clubs for the knockout stage; the places without one are left out.",
                    get_long_name().get_text(), static_cast<int>(sent.get_count()));
        report_error_string(true, text, 0);
    }
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its knockout stage");
        return;
    }
    auto *cup = new (std::nothrow) CUP_STAGE(2, list, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

// The count works both ways: for the two league stages -1 asks for the usual number, which is
// written back to the caller. An index other than 0, 1 or 2 gets null.
STAGE_SETTINGS *SAM_LIBER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        if (team_count == -1)
            team_count = preliminary_teams;
        static const uint8_t current[] = {0, 0, 7, 7};
        static const uint8_t worst[] = {6, 6, 7, 7};
        // A league of fewer clubs, when no more were found, plays with those there.
        const int16_t teams =
            team_count > 0 && team_count < preliminary_teams ? team_count : preliminary_teams;
        LEAGUE_SETTINGS *league = make_league(preliminary_league, group_stage, current, worst, teams);
        if (!league)
            return nullptr;
        // Four clubs meeting twice play 3 x 2 = 6 rounds, one for each of the parts 0 to 5 listed
        // under this name in add_round_dates.
        LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *league);
        for (int32_t part = 0; part < 6; ++part)
            builder.add_template_date(preliminary_league, part);
        return league;
    }
    if (stage_index == 1) {
        if (team_count == -1)
            team_count = group_teams;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_stage);
        settings->group_count = 8;
        settings->draw_kind = draw_kinds::seeded_halves;
        static const uint8_t current[] = {0, 0, 5, 6};
        static const uint8_t worst[] = {4, 4, 5, 6};
        // Each group gets a settings object of its own with the same contents. It is passed -1 as
        // its name, since the stage's name is set once above, and its dates come from the one
        // group template, so the eight groups play on the same days.
        for (int32_t g = 0; g < settings->group_count; ++g) {
            LEAGUE_SETTINGS *group = make_league(-1, last_sixteen, current, worst, 4);
            if (!group) {
                delete settings;
                return nullptr;
            }
            LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *group);
            for (int32_t part = 0; part < 6; ++part)
                builder.add_template_date(group_stage, part);
            settings->set_group_settings(g, group);
        }
        return settings;
    }
    if (stage_index != 2)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, knockout_teams, team_count);
    if (!settings)
        return nullptr;
    // Each row has half the teams of the row above it, and ties are half the teams. The 16 clubs
    // enter in the first row; later rows have no new entrants because their clubs come from the
    // round before.
    const struct
    {
        int32_t name;
        int16_t teams, ties, new_entrants;
        int32_t winner_prize, loser_prize, prize;
    } rounds[] = {
        {last_sixteen, 16, 8, 16, 0, 0, 550000},
        {quarter_finals, 8, 4, 0, 0, 0, 650000},
        {semi_finals, 4, 2, 0, 0, 0, 1000000},
        {final_round, 2, 1, 0, 2500000, 1500000, 0},
    };
    // One object serves all four rounds. add_to_settings() enters it as it stands and the next
    // pass writes over it, so whatever differs between rounds has to be set on every pass.
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    int32_t previous = -1;
    for (const auto &r : rounds) {
        round.set_stage_name(r.name);
        round.legs = 2;
        round.draw_flags = 4;
        round.fixture_kind = 7;
        round.substitution_rule = 0;
        // The first leg may end level, so only the second carries rules for settling the tie.
        round.first_match_rules = 0;
        round.second_match_rules = 2;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        // A previous of -1 marks the first pass, which has no earlier round to date its draw from.
        // That draw is on 17 March, between the last group date, 14 March, and the first leg on 4
        // April.
        if (previous < 0)
            round.set_draw_date(1200, 17, march, association_recipes::template_year + 1, saturday);
        else if (r.name == final_round)
            round.set_draw_date_after_round(2100, previous, 0);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        // Parts 3 and 4 are the two legs in add_round_dates; for the final they are 20 and 27
        // June.
        round.set_match_dates_from_template(r.name, 3, r.name, 4);
        round.set_prize_money(r.winner_prize, r.loser_prize, r.prize);
        if (r.name == quarter_finals) {
            // A mapping names a tie and the two earlier ties whose winners meet in it, so
            // quarter-final 0 takes ties 2 and 0. Followed through the semi-finals, one half of
            // the draw holds last-sixteen ties 0, 2, 4 and 6 and the other 1, 3, 5 and 7, which
            // can meet only in the final. Each earlier tie has to appear exactly once.
            round.add_tie_mapping(0, 2, 0);
            round.add_tie_mapping(1, 1, 3);
            round.add_tie_mapping(2, 4, 6);
            round.add_tie_mapping(3, 5, 7);
        } else if (r.name == semi_finals) {
            round.add_tie_mapping(0, 0, 2);
            round.add_tie_mapping(1, 3, 1);
        }
        round.add_to_settings();
        previous = r.name;
    }
    settings->set_round_fate_codes(0, 0);
    // Losers lose their cup mark round by round, and the final's winner just after the loop. With
    // the rule in make_league for clubs that go out earlier, this undoes the mark set when a club
    // came in.
    for (const int32_t name : {last_sixteen, quarter_finals, semi_finals, final_round})
        settings->add_round_set_continental_cup(name, cup_sides::loser, -1);
    settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}

void SAM_LIBER_CUP::add_round_dates()
{
    using association_recipes::ROUND_DATE;
    // Months count from 0, so 18, 9 is 18 October and 1, 10 is 1 November. Parts 0 to 5 are the
    // rounds of a league and parts 3 and 4 the legs of a knockout tie. Within a stage the dates
    // are a week apart, which keeps them all on the Wednesday given below.
    const struct
    {
        int32_t round;
        int8_t part, day, month;
    } dates[] = {
        {preliminary_league, 0, 18, 9}, {preliminary_league, 1, 25, 9},  {preliminary_league, 2, 1, 10},
        {preliminary_league, 3, 8, 10}, {preliminary_league, 4, 15, 10}, {preliminary_league, 5, 22, 10},
        {group_stage, 0, 7, 1},         {group_stage, 1, 14, 1},         {group_stage, 2, 21, 1},
        {group_stage, 3, 28, 1},        {group_stage, 4, 7, 2},          {group_stage, 5, 14, 2},
        {last_sixteen, 3, 4, 3},        {last_sixteen, 4, 11, 3},        {quarter_finals, 3, 2, 4},
        {quarter_finals, 4, 9, 4},      {semi_finals, 3, 6, 5},          {semi_finals, 4, 13, 5},
        {final_round, 3, 20, 5},        {final_round, 4, 27, 5},
    };
    std::vector<ROUND_DATE> template_dates;
    for (const auto &d : dates)
        template_dates.push_back({1930, wednesday, d.day, d.month, d.round, d.part, 1, 255, -1});
    association_recipes::add_round_date_template(*this, template_dates.data(),
                                                 static_cast<int32_t>(template_dates.size()));
}

bool SAM_LIBER_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                             int16_t *count)
{
    // The first number is how many clubs share a band. Together they make 1 + 1 + 2 + 4 + 8 + 8 +
    // 8 + 2 = 34, the 32 of the group stage and the two that go out in the preliminary league. The
    // group stage has two bands of eight because two clubs leave each group.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0},  {1, final_round, 1, 0}, {2, semi_finals, 1, 0}, {4, quarter_finals, 1, 0},
        {8, last_sixteen, 1, 0}, {8, group_stage, 9, 0}, {8, group_stage, 9, 0}, {2, preliminary_league, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}
