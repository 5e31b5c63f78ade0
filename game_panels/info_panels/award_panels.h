// The panels of the award screen, one for each kind of award: a yearly award's top three
// and the winners of the years before ('awyp'), a monthly award's winner of each month
// of the season ('awmp') and a team of the season with its eleven on a pitch ('awtp').
// Each reads the award data the screen received and fills the tables of its layout.
#pragma once

#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "widgets/container.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class PERSON_NAME;
class TABLE;
class TEAM_BASE;
class TS_TACTICS_DETAILS;

// One row: a person with the names and team he had, and for a yearly award the value and
// the year.
struct AS_PERSON
{
    PERSON *person = nullptr;
    PERSON_NAME *first_name = nullptr;
    PERSON_NAME *second_name = nullptr;
    PERSON_NAME *common_name = nullptr;
    TEAM_BASE *team = nullptr;
    uint32_t value = 0;
    int16_t year = 0;

    // The common name; else the first and second names; else either alone; else empty.
    RAW_STRING get_name() const;
};

class AWARD_PANEL : public CONTAINER
{
public:
    AWARD_PANEL() = default;

    // 'init' prepares the tables first.
    bool handle_event(uint32_t type, EVENT &event) override;

    virtual void read_msg(MESSAGE *message) {}
    virtual int16_t count_winners() const;
    virtual int16_t count_rows() const { return rows.get_count(); }
    virtual void setup_tables() {}
    virtual void fill_tables() {}

    const DEL_STEP_ARRAY<AS_PERSON *, int16_t, 5> &get_rows() const { return rows; }

protected:
    TABLE *find_table(uint32_t id);
    void add_row(AS_PERSON *row);

    DEL_STEP_ARRAY<AS_PERSON *, int16_t, 5> rows;
};

class AWARD_YEAR_PANEL : public AWARD_PANEL
{
public:
    static constexpr uint32_t class_code = 0x61777970u;   // 'awyp'
    static constexpr uint32_t current_table_id = 0x79706374u; // 'ypct'
    static constexpr uint32_t history_table_id = 0x79706874u; // 'ypht'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(AWARD_YEAR_PANEL::class_code, widget_category, "AWARD_YEAR_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    void read_msg(MESSAGE *message) override;
    void setup_tables() override;
    void fill_tables() override;
};

class AWARD_MONTH_PANEL : public AWARD_PANEL
{
public:
    static constexpr uint32_t class_code = 0x61776D70u; // 'awmp'
    static constexpr uint32_t table_id = 0x6D706374u;   // 'mpct'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(AWARD_MONTH_PANEL::class_code, widget_category, "AWARD_MONTH_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    AWARD_MONTH_PANEL();

    void read_msg(MESSAGE *message) override;
    void setup_tables() override;
    void fill_tables() override;

    // 0 January to 11 December in the order shown; 255 none.
    const uint8_t *get_months() const { return months; }

private:
    uint8_t months[12];
};

class AWARD_TEAM_PANEL : public AWARD_PANEL
{
public:
    static constexpr uint32_t class_code = 0x61777470u; // 'awtp'
    static constexpr uint32_t table_id = 0x74706374u;   // 'tpct'
    // The screen property the pitch takes the eleven from.
    static constexpr uint32_t details_key = 0x64657461u; // 'deta'
    static constexpr int32_t squad_size = 23;
    static constexpr int32_t shown_rows = 16;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(AWARD_TEAM_PANEL::class_code, widget_category, "AWARD_TEAM_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    AWARD_TEAM_PANEL() = default;
    // The screen's 'deta' is cleared first when it names these details.
    ~AWARD_TEAM_PANEL() override;

    void read_msg(MESSAGE *message) override;
    void setup_tables() override;
    void fill_tables() override;

    const TS_TACTICS_DETAILS *get_details() const { return details; }

private:
    TS_TACTICS_DETAILS *details = nullptr;
};
