/*
 * Gives each kind of fate action its stream form, lets league actions be copied from one another,
 * and creates an action from its type code. read_fate_action reads the code, has
 * create_fate_action make an action of that kind and lets its unpack fill in the rest. The pack
 * methods do not write the code, so whoever saves an action must write it first. Cup actions share
 * a head and a tail whose layout depends on get_comp_file_version, which must therefore be right
 * before they are read.
 */
#include "competitions/stage_fate_action.h"

#include "competitions/comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "database/clubs/team.h"
#include "database/database.h"

namespace {

// In files a 16-bit table index, -1 none; in a message what a client needs to find it.
bool write_comp(DATA_STREAM &stream, const COMP *comp)
{
    const DATABASE *database = get_database();
    // The static form needs no instance, so an action can be packed even where no database exists.
    return database ? database->write_comp_reference(comp, stream)
                    : DATABASE::write_comp_reference(comp, stream, false);
}

bool read_comp(DATA_STREAM &stream, COMP *&comp)
{
    DATABASE *database = get_database();
    if (database)
        return database->read_comp_reference(comp, stream);
    // With no tables to look in, the 16-bit index is consumed and dropped. The read still
    // succeeds, with no competition, and the next field starts at the right byte.
    int16_t ignored = -1;
    comp = nullptr;
    return stream.read_short(ignored);
}

bool read_byte(DATA_STREAM &stream, uint8_t &value)
{
    return stream.read_char(value);
}

// The copy of another action of the same kind; another kind changes nothing.
template <class T> void copy_same_kind(T &to, const LEAGUE_FATE_ACTION &other)
{
    // The cast alone would also accept a class derived from T, such as the offset form of a
    // qualification. Comparing the type codes turns away a derived action that reports a code of
    // its own, which would otherwise be copied without its extra fields.
    if (const T *from = dynamic_cast<const T *>(&other); from && from->get_type() == to.get_type())
        to = *from;
}

} // namespace

bool NEXT_STAGE_INFO::pack(DATA_STREAM &stream) const
{
    // The names travel as ids, not as table indexes, so this part packs and unpacks without a
    // database.
    return stream.write_long(stage_name_id) && stream.write_long(second_stage_name_id);
}

bool NEXT_STAGE_INFO::unpack(DATA_STREAM &stream)
{
    return stream.read_long(stage_name_id) && stream.read_long(second_stage_name_id);
}

STAGE_NAME *NEXT_STAGE_INFO::get_stage_name() const
{
    // The lookup is made on every call and nothing is cached; -1 means no name and skips it.
    return stage_name_id == -1 ? nullptr : find_stage_name_by_id(stage_name_id);
}

STAGE_NAME *NEXT_STAGE_INFO::get_second_stage_name() const
{
    return second_stage_name_id == -1 ? nullptr : find_stage_name_by_id(second_stage_name_id);
}

COMP *STAGE_FATE_ACTION::find_comp(int32_t unique_id)
{
    // The set methods resolve ids through this at once and keep just the pointer, so a competition
    // must already be findable when they run. An id of -1 gives null.
    return unique_id == -1 ? nullptr : find_comp_by_id(unique_id);
}

bool LEAGUE_FATE_ACTION_PROMOTION::pack(DATA_STREAM &stream) const
{
    // Promotion and relegation have the same form, a lone competition reference. The type code
    // read before it is all that tells them apart in a stream.
    return write_comp(stream, destination);
}

bool LEAGUE_FATE_ACTION_PROMOTION::unpack(DATA_STREAM &stream)
{
    return read_comp(stream, destination);
}

void LEAGUE_FATE_ACTION_PROMOTION::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_RELEGATION::pack(DATA_STREAM &stream) const
{
    return write_comp(stream, destination);
}

bool LEAGUE_FATE_ACTION_RELEGATION::unpack(DATA_STREAM &stream)
{
    return read_comp(stream, destination);
}

void LEAGUE_FATE_ACTION_RELEGATION::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_QUALIFICATION::pack(DATA_STREAM &stream) const
{
    // Nine bytes: the fate code and two four-byte stage-name ids.
    return stream.write_char(fate_code) && next_stage.pack(stream);
}

bool LEAGUE_FATE_ACTION_QUALIFICATION::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, fate_code) && next_stage.unpack(stream);
}

void LEAGUE_FATE_ACTION_QUALIFICATION::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET::pack(DATA_STREAM &stream) const
{
    // The offset goes in front of the whole base form, giving ten bytes, and unpack must take it
    // off first. The base is called by its qualified name, since a plain call would come back to
    // this method.
    return stream.write_char(offset) && LEAGUE_FATE_ACTION_QUALIFICATION::pack(stream);
}

bool LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, offset) && LEAGUE_FATE_ACTION_QUALIFICATION::unpack(stream);
}

void LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET::copy_from(const LEAGUE_FATE_ACTION &other)
{
    // The inherited copy_from would not do here: it would take T as the base class, find equal
    // type codes on two offset actions and copy everything but the offset.
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_POSITION_QUALIFICATION::pack(DATA_STREAM &stream) const
{
    return stream.write_char(first_position) && stream.write_char(last_position) && next_stage.pack(stream);
}

bool LEAGUE_FATE_ACTION_POSITION_QUALIFICATION::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, first_position) && read_byte(stream, last_position) && next_stage.unpack(stream);
}

void LEAGUE_FATE_ACTION_POSITION_QUALIFICATION::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

void LEAGUE_FATE_ACTION_SET_LEAGUE_FATE::set(uint8_t fate, int32_t target_id, uint8_t children, uint8_t stage,
                                             uint8_t fate_there)
{
    fate_code = fate;
    // A target id of -1 leaves the target null, which is packed as no competition.
    target = find_comp(target_id);
    through_children = children;
    stage_index = stage;
    new_fate = fate_there;
}

bool LEAGUE_FATE_ACTION_SET_LEAGUE_FATE::pack(DATA_STREAM &stream) const
{
    // The length of the competition reference depends on the form write_comp uses, so the bytes
    // after it have no fixed place and must be read in sequence.
    return stream.write_char(fate_code) && write_comp(stream, target) &&
           stream.write_char(through_children) && stream.write_char(stage_index) &&
           stream.write_char(new_fate);
}

bool LEAGUE_FATE_ACTION_SET_LEAGUE_FATE::unpack(DATA_STREAM &stream)
{
    // The chain stops at the first failed read, leaving earlier fields new and later ones old. An
    // action whose unpack returned false should be dropped, as read_fate_action does.
    return read_byte(stream, fate_code) && read_comp(stream, target) && read_byte(stream, through_children) &&
           read_byte(stream, stage_index) && read_byte(stream, new_fate);
}

void LEAGUE_FATE_ACTION_SET_LEAGUE_FATE::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

// Differs from the action above in naming its teams by a pair of positions instead of a fate code,
// so its stream starts with two bytes where the other has one.
void LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE::set(uint8_t first, uint8_t last, int32_t target_id,
                                                      uint8_t children, uint8_t stage, uint8_t fate_there)
{
    first_position = first;
    last_position = last;
    target = find_comp(target_id);
    through_children = children;
    stage_index = stage;
    new_fate = fate_there;
}

bool LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE::pack(DATA_STREAM &stream) const
{
    // With a 16-bit competition index this comes to 1 + 1 + 2 + 1 + 1 + 1 = 7 bytes.
    return stream.write_char(first_position) && stream.write_char(last_position) &&
           write_comp(stream, target) && stream.write_char(through_children) &&
           stream.write_char(stage_index) && stream.write_char(new_fate);
}

bool LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, first_position) && read_byte(stream, last_position) &&
           read_comp(stream, target) && read_byte(stream, through_children) &&
           read_byte(stream, stage_index) && read_byte(stream, new_fate);
}

void LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP::pack(DATA_STREAM &stream) const
{
    return stream.write_char(first_position) && stream.write_char(last_position) &&
           write_comp(stream, continental_comp);
}

bool LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, first_position) && read_byte(stream, last_position) &&
           read_comp(stream, continental_comp);
}

void LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_INSERT_INTO_CUP::pack(DATA_STREAM &stream) const
{
    return stream.write_char(position) && write_comp(stream, target) && stream.write_char(stage_index);
}

bool LEAGUE_FATE_ACTION_INSERT_INTO_CUP::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, position) && read_comp(stream, target) && read_byte(stream, stage_index);
}

void LEAGUE_FATE_ACTION_INSERT_INTO_CUP::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_ADD_CUP_TEAM::pack(DATA_STREAM &stream) const
{
    // The position is signed in this kind. The cast keeps its bits, so -1 is written as 255, and
    // reading into the signed member gives -1 again.
    return stream.write_char(static_cast<uint8_t>(position)) && stream.write_char(fate_code) &&
           write_comp(stream, target) && stream.write_char(stage_index);
}

bool LEAGUE_FATE_ACTION_ADD_CUP_TEAM::unpack(DATA_STREAM &stream)
{
    return stream.read_char(position) && read_byte(stream, fate_code) && read_comp(stream, target) &&
           read_byte(stream, stage_index);
}

void LEAGUE_FATE_ACTION_ADD_CUP_TEAM::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_COMP_QUALIFICATION::pack(DATA_STREAM &stream) const
{
    return stream.write_char(fate_code) && write_comp(stream, target);
}

bool LEAGUE_FATE_ACTION_COMP_QUALIFICATION::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, fate_code) && read_comp(stream, target);
}

void LEAGUE_FATE_ACTION_COMP_QUALIFICATION::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED::pack(DATA_STREAM &stream) const
{
    // The points are a signed byte as well: 3 is stored as 3, and -3 as 253.
    return stream.write_char(static_cast<uint8_t>(points)) &&
           DATABASE::write_team_reference(team, stream, 0, false);
}

bool LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED::unpack(DATA_STREAM &stream)
{
    // Cleared first, so a failed read cannot leave the previous team in place.
    team = nullptr;
    if (!stream.read_char(points))
        return false;
    DATABASE *database = get_database();
    if (!database) {
        // Without a database the team reference is skipped by its parts, a mode byte and a 32-bit
        // index, and the action loads with no team.
        uint8_t mode = 0;
        int32_t index = -1;
        return stream.read_char(mode) && stream.read_long(index);
    }
    TEAM_BASE *read = nullptr;
    if (!database->read_team_reference(read, stream))
        return false;
    // A reference to a TEAM_BASE that is not a TEAM becomes null here while unpack still returns
    // true, so users of the action must expect a missing team.
    team = dynamic_cast<TEAM *>(read);
    return true;
}

void LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

// The division and target ids are neighbours of the same type, so swapping them in a call would
// compile unnoticed. The division comes first both here and in the stream.
void LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE::set(uint8_t first, uint8_t last, int32_t division_id,
                                                          int32_t target_id, uint8_t children, uint8_t stage,
                                                          uint8_t fate_there)
{
    first_position = first;
    last_position = last;
    division = find_comp(division_id);
    target = find_comp(target_id);
    through_children = children;
    stage_index = stage;
    new_fate = fate_there;
}

bool LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(first_position) && stream.write_char(last_position) &&
           write_comp(stream, division) && write_comp(stream, target) &&
           stream.write_char(through_children) && stream.write_char(stage_index) &&
           stream.write_char(new_fate);
}

bool LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE::unpack(DATA_STREAM &stream)
{
    return read_byte(stream, first_position) && read_byte(stream, last_position) &&
           read_comp(stream, division) && read_comp(stream, target) && read_byte(stream, through_children) &&
           read_byte(stream, stage_index) && read_byte(stream, new_fate);
}

void LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE::copy_from(const LEAGUE_FATE_ACTION &other)
{
    copy_same_kind(*this, other);
}

bool CUP_FATE_ACTION::unpack_head(DATA_STREAM &stream)
{
    // Before version 7 a cup action starts with a finish code. From version 7 on nothing is read
    // here and the field stays 255.
    finish_code = 255;
    return get_comp_file_version() >= 7 || read_byte(stream, finish_code);
}

bool CUP_FATE_ACTION::pack_tail(DATA_STREAM &stream) const
{
    // There is no version test on the writing side: the cup actions are written in the version 7
    // form, without a finish code and with the side. Reading those bytes back needs
    // get_comp_file_version to be at least 7.
    return stream.write_char(round) && stream.write_char(side);
}

bool CUP_FATE_ACTION::unpack_tail(DATA_STREAM &stream)
{
    if (!read_byte(stream, round))
        return false;
    // Set before the test because older files end without a side. Version 6 reads the round alone
    // and leaves 2 here; version 7 reads the round and then the side.
    side = 2;
    return get_comp_file_version() < 7 || read_byte(stream, side);
}

bool CUP_FATE_ACTION_QUALIFICATION::pack(DATA_STREAM &stream) const
{
    return next_stage.pack(stream) && pack_tail(stream);
}

bool CUP_FATE_ACTION_QUALIFICATION::unpack(DATA_STREAM &stream)
{
    // The old and new forms are equally long: finish code, two ids and round in version 6, two
    // ids, round and side in version 7, ten bytes each. A wrong version would therefore shift the
    // fields without the stream running short.
    return unpack_head(stream) && next_stage.unpack(stream) && unpack_tail(stream);
}

bool CUP_FATE_ACTION_SET_LEAGUE_FATE::pack(DATA_STREAM &stream) const
{
    return write_comp(stream, target) && stream.write_char(through_children) &&
           stream.write_char(stage_index) && stream.write_char(new_fate) && pack_tail(stream);
}

bool CUP_FATE_ACTION_SET_LEAGUE_FATE::unpack(DATA_STREAM &stream)
{
    if (!unpack_head(stream) || !read_comp(stream, target) || !read_byte(stream, through_children) ||
        !read_byte(stream, stage_index) || !read_byte(stream, new_fate))
        return false;
    // Older files kept one more byte here that nothing uses.
    uint8_t unused = 0;
    // It has to be skipped before the tail is read, or it would be taken for the round.
    if (get_comp_file_version() < 7 && !read_byte(stream, unused))
        return false;
    return unpack_tail(stream);
}

bool CUP_FATE_ACTION_ADD_CUP_TEAM::pack(DATA_STREAM &stream) const
{
    return write_comp(stream, target) && stream.write_char(stage_index) && pack_tail(stream);
}

bool CUP_FATE_ACTION_ADD_CUP_TEAM::unpack(DATA_STREAM &stream)
{
    // Head first and tail last is the order every cup action keeps. In version 6 the finish code
    // comes before the competition, so reading the reference first would take that code as part of
    // it.
    return unpack_head(stream) && read_comp(stream, target) && read_byte(stream, stage_index) &&
           unpack_tail(stream);
}

bool CUP_FATE_ACTION_SET_CONTINENTAL_CUP::pack(DATA_STREAM &stream) const
{
    return write_comp(stream, continental_comp) && pack_tail(stream);
}

bool CUP_FATE_ACTION_SET_CONTINENTAL_CUP::unpack(DATA_STREAM &stream)
{
    return unpack_head(stream) && read_comp(stream, continental_comp) && unpack_tail(stream);
}

bool CUP_FATE_ACTION_COMP_QUALIFICATION::pack(DATA_STREAM &stream) const
{
    return write_comp(stream, target) && stream.write_char(entry_key) && pack_tail(stream);
}

bool CUP_FATE_ACTION_COMP_QUALIFICATION::unpack(DATA_STREAM &stream)
{
    if (!unpack_head(stream) || !read_comp(stream, target))
        return false;
    // There are three layouts to read. Below version 4 the round follows the competition directly
    // and the key is 1; versions 4 to 6 have the key between them; from version 7 the finish code
    // in front is gone and the side follows the round.
    entry_key = 1;
    if (get_comp_file_version() >= 4 && !read_byte(stream, entry_key))
        return false;
    return unpack_tail(stream);
}

// League and cup actions share one range of codes. A new kind needs a case here, or
// read_fate_action cannot load it. The caller owns the new action, which still has to be filled by
// unpack or a set method.
STAGE_FATE_ACTION *create_fate_action(int32_t type_code)
{
    // The low byte alone counts, as in the stream: 257 is treated as 1, and -1 as 255.
    switch (static_cast<uint8_t>(type_code)) {
    case fate_action_types::promotion:
        return new LEAGUE_FATE_ACTION_PROMOTION;
    case fate_action_types::relegation:
        return new LEAGUE_FATE_ACTION_RELEGATION;
    case fate_action_types::qualification:
        return new LEAGUE_FATE_ACTION_QUALIFICATION;
    case fate_action_types::qualification_offset:
        return new LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET;
    case fate_action_types::position_qualification:
        return new LEAGUE_FATE_ACTION_POSITION_QUALIFICATION;
    case fate_action_types::set_league_fate:
        return new LEAGUE_FATE_ACTION_SET_LEAGUE_FATE;
    case fate_action_types::position_set_league_fate:
        return new LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE;
    case fate_action_types::set_continental_cup:
        return new LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP;
    case fate_action_types::insert_into_cup:
        return new LEAGUE_FATE_ACTION_INSERT_INTO_CUP;
    case fate_action_types::add_cup_team:
        return new LEAGUE_FATE_ACTION_ADD_CUP_TEAM;
    case fate_action_types::comp_qualification:
        return new LEAGUE_FATE_ACTION_COMP_QUALIFICATION;
    case fate_action_types::team_points_deducted:
        return new LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED;
    case fate_action_types::lowest_teams_set_league_fate:
        return new LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE;
    case fate_action_types::cup_qualification:
        return new CUP_FATE_ACTION_QUALIFICATION;
    case fate_action_types::cup_set_league_fate:
        return new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    case fate_action_types::cup_add_cup_team:
        return new CUP_FATE_ACTION_ADD_CUP_TEAM;
    case fate_action_types::cup_set_continental_cup:
        return new CUP_FATE_ACTION_SET_CONTINENTAL_CUP;
    case fate_action_types::cup_comp_qualification:
        return new CUP_FATE_ACTION_COMP_QUALIFICATION;
    default:
        return nullptr;
    }
}

// Null can mean that the stream ended, that the code is unknown or that unpack failed, and the
// caller cannot tell which from the result. After an unknown code just the code byte has been
// consumed; the length of what follows is not known, so the stream cannot be moved on to the next
// action. A returned action belongs to the caller.
STAGE_FATE_ACTION *read_fate_action(DATA_STREAM &stream)
{
    uint8_t type = 0;
    if (!read_byte(stream, type))
        return nullptr;
    STAGE_FATE_ACTION *action = create_fate_action(type);
    if (action && !action->unpack(stream)) {
        // A half-filled action is freed here, so the caller gets a complete one or none.
        delete action;
        return nullptr;
    }
    return action;
}
