/*
 * Runs the qualifying for the African, European and Asian championships. For each, on_host_chosen
 * links the competition to its finals, create_first_stages picks the sides and adds stage 0, and
 * create_stage_settings describes a stage by its index; Europe and Asia add their later stages in
 * on_stage_finished. Qualifiers reach the finals through the qualifications attached to the
 * settings. Africa's places_taken and Europe's host_count are worked out when the first stage is
 * made, shape the later settings and bands, and are therefore saved with the competition. Match
 * days are registered as templates by stage name and part, and the group settings ask for them by
 * the same pair.
 */
#include "rules/inter_qualifiers.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_fixture_list.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "rules/continental_club_cups.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace nt = national_tournaments;
namespace ids = inter_qualifier_ids;

namespace {

// Months count from zero, so january is 0 and december 11.
constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Stage names.
constexpr int32_t playoffs = 21;
constexpr int32_t preliminary_groups = 28;
constexpr int32_t runners_up_ranking = 63;
constexpr int32_t group_stage = 73;
constexpr uint8_t second_series = 1;

constexpr uint8_t home_ground = 1;
constexpr uint8_t qualified_fate = 5;
constexpr uint8_t playoff_fate = 2;
constexpr uint8_t eliminated_fate = 6;
constexpr uint8_t qualifying_group_flags = 4;
// Marks a pot entry that has been given no pot; the pot vectors are filled with it before the pots
// are dealt.
constexpr uint8_t pot_of_nobody = 255;
// The European qualifying's first three final-place bands, which its stages' fates name.
constexpr uint8_t group_winners_band = 0;
constexpr uint8_t playoff_winners_band = 1;
constexpr uint8_t playoff_losers_band = 2;

// A template entry dated in its own year: the qualifying templates run over two seasons.
struct DATED_ENTRY
{
    int16_t hhmm;
    int8_t weekday;
    int8_t day;
    int8_t month;
    uint16_t year;
    int32_t round_id;
    int8_t part;
};

// Registers a table of match days under one template year. Each entry carries a year of its own,
// so a single template can run from September 2000 to October 2001, as the African one does.
void add_dated_templates(ACTUAL_COMP &comp, uint16_t template_year, const DATED_ENTRY *entries, size_t count)
{
    comp.set_fixture_template_year(template_year);
    for (size_t i = 0; i < count; ++i) {
        const DATED_ENTRY &entry = entries[i];
        comp.add_round_date(entry.hhmm, entry.weekday, entry.day, entry.month, entry.year, entry.round_id, entry.part,
                            home_ground, 255, -1);
    }
}

// Parts 0 to 5 are the six days create_stage_settings asks for. Six rounds are enough for a group
// of four home and away, and for a group of three with one side resting each round.
constexpr DATED_ENTRY africa_entries[] = {
    {1500, saturday, 2, september, 2000, group_stage, 0}, {1500, saturday, 30, december, 2000, group_stage, 1},
    {1500, saturday, 27, january, 2001, group_stage, 2},  {1930, wednesday, 6, june, 2001, group_stage, 3},
    {1900, saturday, 2, september, 2001, group_stage, 4}, {1930, saturday, 7, october, 2001, group_stage, 5},
};

// The World Cup's European zone plays on the same days.
constexpr DATED_ENTRY europe_entries[] = {
    {1500, saturday, 2, september, 2000, group_stage, 0},  {1930, wednesday, 6, september, 2000, group_stage, 1},
    {1500, saturday, 7, october, 2000, group_stage, 2},    {1930, wednesday, 11, october, 2000, group_stage, 3},
    {1900, saturday, 31, march, 2001, group_stage, 4},     {1930, wednesday, 4, april, 2001, group_stage, 5},
    {1930, wednesday, 6, june, 2001, group_stage, 6},      {1500, saturday, 2, september, 2001, group_stage, 7},
    {1930, wednesday, 6, september, 2001, group_stage, 8}, {1500, saturday, 7, october, 2001, group_stage, 9},
    {1500, saturday, 11, november, 2001, playoffs, 3},     {1930, wednesday, 15, november, 2001, playoffs, 4},
};

// Days of the main groups alone; the preliminary groups get fixed dates in
// create_preliminary_settings.
constexpr DATED_ENTRY asia_entries[] = {
    {1500, saturday, 10, february, 2001, group_stage, 0}, {1930, saturday, 17, february, 2001, group_stage, 1},
    {1500, saturday, 24, february, 2001, group_stage, 2}, {1930, saturday, 3, march, 2001, group_stage, 3},
    {1900, saturday, 10, march, 2001, group_stage, 4},    {1930, saturday, 17, march, 2001, group_stage, 5},
};

void warn(const ACTUAL_COMP &comp, const RAW_STRING &what)
{
    RAW_STRING text(comp.get_long_name().get_text());
    text.append_text(" - ");
    text.append_text(what.get_text());
    report_error_string(true, text, 0);
}

// Takes ownership of the stage: add_stage keeps it, or it is deleted here. A null stage is
// ignored, which lets callers pass the result of a non-throwing new directly.
void add_stage_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// Gives -1 for a missing side or a side without a nation, a value that matches no entry of the
// absent lists.
int32_t nation_id_of(const TEAM *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

// The group a side's id is listed in, 255 when it is in none.
template <size_t G, size_t N> uint8_t find_group(const int32_t (&groups)[G][N], const TEAM *team)
{
    if (!team)
        return 255;
    // The comparison uses the side's own id, not its nation's. Zeros pad the short rows and are
    // skipped, so they match no side. In the African table id 45 is found in row 10.
    const int32_t id = team->get_unique_id();
    for (size_t g = 0; g < G; ++g)
        for (const int32_t listed : groups[g])
            if (listed != 0 && listed == id)
                return static_cast<uint8_t>(g);
    return 255;
}

// Home and away, the head-to-head first; the places at the top go on (fate 5).
LEAGUE_SETTINGS *make_qualifying_group(int8_t teams, uint8_t places, const uint8_t *current, const uint8_t *best,
                                       const uint8_t *worst)
{
    // The caller owns the result and may still change it before handing it to set_group_settings,
    // as Europe does with the play-off places. Null means that memory ran out.
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->team_count = teams;
    group->meetings = 2;
    for (const uint8_t rule : {3, 0, 1})
        group->add_tie_rule(rule);
    group->win_points = 3;
    group->draw_points = 1;
    group->loss_points = 0;
    group->fixture_kind = 9;
    group->flags = qualifying_group_flags;
    group->promotion_places = places;
    group->upper_playoff_places = 0;
    group->lower_playoff_places = 0;
    group->relegation_places = 0;
    // The tables run by position in the group and give the competition's band for it now, at best
    // and at worst. They need an entry for each side of the largest group they serve; a smaller
    // group leaves the last ones over.
    group->set_fixture_orders(current, best, worst);
    return group;
}

// Asks for parts 0 to days - 1 under the name group_stage. The entries registered by
// add_round_dates have to carry that name and those parts, or the group's days have no template to
// come from.
void add_template_days(ACTUAL_COMP &comp, uint16_t template_year, LEAGUE_SETTINGS &group, int32_t days)
{
    LEAGUE_DATE_BUILDER builder(template_year, comp, group);
    for (int32_t part = 0; part < days; ++part)
        builder.add_template_date(group_stage, part);
}

// A national side as a warning names it: by its own name, else by its nation's.
void append_side_name(RAW_STRING &text, const TEAM &team)
{
    if (team.get_name().get_length() > 0) {
        text.append_text(team.get_name().get_text());
        return;
    }
    if (const NATION *nation = team.get_nation()) {
        RAW_STRING name;
        nation->get_text(name, "short");
        text.append_text(name.get_text());
    }
}

// The sides of the list still there after the first entries, for the warning.
void name_left_out(const ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &list, int32_t keep, const char *why)
{
    // The list is cut as well as reported: on return it holds at most keep sides. A list that is
    // short enough brings no warning and stays as it is.
    if (list.get_count() <= keep)
        return;
    RAW_STRING text(why);
    for (int32_t i = keep; i < list.get_count(); ++i) {
        text.append_text(i == keep ? " " : ", ");
        if (const TEAM *team = list.get(i))
            append_side_name(text, *team);
    }
    warn(comp, text);
    // Removing from the end leaves the order and the indexes of the kept sides unchanged.
    while (list.get_count() > keep)
        list.remove(list.get_count() - 1, false, true);
}

bool write_byte(DATA_STREAM &stream, uint8_t value)
{
    return stream.write_char(value);
}

// A read that fails is reported with the caller's message, which names the competition and the
// value that was being read.
bool read_byte(DATA_STREAM &stream, uint8_t &value, const char *message)
{
    if (stream.read_char(value))
        return true;
    report_error(true, message, 0);
    return false;
}

// ---- Africa

const TOURNAMENT_IDENTITY africa_identity = {
    ids::africa_qualifying, comp_types::continental_qualifying, 2, 2002, september, 0, october, 1, 27, august, 0, 1,
};

// Ten rows of four and three of three make 49 places, and the rows of three come last because
// create_stage_settings gives groups 10 to 12 three sides. The ids are those of sides, whereas
// africa_absent_2002 lists ids of nations.
const int32_t africa_groups[13][4] = {
    {6, 15, 30, 38},  {18, 22, 27, 37}, {7, 46, 48, 54},  {9, 13, 35, 49},        {12, 25, 32, 50},
    {31, 42, 55, 129511}, {17, 19, 34, 43}, {20, 26, 40, 41}, {8, 28, 47, 53}, {16, 23, 29, 33},
    {10, 24, 45, 0},  {5, 14, 36, 0},   {21, 39, 52, 0},
};

// The 2002 edition played without them.
const int32_t africa_absent_2002[] = {919586, 918740, 917510, 44};

// ---- Europe

const TOURNAMENT_IDENTITY europe_identity = {
    ids::europe_qualifying, comp_types::continental_qualifying, 4, 2002, september, 0, november, 1, 15, march, 0, 2,
};

// Group 0 takes the sides listed nowhere, while it has room.
const int32_t europe_groups[10][5] = {
    {0, 0, 0, 0, 0},
    {759, 764, 780, 786, 790},
    {755, 758, 763, 783, 784},
    {773, 777, 787, 792, 797},
    {767, 771, 774, 779, 793},
    {754, 772, 785, 796, 800},
    {765, 778, 781, 794, 799},
    {753, 757, 760, 761, 766},
    {756, 768, 776, 801, 802},
    {752, 770, 789, 791, 798},
};

// A nation's id, compared before the nation's side is looked up; get_groups_of_six counts one side
// fewer in the first edition to match.
constexpr int32_t europe_absent_2002 = 119;
constexpr uint16_t first_edition = 2002;

// Hungary, Latvia, Poland, San Marino and Sweden.
constexpr int8_t to_play = -1;
// Five sides home and away make 5 * 4 = 20 matches. The first six have scores and the other
// fourteen hold to_play for both goals. Each row gives kick-off, day, month, year, home id, away
// id and the two scores, so the first is 792 against 787, ending 0-2.
constexpr INTER_EURO_CHAMP_QUAL::REAL_MATCH europe_group_3[] = {
    {1500, 7, august, 2002, 792, 787, 0, 2},
    {1500, 7, august, 2002, 777, 797, 0, 0},
    {1500, 12, october, 2002, 797, 773, 1, 1},
    {1500, 12, october, 2002, 787, 777, 0, 1},
    {1930, 16, october, 2002, 773, 792, 3, 0},
    {1930, 20, november, 2002, 792, 777, 0, 1},
    {1500, 29, march, 2003, 787, 773, to_play, to_play},
    {1930, 2, april, 2003, 787, 792, to_play, to_play},
    {1930, 2, april, 2003, 773, 797, to_play, to_play},
    {1930, 30, april, 2003, 777, 792, to_play, to_play},
    {1500, 7, june, 2003, 773, 777, to_play, to_play},
    {1500, 7, june, 2003, 792, 797, to_play, to_play},
    {1930, 11, june, 2003, 797, 787, to_play, to_play},
    {1930, 11, june, 2003, 792, 773, to_play, to_play},
    {1500, 6, september, 2003, 777, 787, to_play, to_play},
    {1500, 6, september, 2003, 797, 792, to_play, to_play},
    {1930, 10, september, 2003, 787, 797, to_play, to_play},
    {1930, 10, september, 2003, 777, 773, to_play, to_play},
    {1500, 11, october, 2003, 797, 777, to_play, to_play},
    {1500, 11, october, 2003, 773, 787, to_play, to_play},
};
// The row of europe_groups that lists the same five ids. The fixed draw of the first edition puts
// them in the group with this index, so the two tables have to agree.
constexpr int32_t real_results_group = 3;

// The arguments point to list entries, which are pointers themselves and must not be null.
// Reputations of 80 and 50 give 0 - 1 = -1, so the stronger side comes first; comparing instead of
// subtracting leaves no room for overflow.
int compare_by_reputation_descending(const void *a, const void *b)
{
    const TEAM *first = *static_cast<const TEAM *const *>(a);
    const TEAM *second = *static_cast<const TEAM *const *>(b);
    return (first->get_reputation() < second->get_reputation()) - (first->get_reputation() > second->get_reputation());
}

// ---- Asia

const TOURNAMENT_IDENTITY asia_identity = {
    ids::asia_qualifying, comp_types::continental_qualifying, 4, 1999, march, 0, march, 1, 10, january, 0, 2,
};

// Stage 0 is the preliminary round, so the main groups are the second stage.
constexpr int8_t main_groups_index = 1;

} // namespace

// ---- Africa

INTER_AFRICA_NATIONS_QUAL::INTER_AFRICA_NATIONS_QUAL() : NATIONAL_TOURNAMENT(africa_identity) {}

void INTER_AFRICA_NATIONS_QUAL::on_host_chosen()
{
    // Without this link create_first_stages finds no finals, warns, and counts no place as taken.
    nt::link_finals(*this, ids::africa_finals);
}

void INTER_AFRICA_NATIONS_QUAL::create_first_stages(bool)
{
    // A competition without a home continent falls back to Africa, so the selection and the count
    // of places taken use the same continent either way.
    const CONTINENT *own = get_home_continent();
    const int32_t continent_id = own ? own->get_unique_id() : nt::continents::africa;
    const ACTUAL_COMP *finals = nt::get_active_finals(*this);
    if (!finals)
        warn(*this, RAW_STRING("no finals linked; no place is counted as taken."));
    // The hosts and holders the finals hold already take places the runners-up would fill.
    places_taken = 0;
    if (finals) {
        // Entries of the kind qualified are passed over, since those places are won in the
        // qualifying and not taken from it. A side from another continent does not count either.
        // The limit of 255 keeps the byte from wrapping round to zero.
        const auto &entries = finals->get_qualified_teams();
        for (int32_t i = 0; i < entries.get_count(); ++i) {
            const COMP_QUALIFIED_TEAM *entry = entries.get(i);
            const NATION *nation = entry && entry->team ? entry->team->get_nation() : nullptr;
            const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
            if (entry->kind != nt::reasons::qualified && continent && continent->get_unique_id() == continent_id &&
                places_taken < 255)
                ++places_taken;
        }
    }
    ARRAY<TEAM *, int16_t> teams;
    nt::select_by_continent(teams, continent_id, finals, nt::ENTRANT_ORDER::table, -1);
    // The loop runs from the end, so a removal does not shift the entries still to be looked at.
    if (get_season_year() == first_edition)
        for (int32_t i = teams.get_count() - 1; i >= 0; --i)
            if (std::find(std::begin(africa_absent_2002), std::end(africa_absent_2002), nation_id_of(teams.get(i))) !=
                std::end(africa_absent_2002))
                teams.remove(i, false, true);
    // The groups hold the 49 best ranked.
    teams.sort(TEAM::compare_by_nation);
    // The cut follows the removal of the absent nations, so that the next ranked sides move up: 55
    // sides less 4 absent leave 51, and the last 2 go. Cutting to 49 first could leave groups
    // short.
    while (teams.get_count() > most_entrants)
        teams.remove(teams.get_count() - 1, false, true);
    // No pots are passed, because the settings draw this stage by fixed groups or by reputation.
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, teams, nullptr));
}

STAGE_SETTINGS *INTER_AFRICA_NATIONS_QUAL::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // A count of -1 asks for the full field; any other count is left as the caller gave it.
    if (team_count == -1)
        team_count = most_entrants;
    auto settings = std::unique_ptr<GROUP_SETTINGS>(new (std::nothrow) GROUP_SETTINGS);
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->group_count = group_count;
    // The first edition takes its groups from africa_groups by way of get_draw_section; later ones
    // are drawn by reputation.
    settings->draw_kind = get_season_year() == first_edition ? draw_kinds::fixed_groups : draw_kinds::reputation_pots;
    static const uint8_t orders[] = {0, 1, 2, 3};
    // 10 * 4 + 3 * 3 = 49 sides, one place each for the winners. When a group cannot be made, the
    // early return lets the unique_ptr free the settings begun so far.
    for (int32_t g = 0; g < group_count; ++g) {
        LEAGUE_SETTINGS *group = make_qualifying_group(g < 10 ? 4 : 3, 1, orders, orders, orders);
        if (!group)
            return nullptr;
        group->add_comp_qualification(qualified_fate, ids::africa_finals);
        add_template_days(*this, template_year, *group, 6);
        settings->set_group_settings(g, group);
    }
    // The finals' places the hosts and holders leave go to the best runners-up of the
    // groups of four.
    if (places_taken < open_places)
        settings->set_extra_fate_places(static_cast<uint8_t>(open_places - places_taken), extra_place_zones::middle,
                                        0, 4, 1);
    return settings.release();
}

void INTER_AFRICA_NATIONS_QUAL::add_round_dates()
{
    add_dated_templates(*this, template_year, africa_entries, std::size(africa_entries));
}

bool INTER_AFRICA_NATIONS_QUAL::save_extra(DATA_STREAM &stream) const
{
    // create_first_stages is where the count is worked out, while the settings and the position
    // bands read it later, so a loaded competition needs the saved value.
    return write_byte(stream, places_taken);
}

bool INTER_AFRICA_NATIONS_QUAL::load_extra(DATA_STREAM &stream)
{
    return read_byte(stream, places_taken,
                     "INTER_AFRICA_NATIONS_QUAL::load_extra - The competition file ends before the places taken.");
}

bool INTER_AFRICA_NATIONS_QUAL::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                         int16_t *count)
{
    // The runners-up the places left by the hosts and holders send on stand with the group
    // winners, who go through with them.
    const int16_t extra = places_taken < open_places ? static_cast<int16_t>(open_places - places_taken) : 0;
    // The bands add up to the 49 sides for each value of extra. With one extra place they are 14,
    // 12, 13 and 10: the winners and the best runner-up, the other runners-up, the third places,
    // and the fourth places of the ten groups of four.
    const STAGE_POSITION_DESCRIPTION bands[] = {{static_cast<int16_t>(group_count + extra), group_stage, 8, 0},
                                                {static_cast<int16_t>(group_count - extra), group_stage, 9, 0},
                                                {13, group_stage, 9, 0},
                                                {10, group_stage, 9, 0}};
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}

uint8_t INTER_AFRICA_NATIONS_QUAL::get_draw_section(TEAM *team)
{
    // A side listed in no row gives 255, unlike in Europe, where it falls into group 0.
    return find_group(africa_groups, team);
}

// ---- Europe

INTER_EURO_CHAMP_QUAL::INTER_EURO_CHAMP_QUAL() : NATIONAL_TOURNAMENT(europe_identity) {}

void INTER_EURO_CHAMP_QUAL::on_host_chosen()
{
    nt::link_finals(*this, ids::europe_finals);
}

uint8_t INTER_EURO_CHAMP_QUAL::get_group_count() const
{
    // No host decided counts as one host here and gives ten groups.
    return host_count == 2 ? 9 : 10;
}

uint8_t INTER_EURO_CHAMP_QUAL::get_groups_of_six() const
{
    // The sixes take up what groups of five cannot hold. One host: 10 * 5 = 50 places in the first
    // edition and 51 later. Two hosts: 9 * 5 + 4 = 49 in the first edition and 9 * 5 + 5 = 50
    // later. With no host there are 50.
    const bool first = get_season_year() == first_edition;
    if (host_count == 1)
        return first ? 0 : 1;
    if (host_count == 2)
        return first ? 4 : 5;
    return 0;
}

void INTER_EURO_CHAMP_QUAL::create_first_stages(bool)
{
    const ACTUAL_COMP *finals = nt::get_active_finals(*this);
    // Each step allows for a missing finals, choice or host, and a co-host counts only beside a
    // host. host_count is therefore 0, 1 or 2, and 2 means that both nations are known.
    const HOST_COMP_CHOICE *choice = finals ? finals->get_host_choice(false) : nullptr;
    const NATION *host = choice ? choice->host : nullptr;
    const NATION *co_host = host && choice ? choice->co_host : nullptr;
    // Set before anything else, because the group count, the groups of six and the later settings
    // all depend on it.
    host_count = static_cast<uint8_t>((host ? 1 : 0) + (co_host ? 1 : 0));
    if (host_count == 0)
        warn(*this, RAW_STRING("the finals have no host decided; played as with one host, nobody left out."));
    // Two hosts add a stage between the groups and the play-offs, the ranking of the runners-up.
    set_stage_count(host_count == 2 ? 3 : 2);

    ARRAY<TEAM *, int16_t> teams;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Without a database or its table of nations the list stays empty. The hosts are left out by
    // comparing records, so with no host decided that test removes nobody.
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
        if (!continent || continent->get_unique_id() != nt::continents::europe || nation == host ||
            nation == co_host)
            continue;
        if (get_season_year() == first_edition && nation->get_unique_id() == europe_absent_2002)
            continue;
        if (TEAM *team = nt::first_team_of(nation))
            teams.add(team);
    }
    // Sorted before the cut and the pots, so that the sides left out are the weakest and the pots
    // run from the strongest down.
    teams.sort(compare_by_reputation_descending);
    const int32_t groups = get_group_count();
    // The limit is the smaller of the groups' places and most_entrants. With no host decided there
    // are 50 places and no nation is left out as host, so a 51st side would be dropped and named
    // in the warning.
    const int32_t places = groups * 5 + get_groups_of_six();
    if (teams.get_count() > std::min<int32_t>(places, most_entrants))
        name_left_out(*this, teams, std::min<int32_t>(places, most_entrants),
                      "more sides than the groups hold; left out:");
    // At least one element is made, so data() gives a usable pointer even when no side was found.
    std::vector<uint8_t> pots(static_cast<size_t>(std::max<int32_t>(teams.get_count(), 1)), pot_of_nobody);
    // Pots start at 1 and hold one side per group. With nine groups, entries 0 to 8 get pot 1, and
    // entries 45 to 49 get pot 6, one for each of the five groups of six.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        pots[static_cast<size_t>(i)] = static_cast<uint8_t>(1 + i / groups);
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(group_stage_index, teams, pots.data()));
}

STAGE_SETTINGS *INTER_EURO_CHAMP_QUAL::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_stage_index)
        return create_group_settings(team_count);
    // Index 1 means the ranking only with two hosts; otherwise the request goes on to the test for
    // the play-offs.
    if (stage_index == 1 && host_count == 2)
        return create_runners_up_settings(team_count);
    if (stage_index == get_playoff_index())
        return create_playoff_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_EURO_CHAMP_QUAL::create_group_settings(int16_t &team_count)
{
    const int32_t groups = get_group_count();
    const int32_t of_six = get_groups_of_six();
    if (team_count == -1)
        team_count = static_cast<int16_t>(groups * 5 + of_six);
    auto settings = std::unique_ptr<GROUP_SETTINGS>(new (std::nothrow) GROUP_SETTINGS);
    if (!settings)
        return nullptr;
    settings->set_stage_name(group_stage);
    settings->group_count = static_cast<uint8_t>(groups);
    settings->naming_kind = second_series;
    // The first edition follows europe_groups through get_draw_section; later ones use the pots
    // passed by create_first_stages.
    settings->draw_kind = get_season_year() == first_edition ? draw_kinds::fixed_groups : draw_kinds::pots;
    // Entries are bands of get_position_description. A runner-up stands in band 1, the play-off
    // winners, and can drop to band 2, the play-off losers; third place therefore starts at 3. The
    // first table serves as both the current and the best one.
    static const uint8_t current[] = {0, 1, 3, 4, 5, 6};
    static const uint8_t worst[] = {0, 2, 3, 4, 5, 6};
    for (int32_t g = 0; g < groups; ++g) {
        // The groups of six come first, so with five of them groups 0 to 4 have six sides and
        // groups 5 to 8 have five. One table of six entries serves both sizes.
        LEAGUE_SETTINGS *group = make_qualifying_group(g < of_six ? 6 : 5, 1, current, current, worst);
        if (!group)
            return nullptr;
        // With two hosts the runners-up are ranked across the groups instead.
        if (host_count != 2)
            group->upper_playoff_places = 1;
        group->add_comp_qualification(qualified_fate, ids::europe_finals);
        // on_stage_finished collects the play-off sides from the groups by this same playoffs key.
        group->add_qualification(playoff_fate, NEXT_STAGE_INFO(playoffs));
        add_template_days(*this, template_year, *group, 10);
        settings->set_group_settings(g, group);
    }
    // The runners-up are compared on their records against the first four of their groups, so that
    // groups of five and of six count alike. The results have to be kept for that.
    if (host_count == 2) {
        settings->set_sub_league(1, 1, 4);
        settings->keep_results = 1;
    }
    return settings.release();
}

STAGE_SETTINGS *INTER_EURO_CHAMP_QUAL::create_runners_up_settings(int16_t &team_count)
{
    // Reached with two hosts only, when there are nine groups and so nine runners-up.
    const int8_t runners_up = static_cast<int8_t>(get_group_count());
    if (team_count == -1)
        team_count = runners_up;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(runners_up_ranking);
    settings->team_count = runners_up;
    settings->meetings = 2;
    // The top place qualifies (fate 5), which the finals' entry follows: a promotion zone
    // would give it fate 1 and leave the best runner-up out of the finals.
    settings->flags = qualifying_group_flags;
    // The head-to-head rule that comes first in the groups is left out, as runners-up of different
    // groups have not met there.
    for (const uint8_t rule : {0, 1})
        settings->add_tie_rule(rule);
    // The table is the runners-up's records against their groups' first four, carried from
    // the groups: it plays no fixtures of its own and is settled once those are played.
    settings->fixtures_at_setup = 0;
    // Each runner-up played the other three of its group's first four home and away: 3 * 2 = 6
    // matches, in a group of five or of six.
    settings->matches_per_team = 6;
    settings->promotion_places = 1;
    // Nine runners-up less the one that goes straight through leave eight for the play-offs.
    settings->upper_playoff_places = static_cast<uint8_t>(runners_up - 1);
    // The ranking's places are the competition's bands: its first straight through with the
    // group winners, the rest among the play-offs' winners until they have played them.
    uint8_t current[9] = {};
    uint8_t worst[9] = {};
    // Entry 0 stays zero, the group winners' band. Entries 1 to 8 stand in band 1 and can fall to
    // band 2. The second limit keeps the index inside the arrays of nine.
    for (int32_t i = 1; i < runners_up && i < 9; ++i) {
        current[i] = playoff_winners_band;
        worst[i] = playoff_losers_band;
    }
    settings->set_fixture_orders(current, current, worst);
    settings->add_comp_qualification(qualified_fate, ids::europe_finals);
    // The ranking's outcome is passed back as fates under this competition's own id.
    // on_stage_finished takes the play-off sides from the group stage and not from the ranking, so
    // the groups have to know who goes on.
    settings->add_set_league_fate(playoff_fate, get_unique_id(), 0, 0, playoff_fate);
    settings->add_set_league_fate(qualified_fate, get_unique_id(), 0, 0, qualified_fate);
    return settings;
}

STAGE_SETTINGS *INTER_EURO_CHAMP_QUAL::create_playoff_settings(int16_t &team_count)
{
    const int16_t teams = get_playoff_teams();
    if (team_count == -1)
        team_count = teams;
    auto *settings = new (std::nothrow) CUP_SETTINGS;
    if (!settings)
        return nullptr;
    // The stage has no name of its own; its one round carries the name playoffs.
    settings->set_stage_name(-1);
    settings->team_count = teams;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(playoffs);
    round.team_count = teams;
    // Two sides make a tie and all of them enter in this round, so eight sides play four ties.
    round.tie_count = static_cast<int16_t>(teams / 2);
    round.new_entrants = teams;
    round.legs = 2;
    round.draw_flags = 0;
    round.fixture_kind = 9;
    round.substitution_rule = 0;
    // The second leg settles a level tie: away goals, extra time, away goals again, then
    // penalties.
    round.first_match_rules = 0;
    round.second_match_rules = 15;
    round.set_prize_money(0, 0, 0);
    round.set_draw_date(1200, 1, june, static_cast<uint16_t>(template_year + 1), friday);
    // europe_entries has two days under playoffs, 11 and 15 November, one for each of the two
    // legs.
    round.set_replay_dates_from_template(playoffs);
    // This is the one round of the cup, so neither winners nor losers have a further round to go
    // to.
    round.next_round_winner = CUP_ROUND::no_round;
    round.next_round_loser = CUP_ROUND::no_round;
    // The codes are bands of get_position_description, the same two that the group and ranking
    // tables give the runners-up as their best and worst.
    round.set_fate_codes(cup_sides::winner, playoff_winners_band, -1, -1);
    round.set_fate_codes(cup_sides::loser, playoff_losers_band, -1, -1);
    // The round goes in once its fields are filled; the calls that follow refer to it by the name
    // playoffs.
    round.add_to_settings();
    // A tie's result also changes the fate shown for both sides in the earlier tables: 5 for the
    // winner, 6 for the loser.
    settings->add_round_set_league_fate(playoffs, cup_sides::winner, get_unique_id(), 0, 0, qualified_fate);
    settings->add_round_set_league_fate(playoffs, cup_sides::loser, get_unique_id(), 0, 0, eliminated_fate);
    // With two hosts the same sides also stand in the ranking at index 1, which needs the results
    // as well.
    if (host_count == 2) {
        settings->add_round_set_league_fate(playoffs, cup_sides::winner, get_unique_id(), 0, 1, qualified_fate);
        settings->add_round_set_league_fate(playoffs, cup_sides::loser, get_unique_id(), 0, 1, eliminated_fate);
    }
    settings->add_round_comp_qualification(playoffs, cup_sides::winner, ids::europe_finals, nt::edition_entry);
    return settings;
}

void INTER_EURO_CHAMP_QUAL::on_stage_finished(STAGE *stage)
{
    // A single group has an index of its own within the group stage, so the index alone could be
    // mistaken for that of a stage. Comparing with the stage held at that index lets through just
    // the competition's own stages.
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(get_stage(group_stage_index));
    if (!groups)
        return;
    // The number of stages shows how far the competition has come: one while the groups are the
    // last stage added, two once the ranking stands. A stage reported as finished again finds a
    // higher number and adds nothing twice.
    if (host_count == 2) {
        // The groups' end ranks their runners-up; the ranking's end sends its eight on.
        if (stage->get_index() == group_stage_index && get_stage_list_count() == 1) {
            ARRAY<TEAM *, int16_t> runners_up;
            groups->collect_teams_by_position(1, 1, get_group_count(), runners_up);
            add_stage_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(1, runners_up, nullptr));
            // The records carry into the ranking now that it is there.
            groups->end_of_day_step();
            return;
        }
        if (stage->get_index() != 1 || get_stage_list_count() != 2)
            return;
    } else if (stage->get_index() != group_stage_index || get_stage_list_count() != 1) {
        return;
    }
    ARRAY<TEAM *, int16_t> teams;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(playoffs), teams, 255);
    // One host gives ten sides, a runner-up from each group; two hosts give eight. A different
    // number brings a warning, and the play-offs are still added with the sides found.
    if (teams.get_count() != get_playoff_teams()) {
        RAW_STRING text("<%number#1> sides for the <%number#2> places of the play-offs.");
        text.insert_number(1, teams.get_count());
        text.insert_number(2, get_playoff_teams());
        warn(*this, text);
    }
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(get_playoff_index(), teams, nullptr, false));
}

void INTER_EURO_CHAMP_QUAL::add_round_dates()
{
    add_dated_templates(*this, template_year, europe_entries, std::size(europe_entries));
}

bool INTER_EURO_CHAMP_QUAL::save_extra(DATA_STREAM &stream) const
{
    // The number of groups, the meaning of stage 1 and the position bands follow from this value,
    // so it has to survive a reload.
    return write_byte(stream, host_count);
}

bool INTER_EURO_CHAMP_QUAL::load_extra(DATA_STREAM &stream)
{
    if (!read_byte(stream, host_count,
                   "INTER_EURO_CHAMP_QUAL::load_extra - The competition file ends before the host count."))
        return false;
    // The rest of the class knows the counts 0, 1 and 2. A larger byte is set to 0 before the load
    // is reported as failed, so it does not stay behind in the field.
    if (host_count <= 2)
        return true;
    report_error(true, "INTER_EURO_CHAMP_QUAL::load_extra - The host count is above two; read as none.", 0);
    host_count = 0;
    return false;
}

const INTER_EURO_CHAMP_QUAL::REAL_MATCH *INTER_EURO_CHAMP_QUAL::get_real_matches(int32_t group, int32_t &count)
{
    // For the other groups the count is 0, so the caller's loop does nothing and does not touch
    // the null pointer.
    if (group != real_results_group) {
        count = 0;
        return nullptr;
    }
    count = static_cast<int32_t>(std::size(europe_group_3));
    return europe_group_3;
}

void INTER_EURO_CHAMP_QUAL::add_real_results(STAGE *stage, LEAGUE_FIXTURE_LIST &fixtures)
{
    // The stage here is one group, and its parent has to be the group stage. The ranking and the
    // play-offs are thereby ruled out, and the stage's own index can be used as the group number.
    const STAGE *parent = stage ? stage->get_parent_stage() : nullptr;
    if (get_season_year() != first_edition || !parent || parent->get_index() != group_stage_index)
        return;
    int32_t count = 0;
    const REAL_MATCH *matches = get_real_matches(stage->get_index(), count);
    for (int32_t i = 0; i < count; ++i) {
        const REAL_MATCH &m = matches[i];
        // Matches still to be played are passed on too, with to_play as both scores, so the list
        // receives the dates and pairings of the whole group.
        fixtures.add_real_result(m.hhmm, m.day, m.month, m.year, m.home_id, m.away_id, m.home_goals, m.away_goals);
    }
}

bool INTER_EURO_CHAMP_QUAL::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                     int16_t *count)
{
    // With two hosts the best runner-up goes straight through and stands with the group
    // winners.
    const int16_t groups = get_group_count();
    // Two hosts in a later edition give 10, 4, 4, 9, 9, 9 and 5, together 50 sides. One host gives
    // 10, 5, 5, 10, 10, 10 and 1, together 51. The third band, the play-off losers, is what
    // remains of the runners-up after the direct place and the tie winners.
    const int16_t direct = host_count == 2 ? 1 : 0;
    const int16_t ties = static_cast<int16_t>(get_playoff_teams() / 2);
    const STAGE_POSITION_DESCRIPTION bands[] = {
        {static_cast<int16_t>(groups + direct), group_stage, 8, 0},
        {ties, playoffs, 8, 0},
        {static_cast<int16_t>(groups - direct - ties), playoffs, 1, 0},
        {groups, group_stage, 9, 0},
        {groups, group_stage, 9, 0},
        {groups, group_stage, 9, 0},
        {get_groups_of_six(), group_stage, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}

uint8_t INTER_EURO_CHAMP_QUAL::get_draw_section(TEAM *team)
{
    const uint8_t group = find_group(europe_groups, team);
    // Turns "listed nowhere" into group 0, whose row in europe_groups holds zeros alone.
    return group == 255 ? 0 : group;
}

// ---- Asia

INTER_ASIA_NATIONS_QUAL::INTER_ASIA_NATIONS_QUAL() : NATIONAL_TOURNAMENT(asia_identity) {}

void INTER_ASIA_NATIONS_QUAL::on_host_chosen()
{
    nt::link_finals(*this, ids::asia_finals);
}

bool INTER_ASIA_NATIONS_QUAL::is_held_this_season() const
{
    return nt::held_after_2002(get_season_year());
}

void INTER_ASIA_NATIONS_QUAL::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> entrants;
    // The order matters beyond the selection: the first of the ranking become the byes, and their
    // order later decides their pots.
    nt::select_by_continent(entrants, nt::continents::asia, nt::get_active_finals(*this), nt::ENTRANT_ORDER::ranking,
                            most_entrants);
    // Given the whole field before it is split, because the byes are not part of the preliminary
    // stage added below.
    setup_team_stats(&entrants, -1, -1, -1);
    ARRAY<TEAM *, int16_t> preliminary;
    for (int32_t i = 0; i < entrants.get_count(); ++i) {
        // The byes wait in this competition's own list of qualified teams until on_stage_finished
        // reads them back in the same order.
        if (i < byes)
            add_qualified_team(entrants.get(i), nt::reasons::seeded, nt::edition_entry, false);
        else
            preliminary.add(entrants.get(i));
    }
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, preliminary, nullptr));
}

STAGE_SETTINGS *INTER_ASIA_NATIONS_QUAL::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return create_preliminary_settings(team_count);
    if (stage_index == main_groups_index)
        return create_main_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_ASIA_NATIONS_QUAL::create_preliminary_settings(int16_t &team_count)
{
    if (team_count == -1)
        team_count = most_entrants - byes;
    auto settings = std::unique_ptr<GROUP_SETTINGS>(new (std::nothrow) GROUP_SETTINGS);
    if (!settings)
        return nullptr;
    settings->set_stage_name(preliminary_groups);
    settings->group_count = 7;
    settings->draw_kind = draw_kinds::reputation_pots;
    // A preliminary winner can still end in any of the main groups' bands, 0 to 3. Second and
    // third place are out and fixed at bands 4 and 5.
    static const uint8_t current[] = {0, 4, 5};
    static const uint8_t worst[] = {3, 4, 5};
    // Three sides home and away make six matches, one for each of the six days, with one side
    // resting.
    static const struct
    {
        int8_t day;
        int8_t month;
    } days[] = {{25, march}, {1, april}, {8, april}, {15, april}, {6, may}, {13, may}};
    for (int32_t g = 0; g < 7; ++g) {
        LEAGUE_SETTINGS *group = make_qualifying_group(3, 1, current, current, worst);
        if (!group)
            return nullptr;
        // The group_stage key is the one on_stage_finished uses to collect the seven winners.
        group->add_qualification(qualified_fate, NEXT_STAGE_INFO(group_stage));
        LEAGUE_DATE_BUILDER builder(template_year, *this, *group);
        // Dated directly and not from templates, since asia_entries holds the main groups' days
        // alone.
        for (const auto &d : days)
            builder.add_fixed_date(d.day, d.month, template_year, 1500, saturday, home_ground);
        settings->set_group_settings(g, group);
    }
    return settings.release();
}

STAGE_SETTINGS *INTER_ASIA_NATIONS_QUAL::create_main_settings(int16_t &team_count)
{
    // Seven groups of four: the byes and the seven preliminary winners.
    if (team_count == -1)
        team_count = 28;
    auto settings = std::unique_ptr<GROUP_SETTINGS>(new (std::nothrow) GROUP_SETTINGS);
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->group_count = 7;
    settings->draw_kind = draw_kinds::pots;
    static const uint8_t orders[] = {0, 1, 2, 3};
    for (int32_t g = 0; g < 7; ++g) {
        // The top two of seven groups make 14 qualifiers, which leaves two of the finals' sixteen
        // places for the host and the holders.
        LEAGUE_SETTINGS *group = make_qualifying_group(4, 2, orders, orders, orders);
        if (!group)
            return nullptr;
        group->add_comp_qualification(qualified_fate, ids::asia_finals);
        add_template_days(*this, template_year, *group, 6);
        settings->set_group_settings(g, group);
    }
    return settings.release();
}

void INTER_ASIA_NATIONS_QUAL::on_stage_finished(STAGE *stage)
{
    auto *preliminary = dynamic_cast<GROUP_STAGE *>(stage);
    // Once: a finished stage whose table changes again is reported again.
    if (!preliminary || preliminary != get_stage(0) || get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> teams;
    const auto &listed = get_qualified_teams();
    // The byes go in first and the preliminary winners are added after them; the pots below are
    // dealt by place in this list, so the order has to stay.
    for (int32_t i = 0; i < listed.get_count(); ++i)
        if (const COMP_QUALIFIED_TEAM *entry = listed.get(i); entry && entry->team)
            teams.add(entry->team);
    preliminary->get_teams_for_next_stage(NEXT_STAGE_INFO(group_stage), teams, 255);
    // The byes in their order take the first three pots, the preliminary winners the last.
    std::vector<uint8_t> pots(static_cast<size_t>(std::max<int32_t>(teams.get_count(), 1)), pot_of_nobody);
    // i / 7 gives pot 0 to entries 0 to 6 and pot 3 to entries 21 to 27. Sides past 28 would keep
    // the filler value.
    for (int32_t i = 0; i < teams.get_count() && i < 28; ++i)
        pots[static_cast<size_t>(i)] = static_cast<uint8_t>(i / 7);
    // Cleared after the byes have been read, so that sides about to play the main groups are no
    // longer listed as qualified.
    clear_qualified_teams();
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(main_groups_index, teams, pots.data()));
}

void INTER_ASIA_NATIONS_QUAL::add_round_dates()
{
    add_dated_templates(*this, template_year, asia_entries, std::size(asia_entries));
}

bool INTER_ASIA_NATIONS_QUAL::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                       int16_t *count)
{
    // Six bands of seven make 42 sides: first to fourth place in the main groups, then second and
    // third in the preliminary ones. The position tables of both stages use these indexes, so the
    // order has to match them.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {7, group_stage, 8, 0}, {7, group_stage, 8, 0}, {7, group_stage, 2, 0},
        {7, group_stage, 2, 0}, {7, preliminary_groups, 9, 0}, {7, preliminary_groups, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}
