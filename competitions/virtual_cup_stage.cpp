/*
 * Forwards questions about a cup stage to the real stage behind the proxy. The overrides reach it
 * through linked(), which returns a cached pointer or looks the stage up by competition and index.
 * While nothing is found, they answer with zero, null or the base class's result. Loading drops
 * the cached pointer, so the first question afterwards looks the stage up again.
 */
#include "competitions/virtual_cup_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"

namespace {

const ARRAY<TEAM *, int16_t> no_teams;

} // namespace

VIRTUAL_CUP_STAGE::VIRTUAL_CUP_STAGE() : CUP_STAGE(0, no_teams, nullptr, false) {}

VIRTUAL_CUP_STAGE::VIRTUAL_CUP_STAGE(STAGE *source) : CUP_STAGE(0, no_teams, nullptr, false)
{
    if (!source)
        return;
    set_comp(source->get_comp());
    linked_stage_index = static_cast<uint8_t>(source->get_index());
    // A source that is itself a proxy leaves the pointer null, and linked() then searches by the
    // competition and index just copied.
    linked_stage = source->is_virtual() ? nullptr : dynamic_cast<CUP_STAGE *>(source);
}

CUP_STAGE *VIRTUAL_CUP_STAGE::linked() const
{
    // Only a hit is remembered. A failed search is repeated at the next call, so a stage added
    // later is still found.
    if (!linked_stage)
        linked_stage = dynamic_cast<CUP_STAGE *>(find_proxied_stage(get_comp(), linked_stage_index));
    return linked_stage;
}

uint8_t VIRTUAL_CUP_STAGE::get_state(bool flag)
{
    // Without its stage the proxy is a stage that has not started.
    CUP_STAGE *stage = linked();
    return stage ? stage->get_state(flag) : 0;
}

STAGE_NAME *VIRTUAL_CUP_STAGE::get_stage_name() const
{
    if (own_name)
        return own_name;
    const CUP_STAGE *stage = linked();
    return stage ? stage->get_stage_name() : nullptr;
}

void VIRTUAL_CUP_STAGE::resolve_source_stage()
{
    linked();
}

STAGE *VIRTUAL_CUP_STAGE::get_source_stage()
{
    return linked();
}

STAGE_SETTINGS *VIRTUAL_CUP_STAGE::get_settings() const
{
    const CUP_STAGE *stage = linked();
    return stage ? stage->get_settings() : nullptr;
}

int32_t VIRTUAL_CUP_STAGE::get_round_count(bool in_play) const
{
    const CUP_STAGE *stage = linked();
    return stage ? stage->get_round_count(in_play) : 0;
}

CUP_ROUND *VIRTUAL_CUP_STAGE::get_round(int32_t index) const
{
    const CUP_STAGE *stage = linked();
    // Without a linked stage the base class answers from the proxy's own rounds.
    return stage ? stage->get_round(index) : CUP_STAGE::get_round(index);
}

CUP_TIE *VIRTUAL_CUP_STAGE::get_tie(int32_t round, int32_t tie)
{
    CUP_STAGE *stage = linked();
    return stage ? stage->get_tie(round, tie) : CUP_STAGE::get_tie(round, tie);
}

int32_t VIRTUAL_CUP_STAGE::collect_tie_teams(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list)
{
    CUP_STAGE *stage = linked();
    return stage ? stage->collect_tie_teams(tie, side, list) : 0;
}

bool VIRTUAL_CUP_STAGE::save(DATA_STREAM &stream) const
{
    return save_proxy_stage(*this, linked_stage_index, own_name, stream);
}

bool VIRTUAL_CUP_STAGE::load(DATA_STREAM &stream)
{
    // The pointer belongs to the index held before loading; kept, it would stop linked() from ever
    // using the loaded index.
    linked_stage = nullptr;
    return load_proxy_stage(*this, linked_stage_index, own_name, stream);
}
