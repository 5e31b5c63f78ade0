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

// The 1998 world finals' schedule: kick-off, weekday, day, month, round, part, venue code.
// Each group's last match day kicks its two matches off together.
constexpr national_tournaments::TEMPLATE_ENTRY world_finals_entries[] = {
    {1500, wednesday, 10, june, first_group, 0, 6},
    {1900, wednesday, 10, june, first_group, 1, 15},
    {1500, tuesday, 16, june, first_group, 2, 13},
    {1900, tuesday, 16, june, first_group, 3, 11},
    {1900, tuesday, 23, june, first_group, 4, 7},
    {1900, tuesday, 23, june, first_group, 5, 14},
    {1500, thursday, 11, june, first_group + 1, 0, 13},
    {1900, thursday, 11, june, first_group + 1, 1, 12},
    {1500, wednesday, 17, june, first_group + 1, 2, 14},
    {1900, wednesday, 17, june, first_group + 1, 3, 15},
    {1500, tuesday, 23, june, first_group + 1, 4, 6},
    {1500, tuesday, 23, june, first_group + 1, 5, 11},
    {1500, friday, 12, june, first_group + 2, 0, 10},
    {1900, friday, 12, june, first_group + 2, 1, 7},
    {1500, thursday, 18, june, first_group + 2, 2, 12},
    {1900, thursday, 18, june, first_group + 2, 3, 6},
    {1500, wednesday, 24, june, first_group + 2, 4, 9},
    {1500, wednesday, 24, june, first_group + 2, 5, 13},
    {1500, friday, 12, june, first_group + 3, 0, 15},
    {1500, saturday, 13, june, first_group + 3, 1, 11},
    {1500, saturday, 20, june, first_group + 3, 2, 14},
    {1900, saturday, 20, june, first_group + 3, 3, 8},
    {1500, wednesday, 24, june, first_group + 3, 4, 10},
    {1500, wednesday, 24, june, first_group + 3, 5, 12},
    {1500, saturday, 13, june, first_group + 4, 0, 9},
    {1900, saturday, 13, june, first_group + 4, 1, 6},
    {1500, saturday, 20, june, first_group + 4, 2, 13},
    {1900, saturday, 20, june, first_group + 4, 3, 7},
    {1500, thursday, 25, june, first_group + 4, 4, 14},
    {1500, thursday, 25, june, first_group + 4, 5, 8},
    {1500, sunday, 14, june, first_group + 5, 0, 14},
    {1900, monday, 15, june, first_group + 5, 1, 8},
    {1500, sunday, 21, june, first_group + 5, 2, 10},
    {1900, sunday, 21, june, first_group + 5, 3, 9},
    {1900, thursday, 25, june, first_group + 5, 4, 15},
    {1900, thursday, 25, june, first_group + 5, 5, 11},
    {1500, monday, 15, june, first_group + 6, 0, 7},
    {1900, monday, 15, june, first_group + 6, 1, 9},
    {1500, monday, 22, june, first_group + 6, 2, 15},
    {1900, monday, 22, june, first_group + 6, 3, 12},
    {1900, friday, 26, june, first_group + 6, 4, 6},
    {1900, friday, 26, june, first_group + 6, 5, 10},
    {1500, sunday, 14, june, first_group + 7, 0, 12},
    {1900, sunday, 14, june, first_group + 7, 1, 10},
    {1500, saturday, 20, june, first_group + 7, 2, 11},
    {1900, sunday, 21, june, first_group + 7, 3, 8},
    {1500, friday, 26, june, first_group + 7, 4, 13},
    {1500, friday, 26, june, first_group + 7, 5, 9},
    {1500, saturday, 27, june, round_of_16, 0, 7},
    {1900, saturday, 27, june, round_of_16, 1, 8},
    {1900, sunday, 28, june, round_of_16, 2, 10},
    {1500, sunday, 28, june, round_of_16, 3, 6},
    {1900, monday, 29, june, round_of_16, 4, 15},
    {1500, monday, 29, june, round_of_16, 5, 12},
    {1900, tuesday, 30, june, round_of_16, 6, 13},
    {1500, tuesday, 30, june, round_of_16, 7, 14},
    {1900, friday, 3, july, quarter_finals, 0, 6},
    {1500, friday, 3, july, quarter_finals, 1, 11},
    {1900, saturday, 4, july, quarter_finals, 2, 7},
    {1500, saturday, 4, july, quarter_finals, 3, 9},
    {1900, tuesday, 7, july, semi_finals, 0, 7},
    {1900, wednesday, 8, july, semi_finals, 1, 6},
    {1500, saturday, 11, july, third_place, -1, 7},
    {1500, sunday, 12, july, final_round, -1, 6},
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
    // Sixteen sides give each group the two the knock-out takes from it; with fewer, places
    // of the round of 16 would wait for ever and the edition would never end.
    if (teams.get_count() < knock_out_teams) {
        RAW_STRING text("only <%number#1> qualified teams, fewer than the 16 of the knock-out; not played this "
                        "season.");
        text.insert_number(1, teams.get_count());
        warn(*this, text);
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
    int32_t count = 0;
    const national_tournaments::TEMPLATE_ENTRY *entries = get_world_finals_template(count);
    national_tournaments::add_round_templates(*this, template_year, entries, count);
}

const national_tournaments::TEMPLATE_ENTRY *WC_WORLD_CUP::get_world_finals_template(int32_t &count)
{
    count = static_cast<int32_t>(std::size(world_finals_entries));
    return world_finals_entries;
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
