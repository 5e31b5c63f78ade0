// What every stage of a competition's season shares (league, cup and group stages, and
// the proxies that show one competition's stage in another), and the base of the
// settings a rule group builds for a stage.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP_SCHEDULE_DATE_LIST;
class COMP_STATS;
class DATA_STREAM;
class FIXTURE;
class QV_SHORT_DATE;
class RESULT;
class STAGE_NAME;
class STAGE_SETTINGS;
class TEAM;

// The codes of the stage kinds, as get_stage_type answers them and the competition file
// writes them before each stage.
namespace stage_types {
constexpr uint8_t cup = 0;
constexpr uint8_t league = 1;
constexpr uint8_t group = 2;
constexpr uint8_t proxy_cup = 3;
constexpr uint8_t proxy_league = 4;
constexpr uint8_t proxy_group = 5;
// Only in the competition file: an empty entry of the stage list.
constexpr uint8_t empty = 7;
} // namespace stage_types

// How many teams finish at one position of a stage, and what the position is.
struct STAGE_POSITION_DESCRIPTION
{
    // 1 for a league place; the teams of the round for a cup round.
    int16_t count = 0;
    // The stage-name id of a cup round; -1 otherwise.
    int32_t id = -1;
    // The stage kind's own position code.
    uint8_t code = 0;
    uint8_t spare = 0;
};

class STAGE
{
public:
    // The bytes of the stage part of every stage's stream.
    static constexpr int32_t stream_bytes = 5;

    // A stage inside another (a group of a group stage) belongs to the parent's
    // competition; any other has none until it is added to one.
    STAGE(int8_t index, STAGE *parent);
    STAGE(const STAGE &) = delete;
    STAGE &operator=(const STAGE &) = delete;
    // The competitions in linked_comps are not the stage's.
    virtual ~STAGE();

    // Books a result and reports two figures (the two sides' points).
    virtual void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) = 0;
    // 0 running, 1 a first phase complete, 2 finished.
    virtual uint8_t get_state(bool flag) = 0;
    virtual STAGE_NAME *get_stage_name() const = 0;
    virtual void resolve_source_stage() {}
    virtual bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                          int16_t *count)
    {
        return false;
    }
    virtual int16_t get_teams(ARRAY<TEAM *, int16_t> &list) { return 0; }
    virtual STAGE *get_source_stage() { return nullptr; }
    virtual STAGE_SETTINGS *get_settings() const = 0;
    virtual bool is_secondary_table() const { return false; }
    // Left out of the stage lists screens show: a league's secondary table (a group stage
    // answers for its first group); never a cup stage.
    bool is_hidden() const { return !is_cup() && is_secondary_table(); }
    // The settings' dates; 1 January 1900, day 0 (no date), without settings.
    virtual void get_start_date(QV_SHORT_DATE &out) const;
    virtual void get_end_date(QV_SHORT_DATE &out) const;
    virtual bool is_cup() const { return false; }
    virtual bool is_league() const { return false; }
    virtual bool is_group() const { return false; }
    virtual bool is_virtual() const { return false; }
    virtual uint8_t get_stage_type() const = 0;
    virtual bool result_clinches_title(TEAM *team, RESULT &result) { return false; }
    // The stage part, which every kind writes after its own data: the competition as a
    // 16-bit index, the index, and the two flags.
    virtual bool save(DATA_STREAM &stream) const;
    // False when the stream fails; an index that names no running competition leaves the
    // stage without one.
    virtual bool load(DATA_STREAM &stream);
    virtual void setup() = 0;
    virtual void start() = 0;
    virtual void daily_step() = 0;
    virtual void end_of_day_step() = 0;
    virtual void set_table_changed(uint8_t flag) { table_changed = flag; }

    // The statistics that hold the team: the competition's own when nothing links the
    // stage elsewhere; otherwise the first of the own competition's, the linked
    // competitions' and the parent's linked competitions' that has an entry for it.
    COMP_STATS *find_team_stats(TEAM *team) const;

    ACTUAL_COMP *get_comp() const { return comp; }
    void set_comp(ACTUAL_COMP *value) { comp = value; }
    STAGE *get_parent_stage() const { return parent_stage; }
    int8_t get_index() const { return index; }
    void set_index(int8_t value) { index = value; }
    uint8_t is_finished() const { return finished; }
    void set_finished(uint8_t value) { finished = value; }
    uint8_t get_table_changed() const { return table_changed; }
    ARRAY<ACTUAL_COMP *, int8_t> &get_linked_comps() { return linked_comps; }

private:
    ACTUAL_COMP *comp = nullptr;
    STAGE *parent_stage = nullptr;
    int8_t index = 0;
    uint8_t finished = 0;
    uint8_t table_changed = 0;
    ARRAY<ACTUAL_COMP *, int8_t> linked_comps;
};

class STAGE_SETTINGS
{
public:
    STAGE_SETTINGS() = default;
    STAGE_SETTINGS(const STAGE_SETTINGS &) = delete;
    STAGE_SETTINGS &operator=(const STAGE_SETTINGS &) = delete;
    virtual ~STAGE_SETTINGS() = default;

    virtual bool is_league() const { return false; }
    virtual bool is_cup() const { return false; }
    virtual bool is_group() const { return false; }
    virtual void get_start_date(QV_SHORT_DATE &out) const = 0;
    virtual void get_end_date(QV_SHORT_DATE &out) const = 0;
    virtual uint8_t get_promotion_places() const = 0;
    virtual uint8_t get_relegation_places() const = 0;
    virtual void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                                       bool flag) = 0;
    // The stage name as a 16-bit stage-name index.
    virtual bool save(DATA_STREAM &stream) const;
    virtual bool load(DATA_STREAM &stream);

    // -1 gives none, as does an id no stage name has.
    void set_stage_name(int32_t id);
    STAGE_NAME *get_stage_name() const { return stage_name; }
    void set_stage_name_record(STAGE_NAME *name) { stage_name = name; }

private:
    STAGE_NAME *stage_name = nullptr;
};

// A proxy stage shows another stage of its own competition, kept by its index, under the
// linked stage's name or one of its own.
// The competition's stage at the index when it is no proxy itself; none otherwise.
STAGE *find_proxied_stage(const ACTUAL_COMP *comp, uint8_t index);
// A proxy's file form: the linked stage's index, the stage part and the own name.
bool save_proxy_stage(const STAGE &proxy, uint8_t linked_index, STAGE_NAME *own_name, DATA_STREAM &stream);
bool load_proxy_stage(STAGE &proxy, uint8_t &linked_index, STAGE_NAME *&own_name, DATA_STREAM &stream);
