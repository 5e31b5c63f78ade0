// A player's tally under one discipline rule: bookings and sendings-off, and by its kind
// a points total or a window of recent matches or seasons from which the rule decides
// when he is banned. The player keeps one per rule that has counted him.
#pragma once

#include <cstdint>

class DATA_STREAM;
class DATABASE;

namespace booking_count_kinds {
constexpr uint8_t plain = 0;
constexpr uint8_t points = 1;
constexpr uint8_t last_ten_games = 2;
constexpr uint8_t last_three_seasons = 3;
constexpr uint8_t last_five_games = 4;
// Marks an empty slot in a stored list.
constexpr uint8_t none = 255;
} // namespace booking_count_kinds

class PLAYER_BOOKING_COUNT
{
public:
    PLAYER_BOOKING_COUNT() = default;
    virtual ~PLAYER_BOOKING_COUNT() = default;

    // The kind's own fields, then the three common bytes; false at the first failure.
    virtual bool read(DATA_STREAM &stream, DATABASE &database);
    virtual bool write(DATA_STREAM &stream) const;
    // The end of a counting period; true when nothing counted is left to carry on.
    virtual bool close_period();
    virtual uint8_t get_kind() const { return booking_count_kinds::plain; }

    uint8_t rule = 0;
    uint8_t bookings = 0;
    uint8_t dismissals = 0;

protected:
    bool read_common(DATA_STREAM &stream);
    bool write_common(DATA_STREAM &stream) const;
};

class PLAYER_BOOKING_COUNT_POINTS : public PLAYER_BOOKING_COUNT
{
public:
    bool read(DATA_STREAM &stream, DATABASE &database) override;
    bool write(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return booking_count_kinds::points; }

    // Carried over every period.
    int16_t points = 0;
};

class PLAYER_BOOKING_COUNT_LAST_TEN_GAMES : public PLAYER_BOOKING_COUNT
{
public:
    bool read(DATA_STREAM &stream, DATABASE &database) override;
    bool write(DATA_STREAM &stream) const override;
    bool close_period() override;
    uint8_t get_kind() const override { return booking_count_kinds::last_ten_games; }
    // The recent matches with a booking.
    int32_t count_window_matches() const;

    // Newest match in bit 0, set for a match with a booking.
    uint16_t window = 0;
};

class PLAYER_BOOKING_COUNT_LAST_THREE_SEASONS : public PLAYER_BOOKING_COUNT
{
public:
    bool read(DATA_STREAM &stream, DATABASE &database) override;
    bool write(DATA_STREAM &stream) const override;
    // The seasons move on; true once the two older ones are clear.
    bool close_period() override;
    uint8_t get_kind() const override { return booking_count_kinds::last_three_seasons; }

    int16_t season_value = 0;
    // Oldest first.
    uint8_t season_1 = 0;
    uint8_t season_2 = 0;
    uint8_t season_3 = 0;
};

class PLAYER_BOOKING_COUNT_LAST_FIVE_GAMES : public PLAYER_BOOKING_COUNT
{
public:
    bool read(DATA_STREAM &stream, DATABASE &database) override;
    bool write(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return booking_count_kinds::last_five_games; }
    // The recent matches without a booking.
    int32_t count_window_matches() const;

    // Newest match in bit 0, set for a match without a booking; kept over a period's end.
    uint8_t window = 0;
};

// A new count of the kind, every field 0; null for a kind there is none of.
PLAYER_BOOKING_COUNT *create_booking_count(uint8_t kind);
