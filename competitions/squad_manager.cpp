/*
 * Hands out squad numbers, keeps the registered squads of clubs and fires the days on which
 * registration rules take effect. Setup builds a calendar of day offsets from the fixture rules of
 * all groups; the daily step looks up today's offsets in it and lets the rules act, then issues
 * numbers for competitions due today. Numbers and registrations both have a provisional form that
 * a later call confirms. Two lists are shared state, the calendar sorted by offset and the number
 * dates sorted by date; both are searched by halving, so every change must keep them sorted.
 */
#include "competitions/squad_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/calendar_year.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/match_stats_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/player_selection.h"
#include "database/persons/relationship.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "match/match_stats.h"
#include "news/kinds/squad_selection_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Version 1 files held the header alone.
constexpr int16_t file_version = 2;
constexpr int16_t header_only_version = 1;

// An offset the calendar fires lies from 0 to 719 days after a calendar start.
constexpr int32_t calendar_days = 720;

// Kinds of the link between a player and a club for one registration index. The two provisional
// kinds are pending changes, which complete_registration() turns into a registered link or
// removes.
constexpr uint8_t registered = 25;
constexpr uint8_t registered_provisional = 26;
constexpr uint8_t dropped_provisional = 27;
// Set by check_cup_tied() on a player's link to his new club.
constexpr uint8_t barred = 28;
// Found on the club's own links rather than a player's; the link's level holds the registration
// index.
constexpr uint8_t club_registration = 29;

// Selection criteria for squads picked for a season rather than a match.
constexpr uint32_t squad_criteria = 4256;
// Upper limit on the places register_squad() fills, whatever the caller asks for.
constexpr uint8_t most_places = 50;
constexpr int32_t numbered_places = 20;
// The order is the numbering: the player picked for entry i is offered number i + 1, so the first
// entry decides who gets number 1.
constexpr uint16_t number_place_masks[numbered_places] = {1,    2052, 132, 1028, 260, 1040, 2064, 272, 1088, 320,
                                                          144,  4,    1,   64,   16,  16,   64,   4,   64,   16};
// The same masks as above, with places 6 to 11 in another order. Places beyond the twentieth get
// theirs from a repeating pattern in register_squad().
constexpr uint16_t registration_place_masks[numbered_places] = {1,    2052, 132, 1028, 260, 2064, 144,
                                                                1040, 272,  1088, 320, 4,    1,   64,
                                                                16,   16,   64,   4,   64,  16};
// A rating from which a player counts as a specialist of the position.
constexpr uint8_t specialist_rating = 15;
// The highest number a provisional form -n - 2 still holds in a signed byte.
constexpr int32_t highest_provisional = 126;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// A year has fewer than 512 days, so keys sort by year first and then by day, and equal keys mean
// the same date. Day 10 of 2024 gives 2024 * 512 + 10 = 1036298.
int32_t date_key(const QV_SHORT_DATE &date)
{
    return date.get_year() * 512 + date.get_day_of_year();
}

// The real players of every side of the club, side by side and in list order.
std::vector<PLAYER *> club_players(const CLUB &club)
{
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < club.get_team_count(); ++i) {
        auto *side = dynamic_cast<TEAM *>(club.get_team(i));
        for (int32_t j = 0; side && j < side->get_players().get_count(); ++j) {
            PLAYER *player = side->get_players().get(j).get();
            if (player && !player->is_virtual())
                players.push_back(player);
        }
    }
    return players;
}

// The byte as stored: -1 for no number, 0 and above for a confirmed number n, and -n - 2 for a
// provisional one.
int8_t raw_number(const PLAYER *player, const TEAM_BASE *team)
{
    return static_cast<int8_t>(player->get_squad_number_for(team, true));
}

// Turns the provisional form back into its number: -9 gives 7 and -2 gives 0. No number stays -1,
// which mark() ignores.
int32_t decoded(int8_t raw)
{
    return raw < -1 ? -raw - 2 : raw;
}

// Which numbers the club has given out in one call; it grows a hundred at a time.
class USED_NUMBERS
{
public:
    bool is_used(int32_t n) const { return n >= 0 && n < static_cast<int32_t>(used.size()) && used[size_t(n)]; }
    void mark(int32_t n)
    {
        if (n < 0)
            return;
        // Rounds up to the next full hundred: marking 100 or 127 makes the table 200 long.
        if (n >= static_cast<int32_t>(used.size()))
            used.resize(size_t((n / 100 + 1) * 100), 0);
        used[size_t(n)] = 1;
    }
    // The top of the table: 99, or the highest number in use above it.
    int32_t top() const
    {
        // The loop runs only once the table has grown past its first hundred. With 104 as the
        // highest number in use the result is 104.
        for (int32_t n = static_cast<int32_t>(used.size()) - 1; n > 99; --n)
            if (used[size_t(n)])
                return n;
        return 99;
    }
    // The first free number from first to last; -1 when none is.
    int32_t first_free(int32_t first, int32_t last) const
    {
        // Both ends are included, and numbers beyond the table count as free.
        for (int32_t n = first; n <= last; ++n)
            if (!is_used(n))
                return n;
        return -1;
    }

private:
    std::vector<uint8_t> used = std::vector<uint8_t>(100, 0);
};

// The manager whose judgement the selection is given; null for a side without one.
NON_PLAYER *judge_of(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side ? dynamic_cast<NON_PLAYER *>(side->get_manager()) : nullptr;
}

} // namespace

// The calendar year starts and the registration calendar come first. Then every side in a nation's
// top or lower league that uses squad numbers is given confirmed ones, keeping those its players
// already have.
void SQUAD_MANAGER::setup()
{
    const uint16_t year = today().get_year();
    // Offsets reach 719 days, so a day counted from last year's start can still fall in this year.
    // That is why two starts are kept.
    last_year_start = get_calendar_year_start(static_cast<uint16_t>(year - 1));
    this_year_start = get_calendar_year_start(year);
    rebuild_registration_calendar();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        const auto *comp = team ? dynamic_cast<const ACTUAL_COMP *>(team->get_division()) : nullptr;
        if (comp && comp->get_nation() &&
            (comp->get_type_code() == comp_types::top_league || comp->get_type_code() == comp_types::lower_league) &&
            TEAM::uses_squad_numbers(team))
            assign_squad_numbers(team, 1, 0, -1);
    }
}

// Each registration range adds an entry for its start and one for its end, and each deadline adds
// one. The entries name their rules by group and set index rather than by pointer, which is also
// how they are saved.
void SQUAD_MANAGER::rebuild_registration_calendar()
{
    calendar.clear(false, false);
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    for (int32_t g = 0; groups && g < groups->get_group_count(); ++g) {
        const RULE_GROUP *group = groups->get_group(g);
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        for (int32_t s = 0; settings && s < settings->get_fixture_rules_count(); ++s) {
            const FIXTURE_RULES *rules = settings->get_fixture_rules(s);
            if (!rules)
                continue;
            REGISTRATION_CALENDAR_ENTRY entry;
            entry.group_index = static_cast<uint8_t>(g);
            entry.set_index = static_cast<uint8_t>(s);
            for (int32_t r = 0; r < rules->get_registration_range_count(); ++r) {
                entry.day_offset = rules->get_registration_range(r).start_offset;
                calendar.add(entry);
                entry.day_offset = rules->get_registration_range(r).end_offset;
                calendar.add(entry);
            }
            for (int32_t d = 0; d < rules->get_deadline_date_count(); ++d) {
                entry.day_offset = rules->get_deadline_date(d)->day_offset;
                calendar.add(entry);
            }
        }
    }
    std::vector<REGISTRATION_CALENDAR_ENTRY> sorted;
    for (int32_t i = 0; i < calendar.get_count(); ++i)
        sorted.push_back(*calendar.get_element_address(i));
    // Sorting by offset is what the search in process_registration_calendar() depends on. Being
    // stable, it leaves entries of one day in group and set order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.day_offset < b.day_offset; });
    calendar.clear(false, false);
    for (const REGISTRATION_CALENDAR_ENTRY &entry : sorted)
        calendar.add(entry);
}

// Moves the calendar years on at the turn of the year, then handles registration days, then the
// number dates. The years must move before the calendar is searched, because today's offsets are
// counted from them.
void SQUAD_MANAGER::daily_step()
{
    const QV_SHORT_DATE now = today();
    if (now.get_day_of_year() == 0) {
        last_year_start = get_calendar_year_start(static_cast<uint16_t>(now.get_year() - 1));
        this_year_start = get_calendar_year_start(now.get_year());
    }
    process_registration_calendar();
    const int32_t key = date_key(now);
    // Each pass takes out one entry dated today and searches afresh, so the loop ends when none is
    // left and a list changed while numbers are issued does no harm.
    for (;;) {
        int32_t low = 0;
        int32_t high = numbers_dates.get_count();
        while (low < high) {
            const int32_t middle = low + (high - low) / 2;
            if (date_key(numbers_dates.get(middle)->date) < key)
                low = middle + 1;
            else
                high = middle;
        }
        if (low >= numbers_dates.get_count() || date_key(numbers_dates.get(low)->date) != key)
            break;
        // Taken over before it leaves the list, so the entry lives until its numbers are issued
        // and is then deleted.
        std::unique_ptr<SQUAD_NUMBERS_DATE> entry(numbers_dates.get(low));
        numbers_dates.remove(low, false, true);
        issue_squad_numbers(entry->comp);
    }
}

void SQUAD_MANAGER::process_registration_calendar()
{
    const QV_SHORT_DATE now = today();
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    // Today is measured from both starts. If this year's began 40 days ago and last year's 365
    // days before that, entries with offset 405 fire first and then those with offset 40.
    for (const int32_t k : {now.get_days_since(last_year_start), now.get_days_since(this_year_start)}) {
        // A negative distance means that this calendar year has not begun yet.
        if (k < 0 || k >= calendar_days)
            continue;
        // Finds the first entry whose offset is not below k; the loop after it runs through all
        // entries of that same day.
        int32_t low = 0;
        int32_t high = calendar.get_count();
        while (low < high) {
            const int32_t middle = low + (high - low) / 2;
            if (calendar.get_element_address(middle)->day_offset < k)
                low = middle + 1;
            else
                high = middle;
        }
        for (int32_t i = low; i < calendar.get_count() && calendar.get_element_address(i)->day_offset == k; ++i) {
            REGISTRATION_CALENDAR_ENTRY &entry = *calendar.get_element_address(i);
            RULE_GROUP *group =
                groups && entry.group_index < groups->get_group_count() ? groups->get_group(entry.group_index) : nullptr;
            const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
            FIXTURE_RULES *rules = settings && entry.set_index < settings->get_fixture_rules_count()
                                       ? settings->get_fixture_rules(entry.set_index)
                                       : nullptr;
            // The indices can come from a saved calendar, so they are checked against the groups
            // and sets that exist now, and an entry that no longer fits is reported and passed
            // over.
            if (!rules) {
                report_error(true, "array access out of bounds", 0);
                continue;
            }
            // An entry fires at most once in a calendar year. The year is saved with it, so a game
            // saved after the step and loaded on the same day does not repeat the deadline.
            if (entry.year_processed >= now.get_year())
                continue;
            rules->process_deadline_day(k, group);
            entry.year_processed = now.get_year();
        }
    }
}

// Inserts at the first place whose date is not earlier, which keeps the list sorted. Among entries
// of one date the newest therefore stands first and is issued first.
void SQUAD_MANAGER::add_squad_numbers_date(ACTUAL_COMP *comp, const QV_SHORT_DATE &date)
{
    auto *entry = new SQUAD_NUMBERS_DATE;
    entry->comp = comp;
    entry->date = date;
    const int32_t key = date_key(date);
    int32_t low = 0;
    int32_t high = numbers_dates.get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (date_key(numbers_dates.get(middle)->date) < key)
            low = middle + 1;
        else
            high = middle;
    }
    const int32_t before = numbers_dates.get_count();
    numbers_dates.insert(entry, low);
    // The list did not take the entry, so it is still owned here.
    if (numbers_dates.get_count() == before)
        delete entry;
}

// Only first teams in the competition's table are handled. A human manager's numbers become
// provisional and he is sent news about it; any other side has its numbers assigned and confirmed
// at once.
void SQUAD_MANAGER::issue_squad_numbers(ACTUAL_COMP *comp)
{
    const COMP_STATS *stats = comp ? comp->get_comp_stats() : nullptr;
    if (!stats)
        return;
    for (int32_t i = stats->get_count() - 1; i >= 0; --i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        TEAM *team = entry ? entry->team : nullptr;
        if (!team || team->get_kind() != TEAM_BASE::first_team)
            continue;
        if (team->is_human_managed(false)) {
            make_squad_numbers_provisional(team);
            SQUAD_NUMBERS_NEWS news;
            news.setup(team);
            if (NEWS *process = get_news())
                process->send_news_to_team(news, team);
        } else {
            assign_squad_numbers(team, 1, 0, -1);
        }
    }
}

// Works in passes: existing numbers are kept or cleared, the best twenty of the side get 1 to 20,
// those whose number was taken get one by role, and the club's remaining players get one from 12
// up. With keep at 0 everyone starts without a number. With provisional at 1 new numbers are
// stored in provisional form. A selection_limit of 0 or more ensures a number for players whose
// place in the selection is below it.
void SQUAD_MANAGER::assign_squad_numbers(TEAM_BASE *team, uint8_t keep, uint8_t provisional, int8_t selection_limit)
{
    auto *side = dynamic_cast<TEAM *>(team);
    const CLUB *club = side ? side->get_club() : nullptr;
    if (!club)
        return;
    USED_NUMBERS used;
    // Number 7 is stored provisionally as -9, and 126 as -128, the lowest value of a signed byte.
    // 127 would not fit and is stored as final.
    auto store = [&](PLAYER *player, int32_t n) {
        const bool as_provisional = provisional == 1 && n <= highest_provisional;
        player->set_squad_number_for(team, static_cast<int8_t>(as_provisional ? -n - 2 : n));
        used.mark(n);
    };
    const std::vector<PLAYER *> players = club_players(*club);
    // Numbers are unique over all sides of the club. When two players hold the same one, the first
    // in list order keeps it and the other is treated as having none, even when numbers are kept.
    for (PLAYER *player : players) {
        const int8_t raw = raw_number(player, team);
        if (raw == no_number)
            continue;
        if (keep == 0 || used.is_used(decoded(raw)))
            player->set_squad_number_for(team, no_number);
        else
            used.mark(decoded(raw));
    }

    // The selection looks at this side's own players, generated ones included, while the numbers
    // in use come from the whole club.
    std::vector<PLAYER *> own;
    for (int32_t j = 0; j < side->get_players().get_count(); ++j)
        if (PLAYER *player = side->get_players().get(j).get())
            own.push_back(player);
    PLAYER *chosen[numbered_places * 2] = {};
    // The selection only hands numbers to real players without one. When every one has
    // his, it would give none, and what it leaves behind is what its ratings read: a
    // real player's condition caught up to the day and a generated player's full player,
    // both taken here in the candidates' order.
    const bool all_numbered = std::none_of(own.begin(), own.end(), [&](const PLAYER *player) {
        return !player->is_virtual() && raw_number(player, team) == no_number;
    });
    if (all_numbered) {
        for (const PLAYER *player : own)
            if (player->get_playing_data())
                player->get_average_fitness(false);
    } else if (!own.empty()) {
        select_best_players_for_positions(own.data(), static_cast<uint16_t>(std::min<size_t>(own.size(), 65535)),
                                          number_place_masks, numbered_places, 0, chosen, squad_criteria, side,
                                          nullptr, judge_of(side), 0, nullptr, nullptr, nullptr, 0);
    }
    // The player picked for place i gets number i + 1 if it is free. Players who already have a
    // number keep it, and generated ones get none.
    for (int32_t i = 0; i < numbered_places; ++i) {
        PLAYER *player = chosen[i];
        if (player && !player->is_virtual() && !used.is_used(i + 1) && raw_number(player, team) == no_number)
            store(player, i + 1);
    }
    // Picks still without a number, because theirs was in use, get one from the range for their
    // role. This needs the pass above to be complete, so that no number is taken from the player
    // picked for it.
    for (int32_t i = 0; i < numbered_places; ++i) {
        PLAYER *player = chosen[i];
        if (!player || player->is_virtual() || raw_number(player, team) != no_number)
            continue;
        // Bounds the search, so no number above 99 is given out unless a higher one is already in
        // use.
        const int32_t top = used.top();
        int32_t n = -1;
        // The first rating that reaches 15 decides, in the order goalkeeper, defender, midfielder.
        // A defender who finds 2 to 6 and also 12 in use gets 13 if that is free.
        if (player->get_goalkeeper_rating() >= specialist_rating) {
            n = used.first_free(13, top);
        } else if (player->get_defender_rating() >= specialist_rating) {
            n = used.first_free(2, 6);
            if (n < 0)
                n = used.first_free(12, top);
        } else if (player->get_midfielder_rating() >= specialist_rating) {
            n = used.first_free(6, 8);
            if (n < 0)
                n = used.first_free(12, top);
        } else {
            n = used.first_free(9, top);
        }
        if (n >= 0)
            store(player, n);
    }

    const TACTICS_MANAGER *tactics = get_tactics_manager();
    // Covers the real players of all the club's sides, not just those the selection saw.
    for (PLAYER *player : players) {
        if (raw_number(player, team) != no_number)
            continue;
        const int32_t place = selection_limit >= 0 && tactics ? tactics->get_selection_index(team, player, -1) : -1;
        int32_t n = -1;
        // With a limit of 18, selection indices 0 to 17 qualify. If 12 to 99 are all in use, the
        // player shares 99.
        if (place >= 0 && place < selection_limit) {
            // A player the manager has picked must have a number, even one he shares.
            n = used.first_free(12, 99);
            if (n < 0)
                n = 99;
        } else {
            // The others have the 29 numbers from 12 to 40; once these are used up, a player stays
            // without a number.
            n = used.first_free(12, 40);
        }
        if (n >= 0)
            store(player, n);
    }
    // Also confirms provisional numbers kept from earlier, not only those given out in this call.
    if (provisional == 0)
        confirm_squad_numbers(team);
}

// Turns every provisional number into its final form, so -9 becomes 7. Final numbers and players
// without one are left alone, so a second call changes nothing.
void SQUAD_MANAGER::confirm_squad_numbers(TEAM_BASE *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return;
    for (PLAYER *player : club_players(*club)) {
        const int8_t raw = raw_number(player, team);
        if (raw < no_number)
            player->set_squad_number_for(team, static_cast<int8_t>(-raw - 2));
    }
}

// The reverse of confirm_squad_numbers(): 7 becomes -9. Numbers that are already provisional are
// below 0 and stay as they are.
void SQUAD_MANAGER::make_squad_numbers_provisional(TEAM_BASE *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return;
    for (PLAYER *player : club_players(*club)) {
        const int8_t raw = raw_number(player, team);
        // A number above 126 has no provisional form and stays final.
        if (raw >= 0 && raw <= highest_provisional)
            player->set_squad_number_for(team, static_cast<int8_t>(-raw - 2));
    }
}

// Picks the best squad for the places, drops registered players who were not picked, as far as the
// changes allow, and fills the free places with picked ones. With 25 places, 24 registered and two
// changes, two unpicked players can go, which leaves 22 and room for three. With no changes left
// nobody is dropped, and only free places are filled.
void SQUAD_MANAGER::register_squad(CLUB *club, uint8_t places, int8_t changes, int8_t registration_index,
                                   uint8_t provisional, const SQUAD_SELECTION_RULES *rules)
{
    if (!club)
        return;
    const int32_t count = std::min<int32_t>(places, most_places);
    int32_t changes_left = changes;
    int32_t registered_count = 0;
    std::vector<PLAYER *> candidates;
    std::vector<PLAYER *> registered_list;
    for (PLAYER *player : club_players(*club)) {
        RELATIONSHIP link;
        // The search can return false and still fill in the link, which is how a pending drop is
        // recognised in the next branch.
        if (player->find_relationship(club, registration_index, link)) {
            ++registered_count;
            candidates.push_back(player);
            // Provisionally registered players count towards the places, but only fully registered
            // ones can be dropped below.
            if (link.kind == registered)
                registered_list.push_back(player);
        } else if (link.kind == dropped_provisional && link.target == club) {
            // A pending drop already uses one of the changes.
            --changes_left;
        } else if (player->is_registered_for(club, registration_index)) {
            // Not in the squad yet, but may compete for a place in it.
            candidates.push_back(player);
        }
    }
    // Places from index 20 on repeat three masks by remainder: 20 gives 64, 21 gives 4 and 22
    // gives 16. The vector has at least one element even for a count of zero.
    std::vector<uint16_t> masks(size_t(std::max(count, 1)));
    for (int32_t i = 0; i < count; ++i)
        masks[size_t(i)] = i < numbered_places ? registration_place_masks[i]
                           : i % 3 == 0        ? 4
                           : i % 3 == 1        ? 16
                                               : 64;
    std::vector<PLAYER *> chosen(size_t(count * 2 + 1), nullptr);
    auto *first = dynamic_cast<TEAM *>(club->get_first_team());
    if (!candidates.empty() && count > 0)
        select_best_players_for_positions(candidates.data(),
                                          static_cast<uint16_t>(std::min<size_t>(candidates.size(), 65535)),
                                          masks.data(), static_cast<uint8_t>(count), 0, chosen.data(), squad_criteria,
                                          first, nullptr, judge_of(first), 0, nullptr, nullptr, rules, 0);
    // Only the first count entries are the picked squad; the rest of the buffer is not looked at.
    auto is_chosen = [&](const PLAYER *player) {
        return std::find(chosen.begin(), chosen.begin() + count, player) != chosen.begin() + count;
    };
    // Goes from the end of the list, so with three unpicked players and two changes the last two
    // listed are dropped. A provisional drop leaves a pending link instead of removing the
    // registration.
    for (auto it = registered_list.rbegin(); it != registered_list.rend() && changes_left > 0; ++it) {
        if (is_chosen(*it))
            continue;
        (*it)->remove_registration_links(club, registration_index, provisional == 1 ? dropped_provisional : -1);
        --registered_count;
        --changes_left;
    }
    // Fills places in the order of the pick until the squad is full. Players who are already in
    // it, or whose drop is pending, are passed over.
    for (int32_t i = 0; i < count && registered_count < count; ++i) {
        PLAYER *player = chosen[size_t(i)];
        RELATIONSHIP link;
        if (!player || player->find_relationship(club, registration_index, link) ||
            (link.kind == dropped_provisional && link.target == club))
            continue;
        player->set_registration_link(club, registration_index,
                                      provisional == 1 ? registered_provisional : registered);
        ++registered_count;
    }
}

// Settles what register_squad() left provisional for this index: pending registrations become full
// ones and pending drops lose their link. Calling it with nothing pending changes nothing.
void SQUAD_MANAGER::complete_registration(CLUB *club, uint8_t, int8_t registration_index)
{
    if (!club)
        return;
    for (PLAYER *player : club_players(*club)) {
        RELATIONSHIP link;
        const bool in_squad = player->find_relationship(club, registration_index, link);
        // Also covers players for whom no link was found, and keeps links to other clubs
        // untouched.
        if (link.target != club)
            continue;
        if (in_squad && link.kind == registered_provisional)
            player->set_registration_link(club, registration_index, registered);
        else if (!in_squad && link.kind == dropped_provisional)
            player->remove_registration_links(club, registration_index, -1);
    }
}

// Does nothing unless one of the two release flags is set. Real players in the registered squad
// stay and lose only their link for this index, so the registration starts empty next time. All
// other real players are released, and with the draft flag they join the draft team of the league
// body's club.
void SQUAD_MANAGER::release_unregistered_players(CLUB *club, uint8_t flags, int8_t registration_index)
{
    if (!club || !(flags & (SQUAD_SELECTION_DEADLINE_DATE::release_rest | SQUAD_SELECTION_DEADLINE_DATE::release_to_draft)))
        return;
    CLUB *body = nullptr;
    TEAM_BASE *draft = nullptr;
    if (flags & SQUAD_SELECTION_DEADLINE_DATE::release_to_draft) {
        const COMP *comp = club->get_main_comp();
        body = comp ? comp->get_league_body_club() : nullptr;
        // If no such team is found, the players are simply released.
        draft = body ? body->get_team_of_kind(8) : nullptr;
    }
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(club->get_team(t));
        // Releasing a player can shorten this list while it is walked. Going backwards keeps the
        // places ahead valid, and the check below covers a list that lost more than one entry.
        for (int32_t j = side ? side->get_players().get_count() - 1 : -1; j >= 0; --j) {
            if (j >= side->get_players().get_count())
                continue;
            PLAYER *player = side->get_players().get(j).get();
            if (!player || player->is_virtual())
                continue;
            RELATIONSHIP link;
            if (player->find_relationship(club, registration_index, link)) {
                player->remove_registration_links(club, registration_index, -1);
                continue;
            }
            if (!transfers)
                continue;
            transfers->complete_release(player, club, 0);
            transfers->cancel_person_offers(player);
            // Takes the last offer each time until none is left, so the count has to fall with
            // every removal.
            if (ACTUAL_PERSON *real = PERSON::as_actual_person(player))
                while (real->get_contract_offer_count() > 0)
                    real->remove_contract_offer(real->get_contract_offer(real->get_contract_offer_count() - 1));
            // Follows the release, so that the player has left the club before he joins the draft
            // team. A draft team exists only if the body club does, so body needs no test of its
            // own.
            if (draft)
                body->add_person(player, 1, draft, nullptr, 2);
        }
    }
}

// Reads the stored statistics of the match and counts from them; a result without any counts
// nothing.
void SQUAD_MANAGER::count_registered_appearances(RESULT &result)
{
    if (const auto stats = read_result_match_stats(result))
        count_registered_appearances(result, *stats);
}

// Counts an appearance for every player who took part, if the fixture's rules ask for it and name
// a registration. An index of 255 means that there is none.
void SQUAD_MANAGER::count_registered_appearances(const RESULT &result, const MATCH_STATS &stats)
{
    const FIXTURE_RULES *rules = result.get_fixture_rules();
    if (!rules || !(rules->get_registration_options() & FIXTURE_RULES::counts_appearances) ||
        rules->get_registration_index() == 255)
        return;
    const auto number = static_cast<int8_t>(rules->get_registration_index());
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // National sides are left out, since registrations belong to clubs.
    TEAM_BASE *const sides[2] = {result.home_team, result.away_team};
    for (int32_t s = 0; s < 2 && persons; ++s) {
        const CLUB *club = sides[s] && !sides[s]->is_national() ? sides[s]->get_club() : nullptr;
        if (!club)
            continue;
        for (int32_t p = 0; p < MATCH_TEAM_STATS::player_count; ++p) {
            const MATCH_PLAYER_STATS &record = stats.sides[s].players[p];
            // The statistics name a person by his place in the persons table, so the number is
            // checked against its size before the record is fetched.
            if (record.person < 0 || record.person >= persons->get_count() || !record.took_part(p))
                continue;
            if (PLAYER *player = PERSON::as_player(dynamic_cast<PERSON *>(persons->get_record(record.person))))
                player->count_registration_appearance(club, number);
        }
    }
}

// Goes through the registrations of the new club that count appearances. If the player's link to
// his old club for the same index has an extra above 0, he gets a barred link there, so he can
// join the new club but is marked for that competition. Registrations the new club does not hold
// are not considered.
void SQUAD_MANAGER::check_cup_tied(PLAYER *player, CLUB *new_club, const CLUB *old_club)
{
    if (!player || !new_club)
        return;
    for (int32_t i = new_club->get_link_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *club_link = new_club->get_link(i);
        if (!club_link || club_link->kind != club_registration)
            continue;
        const int8_t number = club_link->level;
        const FIXTURE_RULES *rules = FIXTURE_RULES::get_registration(number);
        if (!rules || !(rules->get_registration_options() & FIXTURE_RULES::counts_appearances))
            continue;
        RELATIONSHIP link;
        // The return value is not used, because a search that fails can still fill in the link;
        // its target and extra decide.
        player->find_relationship(old_club, number, link);
        if (link.target && link.target == old_club && link.extra > 0)
            player->set_registration_link(new_club, number, barred);
    }
}

// Layout: the calendar count, its entries of 6 bytes each, the two calendar year starts, the count
// of number dates, and for each a competition reference and a date. load() reads the same order,
// so a change here needs a new file version.
bool SQUAD_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("squad_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "SQUAD_MANAGER::save() - cannot open save file", 0);
        return false;
    }
    bool written = file.write_short(calendar.get_count());
    for (int32_t i = 0; written && i < calendar.get_count(); ++i) {
        const REGISTRATION_CALENDAR_ENTRY &entry = *calendar.get_element_address(i);
        written = file.write_char(entry.group_index) && file.write_char(entry.set_index) &&
                  file.write_short(entry.day_offset) && file.write_unsigned_short(entry.year_processed);
    }
    // Each step is tried only if all before it succeeded, so the first failure ends the writing.
    written = written && last_year_start.pack(file) && this_year_start.pack(file) &&
              file.write_short(numbers_dates.get_count());
    const DATABASE *database = get_database();
    for (int32_t i = 0; written && i < numbers_dates.get_count(); ++i) {
        const SQUAD_NUMBERS_DATE *entry = numbers_dates.get(i);
        written = database && database->write_comp_reference(entry->comp, file) && entry->date.pack(file);
    }
    // Closing stands first so that the file is closed even when writing has failed.
    return file.close() && written;
}

// Adds to whatever the lists already hold, so it needs a newly made manager, as
// RULE_GROUP_MANAGER::load_rule_groups() provides through a new COMP_MANAGER.
bool SQUAD_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("squad_man"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "SQUAD_MANAGER::load() - cannot open save file", 0);
        return false;
    }
    // Such a file has no calendar or dates to read, which counts as success.
    if (file.get_version() <= header_only_version) {
        file.close();
        return true;
    }
    constexpr int32_t calendar_entry_size = 6;
    const int32_t length = file.get_length();
    int16_t count = 0;
    // The count must fit the file: one of 600 bytes cannot hold more than 100 entries. A damaged
    // count is refused before anything is read by it.
    bool read = file.read_short(count) && count >= 0 && count <= length / calendar_entry_size;
    // Entries are added in the order they were saved, so the calendar is sorted again without
    // another sort.
    for (int32_t i = 0; read && i < count; ++i) {
        REGISTRATION_CALENDAR_ENTRY entry;
        read = file.read_char(entry.group_index) && file.read_char(entry.set_index) &&
               file.read_short(entry.day_offset) && file.read_short(entry.year_processed);
        if (read && calendar.add(entry) < 0)
            read = false;
    }
    // Every number date takes at least one byte, so a count above the file length cannot be right.
    read = read && last_year_start.unpack(file) && this_year_start.unpack(file) && file.read_short(count) &&
           count >= 0 && count <= length;
    DATABASE *database = get_database();
    for (int32_t i = 0; read && i < count; ++i) {
        COMP *comp = nullptr;
        QV_SHORT_DATE date;
        read = database && database->read_comp_reference(comp, file) && date.unpack(file);
        if (!read)
            break;
        auto *entry = new SQUAD_NUMBERS_DATE;
        // Null when the reference is not to an ACTUAL_COMP; issue_squad_numbers() ignores such an
        // entry on its day.
        entry->comp = dynamic_cast<ACTUAL_COMP *>(comp);
        entry->date = date;
        // A negative result means that the list did not take the entry, so it is deleted here and
        // the load fails.
        if (numbers_dates.add(entry) < 0) {
            delete entry;
            read = false;
        }
    }
    file.close();
    return read;
}
