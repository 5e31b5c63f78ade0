#include "competitions/discipline.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/discipline_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/database.h"
#include "database/persons/player_ban.h"
#include "foundation/error_reporter.h"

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
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        for (int32_t i = 0; settings && i < settings->get_discipline_rules_count(); ++i) {
            DISCIPLINE_RULES *set = settings->get_discipline_rules(i);
            if (!set) {
                report_error(true, "Rule group has empty discipline rules", 0);
                continue;
            }
            const int8_t index = rules.get_count();
            if (rules.add(set) < 0)
                return;
            set->set_index(static_cast<uint8_t>(index));
            set->set_rule_group(group);
        }
    }
}

void DISCIPLINE::daily_step()
{
    const DATABASE *database = get_database();
    if (database)
        process_pending_appeals(database->get_current_date());
}

namespace {

bool is_cup_type(uint8_t type)
{
    return (type >= comp_types::national_cup && type <= comp_types::super_cup) || type == comp_types::regional_leagues;
}

bool is_league_type(uint8_t type)
{
    return type == comp_types::top_league || type == comp_types::lower_league;
}

} // namespace

bool DISCIPLINE::ban_applies(const PLAYER_BAN &ban, const COMP *comp, const QV_SHORT_DATE &date) const
{
    if (!comp)
        return false;
    const QV_SHORT_DATE &start = ban.until_date;
    if (date.get_year() < start.get_year() ||
        (date.get_year() == start.get_year() && date.get_day_of_year() < start.get_day_of_year()))
        return false;
    if (ban.rule >= rules.get_count() || !rules.get(ban.rule))
        return false;
    const ACTUAL_COMP *running = dynamic_cast<const ACTUAL_COMP *>(comp);
    const RULE_GROUP *group = running ? running->get_rule_group() : nullptr;
    switch (ban.scope) {
    case ban_scopes::competition: {
        const COMP *scope = ban.get_scope_comp();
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
        if (!running)
            return false;
        const uint8_t type = running->get_type_code();
        return ban.scope == ban_scopes::nation_cups ? is_cup_type(type) : is_league_type(type);
    }
    case ban_scopes::continent: {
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

DISCIPLINE *get_discipline()
{
    const COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_discipline() : nullptr;
}
