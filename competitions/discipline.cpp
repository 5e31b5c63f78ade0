/*
 * Turns the cards of a played match into bans and counts matches off bans already running. Setup
 * gathers the discipline rule sets of the active rule groups into one table; a set's place there
 * is the index that booking counters and bans store, so it must run before matches are processed.
 * For each side, running bans are served first, then each player's cards go through his counter
 * for the governing set. The counter's step before and after the cards is compared, and a newly
 * crossed step becomes a ban, whose stored scope and start date decide which later matches serve
 * it.
 */
#include "competitions/discipline.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/discipline_appeal.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "competitions/match_stats_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/booking_count.h"
#include "database/persons/player_ban.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "match/match_stats.h"
#include "news/kinds/discipline_news.h"
#include "news/news.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>

namespace {

// The range test leans on the order of the comp_types values, so a type placed between
// national_cup and super_cup counts as a cup. regional_leagues counts as one too, so a nation_cups
// ban can be served there.
bool is_cup_type(uint8_t type)
{
    return (type >= comp_types::national_cup && type <= comp_types::super_cup) ||
           type == comp_types::regional_leagues;
}

bool is_league_type(uint8_t type)
{
    return type == comp_types::top_league || type == comp_types::lower_league;
}

// Besides ruling out ban serving, this decides in get_rules_for_fixture whose rule group supplies
// the set.
bool is_friendly_type(uint8_t type)
{
    return type == comp_types::under_21_and_friendly || type == comp_types::friendly_tournament;
}

// National-team competitions and friendlies serve no bans.
bool serves_no_bans(uint8_t type)
{
    return type == comp_types::world_finals || type == comp_types::world_qualifying ||
           is_friendly_type(type) || type == comp_types::continental_finals ||
           type == comp_types::continental_qualifying;
}

// The year decides first and the day of the year only breaks a tie: day 3 of 2002 is after day 360
// of 2001. The same day passes.
bool is_on_or_after(const QV_SHORT_DATE &date, const QV_SHORT_DATE &start)
{
    return date.get_year() > start.get_year() ||
           (date.get_year() == start.get_year() && date.get_day_of_year() >= start.get_day_of_year());
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE(0, 1900);
}

// Each cut-off passed raises the first ban by five bookings. With 10 bookings the step is 1 before
// the first date, 0 between the two dates and -1 from the second on, where 15 are needed.
int16_t step_by_date(int16_t n, const QV_SHORT_DATE &date, const QV_SHORT_DATE &first,
                     const QV_SHORT_DATE &second)
{
    if (!is_on_or_after(date, first))
        return n < 5 ? -1 : int16_t(n / 5 - 1);
    if (!is_on_or_after(date, second))
        return n < 10 ? -1 : int16_t((n - 10) / 5);
    return n < 15 ? -1 : int16_t((n - 15) / 5);
}

// The ban length of a step; a step past the list takes its last length.
int32_t step_length(const DISCIPLINE_RULES &set, int32_t step)
{
    const ARRAY<uint8_t, int8_t> &lengths = set.get_ban_lengths();
    const int32_t last = lengths.get_count() - 1;
    return lengths.get(step > last && last >= 0 ? last : step);
}

} // namespace

DISCIPLINE::~DISCIPLINE() = default;

// Clearing first restarts the indexes at 0, so running it again does not add the same sets twice.
void DISCIPLINE::setup()
{
    rules.clear(false, false);
    collect_rules();
}

void DISCIPLINE::collect_rules()
{
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t g = 0; manager && g < manager->get_group_count(); ++g) {
        RULE_GROUP *group = manager->get_group(g);
        // A group bound but not played never makes its sets.
        const RULE_GROUP_SETTINGS *settings = group && group->active ? group->get_settings() : nullptr;
        for (int32_t i = 0; settings && i < settings->get_discipline_rules_count(); ++i) {
            DISCIPLINE_RULES *set = settings->get_discipline_rules(i);
            if (!set) {
                report_error(true, "Rule group has empty discipline rules", 0);
                continue;
            }
            if (rules.get_count() >= max_rule_sets) {
                RAW_STRING text(
                    "DISCIPLINE::collect_rules - No room for the discipline rules of rule group ");
                text.append(group->get_code());
                text.append_text(".");
                report_error_string(true, text, 0);
                continue;
            }
            // The index is the table's count before the add, which is the slot the set lands in.
            // Bans and booking counters keep this number and not a pointer, so changing the order
            // in which groups or sets are visited changes which set a stored number means.
            const int8_t index = rules.get_count();
            rules.add(set);
            set->set_index(static_cast<uint8_t>(index));
            set->set_rule_group(group);
        }
    }
}

void DISCIPLINE::daily_step()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE date(database->get_current_date());
    process_pending_appeals(&date);
}

// A result without readable statistics is passed over whole: no cards are counted and no bans are
// served by it.
void DISCIPLINE::process_match(RESULT &result)
{
    if (const auto stats = read_result_match_stats(result))
        process_match(result, *stats);
}

// Entry 0 is the home side and entry 1 the away side, matching the order of stats.sides. The set
// is looked up per side because the two can differ in a friendly.
void DISCIPLINE::process_match(const RESULT &result, const MATCH_STATS &stats)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    TEAM_BASE *const sides[2] = {result.home_team, result.away_team};
    for (int32_t s = 0; s < 2; ++s) {
        const DISCIPLINE_RULES *set = get_rules_for_fixture(result, sides[s]);
        if (!set)
            continue;
        // Serving comes before this side's cards are read, otherwise a ban earned in this match
        // could be counted down by the same match.
        serve_bans(result, sides[s]);
        for (int32_t p = 0; p < MATCH_TEAM_STATS::player_count; ++p) {
            const MATCH_PLAYER_STATS &record = stats.sides[s].players[p];
            // The person number is a row in the persons table, so it is checked against both ends
            // before the lookup. A row that is not an actual player is dropped after the cast.
            if (!record.took_part(p) || !persons || record.person < 0 ||
                record.person >= persons->get_count())
                continue;
            ACTUAL_PLAYER *player =
                PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(record.person)));
            if (player)
                process_player_cards(*player, sides[s], record, result, *set);
        }
    }
}

// Returns null when no set governs this team in this fixture, and process_match then leaves that
// side's bans and cards alone. A negative index on the competition means it has no set.
DISCIPLINE_RULES *DISCIPLINE::get_rules_for_fixture(const FIXTURE &fixture, const TEAM_BASE *team) const
{
    const ACTUAL_COMP *comp = fixture.competition;
    if (!comp || comp->get_discipline_rules_index() < 0 || !team || !team->get_nation())
        return nullptr;
    // A friendly follows the rules of each team's own nation, other competitions those of their
    // own group. The competition's index is applied to whichever group is picked, so it is checked
    // against that group's count below.
    const RULE_GROUP *group = is_friendly_type(comp->get_type_code()) ? team->get_nation()->get_rule_group()
                                                                      : comp->get_rule_group();
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    if (!settings || comp->get_discipline_rules_index() >= settings->get_discipline_rules_count())
        return nullptr;
    return settings->get_discipline_rules(comp->get_discipline_rules_index());
}

// Works out the two dates for scheme 10. Both fall in the calendar year after the season's
// starting number, and cut_off_year remembers which season they belong to.
void DISCIPLINE::compute_cut_offs(uint16_t season_year)
{
    cut_off_year = season_year;
    // Months count from 0, as the 1 April date below shows, so this is 1 March.
    first_cut_off.set_date(1, 2, uint16_t(season_year + 1), 0);
    // The Monday after the second Sunday from 1 April on.
    QV_SHORT_DATE sunday;
    sunday.set_date(1, 3, uint16_t(season_year + 1), 0);
    while (sunday.get_day_of_week() != 1)
        sunday = sunday.add_days(1);
    // If 1 April is a Wednesday, the loop stops on Sunday the 5th, and eight days on is Monday the
    // 13th.
    second_cut_off = sunday.add_days(8);
}

// Gives the zero-based number of the highest ban step that a count has reached, or -1 for none; an
// unknown scheme gives -1 too. Scheme 0, for example, has steps at 3, 5, 6, 7 and so on: 4 gives
// 0, 5 gives 1 and 6 gives 2. Steps must not fall as the count rises, because check_ban_threshold
// adds up the lengths between two results.
int16_t DISCIPLINE::get_ban_step(uint8_t scheme, int16_t count, const FIXTURE *fixture)
{
    const int32_t n = count;
    int32_t step = -1;
    switch (scheme) {
    case 0:
        step = n < 3 ? -1 : n < 5 ? 0 : n - 4;
        break;
    case 1:
        step = n < 2 ? -1 : n - 2;
        break;
    case 2:
        step = n < 3 ? -1 : (n - 3) / 3;
        break;
    case 3:
        step = n < 5 ? -1 : (n - 5) / 5;
        break;
    case 4:
        step = n < 5 ? -1 : n < 8 ? 0 : (n - 6) / 2;
        break;
    case 5:
        step = n < 15 ? -1 : n < 30 ? 0 : (n - 30) / 14 + 1;
        break;
    case 6:
        step = n / 2 - 1;
        break;
    case 7:
        step = n < 5 ? -1 : (n - 5) / 3;
        break;
    case 8:
        step = n < 4 ? -1 : n < 7 ? 0 : (n - 7) / 2 + 1;
        break;
    case 9:
        step = n < 20 ? -1 : n < 32 ? 0 : n < 42 ? 1 : (n - 42) / 9 + 2;
        break;
    case 10: {
        // With no fixture there is no date to judge by. These dates put the count before the first
        // cut-off, so steps come at 5, 10, 15.
        if (!fixture)
            return step_by_date(count, QV_SHORT_DATE(0, 1900), QV_SHORT_DATE(0, 2100),
                                QV_SHORT_DATE(0, 2100));
        const uint16_t year = uint16_t(fixture->season_year);
        // The dates are kept between calls and worked out again only when a fixture of another
        // season comes in.
        if (year != cut_off_year)
            compute_cut_offs(year);
        return step_by_date(count, QV_SHORT_DATE(fixture->date), first_cut_off, second_cut_off);
    }
    case 11:
        step = n < 4 ? -1 : n < 8 ? 0 : n < 11 ? 1 : n < 13 ? 2 : n - 11;
        break;
    case 12:
        step = n / 16 - 1;
        break;
    case 13:
        step = n < 4 ? -1 : n - 4;
        break;
    case 14:
        step = n < 4 ? -1 : n < 8 ? 0 : n < 12 ? 1 : n < 16 ? 2 : n - 14;
        break;
    case 15:
        step = n < 5 ? -1 : (n - 5) / 2;
        break;
    case 16:
        step = n < 30 ? -1 : n / 15 - 2;
        break;
    case 17:
        step = n < 21 ? -1 : n < 32 ? 0 : (n - 21) / 11;
        break;
    default:
        break;
    }
    return int16_t(step);
}

// Kinds other than 5 and 6 do not use points and get 0.
uint8_t DISCIPLINE::get_card_points(const MATCH_PLAYER_STATS &record, uint8_t booking_kind)
{
    static const uint8_t kind_5[13] = {2, 2, 2, 2, 5, 2, 5, 5, 5, 32, 32, 32, 32};
    static const uint8_t kind_6[13] = {2, 3, 4, 3, 2, 3, 4, 4, 4, 4, 4, 4, 3};
    if (booking_kind != 5 && booking_kind != 6)
        return 0;
    // The codes are signed bytes; the sign says nothing here.
    const int32_t codes[2] = {std::abs(int32_t(int8_t(record.first_booking_reason))),
                              std::abs(int32_t(int8_t(record.second_booking_reason)))};
    // The first code within 1 to 13 settles the points, and the two are not added up. With codes 0
    // and -5, kind 5 skips the 0 and takes the fifth entry, 5 points.
    for (int32_t code : codes) {
        if (code >= 1 && code <= 13)
            return booking_kind == 5 ? kind_5[code - 1] : kind_6[code - 1];
    }
    return 0;
}

// Tells whether the added cards or points carry the count over at least one step. The counter
// itself is left for the caller to raise afterwards, and length and trigger are written only when
// the answer is true.
bool DISCIPLINE::check_ban_threshold(const DISCIPLINE_RULES &set, int16_t count, int16_t added,
                                     const FIXTURE *fixture, int32_t &length, int16_t &trigger)
{
    // Both steps are judged on the same fixture date, so passing a cut-off date cannot cause a ban
    // by itself.
    const int16_t total = int16_t(count + added);
    const int16_t from = get_ban_step(set.get_scheme(), count, fixture);
    const int16_t to = get_ban_step(set.get_scheme(), total, fixture);
    if (from == to)
        return false;
    length = 0;
    // One match can cross several steps, and their lengths add up. Under scheme 0, going from 4 to
    // 6 moves from step 0 to step 2, so the lengths of steps 1 and 2 are summed.
    for (int32_t step = from + 1; step <= to; ++step)
        length += step_length(set, step);
    trigger = total;
    // Searching down from the total finds the count at which the last step was crossed. Under
    // scheme 2, going from 2 to 4 crosses at 3, so the trigger is 3 and not 4.
    for (int32_t n = total - 1; n >= count; --n) {
        if (get_ban_step(set.get_scheme(), int16_t(n), fixture) !=
            get_ban_step(set.get_scheme(), int16_t(n + 1), fixture)) {
            trigger = int16_t(n + 1);
            break;
        }
    }
    return true;
}

// Only a first-team match in a competition that serves bans counts, but it counts for the players
// of all the club's teams.
void DISCIPLINE::serve_bans(const FIXTURE &fixture, const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    if (!side || side->get_kind() != TEAM_BASE::first_team || !fixture.competition ||
        serves_no_bans(fixture.competition->get_type_code()))
        return;
    TEAM_CONTAINER *club = side->get_owner();
    if (!club)
        return;
    const QV_SHORT_DATE date(fixture.date);
    for (int32_t t = 0; t < club->get_teams().get_count(); ++t) {
        TEAM *member = dynamic_cast<TEAM *>(club->get_teams().get(t));
        for (int32_t p = 0; member && p < member->get_players().get_count(); ++p) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(member->get_players().get(p).get());
            // A match is counted against one ban per player, the first in his list that applies,
            // so several bans run one after another.
            for (int32_t b = 0; player && b < player->get_ban_count(); ++b) {
                PLAYER_BAN *ban = player->get_ban(b);
                if (!ban || !ban_applies(*ban, fixture.competition, date))
                    continue;
                // A ban for a time is not served by matches.
                if (ban->matches < 0)
                    break;
                // The count is held at 255 so the byte cannot wrap to 0. A two-match ban stands at
                // 1 after the first match and is removed at 2.
                ban->matches_served = uint8_t(std::min(ban->matches_served + 1, 255));
                // Served in full, or given with no length at all: either way it is over.
                if (ban->matches_served >= ban->matches)
                    player->remove_ban(ban);
                // Leaving the loop here also keeps the index and the ban pointer from being used
                // after a removal has changed the list.
                break;
            }
        }
    }
}

// Runs for a player who took part, with or without cards, because the window counters of kinds 2
// and 3 also have to record clean matches.
void DISCIPLINE::process_player_cards(ACTUAL_PLAYER &player, TEAM_BASE *team,
                                      const MATCH_PLAYER_STATS &record, const RESULT &fixture,
                                      const DISCIPLINE_RULES &set)
{
    const uint8_t index = set.get_index();
    if (record.yellow_cards == 0 && record.red_cards == 0) {
        PLAYER_BOOKING_COUNT *count = player.get_booking_count(index);
        if (set.get_booking_kind() == 3) {
            auto *recent = dynamic_cast<PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES *>(count);
            if (recent) {
                // For kind 3 a clean match shifts in a 1 and a booked one a 0. The fifth 1 takes
                // one booking off and starts the window again: 15 becomes 31, so 3 bookings drop
                // to 2.
                recent->window = uint8_t(recent->window * 2 + 1);
                if (std::popcount(recent->window) >= 5) {
                    if (recent->bookings > 0)
                        --recent->bookings;
                    recent->window = 0;
                }
            }
        } else if (set.get_booking_kind() == 2) {
            // For kind 2 the bits mean the reverse: a clean match shifts in a 0 and a booked one a
            // 1.
            if (auto *recent = dynamic_cast<PLAYER_BOOKING_COUNT_LAST_TEN_GAMES *>(count))
                recent->window = uint16_t(recent->window * 2);
        }
        return;
    }
    PLAYER_BOOKING_COUNT *count = player.get_booking_count(index);
    // The counter is made on the first card under this set. Its kind comes from the set, and
    // process_bookings relies on that when it casts to the matching class.
    if (!count) {
        count = create_booking_count(set.get_booking_count_kind());
        if (!count)
            return;
        // The index has to be in place before the add, since the two calls below look the counter
        // up by it again.
        count->rule = index;
        // The player owns the counter once the add succeeds; if refused, it is still ours to
        // delete.
        if (!player.add_booking_count(count)) {
            delete count;
            return;
        }
    }
    process_bookings(player, team, record, fixture, set);
    process_dismissals(player, team, record, fixture, set);
}

void DISCIPLINE::process_bookings(ACTUAL_PLAYER &player, TEAM_BASE *team, const MATCH_PLAYER_STATS &record,
                                  const RESULT &fixture, const DISCIPLINE_RULES &set)
{
    PLAYER_BOOKING_COUNT *count = player.get_booking_count(set.get_index());
    if (!count)
        return;
    const uint8_t yellow = record.yellow_cards;
    int32_t length = 0;
    int16_t trigger = 0;
    // The test needs the count from before this match, so the bookings are added only after it.
    // With no yellow card both steps are equal and nothing is issued.
    const auto count_bookings = [&] {
        if (check_ban_threshold(set, count->bookings, yellow, &fixture, length, trigger))
            issue_accumulated_ban(player, team, length, ban_reasons::yellow_cards, trigger, fixture, set);
        count->bookings = uint8_t(std::min(count->bookings + yellow, 255));
    };
    switch (set.get_booking_kind()) {
    case 0:
        count_bookings();
        break;
    case 3:
        // A match with only a red card leaves the window as it was: it is neither a booked match
        // nor a clean one.
        if (yellow == 0)
            break;
        if (auto *recent = dynamic_cast<PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES *>(count))
            recent->window = uint8_t(recent->window * 2);
        count_bookings();
        break;
    case 2: {
        auto *recent = dynamic_cast<PLAYER_BOOKING_COUNT_LAST_TEN_GAMES *>(count);
        if (yellow == 0 || !recent)
            break;
        // The third booked match held in the window brings a ban of one match; neither the scheme
        // nor the ban lengths are consulted for this kind.
        recent->window = uint16_t(recent->window * 2 + 1);
        if (std::popcount(recent->window) >= 3)
            issue_accumulated_ban(player, team, 1, ban_reasons::three_in_ten, 3, fixture, set);
        break;
    }
    case 5: {
        auto *seasons = dynamic_cast<PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS *>(count);
        if (!seasons)
            break;
        const uint8_t points = get_card_points(record, 5);
        if (check_ban_threshold(set, seasons->season_value, points, &fixture, length, trigger)) {
            // The counters are bytes and the ban's length a signed byte: both stop at their top.
            seasons->season_3 =
                uint8_t(std::min<int32_t>(seasons->season_3 + length, max_season_ban_matches));
            // The ban is as long as the matches of all three seasons together, with the new length
            // already in season_3. With 1, 2 and 0 stored and a new length of 1, it is 4 matches,
            // limits aside.
            const int32_t total = seasons->season_1 + seasons->season_2 + seasons->season_3;
            issue_accumulated_ban(player, team, std::min(total, max_ban_length), ban_reasons::points, trigger,
                                  fixture, set);
        }
        seasons->season_value = int16_t(seasons->season_value + points);
        break;
    }
    case 6: {
        auto *points_count = dynamic_cast<PLAYER_BOOKING_COUNT_POINTS *>(count);
        if (!points_count)
            break;
        const uint8_t points = get_card_points(record, 6);
        // A points ban lasts the summed lengths of the steps crossed.
        if (check_ban_threshold(set, points_count->points, points, &fixture, length, trigger))
            issue_accumulated_ban(player, team, length, ban_reasons::points, trigger, fixture, set);
        points_count->points = int16_t(points_count->points + points);
        break;
    }
    default:
        break;
    }
}

// Builds the ban, hands it to the player and tells a human-managed team. The trigger is the count
// that crossed the step and is used only for the record and the news.
void DISCIPLINE::issue_accumulated_ban(ACTUAL_PLAYER &player, TEAM_BASE *team, int32_t length, uint8_t reason,
                                       int16_t trigger, const RESULT &fixture, const DISCIPLINE_RULES &set)
{
    // Steps without a length (a set with no ban lengths) ban no one.
    if (length <= 0)
        return;
    auto *ban = new PLAYER_BAN;
    ban->matches = int8_t(std::min(length, max_ban_length));
    ban->matches_served = 0;
    ban->reason = reason;
    ban->reason_count = trigger;
    ban->rule = set.get_index();
    const uint8_t period = set.get_ban_period_kind();
    // Kinds 1 to 3 delay the ban by 7, 14 or 21 days from today. In ban_applies, until_date is the
    // first day on which a match can serve the ban, so the 1900 date makes it start at once.
    ban->until_date =
        period >= 1 && period <= 3 ? today().add_days(int16_t(7 * period)) : QV_SHORT_DATE(0, 1900);
    set_ban_scope(*ban, set, fixture.competition);
    // A ban the player does not take stays ours to delete, and no news goes out for it.
    if (!player.add_ban(ban)) {
        delete ban;
        return;
    }
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    NEWS *news = get_news();
    if (!side || !side->is_human_managed(false) || !news)
        return;
    ACCUMULATIVE_BAN_NEWS item;
    item.player = &player;
    item.length = ban->matches;
    item.start_date = ban->until_date;
    item.reason = reason;
    item.trigger_count = trigger;
    item.scope.set_from(*ban);
    item.attachment.attach(&player, ACCUMULATIVE_BAN_NEWS::discipline_note);
    news->send_news_to_team(item, team);
}

// Gives a ban for the red cards alone, apart from one for bookings, so a single match can bring
// both. Options other than 0 and 1 give no ban and leave the dismissal counter unchanged.
void DISCIPLINE::process_dismissals(ACTUAL_PLAYER &player, TEAM_BASE *team, const MATCH_PLAYER_STATS &record,
                                    const RESULT &fixture, const DISCIPLINE_RULES &set)
{
    PLAYER_BOOKING_COUNT *count = player.get_booking_count(set.get_index());
    const int32_t red = record.red_cards;
    if (!count || red == 0)
        return;
    int32_t length = 0;
    if (set.get_dismissal_option() == 0) {
        length = red;
    } else if (set.get_dismissal_option() == 1) {
        // The fourth and later dismissals cost two matches each, earlier ones one. With 2 on the
        // counter, two reds cost 1 + 2 = 3 matches, so the counter must not be raised before this
        // loop.
        for (int32_t i = 0; i < red; ++i)
            length += count->dismissals + i >= 3 ? 2 : 1;
    } else {
        return;
    }
    // With no yellow card the red card's reason is in the first slot; otherwise it is in the
    // second.
    const int8_t code =
        int8_t(record.yellow_cards == 0 ? record.first_booking_reason : record.second_booking_reason);
    count->dismissals = uint8_t(std::min(count->dismissals + red, 255));

    auto *ban = new PLAYER_BAN;
    ban->matches = int8_t(std::min(length, max_ban_length));
    ban->matches_served = 0;
    ban->reason = ban_reasons::sending_off;
    ban->reason_count = int16_t(red);
    // A sending-off takes effect at once, whatever ban period the set has for bookings.
    ban->until_date = QV_SHORT_DATE(0, 1900);
    // Here the sign of the code matters, unlike in get_card_points: only a positive code gets
    // grade 3.
    ban->offence_grade = code > 0 ? 3 : 0;
    auto *match = new SHORT_FIXTURE;
    fixture.get_short_fixture(team, *match);
    ban->set_match(match);
    ban->rule = set.get_index();
    set_ban_scope(*ban, set, fixture.competition);
    if (!player.add_ban(ban)) {
        delete ban;
        return;
    }
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    NEWS *news = get_news();
    if (!side || !side->is_human_managed(false) || !news)
        return;
    RED_CARD_BAN_NEWS item;
    if (item.setup(&player, ban, 1, 2))
        news->send_news_to_team(item, team);
}

// Records where the ban is to be served, and ban_applies reads it back, so a new scope needs a
// case in both. When the group lacks what a kind needs, the scope keeps the value the ban was
// created with.
void DISCIPLINE::set_ban_scope(PLAYER_BAN &ban, const DISCIPLINE_RULES &set, const COMP *comp) const
{
    const RULE_GROUP *group = set.get_rule_group();
    switch (set.get_scope_kind()) {
    case 0:
        ban.set_comp_scope(comp);
        break;
    case 1:
    case 2:
        if (group && group->get_nation())
            ban.set_nation_scope(set.get_scope_kind() == 1 ? ban_scopes::nation_cups
                                                           : ban_scopes::nation_league,
                                 group->get_nation());
        break;
    case 3:
        if (!group)
            break;
        // Kind 3 covers as much as the rule group does: its nation if it has one, otherwise its
        // continent for club competitions, otherwise international matches.
        if (group->get_nation())
            ban.set_nation_scope(ban_scopes::nation, group->get_nation());
        else if (group->is_club_international_group())
            ban.set_continent_scope(group->get_continent());
        else if (group->get_kind() == rule_group_kinds::world_cup ||
                 group->get_kind() == rule_group_kinds::international)
            ban.set_world_scope(ban_scopes::international);
        break;
    case 4:
        ban.set_world_scope(ban_scopes::global);
        break;
    default:
        break;
    }
}

// Decides whether a match of this competition on this date can serve the ban. Scopes without a
// case here are not served by matches.
bool DISCIPLINE::ban_applies(const PLAYER_BAN &ban, const COMP *comp, const QV_SHORT_DATE &date) const
{
    if (!comp || !is_on_or_after(date, ban.until_date))
        return false;
    // The stored index must still point to a set in the table built by setup, otherwise the ban is
    // ignored.
    if (ban.rule >= rules.get_count() || !rules.get(ban.rule))
        return false;
    const ACTUAL_COMP *running = dynamic_cast<const ACTUAL_COMP *>(comp);
    const RULE_GROUP *group = running ? running->get_rule_group() : nullptr;
    switch (ban.scope) {
    case ban_scopes::competition: {
        const COMP *scope = ban.get_scope_comp();
        // Competitions are compared by their unique id, so two objects for the same competition
        // still match.
        return scope && scope->get_unique_id() == comp->get_unique_id();
    }
    case ban_scopes::nation_cups:
    case ban_scopes::nation_league:
    case ban_scopes::nation: {
        const NATION *nation = ban.get_scope_nation();
        if (!nation || comp->get_nation() != nation)
            return false;
        if (ban.scope == ban_scopes::nation)
            return true;
        // Telling a cup from a league takes the type code, which is read from an ACTUAL_COMP, so
        // other kinds of COMP match only the whole-nation scope above.
        if (!running)
            return false;
        const uint8_t type = running->get_type_code();
        return ban.scope == ban_scopes::nation_cups ? is_cup_type(type) : is_league_type(type);
    }
    case ban_scopes::continent: {
        // A competition that belongs to a nation is ruled out even on the right continent; only
        // the continent's international club competitions count.
        const CONTINENT *continent = ban.get_scope_continent();
        return continent && !comp->get_nation() && comp->get_continent() == continent && group &&
               group->is_club_international_group();
    }
    case ban_scopes::international:
        return group && (group->get_kind() == rule_group_kinds::world_cup ||
                         group->get_kind() == rule_group_kinds::international);
    default:
        return false;
    }
}

// The competition manager holds the object, so callers must expect null while there is no manager.
DISCIPLINE *get_discipline()
{
    const COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_discipline() : nullptr;
}
