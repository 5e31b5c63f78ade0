/*
 * Keeps the state that every kind of stage shares, gives stages, settings and proxies their stream
 * form, and finds which statistics hold a team. A stage takes its dates from the settings its kind
 * supplies through get_settings. Records are stored as 16-bit indexes, which loading turns back
 * into pointers through the database; without a database the indexes are still consumed, so that
 * the fields behind them stay aligned. Proxies build on the plain stage part and add the index of
 * the stage they show, which find_proxied_stage turns back into a stage.
 */
#include "competitions/stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

namespace {

// The first statistics of the list's competitions that hold an entry for the team.
COMP_STATS *stats_holding(const ARRAY<ACTUAL_COMP *, int8_t> &comps, TEAM *team)
{
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *linked = comps.get(i);
        COMP_STATS *stats = linked ? linked->get_comp_stats() : nullptr;
        if (stats && stats->get_team_stats(team, false))
            return stats;
    }
    return nullptr;
}

} // namespace

STAGE::STAGE(int8_t index, STAGE *parent)
    : comp(parent ? parent->comp : nullptr), parent_stage(parent), index(index)
{
}

STAGE::~STAGE()
{
    linked_comps.clear(false, true);
}

void STAGE::get_start_date(QV_SHORT_DATE &out) const
{
    if (const STAGE_SETTINGS *settings = get_settings())
        settings->get_start_date(out);
    else
        out = QV_SHORT_DATE();
}

void STAGE::get_end_date(QV_SHORT_DATE &out) const
{
    if (const STAGE_SETTINGS *settings = get_settings())
        settings->get_end_date(out);
    else
        out = QV_SHORT_DATE();
}

bool STAGE::save(DATA_STREAM &stream) const
{
    // The sizes are 2 + 1 + 1 + 1 bytes, the five that stream_bytes promises, and load reads them
    // in the same order. The parent and the linked competitions are not part of the stream.
    return DATABASE::write_record_reference_16(comp, stream) && stream.write_char(static_cast<uint8_t>(index)) &&
           stream.write_char(finished) && stream.write_char(table_changed);
}

bool STAGE::load(DATA_STREAM &stream)
{
    int16_t comp_index = -1;
    int8_t read_index = 0;
    uint8_t read_finished = 0;
    uint8_t read_changed = 0;
    // Everything is read into locals first, so a stream that ends early leaves the stage
    // unchanged.
    if (!stream.read_short(comp_index) || !stream.read_char(read_index) || !stream.read_char(read_finished) ||
        !stream.read_char(read_changed))
        return false;
    comp = nullptr;
    const DATABASE *database = get_database();
    // The cast leaves comp null when the record is another kind of competition.
    if (database && comp_index >= 0)
        comp = dynamic_cast<ACTUAL_COMP *>(database->get_table(table_ids::competitions)->get_record(comp_index));
    index = read_index;
    finished = read_finished;
    table_changed = read_changed;
    return true;
}

COMP_STATS *STAGE::find_team_stats(TEAM *team) const
{
    const bool parent_links = parent_stage && parent_stage->linked_comps.get_count() > 0;
    // Here the competition's own statistics are returned without asking whether they hold the
    // team. Once there are links, every answer has been checked for an entry, and null means that
    // none was found.
    if (linked_comps.get_count() == 0 && !parent_links)
        return comp ? comp->get_comp_stats() : nullptr;
    COMP_STATS *own = comp ? comp->get_comp_stats() : nullptr;
    if (own && own->get_team_stats(team, false))
        return own;
    if (COMP_STATS *linked = stats_holding(linked_comps, team))
        return linked;
    return parent_stage ? stats_holding(parent_stage->linked_comps, team) : nullptr;
}

bool STAGE_SETTINGS::save(DATA_STREAM &stream) const
{
    return DATABASE::write_record_reference_16(stage_name, stream);
}

bool STAGE_SETTINGS::load(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database) {
        int16_t ignored = 0;
        stage_name = nullptr;
        return stream.read_short(ignored);
    }
    return database->read_stage_name_reference(stage_name, stream);
}

void STAGE_SETTINGS::set_stage_name(int32_t id)
{
    stage_name = id == -1 ? nullptr : find_stage_name_by_id(id);
}

STAGE *find_proxied_stage(const ACTUAL_COMP *comp, uint8_t index)
{
    if (!comp || index >= comp->get_stage_list_count())
        return nullptr;
    STAGE *stage = comp->get_stage(index);
    // Refusing a virtual stage keeps a proxy from leading to itself or to another proxy.
    return stage && !stage->is_virtual() ? stage : nullptr;
}

bool save_proxy_stage(const STAGE &proxy, uint8_t linked_index, STAGE_NAME *own_name, DATA_STREAM &stream)
{
    // The qualified call writes the plain stage part. A virtual call would reach the proxy's own
    // override, and would never end if that override calls this function.
    return stream.write_char(linked_index) && proxy.STAGE::save(stream) &&
           DATABASE::write_record_reference_16(own_name, stream);
}

bool load_proxy_stage(STAGE &proxy, uint8_t &linked_index, STAGE_NAME *&own_name, DATA_STREAM &stream)
{
    // Cleared before the first read, so a failed load leaves no old name behind, though the linked
    // index and the stage part may already have changed.
    own_name = nullptr;
    if (!stream.read_char(linked_index) || !proxy.STAGE::load(stream))
        return false;
    DATABASE *database = get_database();
    if (!database) {
        int16_t ignored = 0;
        return stream.read_short(ignored);
    }
    return database->read_stage_name_reference(own_name, stream);
}
