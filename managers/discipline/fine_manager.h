// Process 33, the fines: a human manager warns a player or fines him a number of weeks'
// wages for a reason; the process judges whether the fine was deserved, plays out how the
// player, his team-mates and the board take it, and keeps every fine and the assistant
// managers' observations of fined players in "fine.dat".
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class CLUB;
class DATABASE_TABLE;
class DATA_STREAM;
class FOLDER;
class HUMAN_NON_PLAYER;
class PERSON;

// One fine given: the player's id, the reason it was given for, whether it was deserved
// and the day its weeks run out.
class FINE_DATA
{
public:
    static constexpr int32_t stream_size = 10;

    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);

    int32_t person = -1;
    uint8_t reason = 255;
    uint8_t justified = 1;
    QV_SHORT_DATE until;
};

// What an assistant manager saw of a fined player: 1 the fine spurred him on, 2 he cannot
// take the pressure; dated a few days after the fine.
class COACH_REACTION
{
public:
    static constexpr int32_t stream_size = 13;
    static constexpr uint8_t motivated = 1;
    static constexpr uint8_t pressured = 2;

    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);

    int32_t coach = -1;
    int32_t person = -1;
    uint8_t kind = 255;
    QV_SHORT_DATE date;
};

namespace fine_reasons {
constexpr uint8_t none = 0;
constexpr uint8_t unprofessional = 1;
constexpr uint8_t dismissal = 2;
constexpr uint8_t violence = 3;
constexpr uint8_t poor_performance = 4;
// Not offered to the manager: an unprofessional fine (or one without a reason) of a
// player who is absent without leave.
constexpr uint8_t absence = 5;
} // namespace fine_reasons

class FINE_MANAGER : public PROCESS
{
public:
    using FINE_LIST = DEL_STEP_ARRAY<FINE_DATA *, int16_t, 1>;
    using COACH_REACTION_LIST = DEL_STEP_ARRAY<COACH_REACTION *, int16_t, 1>;

    static constexpr int16_t file_version = 1;
    // The most weeks' wages a fine can take: the weeks are kept in a signed byte.
    static constexpr int32_t most_weeks = 127;
    // How many unjustified fines a club's counter holds at most.
    static constexpr int8_t most_counted = 100;
    // The board's tolerance when the club has no chairman, and the chairman's discipline
    // that stands in for his in the board's anger.
    static constexpr int32_t tolerance_without_chairman = 8;
    static constexpr int32_t discipline_without_chairman = 10;
    // The sacking reason of a manager who fines too often.
    static constexpr uint8_t sacking_reason = 8;

    FINE_MANAGER();
    ~FINE_MANAGER() override;

    // A new game: empty lists and a zero counter for every club of the club table. A world
    // without a person table is an error.
    bool setup_new_game();
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // Why the human manager may not give this fine, or none when he may: only the manager
    // of the player's club fines, only his own players, for 0 to 127 weeks and a reason of
    // 0 to 5.
    static const char *get_fine_refusal(const HUMAN_NON_PLAYER *human, PERSON *person, int32_t weeks,
                                        int32_t reason);
    // The fine or warning (0 weeks) the player's manager gives him. Weeks or a reason out
    // of range change nothing. A player who cannot be fined (no club, not in his club's
    // first team, the absence or job process missing) is left alone.
    void fine_player(PERSON *person, int32_t weeks, int32_t reason);
    // Whether what the player has done deserves the fine.
    bool is_fine_justified(PERSON *person, int32_t weeks, int32_t reason) const;
    // The club has a new manager: his record starts clean.
    void reset_club_fine_count(const CLUB *club);

    // "fine.dat" in the folder. A failure answers false with a warning naming the file;
    // load keeps what it read before the failure.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
    // The file's body after its header, as load and save stream it.
    bool read_body(DATA_STREAM &stream, int32_t length);
    bool write_body(DATA_STREAM &stream) const;

    const FINE_LIST *get_fines() const { return fines; }
    const COACH_REACTION_LIST *get_coach_reactions() const { return coach_reactions; }
    // The club's count of unjustified fines; 0 outside the counters.
    int8_t get_club_fine_count(const CLUB *club) const;
    int32_t get_club_count() const { return club_count; }
    uint8_t get_state_byte() const { return state_byte; }

private:
    void drop_lists();
    void make_lists();
    // The unjustified branch; false when the board's reaction ends the fine unrecorded.
    bool judge_unjustified(PERSON *person, CLUB *club, int32_t weeks, uint8_t reason, PERSON **players,
                           int32_t player_count);
    void accept_justified(PERSON *person, CLUB *club, int32_t weeks, uint8_t reason, PERSON **players,
                          int32_t player_count);

    DATABASE_TABLE *person_table = nullptr;
    FINE_LIST *fines = nullptr;
    COACH_REACTION_LIST *coach_reactions = nullptr;
    int8_t *club_fine_counts = nullptr;
    int32_t club_count = 0;
    uint8_t state_byte = 255;
};

// The fines process, or none while it does not exist.
FINE_MANAGER *get_fine_manager();
