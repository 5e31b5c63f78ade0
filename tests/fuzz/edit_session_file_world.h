// What the edit-session file target reads into and its seeds are written from: the small
// world with two human managers in the registry, and a kind of the tests' own under type
// id 14 (no kind there is built yet) whose data is two 32-bit keys, entered in the factory.
#pragma once

#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/data_stream.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

namespace fuzz {

class EDIT_FILE_SESSION : public EDIT_SESSION
{
public:
    static constexpr int16_t kind = edit_session_types::hold_talks;

    uint16_t get_type() const override { return kind; }
    int32_t get_key1() const override { return key1; }
    int32_t get_key2() const override { return key2; }
    bool write(DATA_STREAM &stream) const override { return stream.write_long(key1) && stream.write_long(key2); }
    bool read(DATA_STREAM &stream) override { return stream.read_long(key1) && stream.read_long(key2); }

    static EDIT_SESSION *make() { return new EDIT_FILE_SESSION; }

    int32_t key1 = -1;
    int32_t key2 = -1;
};

// The world and the two humans; the registry must outlive the run.
inline void build_edit_session_world(DATABASE &database, HUMAN_NON_PLAYERS &registry)
{
    build_small_world(database, true);
    registry.clear();
    enrol_new_human(registry);
    enrol_new_human(registry);
    EDIT_SESSION_MANAGER::set_kind_maker(EDIT_FILE_SESSION::kind, EDIT_FILE_SESSION::make);
}

inline void empty_queues(HUMAN_NON_PLAYERS &registry, EDIT_SESSION_MANAGER &manager)
{
    for (int32_t h = 0; h < registry.get_count(); ++h)
        registry.get_human(h)->committed_sessions.clear(true, true);
    manager.clear();
}

} // namespace fuzz
