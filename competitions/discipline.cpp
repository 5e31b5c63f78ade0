#include "competitions/discipline.h"

#include "competitions/comp_manager.h"
#include "competitions/discipline_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/database.h"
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

DISCIPLINE *get_discipline()
{
    const COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_discipline() : nullptr;
}
