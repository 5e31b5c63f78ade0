// What every national sides' tournament shares: its identity (competition, type, edition
// cycle, season window, opening date, stages), the editions held, the hosts and holders
// entered into the finals, the ways its entrants are chosen and its final-place bands.
#pragma once

#include "competitions/actual_comp.h"
#include "foundation/array.h"

#include <cstdint>

class NATION;
class QV_SHORT_DATE;
class TEAM;

// The values a tournament's class fixes once.
struct TOURNAMENT_IDENTITY
{
    int32_t comp_id;
    uint8_t type_code;
    // An edition year is base + k x cycle.
    int8_t cycle_years;
    uint16_t base_year;
    // The season window, from the 28th of the start month to the 28th of the end month,
    // months 0-11 and years relative to the edition year.
    uint8_t window_start_month;
    int8_t window_start_year_offset;
    uint8_t window_end_month;
    int8_t window_end_year_offset;
    // The opening date, before which the edition builds no stages: day of the month,
    // month 0-11 and the year relative to the edition year.
    uint8_t opening_day;
    uint8_t opening_month;
    int8_t opening_year_offset;
    int8_t stage_count;
};

namespace national_tournaments {

// The reasons a team is in a finals' qualified-team list.
namespace reasons {
constexpr uint8_t host = 0;
constexpr uint8_t holders = 1;
constexpr uint8_t qualified = 2;
constexpr uint8_t seeded = 3;
} // namespace reasons

// Every entry these tournaments make is of the edition under way: the season's reset
// drops it, so none reaches the next edition.
constexpr uint8_t edition_entry = 1;

// The continents' ids.
namespace continents {
constexpr int32_t africa = 1;
constexpr int32_t asia = 2;
constexpr int32_t europe = 3;
constexpr int32_t north_america = 4;
constexpr int32_t oceania = 5;
constexpr int32_t south_america = 6;
} // namespace continents

// The editions held: the African championship, the Asian qualifying and the World Cup
// after 2002; Oceania's championship after 2003; Copa America in 2004, then in the odd
// years from 2007.
bool held_after_2002(uint16_t season_year);
bool held_after_2003(uint16_t season_year);
bool copa_america_held(uint16_t season_year);

// The nation's first side (its team 0), none without one.
TEAM *first_team_of(const NATION *nation);

// The host nation's first side with reason 0 and, when asked for and there is one, the
// co-host's; nothing without a host nation.
void enter_hosts(ACTUAL_COMP &finals, bool with_co_host);

// Which of last edition's finalists enter as holders (reason 1), read from the
// competition's current history record; none without one.
enum class HOLDERS : uint8_t
{
    // The winners, unless they are the host's own side.
    winners_unless_host,
    // The winners, or the runners-up when the winners are the host's own side.
    winners_or_runners_up,
};
void enter_holders(ACTUAL_COMP &finals, HOLDERS rule);

// Whether the team is in the competition's qualified-team list for another reason than
// qualifying (a host, the holders, a seeded side).
bool is_entered_other_than_qualified(const ACTUAL_COMP &finals, const TEAM *team);

// The order a continent's entrants are put in.
enum class ENTRANT_ORDER : uint8_t
{
    // The nations' table order.
    table,
    // Strongest first by the nations' world-ranking position.
    ranking,
    // By the teams' reputation, the lowest first.
    reputation_from_lowest,
};

// Appends the first side of every nation of the continent, in the nations' table order,
// leaving out with a finals given (active) the sides it holds for another reason than
// qualifying, then orders what it appended and keeps at most maximum of it (-1 all).
// Answers how many it appended.
int16_t select_by_continent(ARRAY<TEAM *, int16_t> &list, int32_t continent_id, const ACTUAL_COMP *finals,
                            ENTRANT_ORDER order, int32_t maximum);

// Appends the first side of each nation of the ids that has one; a missing nation or one
// without sides gives no entry. Answers how many it appended.
int16_t select_by_nations(ARRAY<TEAM *, int16_t> &list, const int32_t *nation_ids, int32_t count);

// Shuffles the entries first..last (both included, -1 the list's ends) with a generator
// of its own and keeps the first keep entries of the list (-1 all).
void shuffle_and_keep(ARRAY<TEAM *, int16_t> &list, int32_t first, int32_t last, int32_t keep);
void shuffle_and_keep(ARRAY<int32_t, int16_t> &list, int32_t first, int32_t last, int32_t keep);

// The winners (or runners-up) the competition's current history record names; none.
TEAM *holders_of(int32_t comp_id, bool runners_up);

// A qualifying competition's finals, linked by id: none when it is missing or not played,
// which then has no host and no qualified teams.
ACTUAL_COMP *link_finals(ACTUAL_COMP &qualifying, int32_t finals_id);
const ACTUAL_COMP *get_active_finals(const ACTUAL_COMP &qualifying);
// The hosts the linked finals (when played) have in the continent and region (-1 any).
int32_t count_finals_hosts(const ACTUAL_COMP &qualifying, int32_t continent_id, int32_t region_id);

// One entry of a round-date template, dated in the template season: kick-off, weekday to
// snap to (1 Sunday ... 7 Saturday), day, month 0-11, round (a stage-name id), part (-1 a
// single match) and venue code (6 and above one of the host's grounds).
struct TEMPLATE_ENTRY
{
    int16_t hhmm;
    int8_t weekday;
    int8_t day;
    int8_t month;
    int32_t round_id;
    int8_t part;
    uint8_t venue_code;
};

// The entries, in the template year, with the competition's fixture manager; the league
// fixtures of every level keep clear of their days.
void add_round_templates(ACTUAL_COMP &comp, uint16_t template_year, const TEMPLATE_ENTRY *entries, int32_t count);

} // namespace national_tournaments

// A national sides' tournament: its identity set once, the edition's opening day placed
// in the year the edition opens.
class NATIONAL_TOURNAMENT : public ACTUAL_COMP
{
public:
    explicit NATIONAL_TOURNAMENT(const TOURNAMENT_IDENTITY &identity);

    // The edition year as the base chooses it, then the edition's stage count and its
    // opening day.
    void set_season_year(const QV_SHORT_DATE &date) override;
    // No stages before the opening date.
    void set_opening_day();

    const TOURNAMENT_IDENTITY &get_identity() const { return identity; }

private:
    TOURNAMENT_IDENTITY identity;
};
