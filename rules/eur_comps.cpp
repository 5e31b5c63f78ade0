/*
 * Runs the four European club competitions from the entries the seeding has written on the teams.
 * A team carries its competition, its entry stage and a place for next season, and the classes
 * here collect, count and change those marks. The first stage is built only when the entries add
 * up, and otherwise the season is skipped. Later teams fill empty entries when a round asks for
 * its entrants, and finished stages lead to the next one. Losers of the Champions League and
 * winners of the Intertoto Cup move on into the UEFA Cup, which keeps empty entries for them.
 */
#include "rules/eur_comps.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/eur_seeding.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "rules/association_recipes.h"
#include "rules/continental_club_cups.h"

#include <iterator>
#include <new>
#include <vector>

namespace {

// Months count from 0 here and in the dates below, while weekdays count from 1 for Sunday, so a
// date given as 15, 7 is 15 August.
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
// Waits for the seeding's allocation; starts as soon as the season is set up.
constexpr int16_t awaits_seeding = -2;
constexpr int16_t starts_at_once = -1;
constexpr int8_t friday = 6;

constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
// Stage names.
constexpr int32_t qualifying_round = 27;
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t fourth_round = 9;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
// The place a winner keeps for next season.
constexpr uint8_t reserved_place = 255;

// The teams the seeding has entered in the competition at that stage, in table order.
void add_entered_teams(const ACTUAL_COMP &comp, uint8_t stage, ARRAY<TEAM *, int16_t> &list)
{
    // Adds to the list without clearing it, so callers can join several entry stages in the order
    // they need. Without a database or a teams table nothing is added.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (team && team->get_continental_cup() == &comp && team->get_continental_cup_stage() == stage)
            list.add(team);
    }
}

// The teams the seeding has entered in the competition at the stages from first to last,
// with the places it still holds there for nations yet to name their clubs.
int32_t count_entries(const ACTUAL_COMP &comp, uint8_t first, uint8_t last)
{
    // Held places count like teams, so a competition is not skipped merely because a nation's
    // league is still running. Both ends of the stage range are included.
    ARRAY<TEAM *, int16_t> entered;
    for (uint8_t stage = first; stage <= last; ++stage)
        add_entered_teams(comp, stage, entered);
    int32_t count = entered.get_count();
    if (const auto *seeding = dynamic_cast<const EUR_SEEDING *>(comp.get_continent_seeding())) {
        const ARRAY<FUTURE_EURO_TEAM *, int16_t> &held = seeding->get_pending_places();
        for (int32_t i = 0; i < held.get_count(); ++i)
            if (const FUTURE_EURO_TEAM *place = held.get(i);
                place && place->comp == &comp && place->stage >= first && place->stage <= last)
                ++count;
    }
    return count;
}

// The teams of the list, without its empty entries.
ARRAY<TEAM *, int16_t> teams_only(const ARRAY<TEAM *, int16_t> &list)
{
    // Used where a later step works on real teams, as the entry lists contain nulls that only keep
    // positions free.
    ARRAY<TEAM *, int16_t> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM *team = list.get(i))
            teams.add(team);
    return teams;
}

// A competition that cannot build its stage this season says so and completes, so that
// the next season starts it again.
void skip_season(ACTUAL_COMP &comp, int32_t entries, int32_t wanted)
{
    // With 59 of 60 entries, for example, the reason reads "59 entries instead of 60".
    RAW_STRING reason;
    reason.format("%d entries instead of %d", static_cast<int>(entries), static_cast<int>(wanted));
    continental_club_cups::skip_season(comp, reason.get_text());
}

constexpr int8_t saturday = 7;

// The European seeding of the competition's continent, or none.
EUR_SEEDING *seeding_of(const ACTUAL_COMP &comp)
{
    return dynamic_cast<EUR_SEEDING *>(comp.get_continent_seeding());
}

// Stage names of the Champions League.
constexpr int32_t first_qualifying_round = 30;
constexpr int32_t second_qualifying_round = 31;
constexpr int32_t third_qualifying_round = 32;
constexpr int32_t first_group_stage = 106;
constexpr int32_t second_group_stage = 107;
constexpr int32_t group_stage = 73;
// The same id as second_round. The two are used by different competitions, each of which registers
// its own dates.
constexpr int32_t last_sixteen = 7;

// The first entry that won the cup, or none.
TEAM *cup_winner(CUP_STAGE &cup)
{
    // A final place of 0 marks the winner. Entries without a team are passed over, since a cup may
    // have been built with empty ones.
    for (int32_t i = 0; i < cup.get_entry_count(); ++i) {
        const CUP_TEAM_ENTRY *entry = cup.get_entry(i);
        if (entry && entry->team && entry->final_place == 0)
            return entry->team;
    }
    return nullptr;
}

} // namespace

// Common base of the three competitions that depend on the seeding. It sets a window from July to
// the following May, which a derived constructor may change afterwards, and leaves the start day
// waiting for the seeding.
EUR_SEEDED_CUP::EUR_SEEDED_CUP(int32_t unique_id, uint8_t flags, int8_t fixture_rules, int8_t planned_stages)
    : ACTUAL_COMP(unique_id, comp_types::other_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = fixture_rules;
    option_flags = flags;
    set_start_day(awaits_seeding);
    set_stage_count(planned_stages);
}

uint8_t EUR_SEEDED_CUP::on_team_out(TEAM *team)
{
    return continental_club_cups::release_team(*this, team);
}

EUR_INTERTOTO_CUP::EUR_INTERTOTO_CUP() : EUR_SEEDED_CUP(european_comp_ids::intertoto_cup, 0, 0, 1)
{
    window_start_month = june;
    window_end_month = august;
}

// Does not wait for the seeding, because its two teams are last season's cup holders and are known
// when the season is set up.
EUR_SUPER_CUP::EUR_SUPER_CUP() : ACTUAL_COMP(european_comp_ids::super_cup, comp_types::super_cup, -1)
{
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = september;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    set_start_day(starts_at_once);
    set_stage_count(1);
}

void EUR_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> holders;
    // The UEFA Cup holder is listed before the Champions League holder. A missing holder is left
    // out, so the list may be short when it is checked.
    for (const int32_t id : {european_comp_ids::uefa_cup, european_comp_ids::champions_league})
        if (TEAM *holder = continental_club_cups::holder_of(id))
            holders.add(holder);
    // When the check refuses the holders, no stage is added and the competition has nothing to
    // play this season.
    if (!association_recipes::check_super_cup_entrants(*this, holders))
        return;
    add_stage(new (std::nothrow) CUP_STAGE(0, holders, nullptr, false), true);
}

STAGE_SETTINGS *EUR_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = 2;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.set_stage_name(-1);
    round.draw_flags = 0;
    round.first_match_rules = 2;
    round.fixture_kind = 5;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = 1;
    round.venue_code = venue_codes::national_ground;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    // With months from 0, the draw is on 18 August and the match on 1 September, inside the
    // one-month window set in the constructor.
    round.set_draw_date(1200, 18, 7, association_recipes::template_year, friday);
    round.set_match_date(1400, 1, 8, association_recipes::template_year, friday, false);
    round.add_to_settings();
    return settings;
}

EUR_UEFA_CUP::EUR_UEFA_CUP() : EUR_SEEDED_CUP(european_comp_ids::uefa_cup, 2, 1, 1) {}

// Fills the list in the order in which teams join the cup: the qualifying round's teams, then the
// first round's, then the empty entries for teams arriving from the other two competitions.
void EUR_UEFA_CUP::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> list;
    add_entered_teams(*this, 1, list);
    const int32_t seeded_first = list.get_count();
    add_entered_teams(*this, 0, list);
    // Only the teams entered at stage 0 are recorded as qualified; seeded_first is the index where
    // they begin.
    for (int32_t i = seeded_first; i < list.get_count(); ++i)
        add_qualified_team(list.get(i), 4, 1, false);
    // The holder defends the cup when it has no other European place.
    if (TEAM *holder = continental_club_cups::holder_of(european_comp_ids::uefa_cup);
        holder && !holder->get_continental_cup() && list.get_count() < entry_count - 27) {
        // Besides joining the list, the holder is marked on the team itself, so that a later
        // search by competition and stage finds it like the teams the seeding entered.
        list.add(holder);
        holder->set_continental_cup(this);
        holder->set_continental_cup_stage(0);
        holder->set_continental_cup_place(nullptr, 0);
    }
    // For the Champions League's qualifying losers and third-placed group teams and the
    // Intertoto Cup's winners.
    for (int32_t i = 0; i < 27; ++i)
        list.add(nullptr);
    // The 27 empty entries stand for 16 losers of the Champions League's third qualifying round, 8
    // third-placed group teams and 3 Intertoto Cup winners. The stage is built only on an exact
    // total, as the rounds below have a fixed size.
    if (list.get_count() == entry_count) {
        add_stage(new (std::nothrow) CUP_STAGE(0, list, nullptr, false), true);
        ARRAY<TEAM *, int16_t> teams = teams_only(list);
        setup_team_stats(&teams, 7000, 4000, 10000);
    } else {
        skip_season(*this, list.get_count(), entry_count);
    }
    // The value of awaits_seeding, so the next season waits for the seeding again. It is set
    // whether or not this season was skipped.
    set_start_day(-2);
}

STAGE_SETTINGS *EUR_UEFA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, entry_count, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = entry_count;
    // A round's teams are the winners of the round before plus its new entrants: 82 teams give 41
    // winners, 55 more make 96, then 48, then 24 winners and 8 more make 32, and from there the
    // field halves down to 2.
    const struct
    {
        int32_t name;
        int16_t teams, ties, new_entrants;
        int32_t prize;
    } rounds[] = {
        {qualifying_round, 82, 41, 82, 20000}, {first_round, 96, 48, 55, 30000},
        {second_round, 48, 24, 0, 60000},      {third_round, 32, 16, 8, 100000},
        {fourth_round, 16, 8, 0, 200000},      {quarter_finals, 8, 4, 0, 350000},
        {semi_finals, 4, 2, 0, 700000},        {final_round, 2, 1, 0, 1500000},
    };
    // One round object serves all passes and keeps its values from one to the next, so a field
    // that differs between rounds has to be set again each time.
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    int32_t previous = -1;
    for (const auto &r : rounds) {
        const bool final = r.name == final_round;
        round.set_stage_name(r.name);
        round.draw_flags = r.name == qualifying_round ? 2 : 0;
        // The final departs from the other rounds: one leg instead of two, its own match rules and
        // the host stadium.
        round.first_match_rules = final ? 3 : 0;
        round.fixture_kind = 6;
        round.second_match_rules = 15;
        round.third_match_rules = 0;
        round.replays = 0;
        round.legs = final ? 1 : 2;
        round.substitution_rule = 0;
        round.venue_code = final ? venue_codes::host_stadium : venue_codes::home_ground;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        round.set_prize_money(r.prize, 0, 0);
        // The first draw has a fixed date, 28 July. Each later draw is placed after the round
        // before it, which is why previous is updated once a round has been added.
        if (previous < 0)
            round.set_draw_date(1200, 28, 6, association_recipes::template_year, friday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        // The numbers 3 and 4 pick the two legs' rows in add_round_dates. The final has a single
        // row, registered with -1.
        if (final)
            round.set_match_dates_from_template(r.name, -1, -1, -1);
        else
            round.set_match_dates_from_template(r.name, 3, r.name, 4);
        round.add_to_settings();
        previous = r.name;
    }
    settings->set_round_fate_codes(0, 0);
    // Each round's losers have their continental cup set to none, and the line after does the same
    // for the winner, so no team stays entered once it is finished.
    for (const auto &r : rounds)
        settings->add_round_set_continental_cup(r.name, cup_sides::loser, -1);
    settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}

void EUR_UEFA_CUP::on_stage_finished(STAGE *stage)
{
    auto *cup = dynamic_cast<CUP_STAGE *>(stage);
    if (!cup || cup->get_index() != 0)
        return;
    TEAM *winner = cup_winner(*cup);
    if (!winner)
        return;
    // A place in a competition at least as good is kept.
    const COMP *next = winner->get_continental_place();
    // The level is read from the competition found by id, with this object's own level when the
    // search finds nothing.
    const COMP *record = find_comp_by_id(get_unique_id());
    const int16_t own = record ? record->get_reputation_level() : get_reputation_level();
    // A winner already placed in the Champions League keeps that place if its level is equal or
    // higher; only a lower one, or none, is replaced by the place reserved here.
    if (next && next->get_reputation_level() >= own)
        return;
    winner->set_continental_cup_place(this, reserved_place);
}

// The third round is the last with new entrants, the 8 third-placed teams, so the forecast is made
// again when the field is complete.
void EUR_UEFA_CUP::on_stage_entrants(STAGE *, CUP_ROUND *round)
{
    if (round && round->stage_name && round->stage_name->get_unique_id() == third_round)
        predict_positions();
}

void EUR_UEFA_CUP::add_round_dates()
{
    using association_recipes::ROUND_DATE;
    // The fourth round's second leg is asked for 29 February in a leap year, which the
    // template year does not have, and so falls on the first Thursday of March either way.
    const DATABASE *database = get_database();
    const uint16_t year = database ? QV_SHORT_DATE(database->get_current_date()).get_year() : 0;
    // The century rule matters: 2004 and 2000 are leap years, 1900 is not. Without a database the
    // year is 0, which passes as a leap year, and the fourth round's second leg comes to the same
    // Thursday.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const ROUND_DATE dates[] = {
        {1945, tuesday, 15, 7, qualifying_round, 3, 1, 255, -1},
        {1945, thursday, 31, 7, qualifying_round, 4, 1, 255, -1},
        {1945, thursday, 21, 8, first_round, 3, 1, 255, -1},
        {1945, thursday, 5, 9, first_round, 4, 1, 255, -1},
        {1945, thursday, 2, 10, second_round, 3, 1, 255, -1},
        {1945, thursday, 16, 10, second_round, 4, 1, 255, -1},
        {1945, thursday, 30, 10, third_round, 3, 1, 255, -1},
        {1945, thursday, 14, 11, third_round, 4, 1, 255, -1},
        {1945, thursday, 22, 1, fourth_round, 3, 1, 255, -1},
        {1945, thursday, static_cast<int8_t>(leap ? 29 : 1), static_cast<int8_t>(leap ? 1 : 2), fourth_round,
         4, 1, 255, -1},
        {1945, thursday, 15, 2, quarter_finals, 3, 1, 255, -1},
        {1945, thursday, 22, 2, quarter_finals, 4, 1, 255, -1},
        {1945, thursday, 12, 3, semi_finals, 3, 1, 255, -1},
        {1945, tuesday, 26, 3, semi_finals, 4, 1, 255, -1},
        {1945, wednesday, 23, 4, final_round, -1, 1, 255, -1},
    };
    // The length is taken from the array, so a row can be added without another change. Each leg
    // asked for in create_stage_settings needs its row here.
    association_recipes::add_round_date_template(*this, dates,
                                                 static_cast<int32_t>(sizeof dates / sizeof dates[0]));
}

// Entry stage 2 is the first round, and stages 1 and 0 join later. The seeding's held places are
// entered first, so that the counts below see their teams.
void EUR_INTERTOTO_CUP::create_first_stages(bool)
{
    if (EUR_SEEDING *seeding = seeding_of(*this))
        seeding->enter_pending_intertoto_teams(2);
    // Every entry must have its team, the later rounds' entrants or the places held for
    // them included, or the draws would wait for ever for the missing ones.
    const int32_t first_round_teams = count_entries(*this, 2, 2);
    const int32_t all_teams = count_entries(*this, 0, 2);
    // The first round must have its own number of teams, and the three stages together the full
    // total. A right total alone could hide a first round that is short.
    if (first_round_teams != first_round_entries || all_teams != entry_count) {
        skip_season(*this, all_teams, entry_count);
        set_start_day(-2);
        return;
    }
    ARRAY<TEAM *, int16_t> list;
    add_entered_teams(*this, 2, list);
    // The rest of the list is padded with empty entries, which on_stage_entrants fills from index
    // 40 when the second round is reached.
    while (list.get_count() < entry_count)
        list.add(nullptr);
    add_stage(new (std::nothrow) CUP_STAGE(0, list, nullptr, false), true);
    ARRAY<TEAM *, int16_t> teams = teams_only(list);
    setup_team_stats(&teams, 6000, 2000, 7000);
    set_start_day(-2);
}

STAGE_SETTINGS *EUR_INTERTOTO_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, entry_count, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = entry_count;
    // The field goes from 40 teams to 20 winners and 12 new teams, 32 in all; then 16 and 8 make
    // 24, then 12, then 6. The last round therefore has 3 ties and gives 3 winners, not one.
    const struct
    {
        int32_t name;
        int8_t match_day, match_month, match_weekday;
        int16_t match_time;
        int16_t days_between_legs, second_leg_time;
        int16_t teams, ties, new_entrants;
    } rounds[] = {
        {first_round, 24, 5, saturday, 1500, 4, 1945, 40, 20, 40},
        {second_round, 8, 6, saturday, 1500, 7, 1500, 32, 16, 12},
        {third_round, 22, 6, saturday, 1500, 7, 1500, 24, 12, 8},
        {semi_finals, 2, 7, wednesday, 1945, 7, 1500, 12, 6, 0},
        {final_round, 15, 7, wednesday, 1945, 14, 1945, 6, 3, 0},
    };
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    int32_t previous = -1;
    for (const auto &r : rounds) {
        round.set_stage_name(r.name);
        round.draw_flags = 0;
        round.first_match_rules = 0;
        round.fixture_kind = 6;
        round.second_match_rules = 15;
        round.third_match_rules = 0;
        round.replays = 0;
        round.legs = 2;
        round.substitution_rule = 0;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        // The second leg is counted in days from the first. In the first round a Saturday plus 4
        // days gives a Wednesday, hence its evening time; in the other rounds 7 or 14 days keep
        // the weekday.
        round.days_between_legs = r.days_between_legs;
        round.second_leg_kick_off = r.second_leg_time;
        if (previous < 0)
            round.set_draw_date(1200, 17, 5, association_recipes::template_year, saturday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        round.set_match_date(r.match_time, r.match_day, r.match_month, association_recipes::template_year,
                             r.match_weekday, false);
        round.add_to_settings();
        previous = r.name;
    }
    settings->set_round_fate_codes(0, 0);
    for (const auto &r : rounds)
        settings->add_round_set_continental_cup(r.name, cup_sides::loser, -1);
    // The winners need both calls: this one changes the competition they belong to, and the next
    // gives them an entry in that cup. They take 3 of the 27 entries the UEFA Cup leaves empty.
    settings->add_round_set_continental_cup(final_round, cup_sides::winner, european_comp_ids::uefa_cup);
    settings->add_round_add_cup_team(final_round, cup_sides::winner, european_comp_ids::uefa_cup, 0);
    return settings;
}

// Acts only when the second round asks for its entrants and brings in the third round's teams at
// the same time.
void EUR_INTERTOTO_CUP::on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round)
{
    auto *cup = dynamic_cast<CUP_STAGE *>(cup_stage);
    if (!cup || !round || !round->stage_name || round->stage_name->get_unique_id() != second_round)
        return;
    if (EUR_SEEDING *seeding = seeding_of(*this))
        seeding->enter_pending_intertoto_teams(0);
    // Stage 1 has to come before stage 0, because the position decides the entry: 12 second-round
    // teams take entries 40 to 51 and 8 third-round teams take 52 to 59.
    ARRAY<TEAM *, int16_t> later;
    add_entered_teams(*this, 1, later);
    add_entered_teams(*this, 0, later);
    for (int32_t i = 0; i < later.get_count(); ++i)
        cup->add_team(later.get(i), 40 + i);
    setup_team_stats(nullptr, -1, -1, -1);
    predict_positions();
}

EUR_CHAMPIONS_LEAGUE::EUR_CHAMPIONS_LEAGUE() : EUR_SEEDED_CUP(european_comp_ids::champions_league, 2, 0, 4) {}

// The kind is 4 plus the entry stage, so direct group entrants are 4, third qualifying round
// entrants 5 and second qualifying round entrants 6.
void EUR_CHAMPIONS_LEAGUE::record_qualified_kinds(const ARRAY<TEAM *, int16_t> &teams)
{
    // Entry stages 0, 1 and 2; the first qualifying round's teams are not recorded.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (TEAM *team = teams.get(i); team && team->get_continental_cup_stage() <= 2)
            add_qualified_team(team, static_cast<uint8_t>(4 + team->get_continental_cup_stage()), 1, false);
}

void EUR_CHAMPIONS_LEAGUE::create_first_stages(bool)
{
    // The stages are the qualifying cup, one or two group stages, and the knockout cup.
    // two_group_stages decides between them, and the stage indexes used elsewhere in this class
    // follow from it.
    set_stage_count(two_group_stages() ? 4 : 3);
    // Every qualifying entry and every direct group place must have its team, or the
    // draws would wait for ever for the missing ones.
    // A place the seeding still holds for a nation gets its team before the draws.
    const int32_t direct = count_entries(*this, 0, 0);
    const int32_t qualifiers = count_entries(*this, 1, 3);
    if (direct != direct_entries || qualifiers != qualifying_entries) {
        skip_season(*this, direct + qualifiers, direct_entries + qualifying_entries);
        set_start_day(-2);
        return;
    }
    ARRAY<TEAM *, int16_t> entries;
    // There are two bytes for each entry, with the level in the first and the second left at 0,
    // hence the index 2 * i.
    uint8_t levels[2 * qualifying_entries] = {};
    for (int32_t i = 0; i < qualifying_entries; ++i) {
        entries.add(nullptr);
        // The level is the entry stage: entries 0 to 17 are level 3, 18 to 36 level 2, and the
        // rest level 1. These blocks of 18, 19 and 18 match the new entrants of the three
        // qualifying rounds.
        levels[2 * i] = i < 18 ? 3 : i < 37 ? 2 : 1;
    }
    // The stage starts with empty entries and their levels only. The teams are put in when the
    // first qualifying round asks for its entrants.
    add_stage(new (std::nothrow) CUP_STAGE(0, entries, levels, false), true);
    ARRAY<TEAM *, int16_t> entered;
    // Statistics cover the direct group entrants as well, although they have no entry in the
    // qualifying cup.
    for (uint8_t stage = 0; stage <= 3; ++stage)
        add_entered_teams(*this, stage, entered);
    setup_team_stats(&entered, 8700, 6000, 10000);
    record_qualified_kinds(entered);
    set_start_day(-2);
}

// Fills the qualifying cup when its first round is due, and completes it before the second and
// third with clubs whose places were still held.
void EUR_CHAMPIONS_LEAGUE::on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round)
{
    auto *cup = dynamic_cast<CUP_STAGE *>(cup_stage);
    const int32_t name = round && round->stage_name ? round->stage_name->get_unique_id() : -1;
    if (!cup)
        return;
    // Each later round takes the clubs named late for its own stage and any earlier one.
    if (name == second_qualifying_round || name == third_qualifying_round) {
        // Stage numbers fall as the rounds go on, so the second round looks at stages 3 and 2 and
        // the third round at 3, 2 and 1.
        for (const uint8_t stage : {3, 2, 1})
            if (stage >= (name == second_qualifying_round ? 2 : 1))
                enter_late_clubs(*cup, stage);
        return;
    }
    if (name != first_qualifying_round)
        return;
    // A place still held for a nation whose league was not over keeps its entry empty,
    // among those of its stage, until its club is named.
    const EUR_SEEDING *seeding = seeding_of(*this);
    // The order 3, 2, 1 has to match the blocks of levels set in create_first_stages, because the
    // index in this list becomes the entry. With 17 teams and one held place at stage 3, index 17
    // stays empty and stage 2 still begins at 18.
    ARRAY<TEAM *, int16_t> list;
    for (const uint8_t stage : {3, 2, 1}) {
        add_entered_teams(*this, stage, list);
        for (int32_t i = 0; seeding && i < seeding->get_pending_places().get_count(); ++i)
            if (const FUTURE_EURO_TEAM *place = seeding->get_pending_places().get(i);
                place && place->comp == this && place->stage == stage)
                list.add(nullptr);
    }
    ARRAY<TEAM *, int16_t> teams = teams_only(list);
    setup_team_stats(&teams, 8000, 2000, 10000);
    predict_positions();
    record_qualified_kinds(teams);
    // Empty positions are skipped, not closed up, so the teams behind them keep their own entries.
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM *team = list.get(i))
            cup->add_team(team, i);
}

// Can be called again for the same stage, as clubs that already have an entry are left alone.
void EUR_CHAMPIONS_LEAGUE::enter_late_clubs(CUP_STAGE &cup, uint8_t stage)
{
    // The clubs named for held places since the first round's entrants were set take the
    // empty entries of their stage's level, or any empty entry when those are taken.
    ARRAY<TEAM *, int16_t> entered;
    add_entered_teams(*this, stage, entered);
    ARRAY<TEAM *, int16_t> late;
    for (int32_t i = 0; i < entered.get_count(); ++i) {
        TEAM *team = entered.get(i);
        bool in_cup = false;
        for (int32_t e = 0; !in_cup && e < cup.get_entry_count(); ++e)
            in_cup = cup.get_entry(e) && cup.get_entry(e)->team == team;
        int32_t slot = -1;
        for (int32_t e = 0; !in_cup && e < cup.get_entry_count(); ++e) {
            const CUP_TEAM_ENTRY *entry = cup.get_entry(e);
            // The first empty entry of any level is kept as a fallback, and the first one of the
            // right level replaces it and ends the search. For a stage 2 club with entries 5 of
            // level 3 and 20 of level 2 empty, slot is first 5 and then 20.
            if (entry && !entry->team && (slot < 0 || entry->level == stage)) {
                slot = e;
                if (entry->level == stage)
                    break;
            }
        }
        // The slot stays at -1 for a club already in the cup and when no entry is empty; in both
        // cases nothing is added.
        if (slot >= 0) {
            cup.add_team(team, slot);
            late.add(team);
        }
    }
    if (late.get_count() == 0)
        return;
    setup_team_stats(&late, -1, -1, -1);
    record_qualified_kinds(late);
}

// Moves the competition from one stage to the next: the qualifying cup to the first groups, those
// to the second groups or the knockout cup, and the knockout cup's end to the winner's place for
// next season.
void EUR_CHAMPIONS_LEAGUE::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    const int8_t index = stage->get_index();
    const int8_t knockout = two_group_stages() ? 3 : 2;
    // Tested before the group stages, because index 2 is the knockout cup in a season with one
    // group stage and the second group stage in a season with two.
    if (index == knockout) {
        auto *cup = dynamic_cast<CUP_STAGE *>(stage);
        if (TEAM *winner = cup ? cup_winner(*cup) : nullptr)
            winner->set_continental_cup_place(this, reserved_place);
        return;
    }
    if (index == 0) {
        auto *cup = dynamic_cast<CUP_STAGE *>(stage);
        if (!cup)
            return;
        ARRAY<TEAM *, int16_t> list;
        // The list holds only the direct entrants while statistics and qualified kinds are set,
        // since the qualifiers had theirs earlier. The qualifying winners are added behind them
        // afterwards.
        add_entered_teams(*this, 0, list);
        setup_team_stats(&list, -1, -1, -1);
        predict_positions();
        record_qualified_kinds(list);
        cup->get_teams_for_next_stage(NEXT_STAGE_INFO(two_group_stages() ? first_group_stage : group_stage),
                                      list);
        // The pot is the entry stage held on the team, 0 for the direct entrants, and must stay in
        // step with the list: one number for each position, with 0 for an empty one.
        std::vector<uint8_t> pots;
        for (int32_t i = 0; i < list.get_count(); ++i)
            pots.push_back(list.get(i) ? list.get(i)->get_continental_cup_stage() : 0);
        add_stage(new (std::nothrow) GROUP_STAGE(1, list, pots.data()), true);
        return;
    }
    if (index == 1 && two_group_stages()) {
        auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
        if (!groups)
            return;
        ARRAY<TEAM *, int16_t> list;
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(second_group_stage), list, 255);
        auto *second = new (std::nothrow) GROUP_STAGE(2, list, nullptr);
        if (!second)
            return;
        // Winners and runners-up in separate pots, each pair's two teams kept apart.
        for (int32_t i = 0; i < list.get_count(); ++i) {
            // Relies on the list giving each group's winner and then its runner-up. Index 5
            // becomes pot 1 and pair 2, the runner-up of the third group.
            second->set_team_pot(i, static_cast<uint8_t>(i % 2));
            second->set_team_pair(i, static_cast<uint8_t>(i / 2));
        }
        add_stage(second, true);
        return;
    }
    // Index 1 gets here only when there is one group stage, and index 2 only when there are two,
    // so in either case the groups that just ended were the last.
    if (index == 1 || index == 2)
        add_knockout_stage(stage);
}

void EUR_CHAMPIONS_LEAGUE::add_knockout_stage(STAGE *groups_stage)
{
    auto *groups = dynamic_cast<GROUP_STAGE *>(groups_stage);
    if (!groups)
        return;
    ARRAY<TEAM *, int16_t> list;
    // The name has to be the one create_group_settings gave the last groups as their next stage.
    // Two teams a group make 8 for the quarter-finals from 4 groups, or 16 from 8.
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(two_group_stages() ? quarter_finals : last_sixteen),
                                     list, 255);
    add_stage(new (std::nothrow) CUP_STAGE(two_group_stages() ? 3 : 2, list, nullptr, false), true);
}

STAGE_SETTINGS *EUR_CHAMPIONS_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, qualifying_entries, team_count);
        if (!settings)
            return nullptr;
        settings->team_count = qualifying_entries;
        // The first round's 18 teams give 9 winners, 19 more make 28, then 14 winners and 18 more
        // make 32, which leaves 16 qualifiers. The last two columns are positions in
        // get_position_description, where 8, 9 and 10 are the three qualifying rounds.
        const struct
        {
            int32_t name;
            int16_t teams, ties, new_entrants;
            uint8_t winner_worst, loser;
        } rounds[] = {
            {first_qualifying_round, 18, 9, 18, 9, 10},
            {second_qualifying_round, 28, 14, 19, 8, 9},
            {third_qualifying_round, 32, 16, 18, 7, 8},
        };
        CUP_ROUND round(association_recipes::template_year, *this, *settings);
        for (const auto &r : rounds) {
            round.set_stage_name(r.name);
            round.draw_flags = 2;
            round.first_match_rules = 0;
            round.fixture_kind = 6;
            round.second_match_rules = 15;
            round.third_match_rules = 0;
            round.replays = 0;
            round.legs = 2;
            round.substitution_rule = 0;
            round.set_prize_money(0, 0, 0);
            round.team_count = r.teams;
            round.tie_count = r.ties;
            round.new_entrants = r.new_entrants;
            if (r.name == first_qualifying_round) {
                round.set_draw_date(1200, 28, 5, association_recipes::template_year, wednesday);
            } else if (r.name == second_qualifying_round) {
                round.set_draw_date_after_round(1200, first_qualifying_round, 2);
            } else {
                round.set_draw_date(1200, 3, 7, association_recipes::template_year, thursday);
                // Replaces the value set at the top of the loop, so it has to come after it.
                round.draw_flags = 0x808;
            }
            round.set_match_dates_from_template(r.name, 3, r.name, 4);
            // A winner can still finish anywhere from 0 down to winner_worst, the position of a
            // loser one round later. A loser's position is settled, so the same number is given
            // three times.
            round.set_fate_codes(cup_sides::winner, 0, r.winner_worst, 0);
            round.set_fate_codes(cup_sides::loser, r.loser, r.loser, r.loser);
            round.add_to_settings();
        }
        // on_stage_finished asks for the qualifiers by this same name, which depends on the number
        // of group stages.
        settings->add_round_qualification(
            third_qualifying_round, cup_sides::winner,
            NEXT_STAGE_INFO(two_group_stages() ? first_group_stage : group_stage));
        settings->add_round_set_continental_cup(first_qualifying_round, cup_sides::loser, -1);
        settings->add_round_set_continental_cup(second_qualifying_round, cup_sides::loser, -1);
        // Only the third round's losers go on to the UEFA Cup, where they take 16 of its 27 empty
        // entries. The losers of the first two rounds are out.
        settings->add_round_set_continental_cup(third_qualifying_round, cup_sides::loser,
                                                european_comp_ids::uefa_cup);
        settings->add_round_add_cup_team(third_qualifying_round, cup_sides::loser,
                                         european_comp_ids::uefa_cup, 0);
        return settings;
    }
    if (stage_index == 1)
        return create_group_settings(false, team_count);
    // A group stage at index 2 is the second one, whatever the season.
    if (stage_index == 2 &&
        (two_group_stages() || (get_stage_list_count() > 2 && dynamic_cast<GROUP_STAGE *>(get_stage(2)))))
        return create_group_settings(true, team_count);
    // Last, because index 2 belongs to the knockout cup only when the test above has not found a
    // second group stage there.
    if (stage_index == (two_group_stages() ? 3 : 2))
        return create_knockout_settings(team_count);
    return nullptr;
}

// Serves both group stages. The first has eight groups and the second four, and second also
// selects the draw, the next stage and what becomes of the lower places.
STAGE_SETTINGS *EUR_CHAMPIONS_LEAGUE::create_group_settings(bool second, int16_t &team_count)
{
    if (second && !two_group_stages()) {
        report_error(false, "Eur Champ Second group being played after 2002..", 0);
        return nullptr;
    }
    const bool two_groups = two_group_stages();
    const uint8_t group_count = second ? 4 : 8;
    if (team_count == -1)
        team_count = static_cast<int16_t>(group_count * 4);
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    const int32_t round = second ? second_group_stage : two_groups ? first_group_stage : group_stage;
    settings->set_stage_name(round);
    settings->group_count = group_count;
    settings->naming_kind = 0;
    // The pairs draw goes with the pots and pairs that on_stage_finished sets for the second
    // stage; the seeded draw goes with the entry stages passed as pots to the first.
    settings->draw_kind = second ? draw_kinds::pairs : draw_kinds::seeded_halves;
    const int32_t next = second ? quarter_finals : two_groups ? second_group_stage : last_sixteen;
    // The first half of the groups plays on one night of each match week, the rest on the other.
    static const int32_t first_half_dates[] = {0, 3, 5, 6, 9, 10};
    // Together the two lists use the dates 0 to 11 once each. Of every pair, such as 0 and 1 or 2
    // and 3, one goes to each half, so each group plays six times, sometimes on the Tuesday and
    // sometimes on the Wednesday.
    static const int32_t second_half_dates[] = {1, 2, 4, 7, 8, 11};
    for (int32_t g = 0; g < group_count; ++g) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        if (!group) {
            // Settings with a missing group are not handed out: the whole is given up and the
            // caller gets null.
            delete settings;
            return nullptr;
        }
        group->set_stage_name(-1);
        group->match_rules = 0;
        group->meetings = 2;
        group->team_count = 4;
        group->flags = league_flags::top_zone_qualification;
        group->promotion_places = 2;
        group->upper_playoff_places = 0;
        group->lower_playoff_places = 0;
        group->relegation_places = 0;
        group->win_points = 3;
        group->draw_points = 1;
        for (const uint8_t rule : {3, 0, 1})
            group->add_tie_rule(rule);
        group->fixture_kind = 7;
        group->substitution_rule = 0;
        group->fixed_round_order = 0;
        group->win_prize = 200000;
        group->draw_prize = 100000;
        group->fixture_rules_index = 1;
        group->broadcast_code = 1;
        // The top two, then third and fourth, as they stand, at best and at worst.
        const uint8_t first = second ? 3 : 5;
        // The numbers are positions in get_position_description. In the first stage first is 5, so
        // third and fourth get 6 and 7, and the top two can still reach 0 or end at 5. In the
        // second stage first is 3, which gives 4 and 5.
        const uint8_t current[] = {0, 0, static_cast<uint8_t>(first + 1), static_cast<uint8_t>(first + 2)};
        const uint8_t worst[] = {first, first, current[2], current[3]};
        group->set_fixture_orders(current, current, worst);
        group->add_qualification(5, NEXT_STAGE_INFO(next));
        // Places count from 0. In the second stage the third and fourth are out. In the first the
        // fourth is out and the third moves to the UEFA Cup with an entry there, 8 teams from 8
        // groups.
        if (second) {
            group->add_set_continental_cup(2, 3, -1);
        } else {
            group->add_set_continental_cup(3, 3, -1);
            group->add_set_continental_cup(2, 2, european_comp_ids::uefa_cup);
            group->add_add_cup_team(2, european_comp_ids::uefa_cup, 0);
        }
        LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *group);
        const int32_t *dates = g < group_count / 2 ? first_half_dates : second_half_dates;
        for (int32_t i = 0; i < 6; ++i)
            builder.add_template_date(round, dates[i]);
        settings->set_group_settings(g, group);
    }
    return settings;
}

// The first knockout round depends on the season: the quarter-finals with 8 teams after two group
// stages, or the last sixteen with 16 after one.
STAGE_SETTINGS *EUR_CHAMPIONS_LEAGUE::create_knockout_settings(int16_t &team_count)
{
    const bool two_groups = two_group_stages();
    const int16_t teams = two_groups ? 8 : 16;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, teams, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = teams;
    // The knockout rounds fall in the season's second calendar year.
    constexpr uint16_t knockout_template_year = association_recipes::template_year - 1;
    CUP_ROUND round(knockout_template_year, *this, *settings);
    // Sets the values the rounds share. The one round object is reused, so this runs before each
    // round and the exceptions must come after it.
    const auto common = [&round] {
        round.draw_flags = 2;
        round.first_match_rules = 0;
        round.fixture_kind = 7;
        round.second_match_rules = 15;
        round.third_match_rules = 0;
        round.replays = 0;
        round.legs = 2;
        round.substitution_rule = 0;
        round.broadcast_code = 1;
        round.venue_code = venue_codes::home_ground;
    };
    if (!two_groups) {
        common();
        round.set_stage_name(last_sixteen);
        round.team_count = 16;
        round.tie_count = 8;
        round.new_entrants = 16;
        round.set_draw_date(1200, 24, 2, association_recipes::template_year, friday);
        round.set_match_dates_from_template(last_sixteen, 3, last_sixteen, 4);
        round.add_to_settings();
    }
    common();
    round.set_stage_name(quarter_finals);
    round.team_count = 8;
    round.tie_count = 4;
    // When the quarter-finals open the stage, all 8 teams are new entrants. After a last sixteen
    // they are its winners and nobody new comes in.
    round.new_entrants = two_groups ? 8 : 0;
    round.set_prize_money(0, 0, 1600000);
    if (two_groups)
        round.set_draw_date(1200, 24, 2, association_recipes::template_year, friday);
    else
        round.set_draw_date(1200, 8, 3, association_recipes::template_year, sunday);
    round.set_match_dates_from_template(quarter_finals, 3, quarter_finals, 4);
    round.add_to_settings();

    common();
    round.set_stage_name(semi_finals);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 0;
    round.set_prize_money(0, 0, 2000000);
    round.set_draw_date(1215, 21, 3, association_recipes::template_year, friday);
    round.set_match_dates_from_template(semi_finals, 3, semi_finals, 4);
    round.add_to_settings();

    common();
    round.set_stage_name(final_round);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    // One leg at the host stadium, overriding the two legs and home grounds that common has just
    // set.
    round.legs = 1;
    round.first_match_rules = 3;
    round.venue_code = venue_codes::host_stadium;
    round.set_prize_money(4000000, 3200000, 0);
    round.set_draw_date(1200, 11, 4, association_recipes::template_year, thursday);
    round.set_match_dates_from_template(final_round, -1, -1, -1);
    round.add_to_settings();

    settings->set_round_fate_codes(0, 0);
    for (const int32_t name : {last_sixteen, quarter_finals, semi_finals, final_round})
        settings->add_round_set_continental_cup(name, cup_sides::loser, -1);
    // This ends the winner's entry for the current season. Its place for the next one is kept
    // separately, by set_continental_cup_place in on_stage_finished.
    settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}

// Registers the dates of both season forms. The settings look rows up by stage name, so those for
// a stage that is not played go unused.
void EUR_CHAMPIONS_LEAGUE::add_round_dates()
{
    using association_recipes::ROUND_DATE;
    constexpr int8_t tue = tuesday;
    constexpr int8_t wed = wednesday;
    std::vector<ROUND_DATE> dates = {
        {1945, wed, 12, 6, first_qualifying_round, 3, 1, 255, -1},
        {1945, wed, 19, 6, first_qualifying_round, 4, 1, 255, -1},
        {1945, wed, 26, 6, second_qualifying_round, 3, 1, 255, -1},
        {1945, wed, 2, 7, second_qualifying_round, 4, 1, 255, -1},
        {1945, wed, 16, 7, third_qualifying_round, 3, 1, 255, -1},
        {1945, wed, 30, 7, third_qualifying_round, 4, 1, 255, -1},
    };
    // Position i in a row is the date number that create_group_settings asks for, so the order
    // must not change. Even positions are Tuesdays and odd ones Wednesdays, and day and month are
    // read together: positions 8 and 9 of the first group stage are 31 October and 1 November.
    const struct
    {
        int32_t round;
        int8_t day[12];
        int8_t month[12];
    } groups[] = {
        {first_group_stage,
         {19, 20, 26, 27, 3, 4, 24, 25, 31, 1, 14, 15},
         {8, 8, 8, 8, 9, 9, 9, 9, 9, 10, 10, 10}},
        {second_group_stage,
         {28, 29, 12, 13, 20, 21, 27, 28, 13, 14, 20, 21},
         {10, 10, 11, 11, 1, 1, 1, 1, 2, 2, 2, 2}},
        {group_stage,
         {19, 20, 3, 4, 31, 1, 14, 15, 12, 13, 27, 28},
         {8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 1, 1}},
    };
    for (const auto &g : groups)
        for (int8_t i = 0; i < 12; ++i)
            dates.push_back({1945, i % 2 == 0 ? tue : wed, g.day[i], g.month[i], g.round, i, 1, 255, -1});
    // The numbers 3 and 4 again stand for first and second leg, and -1 for the single match of the
    // final.
    const ROUND_DATE knockout[] = {
        {1945, wed, 28, 2, last_sixteen, 3, 1, 255, -1},   {1945, wed, 5, 3, last_sixteen, 4, 1, 255, -1},
        {1945, wed, 11, 3, quarter_finals, 3, 1, 255, -1}, {1945, wed, 25, 3, quarter_finals, 4, 1, 255, -1},
        {1945, wed, 9, 4, semi_finals, 3, 1, 255, -1},     {1945, wed, 16, 4, semi_finals, 4, 1, 255, -1},
        {1945, wed, 30, 4, final_round, -1, 1, 255, -1},
    };
    dates.insert(dates.end(), std::begin(knockout), std::end(knockout));
    association_recipes::add_round_date_template(*this, dates.data(), static_cast<int32_t>(dates.size()));
}

bool EUR_CHAMPIONS_LEAGUE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                    int16_t *count)
{
    // The count is given even when the position turns out to be beyond the table, and a call
    // without a description asks for nothing more.
    if (count)
        *count = 11;
    if (!description)
        return true;
    if (position > 10)
        return false;
    const bool two_groups = two_group_stages();
    // Row numbers are the positions used as fate codes in the settings above, so rows cannot be
    // moved or added without changing those. With two group stages the first eight counts add up
    // to 32, the teams of the first groups, and the last three are the losers of the qualifying
    // rounds: 16, 14 and 9.
    const struct
    {
        int16_t count;
        int32_t id;
        uint8_t code, spare;
    } places[] = {
        {1, final_round, 0, 0},
        {1, final_round, 1, 0},
        {2, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0},
        {static_cast<int16_t>(two_groups ? 4 : 8), two_groups ? second_group_stage : last_sixteen, 1, 0},
        {static_cast<int16_t>(two_groups ? 4 : 8), two_groups ? second_group_stage : last_sixteen, 1, 0},
        {static_cast<int16_t>(two_groups ? 8 : 12), two_groups ? first_group_stage : group_stage, 2, 8},
        {static_cast<int16_t>(two_groups ? 8 : 12), two_groups ? first_group_stage : group_stage, 2, 8},
        {16, third_qualifying_round, 9, 0},
        {14, second_qualifying_round, 9, 0},
        {9, first_qualifying_round, 9, 0},
    };
    description->count = places[position].count;
    description->id = places[position].id;
    description->code = places[position].code;
    description->spare = places[position].spare;
    return true;
}
