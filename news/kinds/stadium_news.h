// The news of a club's ground: part of it closed for lack of maintenance, a failed
// undersoil heating, and ground works announced, called off and finished. The finance
// service fills them and sends each to the club's human manager.
#pragma once

#include "news/kinds/club_finance_news.h"

#include <cstdint>

class STADIUM;

// The kinds of ground works.
namespace ground_works {
constexpr uint8_t more_seats = 1;
constexpr uint8_t more_standing = 2;
constexpr uint8_t seats_for_standing = 3;
constexpr uint8_t purchase = 4;
constexpr uint8_t sale = 5;
constexpr uint8_t undersoil_heating = 6;
constexpr uint8_t training_facilities = 7;
constexpr uint8_t training_upgrade = 8;
constexpr uint8_t covered_stadium = 9;
constexpr uint8_t new_stadium = 10;
} // namespace ground_works

// A 605 or 613 item: the club, its ground, a byte and a number.
class STADIUM_NEWS : public CLUB_FINANCE_NEWS
{
public:
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    STADIUM *stadium = nullptr;
};

class STADIUM_DECAY_NEWS : public STADIUM_NEWS
{
public:
    static constexpr uint16_t kind = 605;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, STADIUM *new_stadium, int32_t new_number, uint8_t new_seated);

    // Not 0 when a stand is closed, 0 for terracing.
    uint8_t seated = 0;
    // The capacity figure.
    int32_t number = 0;
};

class UNDERSOIL_HEATING_FAILURE_NEWS : public CLUB_FINANCE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 608;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override { return true; }
    bool read_kind_data(DATA_STREAM &stream) override { return true; }
};

class STADIUM_EXPANSION_CANCELLED_NEWS : public CLUB_FINANCE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 610;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(uint8_t new_work, uint8_t new_lack_of_funds);

    uint8_t work = 0;
    uint8_t lack_of_funds = 0;
};

class STADIUM_EXPANSION_STARTED_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 612;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The ground is the club's.
    void setup(CLUB *new_club, uint8_t new_work, int32_t new_size, int32_t new_months, STADIUM *new_temporary,
               int32_t new_capacity_reduced);

    STADIUM *stadium = nullptr;
    uint8_t work = 0;
    // Seats or places.
    int32_t size = 0;
    int32_t months = 0;
    // Where the club plays meanwhile.
    STADIUM *temporary = nullptr;
    int32_t capacity_reduced = 0;
};

class STADIUM_EXPANSION_COMPLETED_NEWS : public STADIUM_NEWS
{
public:
    static constexpr uint16_t kind = 613;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The ground is the club's.
    void setup(CLUB *new_club, uint8_t new_work, int32_t new_size);

    uint8_t work = 0;
    int32_t size = 0;
};
