// Process 37, the disputes: players who have complained against their club to get out of
// their contract. A complaint sours the player's relations at once and is decided two to
// twenty-one days later: he is released on a free transfer, or he stays. The open
// complaints are kept in the saved game's "dispute.dat".
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class CLUB;
class DATA_STREAM;
class FOLDER;
class PERSON;

// One open complaint: the player's and the club's table indexes, the day after which it
// is decided, and whether he will stay (withdrawn not 0) or be released.
class DISPUTE_PLAYER
{
public:
    static constexpr int32_t stream_size = 13;

    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);

    int32_t person = -1;
    int32_t club = -1;
    QV_SHORT_DATE decision_date;
    uint8_t withdrawn = 0;
};

class DISPUTE : public PROCESS
{
public:
    using DISPUTE_LIST = DEL_STEP_ARRAY<DISPUTE_PLAYER *, int32_t, 1>;

    static constexpr int16_t file_version = 1;
    // Why the player complains, as the news words it: a fine he deserved but would not
    // take, and one he did not deserve.
    static constexpr uint8_t cause_unfair_fine = 3;
    static constexpr uint8_t cause_fair_fine = 4;
    // The news stages.
    static constexpr uint8_t stage_filed = 0;
    static constexpr uint8_t stage_stays = 1;
    static constexpr uint8_t stage_released = 2;

    DISPUTE();
    ~DISPUTE() override;

    // A new game: no complaint open.
    void create_list();
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // A new day decides the complaints that have come due.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The player complains against the club of his contract. With flag 0 his team-mates
    // and the chairman may turn against him; with flag 1 he will most likely stay.
    void start_dispute(PERSON *person, CLUB *club, uint8_t cause, uint8_t flag);
    // Decides every complaint whose decision day lies before today.
    void decide_due_disputes();

    // "dispute.dat" in the folder. A failure answers false with a warning naming the file;
    // load keeps the records read before the failure.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
    bool read_body(DATA_STREAM &stream, int32_t length);
    bool write_body(DATA_STREAM &stream) const;

    const DISPUTE_LIST *get_disputes() const { return disputes; }

private:
    void drop_list();

    DISPUTE_LIST *disputes = nullptr;
};

// The disputes process, or none while it does not exist.
DISPUTE *get_dispute();
