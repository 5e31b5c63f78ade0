// The competitions' own records: the result of one season, and the names of stages and
// rounds.
#pragma once

#include "database/database_record.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class COMP;
class TEAM_BASE;

// One season of one competition: who won, who came second and third, and who hosted.
class COMP_HISTORY : public DATABASE_RECORD, public DATA_STREAM_CLIENT
{
public:
    // The bytes of the packed form.
    static constexpr int32_t packed_bytes = 22;
    // The teams in the order they are stored.
    static constexpr int32_t winner = 0;
    static constexpr int32_t runner_up = 1;
    static constexpr int32_t third = 2;
    static constexpr int32_t host_team = 3;
    static constexpr int32_t team_count = 4;

    COMP_HISTORY() = default;

    // With the host's full database, the competition, the year and the four teams (as
    // table indices the resolving pass turns into records), then the common part; a
    // client's database holds only the common part.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The form the competition history file keeps: competition, year and the four teams,
    // the teams read through the network-index look-up.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Forgets each of its teams that has left its table.
    void forget_removed_teams();
    // By competition (its table index), then by year, ascending; each side points at a
    // history pointer.
    static int compare_comp_history(const void *a, const void *b);

    COMP *comp = nullptr;
    int16_t year = 0;
    // Winner, runner-up, third and the host's team.
    TEAM_BASE *teams[team_count] = {};

private:
    // What a load read, until the resolving pass; -1 for none.
    bool pending = false;
    int32_t comp_index = -1;
    int32_t team_indices[team_count] = {-1, -1, -1, -1};
};

// Seasons of one competition in order, each record the list's own.
class COMP_HISTORY_LIST : public DEL_STEP_ARRAY<COMP_HISTORY *, int16_t, 10>
{
};

// The name of a stage or round ("Final", "Group A") in its long, short and plural forms.
class STAGE_NAME : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    STAGE_NAME() = default;
    // A built-in stage name: the text is its long and its short name.
    STAGE_NAME(const RAW_STRING &text, int32_t unique_id);

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // By what the format contains: "long", else "short", else "plural"; the long name for
    // anything else.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "stage_name"; }
    // The names as a network client receives them: the unique id, then each name with its
    // grammar. They go into the client's record of that id when it has one, else here.
    bool read_names_by_value(DATA_STREAM &stream, DATABASE &database);
    // The language file's entry, laid out as above; the names replace those of the
    // world's stage name of that id, and an entry for none is read whole and dropped.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;

    RAW_STRING long_name;
    uint8_t long_name_grammar = 0;
    RAW_STRING short_name;
    uint8_t short_name_grammar = 0;
    RAW_STRING plural_name;
    uint8_t plural_name_grammar = 0;
};

// Whether the stage-name id names a group stage or one of its groups, which the match
// weighs apart from the knockout rounds.
bool is_group_stage_name_id(int32_t id);
// The stage name of that unique id in the world's table, or none.
STAGE_NAME *find_stage_name_by_id(int32_t unique_id);
