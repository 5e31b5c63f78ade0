/*
 * On the day before a nation's season starts, asks for coach reports on free players its clubs
 * could turn into youth players, then counts how many of those reported on are no longer in the
 * person table as players. The watch notes players by their index in that table, and the later
 * count looks up the same indexes. It therefore has to see the day before the intakes, while the
 * players are still there. The summary gives the totals as they stand when it is called.
 */
#include "tools/headless/removal_reports.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "managers/human_non_players.h"
#include "managers/people/regeneration_manager.h"
#include "news/kinds/staff_report_news.h"

#include <map>
#include <vector>

namespace {

// The nations whose season starts on the day of the year.
std::set<const NATION *> nations_starting(const DATABASE &database, int16_t day)
{
    // A nation counts only if its rule group is active and names that same nation, so one that
    // merely points to another nation's group is left out.
    std::set<const NATION *> starting;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        if (settings && group->active && group->get_nation() == nation && settings->season_start_day == day)
            starting.insert(nation);
    }
    return starting;
}

// Matches by the person's address, and only among news items that are coach reports.
bool has_report_on(const HUMAN_NON_PLAYER &human, const PERSON *player)
{
    for (int32_t i = 0; i < human.get_news_count(); ++i)
        if (const auto *item = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(human.get_news_item(i));
            item && item->report.player == player)
            return true;
    return false;
}

} // namespace

void REMOVAL_REPORTS::watch()
{
    DATABASE *database = get_database();
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    const REGENERATION_MANAGER *regeneration = get_regeneration_manager();
    if (!database || !registry || registry->get_count() == 0 || !regeneration)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    // One pass a day is enough. The day is marked as seen only after the checks above, so a call
    // made before there is a human manager does not use it up.
    if (seen_day && today.get_value() == last_day.get_value())
        return;
    seen_day = true;
    last_day = today;
    // The day is moved on before its day of the year is taken, so 31 December looks for seasons
    // starting on 1 January, and 30 June for those starting on 1 July.
    const std::set<const NATION *> starting = nations_starting(*database, today.add_days(1).get_day_of_year());
    if (starting.empty())
        return;
    HUMAN_NON_PLAYER *human = registry->get_human(0);
    // The intakes walk each club's free players in the person table's order: the first of
    // each club are the ones they take.
    std::map<int32_t, CLUB *> clubs;
    const DATABASE_TABLE *club_table = database->get_table(table_ids::clubs);
    for (int32_t c = 0; club_table && c < club_table->get_count(); ++c)
        if (auto *club = dynamic_cast<CLUB *>(club_table->get_record(c)); club && starting.count(club->get_nation()))
            clubs[club->get_unique_id()] = club;
    std::set<int32_t> clubs_asked;
    DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    int32_t asked = 0;
    for (int32_t i = 0; persons && i < persons->get_count() && asked < players_a_day; ++i) {
        auto *player = dynamic_cast<ACTUAL_PLAYER *>(persons->get_record(i));
        if (!player || player->get_club_team())
            continue;
        const auto club = clubs.find(get_origin_club_id(*player));
        if (club == clubs.end() || clubs_asked.count(club->first) ||
            !regeneration->is_regeneration_candidate(player, club->second))
            continue;
        // The club is used up even if no report gets filed below, so its later candidates are
        // passed over.
        clubs_asked.insert(club->first);
        // A run loaded from a save made on this day has the reports already: asked again,
        // the check of a checkpoint would save two of each.
        if (has_report_on(*human, player)) {
            // Counts towards the day's limit but not towards the reports filed: three such players
            // add three indexes and no reports.
            reported.insert(i);
            ++asked;
            continue;
        }
        const int32_t filed = send_coach_reports(human, player, nullptr);
        if (filed > 0) {
            reports_filed += filed;
            reported.insert(i);
            ++asked;
        }
    }
}

int32_t REMOVAL_REPORTS::count_players_gone() const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    int32_t gone = 0;
    // Without a person table the count is zero, and an index past the table's end is not counted
    // as gone.
    for (const int32_t index : reported)
        if (persons && index < persons->get_count() &&
            !PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(index))))
            ++gone;
    return gone;
}

std::string REMOVAL_REPORTS::describe() const
{
    return "removal reports: " + std::to_string(reports_filed) + " coach reports on " +
           std::to_string(get_players_reported()) + " players, " + std::to_string(count_players_gone()) +
           " of whom have left the world";
}
