// The training debug screen's two read-only grids: each coach's assigned schedule among
// all the schedules, and one schedule's intensity in each training category. The dialog
// base closes them on their buttons.
#pragma once

#include "database/persons/training_info.h"
#include "foundation/class_info.h"
#include "managers/training/training_schedule.h"
#include "widgets/dialog.h"

#include <cstdint>

class EVENT;
class TRAINING_COACH_LIST;

class TRAINING_COACHES_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x7463646Cu; // 'tcdl'
    static constexpr uint32_t table_id = 0x74727462u;   // 'trtb'
    static constexpr const char *layout_name = "training_coaches";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(TRAINING_COACHES_DIALOG::class_code, widget_category, "TRAINING_COACHES_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TRAINING_COACHES_DIALOG() : DIALOG(2) {}
    ~TRAINING_COACHES_DIALOG() override = default;

    // Both lists stay the screen's and must outlive the dialog. None when it cannot be made.
    static TRAINING_COACHES_DIALOG *open(const TRAINING_COACH_LIST *coaches, const TRAINING_SCHEDULE_LIST *schedules);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    void fill();

private:
    const TRAINING_COACH_LIST *coaches = nullptr;
    const TRAINING_SCHEDULE_LIST *schedules = nullptr;
};

class TRAINING_EDIT_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x7465646Cu; // 'tedl'
    static constexpr uint32_t table_id = 0x74727462u;   // 'trtb'
    static constexpr const char *layout_name = "training_edit";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TRAINING_EDIT_DIALOG::class_code, widget_category, "TRAINING_EDIT_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TRAINING_EDIT_DIALOG() : DIALOG(2) {}
    ~TRAINING_EDIT_DIALOG() override = default;

    // Titled with the schedule's name, holding its intensity in each category.
    static TRAINING_EDIT_DIALOG *open(const TRAINING_SCHEDULE &schedule);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    void fill();
    void fill_row(int32_t category);

    const TRAINING_CATEGORIES &get_intensities() const { return intensities; }

private:
    TRAINING_CATEGORIES intensities;
};
