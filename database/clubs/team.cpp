#include "database/clubs/team.h"

#include "competitions/comp.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/human_non_player.h"
#include "foundation/data_stream.h"

namespace {

// The team codes of the team table beside its own class's 0.
constexpr int8_t team_code = 10;
constexpr int8_t national_team_code = 11;

} // namespace

TEAM_BASE::TEAM_BASE(int32_t kind, TEAM_CONTAINER *owner, uint8_t owner_known)
    : owner(owner), kind(kind), national(owner && owner->is_nation() ? 1 : 0), owner_known(owner_known)
{
}

bool TEAM_BASE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                     bool host)
{
    int8_t stored_kind = 0;
    if (!name.unpack(stream) || !stream.read_char(stored_kind) || !stream.read_char(national) ||
        !stream.read_char(owner_known) || !stream.read_char(human_managed) ||
        !stream.read_short(reputation) || !database.read_team_container_reference(owner, stream) ||
        !database.read_comp_reference(division, stream))
        return false;
    kind = stored_kind;
    return load_and_file(stream, database, table_ids::teams, index, host);
}

bool TEAM_BASE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && name.pack(stream) &&
           stream.write_char(static_cast<uint8_t>(kind & 0xFF)) && stream.write_char(national) &&
           stream.write_char(owner_known) && stream.write_char(human_managed) &&
           stream.write_short(reputation) && DATABASE::write_team_container_reference(owner, stream) &&
           DATABASE::write_comp_reference(division, stream, host) &&
           DATABASE_RECORD::save(stream, false, host);
}

uint8_t TEAM_BASE::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return 0;
}

CLUB *TEAM_BASE::get_club() const
{
    return national ? nullptr : dynamic_cast<CLUB *>(owner);
}

NATION *TEAM_BASE::get_nation() const
{
    if (national)
        return dynamic_cast<NATION *>(owner);
    const CLUB *club = get_club();
    return club ? club->get_nation() : nullptr;
}

bool TEAM::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    if (host)
        for (COMP *&comp : further_comps)
            if (!database.read_comp_reference(comp, stream))
                return false;
    return !whole || TEAM_BASE::load(stream, false, database, table_id, index, host);
}

bool TEAM::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, team_code))
        return false;
    if (host)
        for (const COMP *comp : further_comps)
            if (!DATABASE::write_comp_reference(comp, stream, host))
                return false;
    return !whole || TEAM_BASE::save(stream, false, host);
}

bool TEAM::is_human_managed(bool accept_any) const
{
    const TEAM_CONTAINER *container = get_owner();
    const HUMAN_NON_PLAYER *human =
        PERSON::as_human_non_player(container ? container->get_manager() : nullptr);
    if (!human)
        return false;
    if (accept_any)
        return true;
    return human->is_active() && (get_kind() == first_team || human->manages_team(this));
}

bool NATIONAL_TEAM::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    if (!whole)
        return true;
    return TEAM::load(stream, false, database, table_id, index, host) &&
           TEAM_BASE::load(stream, false, database, table_id, index, host);
}

bool NATIONAL_TEAM::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, national_team_code))
        return false;
    return !whole || (TEAM::save(stream, false, host) && TEAM_BASE::save(stream, false, host));
}
