/*
 * Fills two tables that only display data: one row per coach with his schedule picked out by
 * colour, and one row per training category with its intensity level picked out the same way. Each
 * static open makes the dialog, gives it its data and then shows it; the init event leads to fill,
 * which creates the cells. The coaches dialog keeps pointers to the caller's lists, while the edit
 * dialog takes its numbers out of the schedule once and afterwards works from its own copy.
 */
#include "game_panels/dialogs/training_view_dialogs.h"

#include "database/persons/person_parts.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/frame/game_widget_frame.h"
#include "managers/training/training_human_info.h"
#include "platform/colour.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t layout_key = 0x6C61796Fu;    // 'layo'
constexpr int32_t align_centre = 3;
constexpr int32_t align_left = 4;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t yellow = 0xFFFFF000u;
constexpr uint32_t grey = 0xFF808080u;
// The levels that get a column, in column order. An intensity between them, such as 3, matches no
// column.
constexpr int8_t intensity_levels[] = {0, 2, 5, 7};

// Passing null for the colour leaves that property out of the label altogether, so the label class
// decides its own colour.
WIDGET *add_label(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text, int32_t alignment,
                  const uint32_t *colour)
{
    PROPERTY_LIST label;
    label.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    label.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(alignment));
    if (colour)
        label.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(*colour)));
    return table.create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, label);
}

} // namespace

PERSISTENT *TRAINING_COACHES_DIALOG::CLASS_INFO::create() const
{
    return new TRAINING_COACHES_DIALOG;
}

const PERSISTANT_CLASS_INFO &TRAINING_COACHES_DIALOG::get_static_class_info()
{
    // Created by the first caller and kept until the program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TRAINING_COACHES_DIALOG *TRAINING_COACHES_DIALOG::open(const TRAINING_COACH_LIST *coaches,
                                                       const TRAINING_SCHEDULE_LIST *schedules)
{
    WIDGET *made = create_widget(class_code, PROPERTY_LIST());
    auto *dialog = dynamic_cast<TRAINING_COACHES_DIALOG *>(made);
    if (!dialog) {
        delete made;
        return nullptr;
    }
    // Both pointers must be in place before show, because fill reads them on the init event.
    // Either may be null; fill then treats that list as empty.
    dialog->coaches = coaches;
    dialog->schedules = schedules;
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool TRAINING_COACHES_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

bool TRAINING_COACHES_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type)
        fill();
    return DIALOG::handle_event(type, event);
}

// Column 0 holds the coach and column j + 1 holds schedule j, so the column layout and the cells
// must be built from the same schedule count.
void TRAINING_COACHES_DIALOG::fill()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    const int32_t schedule_count = schedules ? schedules->get_count() : 0;
    // One entry for the coach column and one for each schedule: three schedules give "-1, 90, 90,
    // 90".
    RAW_STRING widths("-1");
    for (int32_t j = 0; j < schedule_count; ++j)
        widths.append_text(", 90");
    table->set_property(layout_key, TYPED_VALUE::construct_string(widths));
    const int32_t coach_count = coaches ? coaches->get_count() : 0;
    for (int32_t i = 0; i < coach_count; ++i) {
        const TRAINING_COACH *coach = coaches->get(i);
        // The row number is the coach's index, so a null entry leaves its row empty and the
        // coaches after it keep their places.
        if (!coach)
            continue;
        PROPERTY_LIST name;
        name.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(align_left));
        if (auto *button = dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, i, PERSON_BUTTON::class_code, name)))
            button->setup(coach->staff);
        // The first schedule a coach is given is the one he takes.
        const int32_t assigned = coach->schedules.get_count() > 0 ? coach->schedules.get(0) : -1;
        // The assigned schedule is white and the others grey. A coach without schedules has -1,
        // which equals no column index, so his whole row is grey. A null schedule still gets a
        // cell, with empty text.
        for (int32_t j = 0; j < schedule_count; ++j) {
            const TRAINING_SCHEDULE *schedule = schedules->get(j);
            const uint32_t colour = assigned == j ? white : grey;
            add_label(*table, j + 1, i, schedule ? schedule->display_name : RAW_STRING(), align_centre, &colour);
        }
    }
}

PERSISTENT *TRAINING_EDIT_DIALOG::CLASS_INFO::create() const
{
    return new TRAINING_EDIT_DIALOG;
}

const PERSISTANT_CLASS_INFO &TRAINING_EDIT_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TRAINING_EDIT_DIALOG *TRAINING_EDIT_DIALOG::open(const TRAINING_SCHEDULE &schedule)
{
    PROPERTY_LIST properties;
    // The title travels with the creation properties, so the dialog has it from the moment it is
    // made.
    properties.set_value(title_key, TYPED_VALUE::construct_string(schedule.display_name));
    WIDGET *made = create_widget(class_code, properties);
    auto *dialog = dynamic_cast<TRAINING_EDIT_DIALOG *>(made);
    if (!dialog) {
        delete made;
        return nullptr;
    }
    // A category's intensity is its average over the week's three daily sessions, cut to
    // a whole level.
    for (int32_t i = 0; i < TRAINING_CATEGORIES::count; ++i)
        dialog->intensities.values[i] = static_cast<int8_t>(static_cast<int32_t>(schedule.get_category_total(i)));
    // The intensities are complete by now, as the init event draws the rows from them. No pointer
    // to the schedule is kept.
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool TRAINING_EDIT_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

bool TRAINING_EDIT_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type)
        fill();
    return DIALOG::handle_event(type, event);
}

// Checks for the table once, so that a layout without it does not go through every category for
// nothing.
void TRAINING_EDIT_DIALOG::fill()
{
    if (!dynamic_cast<TABLE *>(find_child(table_id)))
        return;
    for (int32_t i = 0; i < TRAINING_CATEGORIES::count; ++i)
        fill_row(i);
}

// The category serves as table row and as index into the intensities, so it must be from 0 to one
// below TRAINING_CATEGORIES::count. The table is looked up again here, which lets the method be
// called for a single row.
void TRAINING_EDIT_DIALOG::fill_row(int32_t category)
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    RAW_STRING name;
    training_category_name(category, false, name);
    add_label(*table, 0, category, name, align_left, nullptr);
    // The 4 is the length of intensity_levels and has to change together with it.
    for (int32_t level = 0; level < 4; ++level) {
        RAW_STRING text;
        training_intensity_name(intensity_levels[level], text);
        // Only an exact match is yellow. An intensity of 5 marks the third level, in column 3; an
        // average of 4.9 was cut to 4 in open and marks none.
        const uint32_t colour = intensities.values[category] == intensity_levels[level] ? yellow : white;
        add_label(*table, level + 1, category, text, align_centre, &colour);
    }
}

namespace {

// Namespace-scope objects, so both classes are entered during static initialisation.
const CLASS_INFO_ENTRY entered_training_coaches_dialog(class_entry_kinds::widgets,
                                                       &TRAINING_COACHES_DIALOG::get_static_class_info);
const CLASS_INFO_ENTRY entered_training_edit_dialog(class_entry_kinds::widgets,
                                                    &TRAINING_EDIT_DIALOG::get_static_class_info);

} // namespace
