/*
 * Stands in for a league stage by forwarding table, rule and settings questions to it. Every
 * forwarding method goes through linked(), which finds the stage by competition and index and
 * caches the pointer. Sorting is forwarded too, so it acts on the real table rather than a copy.
 * Unlinked, the methods return zero, false, null or the base class's answer, and sorting does
 * nothing.
 */
#include "competitions/virtual_league_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"

namespace {

const ARRAY<TEAM *, int16_t> no_teams;

} // namespace

VIRTUAL_LEAGUE_STAGE::VIRTUAL_LEAGUE_STAGE() : LEAGUE_STAGE(0, no_teams, nullptr) {}

// The base is built with no teams and no settings, as the rows and rules come from the linked
// stage. A null source leaves index 0 and no link.
VIRTUAL_LEAGUE_STAGE::VIRTUAL_LEAGUE_STAGE(STAGE *source) : LEAGUE_STAGE(0, no_teams, nullptr)
{
    if (!source)
        return;
    set_comp(source->get_comp());
    linked_stage_index = static_cast<uint8_t>(source->get_index());
    // Only a real league stage is cached here; for a proxy or another kind of stage the pointer
    // stays null and linked() searches later.
    linked_stage = source->is_virtual() ? nullptr : dynamic_cast<LEAGUE_STAGE *>(source);
}

LEAGUE_STAGE *VIRTUAL_LEAGUE_STAGE::linked() const
{
    if (!linked_stage)
        linked_stage = dynamic_cast<LEAGUE_STAGE *>(find_proxied_stage(get_comp(), linked_stage_index));
    return linked_stage;
}

uint8_t VIRTUAL_LEAGUE_STAGE::get_state(bool flag)
{
    // Without its stage the proxy is a stage that has not started.
    LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_state(flag) : 0;
}

STAGE_NAME *VIRTUAL_LEAGUE_STAGE::get_stage_name() const
{
    if (own_name)
        return own_name;
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_stage_name() : nullptr;
}

void VIRTUAL_LEAGUE_STAGE::resolve_source_stage()
{
    linked();
}

STAGE *VIRTUAL_LEAGUE_STAGE::get_source_stage()
{
    return linked();
}

STAGE_SETTINGS *VIRTUAL_LEAGUE_STAGE::get_settings() const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_settings() : nullptr;
}

bool VIRTUAL_LEAGUE_STAGE::is_secondary_table() const
{
    const LEAGUE_STAGE *stage = linked();
    return stage && stage->is_secondary_table();
}

void VIRTUAL_LEAGUE_STAGE::sort_table(uint8_t kind, bool lower_part)
{
    // The linked stage itself is reordered, so whoever else reads its rows sees the new order too.
    if (LEAGUE_STAGE *stage = linked())
        stage->sort_table(kind, lower_part);
}

uint8_t VIRTUAL_LEAGUE_STAGE::get_table_kind() const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_table_kind() : LEAGUE_STAGE::get_table_kind();
}

int8_t VIRTUAL_LEAGUE_STAGE::get_tie_rule_count() const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_tie_rule_count() : 0;
}

uint8_t VIRTUAL_LEAGUE_STAGE::get_tie_rule(int32_t index) const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_tie_rule(index) : LEAGUE_STAGE::get_tie_rule(index);
}

int8_t VIRTUAL_LEAGUE_STAGE::get_team_count() const
{
    const LEAGUE_STAGE *stage = linked();
    // The count and get_row() come from the same stage, so row indexes taken from this count fit
    // the rows returned.
    return stage ? stage->get_team_count() : 0;
}

uint16_t VIRTUAL_LEAGUE_STAGE::get_match_rules() const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_match_rules() : 0;
}

LEAGUE_TEAM *VIRTUAL_LEAGUE_STAGE::get_row(int32_t index) const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_row(index) : LEAGUE_STAGE::get_row(index);
}

LEAGUE_SETTINGS *VIRTUAL_LEAGUE_STAGE::get_league_settings() const
{
    const LEAGUE_STAGE *stage = linked();
    return stage ? stage->get_league_settings() : nullptr;
}

bool VIRTUAL_LEAGUE_STAGE::save(DATA_STREAM &stream) const
{
    return save_proxy_stage(*this, linked_stage_index, own_name, stream);
}

bool VIRTUAL_LEAGUE_STAGE::load(DATA_STREAM &stream)
{
    // Cleared before reading, since a pointer found for the former index would otherwise go on
    // answering for the loaded one.
    linked_stage = nullptr;
    return load_proxy_stage(*this, linked_stage_index, own_name, stream);
}
