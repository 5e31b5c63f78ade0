// The training screen's two small choices: which schedule a group of players follows, and
// the position and side a player is trained for. Each holds the value it edits; the
// screen reads it from the dialog named in the confirm action's 'dlog'.
#pragma once

#include "foundation/class_info.h"
#include "managers/training/training_schedule.h"
#include "widgets/dialog.h"

#include <cstdint>

class EVENT;
class POSITION_MASK;

class TRAINING_SCHEDULE_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x74736368u;     // 'tsch'
    static constexpr uint32_t group_name_id = 0x73716E6Du;  // 'sqnm'
    static constexpr uint32_t schedules_id = 0x73636864u;   // 'schd'
    static constexpr uint32_t choose_action = 0x7363646Du;  // 'scdm'
    static constexpr const char *layout_name = "training_schedule";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(TRAINING_SCHEDULE_DIALOG::class_code, widget_category, "TRAINING_SCHEDULE_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TRAINING_SCHEDULE_DIALOG() : DIALOG(2) {}
    ~TRAINING_SCHEDULE_DIALOG() override = default;

    // The group (-2 first team, -3 reserves, -4 goalkeepers), the index of its schedule
    // in the screen's list, which must outlive the dialog. None when it cannot be made.
    static TRAINING_SCHEDULE_DIALOG *open(int32_t group, int32_t schedule, const TRAINING_SCHEDULE_LIST *schedules);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void fill();
    // Full: the list rebuilt, skipping the computer's own schedules; else only the tick moves.
    void fill_schedule_popup(int32_t index, bool full);

    int32_t get_group() const { return group; }
    int32_t get_schedule() const { return schedule; }

private:
    int32_t group = 0;
    int32_t schedule = 0;
    const TRAINING_SCHEDULE_LIST *schedules = nullptr;
};

class TRAINING_POSITION_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x74706F73u;   // 'tpos'
    static constexpr uint32_t position_id = 0x706F736Eu;  // 'posn'
    static constexpr uint32_t side_id = 0x73696465u;      // 'side'
    static constexpr uint32_t unchanged = 0x756E6368u;    // 'unch'
    static constexpr uint16_t position_bits = 0x007F;
    static constexpr uint16_t side_bits = 0x0F80;
    static constexpr const char *layout_name = "training_position";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(TRAINING_POSITION_DIALOG::class_code, widget_category, "TRAINING_POSITION_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TRAINING_POSITION_DIALOG() : DIALOG(2) {}
    ~TRAINING_POSITION_DIALOG() override = default;

    static TRAINING_POSITION_DIALOG *open(const POSITION_MASK &position);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void fill();
    // The position or side bits replaced by the code's; any other code leaves none.
    void set_position(uint32_t code);
    void set_side(uint32_t code);

    uint16_t get_position() const { return position; }

private:
    uint16_t position = 0;
};
