// The national associations judge their managers when an international competition is
// decided for their side: the competition's verdict on the side's tournament keeps the
// manager in the job or has him removed, and every human manager reads of it.
#include "managers/manager_jobs/manager_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "game/game.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

// The manager leaves the side; whether he was removed. A human learns of it at once.
bool remove_national_manager(TEAM *team, NON_PLAYER *manager)
{
    TEAM_CONTAINER *owner = team->get_owner();
    const bool removed = owner && owner->remove_person(manager, job_codes::manager, team, true);
    if (auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(manager)) {
        if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
            sessions->drop_human_sessions(human, true);
        if (GAME *current = get_game())
            current->tell_human_job_lost(human);
    }
    return removed;
}

void publish_sacking(ACTUAL_COMP *comp, TEAM *team, NON_PLAYER *manager, uint8_t code)
{
    if (NEWS *news = get_news()) {
        INTERNATIONAL_MANAGER_SACKING_NEWS item;
        item.setup(manager, team, comp, comp->get_linked_comp(), code);
        news->send_news_to_all_humans(item);
    }
}

void publish_assessment(ACTUAL_COMP *comp, TEAM *team, NON_PLAYER *manager, uint8_t code)
{
    if (NEWS *news = get_news()) {
        INTERNATIONAL_MANAGER_ASSESSMENT_NEWS item;
        item.setup(manager, team, comp, comp->get_linked_comp(), code);
        news->send_news_to_all_humans(item);
    }
}

// The teams a stage has placed, in its own order: every table row of a league, of each
// group of a group stage, and the entries of a cup whose place is settled.
void collect_placed_teams(STAGE *stage, std::vector<TEAM *> &teams)
{
    auto add_rows = [&teams](const LEAGUE_STAGE *table) {
        for (int32_t i = 0; table && i < table->get_team_count(); ++i)
            if (const LEAGUE_TEAM *row = table->get_row(i))
                teams.push_back(row->team);
    };
    if (auto *group = dynamic_cast<GROUP_STAGE *>(stage)) {
        for (int32_t g = 0; g < group->get_group_count(); ++g)
            add_rows(group->get_group(g));
    } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
        for (int32_t i = 0; i < cup->get_entry_count(); ++i)
            if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->final_place != 255)
                teams.push_back(entry->team);
    } else {
        add_rows(dynamic_cast<LEAGUE_STAGE *>(stage));
    }
}

} // namespace

bool MANAGER_MANAGER::should_sack_national_manager(TEAM_BASE *team, uint8_t code) const
{
    const TEAM *side = dynamic_cast<TEAM *>(team);
    const PERSON *manager = side ? side->get_appointed_manager() : nullptr;
    const DATABASE *database = get_database();
    if (!manager || !database)
        return false;
    const int32_t days = QV_SHORT_DATE(database->get_current_date()).get_days_since(manager->get_national_team_date());
    const int32_t reputation = side->get_reputation();
    switch (code) {
    case 0:
    case 8:
        return true;
    case 2:
    case 7:
        return days >= 366 && reputation > 4250;
    case 3:
    case 6:
        return days > (reputation >= 7251 ? 800 : reputation < 4251 ? 1825 : 1460);
    default:
        return false;
    }
}

bool MANAGER_MANAGER::review_national_manager(ACTUAL_COMP *comp, TEAM *team)
{
    if (!comp || !team)
        return false;
    const uint8_t code = comp->rate_national_tournament(team);
    NON_PLAYER *manager = team->get_appointed_manager();
    // Without the finals a qualifying competition leads to there is nothing to report.
    const bool reported = comp->get_linked_comp() != nullptr;
    if (manager && should_sack_national_manager(team, code)) {
        if (reported)
            publish_sacking(comp, team, manager, code);
        return remove_national_manager(team, manager);
    }
    if (reported)
        publish_assessment(comp, team, manager, code);
    return false;
}

void MANAGER_MANAGER::review_national_managers(ACTUAL_COMP *comp)
{
    if (!comp || comp->get_type_code() == comp_types::under_21_and_friendly ||
        comp->get_type_code() == comp_types::friendly_tournament)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *team_table = database ? database->get_table(table_ids::teams) : nullptr;
    if (!team_table)
        return;
    // A side that reached a late stage is judged once, by the furthest stage it reached.
    std::vector<bool> seen(static_cast<size_t>(std::max<int32_t>(team_table->get_count(), 0)), false);
    for (int32_t s = comp->get_stage_list_count() - 1; s >= 0; --s) {
        STAGE *stage = comp->get_stage(s);
        if (!stage)
            continue;
        std::vector<TEAM *> teams;
        collect_placed_teams(stage, teams);
        for (TEAM *team : teams) {
            const int32_t index = team ? team->get_index() : -1;
            if (!team || team->get_kind() != 0 || index < 0 || index >= static_cast<int32_t>(seen.size()) ||
                seen[static_cast<size_t>(index)])
                continue;
            const uint8_t code = comp->rate_national_tournament(team);
            NON_PLAYER *manager = team->get_appointed_manager();
            if (manager && should_sack_national_manager(team, code)) {
                publish_sacking(comp, team, manager, code);
                remove_national_manager(team, manager);
            } else {
                publish_assessment(comp, team, manager, code);
            }
            seen[static_cast<size_t>(index)] = true;
        }
    }
}
