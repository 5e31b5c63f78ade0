// A match official: a real person with the figures the officials' rota and the match
// engine read.
#pragma once

#include "database/persons/actual_person.h"
#include "database/stored_reference.h"

#include <cstdint>

class CITY;
class QV_SHORT_DATE;
class RANDOM;

class OFFICIAL : public ACTUAL_PERSON
{
public:
    // Officials whose third figure reaches this are kept when a smaller world is chosen.
    static constexpr int16_t kept_standing = 150;
    static constexpr int32_t attribute_count = 7;
    static constexpr int32_t extra_byte_count = 3;
    // Files from this database version on hold the extra bytes and value.
    static constexpr int16_t extras_version = 99;
    static constexpr int32_t inactive_byte = 0;

    OFFICIAL() = default;

    // His own fields always; with whole set, the real person and the person after them,
    // the type code before. False at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // His home city, then the real person.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool is_official() const override { return true; }

    // The real-person repairs are the database's; here only an age no official can have
    // is redrawn, and the figures are drawn afresh for every new game.
    void check_after_load(const QV_SHORT_DATE &start_date, RANDOM &random);
    // The same new-game draws for an official the officials' rota makes during play.
    void randomise_data(const QV_SHORT_DATE &date, RANDOM &random) { check_after_load(date, random); }

    // The officials' rota ranks by the third figure, highest first.
    int16_t get_rating() const { return official_figure_3; }
    // The first extra byte: non-zero keeps the official out of every pool of the rota.
    bool is_inactive() const { return official_extra_bytes[inactive_byte] != 0; }
    void set_inactive(bool inactive) { official_extra_bytes[inactive_byte] = inactive ? 1 : 0; }

    int16_t get_official_figure_1() const { return official_figure_1; }
    int16_t get_official_figure_2() const { return official_figure_2; }
    int16_t get_official_figure_3() const { return official_figure_3; }
    void set_official_figure_1(int16_t value) { official_figure_1 = value; }
    void set_official_figure_2(int16_t value) { official_figure_2 = value; }
    void set_official_figure_3(int16_t value) { official_figure_3 = value; }
    // 0 for an index outside 0-6, and a set there does nothing.
    uint8_t get_official_attribute(int32_t index) const;
    void set_official_attribute(int32_t index, uint8_t value);
    CITY *get_home_city() const { return home_city.get(); }
    void set_home_city(CITY *city) { home_city.set(city); }

    uint8_t official_extra_bytes[extra_byte_count] = {};
    int32_t official_extra_value = 0;

private:
    STORED_REFERENCE<CITY> home_city;
    int16_t official_figure_1 = 0;
    int16_t official_figure_2 = 0;
    int16_t official_figure_3 = 0;
    uint8_t official_attributes[attribute_count] = {};
};
