// The base of every figure on or beside the pitch: the players, the officials, the
// stretcher bearers, each side's physio and touchline manager. It holds what they all
// have: the database person and the values copied from him, where the figure stands and
// faces, and its plot of planned positions (borrowed from the program's pool in a match
// played in full). Coordinates are tenths of a yard; directions whole degrees.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/string.h"

#include <cstdint>

class MATCH;
class MATCH_TEAM;
class PERSON;
class PERSON_POS_CONTAINER;

// What kind of figure it is.
namespace figure_kinds {
constexpr uint8_t physio = 0;
constexpr uint8_t referee = 1;
constexpr uint8_t linesman = 2;
constexpr uint8_t manager = 3;
constexpr uint8_t player = 4;
constexpr uint8_t stretcher_bearer = 5;
constexpr uint8_t unset = 255;
} // namespace figure_kinds

// One of a person's links to another person, as the figure keeps it.
struct FIGURE_RELATION
{
    uint8_t kind = 0;
    uint8_t second = 0;
    uint8_t value = 0;
    uint8_t fourth = 0;
    int32_t other_id = -1;
};

class MATCH_PERSON : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t relation_limit = 50;

    MATCH_PERSON() = default;
    // Gives a borrowed plot back to the pool.
    ~MATCH_PERSON() override;
    MATCH_PERSON(const MATCH_PERSON &) = delete;
    MATCH_PERSON &operator=(const MATCH_PERSON &) = delete;

    // The person (a database reference with his names), his id, name and surname, the
    // twelve person values, the personal random value, the relations, the sixth personal
    // attribute. False at the first failed element.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Links the person (or none) and takes his names and id.
    void set_person(MATCH *new_match, PERSON *new_person);
    // The per-match set-up: a figure of a match played in full borrows a plot and stands
    // at (0, 0) facing 0; every figure's movement state starts again.
    void reset_for_match(MATCH *new_match);
    // Puts the figure at the point with the facing (-1: towards the middle of the goal line
    // it attacks); nothing without a plot.
    void place(int32_t at_x, int32_t at_y, int16_t facing);

    // The y of the goal line the figure's side attacks and of the one it defends.
    int32_t get_attacked_goal_line() const;
    int32_t get_defended_goal_line() const;
    // Draws from the match's generator: 0 to n - 1, and from the smaller bound up to but
    // excluding the larger; 0 without a match.
    int32_t random(int32_t n) const;
    int32_t random_between(int32_t a, int32_t b) const;

    // Whether the figure is being treated off the pitch.
    virtual bool is_doing_action_479() const { return false; }

    PERSON *get_person() const { return person; }
    bool has_plot() const { return plot != nullptr; }

    int32_t personal_random = 0;
    int32_t person_id = -1;
    uint8_t figure_kind = figure_kinds::unset;
    // 1 when the plot is the figure's own block, 0 when it is the pool's.
    uint8_t plot_owned = 1;
    int32_t plot_start_tick = 0;
    int32_t plot_end_tick = 0;
    int32_t end_x = 0;
    int32_t end_y = 0;
    int16_t end_facing = 0;
    int32_t x = -1;
    int32_t y = -1;
    int16_t direction = 0;
    int32_t speed = 0;
    int16_t run_direction = 0;
    // The figure's side defends the goal line y = 0 and attacks towards the far one.
    uint8_t attacks_up = 0;
    int16_t turn_rate = 15;
    int32_t ball_distance = 0;
    MATCH *match = nullptr;
    MATCH_TEAM *team = nullptr;
    MATCH_TEAM *opposition = nullptr;
    uint8_t side = 0;
    int32_t pitch_max_y = 1099;
    int32_t pitch_max_x = 749;
    int32_t centre_x = 375;
    int32_t centre_y = 550;
    int32_t condition_fine = 1000000;
    // The person's personal attributes 1 to 6.
    int32_t personal_attributes[6] = {10, 10, 10, 10, 10, 10};
    int32_t language_value = 10;
    int32_t person_byte_value = 0;
    int32_t nation_number = 0;
    int32_t nation_reference_id = -1;
    int32_t nationality_id = -1;
    int32_t second_nationality_id = -1;
    int32_t age = 16;
    uint8_t relationship_count = 0;
    FIGURE_RELATION relations[relation_limit];
    STRING name;
    STRING surname;

protected:
    PERSON *person = nullptr;
    PERSON_POS_CONTAINER *plot = nullptr;

private:
    void give_back_plot();
};
