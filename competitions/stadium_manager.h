// Where fixtures are played: the ground a venue code names for a fixture, and the dated
// changes of grounds the world holds.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class FIXTURE;
class FOLDER;
class NATION;
class STADIUM;
class STADIUM_CHANGE;
class TEAM_BASE;

namespace venue_codes {
constexpr uint8_t none = 0;
constexpr uint8_t home_ground = 1;
constexpr uint8_t national_ground = 2;
constexpr uint8_t neutral_ground = 3;
constexpr uint8_t host_stadium = 4;
constexpr uint8_t neutral_ground_alt = 5;
constexpr uint8_t first_host_place = 6;
constexpr uint8_t last_host_place = 15;
// The competition chooses, else the home side's ground.
constexpr uint8_t competition_choice = 16;
} // namespace venue_codes

// The two bits of a stadium's flags byte the dated changes own.
namespace stadium_change_flags {
constexpr uint8_t begun = 0x04;
constexpr uint8_t pending = 0x08;
} // namespace stadium_change_flags

namespace stadium_change_kinds {
constexpr uint8_t move = 1;
constexpr uint8_t rebuild = 2;
} // namespace stadium_change_kinds

// A ground and the nation it lies in.
class STADIUM_CHOICE : public DATA_STREAM_CLIENT
{
public:
    STADIUM_CHOICE() = default;
    STADIUM_CHOICE(STADIUM *stadium, NATION *nation) : stadium(stadium), nation(nation) {}

    // Each as a 16-bit table index, -1 for none.
    bool pack(DATA_STREAM &stream) const override;
    // An index that names no record reads as none; false only when the stream ends.
    bool unpack(DATA_STREAM &stream) override;

    STADIUM *stadium = nullptr;
    NATION *nation = nullptr;
};

// Every ground with a nation, by nation (the nation's table index), each nation's national
// ground first and then the larger grounds first.
class STADIUM_MANAGER : public DEL_STEP_ARRAY<STADIUM_CHOICE *, int32_t, 50>
{
public:
    STADIUM_MANAGER() = default;
    STADIUM_MANAGER(const STADIUM_MANAGER &) = delete;
    STADIUM_MANAGER &operator=(const STADIUM_MANAGER &) = delete;

    // New game, in this order.
    void build_choices();
    void apply_changes_at_start();
    // Runs only on the next change date.
    void daily_step();
    // The fixture's ground is cleared first; nothing for no fixture.
    void choose_fixture_venue(FIXTURE *fixture, uint8_t venue_code);

    // Place -1 is the best-scoring available ground; no ground when none qualifies.
    void pick_nation_ground(FIXTURE *fixture, NATION *nation, int32_t place);
    int32_t score_venue(const FIXTURE &fixture, const STADIUM *ground, bool same_nation) const;
    static STADIUM_CHANGE *find_change_of_stadium(const STADIUM *stadium);
    // True when the change is finished and its record may go.
    bool carry_out_change(STADIUM_CHANGE &change);
    void compute_next_change_date();
    const QV_SHORT_DATE &get_next_change_date() const { return next_change_date; }

    // False, with a warning, when the file cannot be made or opened, a write fails or the
    // file is cut short; a failed load keeps the list as it was.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

private:
    // The first entry of the nation, or -1.
    int32_t find_first_of_nation(const NATION *nation) const;
    void sort_choices();

    QV_SHORT_DATE next_change_date{1, 5000};
};
