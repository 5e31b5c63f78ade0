// A running competition's own file "comp_<unique id>" (".dat"): the season's state that
// changes during play, written and read by the competition while its rule group's record
// goes into the saved game. The competition itself was built again by its rule group
// before a load, so nothing fixed is kept here.
#include "competitions/actual_comp.h"

#include "competitions/average_points.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stage.h"
#include "competitions/virtual_group_stage.h"
#include "competitions/virtual_league_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <cstdio>

namespace {

// Fills the group index byte for a competition without a rule group, so no real group may have
// index 255.
constexpr uint8_t no_rule_group = 255;
// A team reference's plain index form and the form with the unique id, mode byte included.
constexpr int32_t plain_reference_bytes = 5;
constexpr int32_t unique_id_reference_bytes = 9;
constexpr uint8_t unique_id_mode = 1;
constexpr uint8_t by_value_mode = 2;

FILE_NAME comp_file_name(int32_t unique_id)
{
    char name[32];
    // The longest result, "comp_-2147483648", is 16 characters and a terminating zero, so 32 bytes
    // are enough for any id. save() and load() both build the name here and so open the same file.
    std::snprintf(name, sizeof(name), "comp_%d", static_cast<int>(unique_id));
    return FILE_NAME(name);
}

// The stage and settings readers consult the file's version while it is read; on every
// way out the values of the current form come back, so no later reader takes the
// version of a file that failed.
class FILE_VERSION_SCOPE
{
public:
    // Both settings are shared by the readers and not held in this object, so two scopes must not
    // overlap: the end of the inner one would bring back the current form while the outer file is
    // still being read.
    explicit FILE_VERSION_SCOPE(int32_t version)
    {
        set_comp_file_version(version);
        set_stats_format(version < comp_file_versions::qualified_teams ? stats_formats::first
                                                                       : stats_formats::current);
    }
    FILE_VERSION_SCOPE(const FILE_VERSION_SCOPE &) = delete;
    FILE_VERSION_SCOPE &operator=(const FILE_VERSION_SCOPE &) = delete;
    ~FILE_VERSION_SCOPE()
    {
        set_comp_file_version(comp_file_versions::current);
        set_stats_format(stats_formats::current);
    }
};

bool write_team_list(DATA_STREAM &stream, const ARRAY<TEAM *, int16_t> &teams)
{
    if (!stream.write_short(teams.get_count()))
        return false;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (!DATABASE::write_team_reference(teams.get(i), stream, 0, false))
            return false;
    return true;
}

// A reference read whole that names no team of this world is passed over; a stream that
// fails ends the read, since everything after it would be read out of step.
bool read_listed_team(DATABASE &database, DATA_STREAM &stream, TEAM *&team)
{
    team = nullptr;
    // The start is kept for two uses: stepping back so that read_team_reference() sees the mode
    // byte itself, and measuring afterwards how much a failed read took.
    const int32_t start = stream.tell();
    uint8_t mode = 0;
    if (!stream.read_char(mode))
        return false;
    stream.seek(start);
    TEAM_BASE *read = nullptr;
    if (database.read_team_reference(read, stream)) {
        // A reference to a TEAM_BASE that is not a TEAM leaves team null and still counts as read.
        team = dynamic_cast<TEAM *>(read);
        return true;
    }
    const int32_t whole = mode == unique_id_mode ? unique_id_reference_bytes
                          : mode == by_value_mode ? -1
                                                  : plain_reference_bytes;
    // A failed read is passed over only if it stopped exactly at the end of the reference. With
    // start 100 the stream must stand at 109 in mode 1 and at 105 for a plain index; at 103 it
    // broke off and the whole load fails. A reference by value has no fixed length to compare
    // with, so its -1 makes this false.
    return whole > 0 && stream.tell() == start + whole;
}

bool read_team_list(DATABASE &database, DATA_STREAM &stream, ARRAY<TEAM *, int16_t> &teams)
{
    int16_t count = 0;
    if (!stream.read_short(count) || count < 0)
        return false;
    teams.clear(false, true);
    // The loop counts the references in the file, not the teams kept: of three references with the
    // second unknown, two teams are added, yet all three are consumed and the stream stays in
    // step.
    for (int32_t i = 0; i < count; ++i) {
        TEAM *team = nullptr;
        if (!read_listed_team(database, stream, team))
            return false;
        if (team)
            teams.add(team);
    }
    return true;
}

} // namespace

// Builds a bare stage of the class that belongs to the type byte, for its load() to fill; the
// caller owns it. A null result has two meanings, told apart by known: true for a slot saved
// empty, false for a code that has no class here.
STAGE *create_stage_for_file(uint8_t code, bool &known)
{
    known = true;
    switch (code) {
    case stage_types::league: {
        const ARRAY<TEAM *, int16_t> no_teams;
        return new LEAGUE_STAGE(0, no_teams, nullptr);
    }
    case stage_types::proxy_league:
        return new VIRTUAL_LEAGUE_STAGE;
    case stage_types::group:
        return new GROUP_STAGE;
    case stage_types::proxy_group:
        return new VIRTUAL_GROUP_STAGE;
    case stage_types::empty:
        return nullptr;
    case stage_types::cup:
    case stage_types::proxy_cup:
        return create_cup_stage_for_load(code);
    default:
        known = false;
        return nullptr;
    }
}

bool ACTUAL_COMP::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    // The version goes in with the opening call and load() gets it back from get_version(). It has
    // to change when the layout in write_file() does, or read_file() cannot tell the forms apart.
    if (!file.open(folder, comp_file_name(get_unique_id()), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                   static_cast<int16_t>(comp_file_versions::current), 0)) {
        report_error(true, "ACTUAL_COMP::save() - cannot open file", 0);
        return false;
    }
    if (!write_file(file)) {
        file.close();
        return false;
    }
    // A failure reported on closing makes the save fail too.
    return file.close();
}

// Sets the field order that read_file() follows. Fields carry no tags or lengths, so one added,
// dropped or moved on one side alone shifts everything read after it. The average points, host
// choice and statistics are each preceded by a byte 1 or 0 that says whether they follow.
bool ACTUAL_COMP::write_file(DATA_STREAM &stream) const
{
    const uint8_t group_index = rule_group ? rule_group->get_index() : no_rule_group;
    if (!stream.write_char(reserved_byte) || !stream.write_char(static_cast<uint8_t>(stage_count)) ||
        !stream.write_char(window_start_month) || !stream.write_char(static_cast<uint8_t>(window_start_year_offset)) ||
        !stream.write_char(window_end_month) || !stream.write_char(static_cast<uint8_t>(window_end_year_offset)) ||
        !stream.write_unsigned_short(season_year) || !stream.write_char(group_index) || !stream.write_char(complete) ||
        !stream.write_char(static_cast<uint8_t>(cycle_years)) || !stream.write_unsigned_short(cycle_base_year) ||
        !stream.write_char(results_pending) || !stream.write_char(type_code))
        return false;
    if (!stream.write_char(average_points ? 1 : 0) || (average_points && !average_points->save(stream)))
        return false;
    // start_day takes two places in the layout and read_file() reads it twice as well; both sides
    // must keep both.
    if (!stream.write_short(start_day) || !stream.write_short(start_day) ||
        !stream.write_char(static_cast<uint8_t>(start_year_offset)) ||
        !stream.write_char(static_cast<uint8_t>(league_level)) || !stream.write_char(cup_place_mode) ||
        !stream.write_char(counts_entrants) || !stream.write_char(seeding_done) ||
        !stream.write_short(fixture_block_id) || !stream.write_char(host_choice ? 1 : 0))
        return false;
    if (host_choice && !host_choice->pack(stream))
        return false;
    if (!DATABASE::write_comp_reference(linked_comp, stream, false) || !stream.write_short(qualified_teams.get_count()))
        return false;
    for (int32_t i = 0; i < qualified_teams.get_count(); ++i) {
        const COMP_QUALIFIED_TEAM *entry = qualified_teams.get(i);
        if (!DATABASE::write_team_reference(entry->team, stream, 0, false) || !stream.write_char(entry->kind) ||
            !stream.write_char(entry->age))
            return false;
    }
    if (!stream.write_char(stats ? 1 : 0) || (stats && !stats->write(stream)))
        return false;
    // The count is a single byte, so at most 255 stages can come back.
    if (!stream.write_char(static_cast<uint8_t>(stages.get_count())))
        return false;
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        const STAGE *stage = stages.get(i);
        // An empty slot is written as a type byte without content, because stages are addressed by
        // position: if slot 1 were skipped, the stage at index 2 would come back at index 1.
        if (!stage) {
            if (!stream.write_char(stage_types::empty))
                return false;
            continue;
        }
        if (!stream.write_char(stage->get_stage_type()) || !stage->save(stream))
            return false;
    }
    if (!stream.write_short(results.get_count()))
        return false;
    for (int32_t i = 0; i < results.get_count(); ++i)
        if (!results.get(i)->pack(stream, 0))
            return false;
    return write_team_list(stream, team_list) && write_team_list(stream, extra_team_list) && save_extra(stream) &&
           save_parent_link(stream);
}

bool ACTUAL_COMP::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, comp_file_name(get_unique_id()), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "ACTUAL_COMP::load() - cannot open file", 0);
        return false;
    }
    // The scope must be in place before read_file() and outlast it, since the stage and statistics
    // readers get no version as an argument.
    const FILE_VERSION_SCOPE scope(file.get_version());
    const bool read = read_file(file, file.get_version());
    file.close();
    if (read)
        adjust_season_window();
    return read;
}

// Reads straight into the members, so after a false result the competition holds a mix of old and
// new values.
bool ACTUAL_COMP::read_file(DATA_STREAM &stream, int32_t version)
{
    DATABASE *database = get_database();
    uint8_t group_index = no_rule_group;
    uint8_t average_points_present = 0;
    if (!database || !stream.read_char(reserved_byte) || !stream.read_char(stage_count) ||
        !stream.read_char(window_start_month) || !stream.read_char(window_start_year_offset) ||
        !stream.read_char(window_end_month) || !stream.read_char(window_end_year_offset) ||
        !stream.read_short(season_year) || !stream.read_char(group_index) || !stream.read_char(complete) ||
        !stream.read_char(cycle_years) || !stream.read_short(cycle_base_year) || !stream.read_char(results_pending) ||
        !stream.read_char(type_code) || !stream.read_char(average_points_present))
        return false;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (manager && group_index < manager->get_group_count())
        rule_group = manager->get_group(group_index);
    else
        // The group the competition was built again with stays.
        report_array_out_of_bounds();
    if (average_points_present) {
        // An object that is already there is reused. The 1, 0, 0 are only placeholders: load()
        // replaces the season count and both stage limits.
        if (!average_points)
            average_points = new AVERAGE_POINTS(1, 0, 0);
        if (!average_points->load(stream))
            return false;
    }
    uint8_t host_present = 0;
    if (!stream.read_short(start_day) || !stream.read_short(start_day) || !stream.read_char(start_year_offset) ||
        !stream.read_char(league_level) || !stream.read_char(cup_place_mode) || !stream.read_char(counts_entrants) ||
        !stream.read_char(seeding_done) || !stream.read_short(fixture_block_id) || !stream.read_char(host_present))
        return false;
    if (host_present) {
        HOST_COMP_CHOICE choice;
        choice.show = 1;
        if (!choice.unpack(stream))
            return false;
        set_host_choice(choice);
    }
    COMP *linked = nullptr;
    if (!database->read_comp_reference(linked, stream))
        return false;
    linked_comp = dynamic_cast<ACTUAL_COMP *>(linked);

    // An older file goes straight from the linked competition to the statistics byte; reading a
    // count there would swallow that byte and put the rest out of step. The list already held is
    // then left as it is.
    if (version >= comp_file_versions::qualified_teams) {
        qualified_teams.clear(true, true);
        int16_t count = 0;
        if (!stream.read_short(count) || count < 0)
            return false;
        for (int32_t i = 0; i < count; ++i) {
            TEAM_BASE *team = nullptr;
            uint8_t kind = 0;
            uint8_t age = 0;
            if (!database->read_team_reference(team, stream) || !stream.read_char(kind) || !stream.read_char(age))
                return false;
            add_qualified_team(dynamic_cast<TEAM *>(team), kind, age, true);
        }
    }
    uint8_t stats_present = 0;
    if (!stream.read_char(stats_present) || (stats_present && !setup_comp_stats()->read(stream)))
        return false;
    if (!read_stages(stream))
        return false;
    // This asks the stages for their state, so it must come after read_stages().
    if (average_points)
        average_points->restore_applied_mark(*this);

    int16_t result_count = 0;
    if (!stream.read_short(result_count) || result_count < 0)
        return false;
    results.clear(true, true);
    for (int32_t i = 0; i < result_count; ++i) {
        auto *result = new RESULT;
        // The result belongs to this method until add() has taken it, so either failure deletes it
        // here.
        if (!result->unpack(stream) || results.add(result) < 0) {
            delete result;
            return false;
        }
    }
    if (!read_team_list(*database, stream, team_list) || !read_team_list(*database, stream, extra_team_list))
        return false;
    return load_extra(stream) && load_parent_link(stream);
}

bool ACTUAL_COMP::read_stages(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    // The stages come as they were: none is set up again.
    stages.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t code = 0;
        if (!stream.read_char(code))
            return false;
        bool known = false;
        STAGE *stage = create_stage_for_file(code, known);
        // An unknown code cannot be passed over: the length of the stage behind it is not in the
        // file, so the next type byte could not be found.
        if (!known) {
            report_error(true, "ACTUAL_COMP::load() - invalid stage type", 0);
            return false;
        }
        if (stage) {
            stage->set_comp(this);
            if (!stage->load(stream)) {
                delete stage;
                return false;
            }
        }
        // A null stage is added too and keeps its slot. If add() fails the stage is still owned
        // here, and deleting a null one does nothing.
        if (stages.add(stage) < 0) {
            delete stage;
            return false;
        }
    }
    return true;
}
