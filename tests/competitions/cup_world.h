// A small world for the cup settings tests: two running competitions, the stage names a
// cup's rounds and legs refer to, a calendar of round-date templates, and a competition
// in its 2003 season whose rule group writes its dates in 2000.
#pragma once

#include "comp_fixture.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/league_date_builder.h"
#include "database/database.h"
#include "database/database_table.h"

#include <map>
#include <memory>
#include <utility>

// Round-date templates by round id and match index, with their kind bytes.
class CUP_CALENDAR : public LEAGUE_DATE_CALENDAR
{
public:
    bool get_major_fixture_date(ACTUAL_COMP *comp, int32_t round_id, int32_t match_index, QV_DATE &date,
                                uint8_t &kind) const override
    {
        const auto found = templates.find({round_id, match_index});
        if (found == templates.end())
            return false;
        date = found->second.first;
        kind = found->second.second;
        return true;
    }

    std::map<std::pair<int32_t, int32_t>, std::pair<QV_DATE, uint8_t>> templates;
};

namespace cup_names {
constexpr int32_t first_leg = 3;
constexpr int32_t second_leg = 4;
constexpr int32_t quarter_final = 10;
constexpr int32_t semi_final = 11;
constexpr int32_t final = 12;
} // namespace cup_names

struct CUP_WORLD
{
    CUP_WORLD() : comp(7)
    {
        for (int32_t id : {100, 200})
            database.get_table(table_ids::competitions)->add_record(new TEST_COMP(id));
        const struct
        {
            const char *text;
            int32_t id;
        } names[] = {{"First Leg", cup_names::first_leg},
                     {"Second Leg", cup_names::second_leg},
                     {"Quarter-Final", cup_names::quarter_final},
                     {"Semi-Final", cup_names::semi_final},
                     {"Final", cup_names::final}};
        for (const auto &name : names)
            database.get_table(table_ids::stage_names)
                ->add_record(new STAGE_NAME(RAW_STRING(name.text), name.id));
        comp.set_season_year_value(2003);
    }

    // A round under construction for the settings.
    std::unique_ptr<CUP_ROUND> builder()
    {
        return std::make_unique<CUP_ROUND>(2000, comp, settings, &calendar);
    }

    COMP *comp_of(int32_t index) const
    {
        return dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(index));
    }

    DATABASE database;
    TEST_COMP comp;
    CUP_CALENDAR calendar;
    CUP_SETTINGS settings;
};

inline QV_DATE slot_date(int32_t day_of_month, int32_t month, uint16_t year, uint8_t slot)
{
    QV_SHORT_DATE day;
    day.set_date(day_of_month, month, year, 0);
    return make_slot_date(day, slot);
}
