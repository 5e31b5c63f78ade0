#include "rules/wc_comps.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "rules/continental_club_cups.h"

#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Stage names.
constexpr int32_t round_of_16 = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t third_place = 19;
constexpr int32_t final_round = 20;
constexpr int32_t group_stage = 73;
constexpr int32_t first_group = 76;
constexpr uint8_t first_series = 0;

constexpr uint8_t qualified_fate = 5;
constexpr int8_t knock_out_index = 1;
constexpr uint8_t host_pot = 1;
constexpr uint8_t qualifier_pot = 2;

const TOURNAMENT_IDENTITY world_cup_identity = {
    wc_comp_ids::world_cup, comp_types::world_finals, 4, 2002, june, 0, july, 0, 20, 11, -1, 2,
};

// One group's six template entries: day of June, weekday, kick-off and venue code.
struct GROUP_ENTRY
{
    int8_t day;
    int8_t weekday;
    int16_t hhmm;
    uint8_t venue_code;
};

// Groups A-H of the 1998 schedule; the last match day's two matches kick off together.
constexpr GROUP_ENTRY group_entries[8][6] = {
    {{10, wednesday, 1500, 6}, {10, wednesday, 1900, 15}, {16, tuesday, 1500, 13},
     {16, tuesday, 1900, 11}, {23, tuesday, 1900, 7}, {23, tuesday, 1900, 14}},
    {{11, thursday, 1500, 13}, {11, thursday, 1900, 12}, {17, wednesday, 1500, 14},
     {17, wednesday, 1900, 15}, {23, tuesday, 1500, 6}, {23, tuesday, 1500, 11}},
    {{12, friday, 1500, 10}, {12, friday, 1900, 7}, {18, thursday, 1500, 12},
     {18, thursday, 1900, 6}, {24, wednesday, 1500, 9}, {24, wednesday, 1500, 13}},
    {{12, friday, 1500, 15}, {13, saturday, 1500, 11}, {20, saturday, 1500, 14},
     {20, saturday, 1900, 8}, {24, wednesday, 1500, 10}, {24, wednesday, 1500, 12}},
    {{13, saturday, 1500, 9}, {13, saturday, 1900, 6}, {20, saturday, 1500, 13},
     {20, saturday, 1900, 7}, {25, thursday, 1500, 14}, {25, thursday, 1500, 8}},
    {{14, sunday, 1500, 14}, {15, monday, 1900, 8}, {21, sunday, 1500, 10},
     {21, sunday, 1900, 9}, {25, thursday, 1900, 15}, {25, thursday, 1900, 11}},
    {{15, monday, 1500, 7}, {15, monday, 1900, 9}, {22, monday, 1500, 15},
     {22, monday, 1900, 12}, {26, friday, 1900, 6}, {26, friday, 1900, 10}},
    {{14, sunday, 1500, 12}, {14, sunday, 1900, 10}, {20, saturday, 1500, 11},
     {21, sunday, 1900, 8}, {26, friday, 1500, 13}, {26, friday, 1500, 9}},
};

// The knock-out rounds' entries: round, part, day, month, weekday, kick-off, venue code.
struct KNOCK_OUT_ENTRY
{
    int32_t round;
    int8_t part;
    int8_t day;
    int8_t month;
    int8_t weekday;
    int16_t hhmm;
    uint8_t venue_code;
};

constexpr KNOCK_OUT_ENTRY knock_out_entries[] = {
    {round_of_16, 0, 27, june, saturday, 1500, 7},     {round_of_16, 1, 27, june, saturday, 1900, 8},
    {round_of_16, 2, 28, june, sunday, 1900, 10},      {round_of_16, 3, 28, june, sunday, 1500, 6},
    {round_of_16, 4, 29, june, monday, 1900, 15},      {round_of_16, 5, 29, june, monday, 1500, 12},
    {round_of_16, 6, 30, june, tuesday, 1900, 13},     {round_of_16, 7, 30, june, tuesday, 1500, 14},
    {quarter_finals, 0, 3, july, friday, 1900, 6},     {quarter_finals, 1, 3, july, friday, 1500, 11},
    {quarter_finals, 2, 4, july, saturday, 1900, 7},   {quarter_finals, 3, 4, july, saturday, 1500, 9},
    {semi_finals, 0, 7, july, tuesday, 1900, 7},       {semi_finals, 1, 8, july, wednesday, 1900, 6},
    {third_place, -1, 11, july, saturday, 1500, 7},    {final_round, -1, 12, july, sunday, 1500, 6},
};

void warn(const ACTUAL_COMP &comp, const RAW_STRING &what)
{
    RAW_STRING text(comp.get_long_name().get_text());
    text.append_text(" - ");
    text.append_text(what.get_text());
    report_error_string(true, text, 0);
}

} // namespace

WC_WORLD_CUP::WC_WORLD_CUP() : NATIONAL_TOURNAMENT(world_cup_identity) {}

void WC_WORLD_CUP::on_host_chosen()
{
    national_tournaments::enter_hosts(*this, true);
}

bool WC_WORLD_CUP::is_held_this_season() const
{
    return national_tournaments::held_after_2002(get_season_year());
}

void WC_WORLD_CUP::create_first_stages(bool)
{
    const auto &qualified = get_qualified_teams();
    ARRAY<TEAM *, int16_t> teams;
    std::vector<uint8_t> pots;
    RAW_STRING left_out;
    for (int32_t i = 0; i < qualified.get_count(); ++i) {
        const COMP_QUALIFIED_TEAM *entry = qualified.get(i);
        if (!entry || !entry->team)
            continue;
        // The eight groups hold 32: a longer list plays with its first 32.
        if (teams.get_count() >= entry_count) {
            left_out.append_text(left_out.get_length() > 0 ? ", " : " ");
            left_out.append_text(entry->team->get_name().get_text());
            continue;
        }
        teams.add(entry->team);
        pots.push_back(entry->kind == national_tournaments::reasons::qualified ? qualifier_pot : host_pot);
    }
    if (left_out.get_length() > 0) {
        RAW_STRING text("more than 32 qualified teams; left out:");
        text.append_text(left_out.get_text());
        warn(*this, text);
    }
    if (teams.get_count() == 0) {
        warn(*this, RAW_STRING("no qualified teams; not played this season."));
        set_complete(1);
        set_results_pending(1);
        return;
    }
    auto *groups = new (std::nothrow) GROUP_STAGE(0, teams, pots.data());
    if (!groups || !add_stage(groups, true)) {
        delete groups;
        return;
    }
    // The knock-out's places wait for the groups' winners and runners-up.
    ARRAY<TEAM *, int16_t> places;
    for (int32_t i = 0; i < knock_out_teams; ++i)
        places.add(nullptr);
    auto *cup = new (std::nothrow) CUP_STAGE(knock_out_index, places, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

STAGE_SETTINGS *WC_WORLD_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return create_group_settings(team_count);
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *WC_WORLD_CUP::create_group_settings(int16_t &team_count)
{
    if (team_count == -1)
        team_count = entry_count;
    auto settings = std::unique_ptr<GROUP_SETTINGS>(new (std::nothrow) GROUP_SETTINGS);
    if (!settings)
        return nullptr;
    settings->set_stage_name(group_stage);
    settings->group_count = group_count;
    settings->naming_kind = first_series;
    settings->draw_kind = draw_kinds::pots;
    for (int32_t g = 0; g < group_count; ++g) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        if (!group)
            return nullptr;
        group->set_stage_name(-1);
        group->team_count = 4;
        group->meetings = 1;
        for (const uint8_t rule : {0, 1, 3})
            group->add_tie_rule(rule);
        group->win_points = 3;
        group->draw_points = 1;
        group->loss_points = 0;
        group->fixture_kind = 9;
        group->flags = league_flags::top_zone_qualification;
        group->promotion_places = 2;
        group->upper_playoff_places = 0;
        group->lower_playoff_places = 0;
        group->relegation_places = 0;
        static const uint8_t current[] = {0, 0, 6, 7};
        static const uint8_t worst[] = {5, 5, 6, 7};
        group->set_fixture_orders(current, current, worst);
        group->add_qualification(qualified_fate, NEXT_STAGE_INFO(round_of_16));
        // The winner and the runner-up take their places in the knock-out.
        for (const uint8_t position : {0, 1})
            group->add_insert_into_cup(position, get_unique_id(), knock_out_index);
        LEAGUE_DATE_BUILDER builder(template_year, *this, *group);
        for (const int32_t part : {0, 2, 4})
            builder.add_template_round(first_group + g, part, {part + 1});
        settings->set_group_settings(g, group);
    }
    return settings.release();
}

STAGE_SETTINGS *WC_WORLD_CUP::create_knock_out_settings(int16_t &team_count)
{
    if (team_count == -1)
        team_count = knock_out_teams;
    auto *settings = new (std::nothrow) CUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->team_count = knock_out_teams;
    // Group g's winner is position 0 of stage name 76 + g, its runner-up position 1; each
    // pair of groups gives four places: A1, B2, A2, B1.
    CUP_ROUND round(template_year, *this, *settings);
    const struct
    {
        int32_t name;
        int16_t teams, ties, new_entrants;
        uint8_t next_winner, next_loser;
        int32_t winner_codes[3];
        int32_t loser_codes[3];
    } rounds[] = {
        {round_of_16, 16, 8, 16, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 4, 0}, {5, -1, -1}},
        {quarter_finals, 8, 4, 0, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 3, 0}, {4, -1, -1}},
        {semi_finals, 4, 2, 0, 4, 3, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    for (const auto &r : rounds) {
        round.set_stage_name(r.name);
        round.legs = 1;
        round.draw_flags = cup_draw_flags::fixed;
        round.first_match_rules = 35;
        round.fixture_kind = 9;
        round.substitution_rule = 0;
        round.set_prize_money(0, 0, 0);
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        round.set_draw_date(1200, 1, 0, template_year, friday);
        switch (r.name) {
        case round_of_16:
            round.add_offset_dates_from_template(round_of_16, 0, {1, 2, 3, 4, 5, 6, 7});
            for (int16_t slot = 0; slot < knock_out_teams; ++slot) {
                const int32_t pair = slot / 4;
                const int32_t within = slot % 4;
                const int32_t group = 2 * pair + (within == 1 || within == 3 ? 1 : 0);
                const uint8_t position = within == 1 || within == 2 ? 1 : 0;
                round.add_team_league_link(slot, first_group + group, position);
            }
            break;
        case quarter_finals:
            round.add_offset_dates_from_template(quarter_finals, 0, {1, 2, 3});
            round.add_tie_mapping(0, 0, 3);
            round.add_tie_mapping(1, 1, 2);
            round.add_tie_mapping(2, 4, 7);
            round.add_tie_mapping(3, 5, 6);
            break;
        case semi_finals:
            round.add_offset_dates_from_template(semi_finals, 0, {1});
            round.add_tie_mapping(0, 0, 3);
            round.add_tie_mapping(1, 1, 2);
            break;
        case final_round:
            round.set_match_dates_from_template(final_round, -1, -1, -1);
            round.add_tie_mapping(0, 0, 1);
            break;
        default:
            round.set_match_dates_from_template(r.name, -1, -1, -1);
            break;
        }
        round.next_round_winner = r.next_winner;
        round.next_round_loser = r.next_loser;
        round.set_fate_codes(cup_sides::winner, r.winner_codes[0], r.winner_codes[1], r.winner_codes[2]);
        round.set_fate_codes(cup_sides::loser, r.loser_codes[0], r.loser_codes[1], r.loser_codes[2]);
        round.add_to_settings();
    }
    return settings;
}

void WC_WORLD_CUP::add_round_dates()
{
    set_fixture_template_year(template_year);
    for (int32_t g = 0; g < group_count; ++g)
        for (int32_t part = 0; part < 6; ++part) {
            const GROUP_ENTRY &entry = group_entries[g][part];
            add_round_date(entry.hhmm, entry.weekday, entry.day, june, template_year, first_group + g, part,
                           entry.venue_code, 255, -1);
        }
    for (const KNOCK_OUT_ENTRY &entry : knock_out_entries)
        add_round_date(entry.hhmm, entry.weekday, entry.day, entry.month, template_year, entry.round, entry.part,
                       entry.venue_code, 255, -1);
}

bool WC_WORLD_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                            int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {1, semi_finals, 1, 0},  {1, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0}, {8, round_of_16, 1, 0}, {8, group_stage, 9, 0}, {8, group_stage, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}
