/*
 * Answers for a group stage that another object holds, passing the questions on through linked().
 * The link is a competition and an index, with the pointer cached once the lookup succeeds. An own
 * name takes precedence over the linked stage's, and loading clears the cache so that the link
 * follows the loaded index.
 */
#include "competitions/virtual_group_stage.h"

#include "competitions/actual_comp.h"

VIRTUAL_GROUP_STAGE::VIRTUAL_GROUP_STAGE(STAGE *source)
{
    if (!source)
        return;
    set_comp(source->get_comp());
    linked_stage_index = static_cast<uint8_t>(source->get_index());
    // The cast also gives null for a stage of another kind, so the proxy then answers as if
    // unlinked.
    linked_stage = source->is_virtual() ? nullptr : dynamic_cast<GROUP_STAGE *>(source);
}

GROUP_STAGE *VIRTUAL_GROUP_STAGE::linked() const
{
    // The cache is mutable because const getters fill it on first use.
    if (!linked_stage)
        linked_stage = dynamic_cast<GROUP_STAGE *>(find_proxied_stage(get_comp(), linked_stage_index));
    return linked_stage;
}

uint8_t VIRTUAL_GROUP_STAGE::get_state(bool flag)
{
    // Without its stage the proxy is a stage that has not started.
    GROUP_STAGE *stage = linked();
    return stage ? stage->get_state(flag) : 0;
}

STAGE_NAME *VIRTUAL_GROUP_STAGE::get_stage_name() const
{
    if (own_name)
        return own_name;
    const GROUP_STAGE *stage = linked();
    return stage ? stage->get_stage_name() : nullptr;
}

void VIRTUAL_GROUP_STAGE::resolve_source_stage()
{
    linked();
}

STAGE *VIRTUAL_GROUP_STAGE::get_source_stage()
{
    return linked();
}

STAGE_SETTINGS *VIRTUAL_GROUP_STAGE::get_settings() const
{
    const GROUP_STAGE *stage = linked();
    return stage ? stage->get_settings() : nullptr;
}

int32_t VIRTUAL_GROUP_STAGE::get_group_count() const
{
    const GROUP_STAGE *stage = linked();
    // Zero groups keeps a loop over the count from asking for one.
    return stage ? stage->get_group_count() : 0;
}

LEAGUE_STAGE *VIRTUAL_GROUP_STAGE::get_group(int32_t index) const
{
    const GROUP_STAGE *stage = linked();
    return stage ? stage->get_group(index) : GROUP_STAGE::get_group(index);
}

bool VIRTUAL_GROUP_STAGE::save(DATA_STREAM &stream) const
{
    return save_proxy_stage(*this, linked_stage_index, own_name, stream);
}

bool VIRTUAL_GROUP_STAGE::load(DATA_STREAM &stream)
{
    linked_stage = nullptr;
    return load_proxy_stage(*this, linked_stage_index, own_name, stream);
}
