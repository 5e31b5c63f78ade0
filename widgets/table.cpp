#include "widgets/table.h"

#include "foundation/class_info.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/column_heading.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

constexpr uint32_t auto_row_height_key = 0x61737277u;  // 'asrw'
constexpr uint32_t footer_count_key = 0x626F7468u;     // 'both'
constexpr uint32_t column_properties_key = 0x63647072u; // 'cdpr'
constexpr uint32_t cell_properties_key = 0x636C7072u;  // 'clpr'
constexpr uint32_t double_click_key = 0x64636C65u;     // 'dcle'
constexpr uint32_t target_first_key = 0x65767466u;     // 'evtf'
constexpr uint32_t keep_scroll_bar_key = 0x66637362u;  // 'fcsb'
constexpr uint32_t footers_key = 0x66747273u;          // 'ftrs'
constexpr uint32_t headings_key = 0x68646773u;         // 'hdgs'
constexpr uint32_t info_key = 0x696E666Fu;             // 'info'
constexpr uint32_t layout_key = 0x6C61796Fu;           // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;             // 'mode'
constexpr uint32_t row_count_key = 0x726F7763u;        // 'rowc'
constexpr uint32_t row_height_key = 0x726F7768u;       // 'rowh'
constexpr uint32_t shown_rows_key = 0x7273686Fu;       // 'rsho'
constexpr uint32_t row_properties_key = 0x72777072u;   // 'rwpr'
constexpr uint32_t row_gap_key = 0x72777370u;          // 'rwsp'
constexpr uint32_t selection_event_key = 0x73656C65u;  // 'sele'
constexpr uint32_t size_key = 0x73697A65u;             // 'size'
constexpr uint32_t select_key = 0x736C6374u;           // 'slct'
constexpr uint32_t sort_state_key = 0x73727473u;       // 'srts'
constexpr uint32_t state_key = 0x73746174u;            // 'stat'
constexpr uint32_t top_headings_key = 0x746F7068u;     // 'toph'
constexpr uint32_t top_row_key = 0x746F7072u;          // 'topr'
constexpr uint32_t auto_height_key = 0x74737472u;      // 'tstr'
constexpr uint32_t row_key = 0x726F7720u;              // 'row '
constexpr uint32_t column_key = 0x636F6C20u;           // 'col '
constexpr uint32_t sort_key = 0x736F7274u;             // 'sort'
constexpr uint32_t index_key = 0x696E6478u;            // 'indx'
constexpr uint32_t filled_key = 0x696E7464u;           // 'intd'
constexpr uint32_t hidden_key = 0x6869646Eu;           // 'hidn'
constexpr uint32_t cell_align_key = 0x636C616Cu;       // 'clal'
constexpr uint32_t ascending_first_key = 0x73727461u;  // 'srta'
constexpr uint32_t sort_disabled_key = 0x73727464u;    // 'srtd'
constexpr uint32_t sort_order_key = 0x7372746Fu;       // 'srto'
constexpr uint32_t image_mode_key = 0x6D6F6465u;       // 'mode'

const char invalid_column_text[] = "Attempted to create widget in invalid column, or table has no LAYOUT.";

// The three shared looks of every table.
struct TABLE_LOOKS
{
    STATE_IMAGE_SET stripe{RAW_STRING("table/stripe"), false, false, false};
    STATE_IMAGE_SET row{RAW_STRING("table/row"), false, false, false};
    STATE_IMAGE_SET hilight{RAW_STRING("table/row_hilight"), false, false, false};
};

TABLE_LOOKS &looks()
{
    static TABLE_LOOKS *shared = new TABLE_LOOKS;
    return *shared;
}

uint32_t alignment_from(const TYPED_VALUE &value)
{
    TEXT_ALIGN_FLAGS flags;
    flags.set_value(value);
    return flags.get_value();
}

} // namespace

PERSISTENT *TABLE::CLASS_INFO::create() const
{
    return new TABLE;
}

const PERSISTANT_CLASS_INFO &TABLE::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TABLE::TABLE() : selection_event(std::make_unique<EVENT>(selection_type))
{
    SCROLL_BAR::get_static_class_info();
    COLUMN_HEADING::get_static_class_info();
    info.row_height = static_cast<int16_t>(std::max(SKIN_MANAGER::get_instance()->get_default_control_height() + 2, 1));
    selection_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(parent_target));
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive);
    make_scroll_bar();
}

TABLE::~TABLE()
{
    clear_children(false);
    selected_rows = nullptr;
    // The table goes after the events that might still reach its cells, and the screen
    // may be going too: the cell widgets go with it.
    for (int32_t p = 0; p < rows.get_count(); ++p) {
        ROW *row = row_at_position(p);
        for (int32_t c = 0; c < row->count_cells(); ++c)
            if (CELL *cell = row->get_cell(c)) {
                WIDGET *widget = cell->widget;
                cell->widget = nullptr;
                delete widget;
            }
    }
    rows.clear(true, true);
    layouts.clear(true, true);
    if (scroll_bar) {
        scroll_bar->set_parent(nullptr);
        delete scroll_bar;
    }
}

void TABLE::make_scroll_bar()
{
    if (scroll_bar) {
        forget_child(scroll_bar);
        scroll_bar->set_parent(nullptr);
        delete scroll_bar;
    }
    PROPERTY_LIST properties(id_key, TYPED_VALUE::construct_unsigned_long(scroll_bar_id));
    scroll_bar = static_cast<SCROLL_BAR *>(create_widget(SCROLL_BAR::class_code, properties));
    if (scroll_bar)
        CONTAINER::add_child(scroll_bar, true, -1);
}

STATE_IMAGE_SET &TABLE::get_stripe_images() const
{
    return looks().stripe;
}

STATE_IMAGE_SET &TABLE::get_row_images() const
{
    return looks().row;
}

STATE_IMAGE_SET &TABLE::get_hilight_images() const
{
    return looks().hilight;
}

int32_t TABLE::position_of(int32_t row) const
{
    if (row < 0) {
        // Past the last heading row the number names no row: it must not reach a data row.
        const int64_t position = -int64_t(row) - 1;
        return position < heading_row_count ? int32_t(position) : -1;
    }
    const int64_t position = int64_t(row) + heading_row_count;
    return position <= INT32_MAX ? int32_t(position) : -1;
}

int32_t TABLE::row_number_of(int32_t position) const
{
    return position < heading_row_count ? -position - 1 : position - heading_row_count;
}

ROW *TABLE::row_at_position(int32_t position) const
{
    if (position < 0 || position >= rows.get_count())
        return nullptr;
    return *rows.get_element_address(position);
}

ROW *TABLE::get_row(int32_t row) const
{
    return row_at_position(position_of(row));
}

LAYOUT *TABLE::get_first_layout() const
{
    return layouts.get_count() > 0 ? *layouts.get_element_address(0) : nullptr;
}

void TABLE::add_layout(const RAW_STRING &widths)
{
    auto *layout = new LAYOUT(widths);
    layouts.add(layout);
    if (!current_layout)
        for (int32_t p = 0; p < rows.get_count(); ++p)
            row_at_position(p)->layout = layout;
    current_layout = layout;
}

void TABLE::clear_layouts()
{
    current_layout = nullptr;
    layouts.clear(true, true);
}

int32_t TABLE::find_column_index(uint32_t id) const
{
    for (int32_t i = 0; current_layout && i < current_layout->count_columns(); ++i)
        if (current_layout->get_column(i)->id == id)
            return i;
    return -1;
}

bool TABLE::grow_rows(int32_t count, const char *operation)
{
    bool grown = true;
    if (int64_t(count) - heading_row_count > max_data_rows) {
        RAW_STRING text(operation);
        text.append(" - More rows than a table can hold.");
        report_error_string(true, text, 0);
        count = heading_row_count + max_data_rows;
        grown = false;
    }
    // Room for them all at once: a list growing by its small step would copy itself over
    // and over for a long run of rows.
    if (count > rows.get_count() + 10)
        rows.reserve(count, false);
    while (rows.get_count() < count)
        rows.add(new ROW(current_layout, rows.get_count()));
    return grown;
}

CELL *TABLE::place_cell(int32_t column, int32_t row, WIDGET *widget)
{
    if (!current_layout || column < 0 || column >= current_layout->count_columns()) {
        report_error(true, invalid_column_text, 0);
        return nullptr;
    }
    const int32_t position = position_of(row);
    if (position < 0) {
        report_error(true, "TABLE::place_cell() - There is no such heading row.", 0);
        return nullptr;
    }
    table_flags.add(TABLE_FLAGS::placed_while_answering);
    if (rows.get_count() < position + 1) {
        if (int64_t(position) + 1 - heading_row_count > max_data_rows) {
            grow_rows(position + 1, "TABLE::place_cell()");
            return nullptr;
        }
        grow_rows(position + 1, "TABLE::place_cell()");
        request_layout();
    }
    ROW *target = row_at_position(position);
    while (target->cells.get_count() < column + 1)
        target->cells.add(new CELL);
    CELL *cell = target->get_cell(column);
    if (cell->widget && cell->widget != widget) {
        cell->replace_widget(nullptr);
        restart_children();
    }
    cell->widget = widget;
    target->set_value(filled_key, TYPED_VALUE::construct_long(1));
    if (auto_row_height && widget) {
        widget->request_own_layout();
        if (widget->get_height() > info.row_height) {
            info.row_height = widget->get_height();
            request_layout();
        }
    }
    if (position < heading_row_count ||
        (row >= first_shown_row && row < first_shown_row + shown_row_count))
        request_layout();
    return cell;
}

void TABLE::restart_children()
{
    clear_children(false);
    if (scroll_bar)
        CONTAINER::add_child(scroll_bar, true, -1);
}

WIDGET *TABLE::create_cell(int32_t column, int32_t row, uint32_t class_code, const PROPERTY_LIST &properties)
{
    WIDGET *widget = create_widget(class_code, properties);
    if (!widget)
        return nullptr;
    if (row >= 0) {
        apply_default_child_properties(*widget);
        if (COLUMN *own = current_layout ? current_layout->get_column(column) : nullptr)
            for (int32_t i = 0; i < own->cell_properties.get_count(); ++i)
                widget->set_property(own->cell_properties.key_at(i), own->cell_properties.value_at(i));
    }
    CELL *cell = place_cell(column, row, widget);
    TYPED_VALUE key;
    if (cell && widget->get_property(sort_key, key)) {
        cell->sort_key = key.get_long();
        cell->sort_key_known = true;
    }
    return widget;
}

WIDGET *TABLE::create_cell_with_sort_key(int32_t column, int32_t row, uint32_t class_code,
                                         const PROPERTY_LIST &properties, int32_t sort_key_value)
{
    WIDGET *widget = create_widget(class_code, properties);
    if (!widget)
        return nullptr;
    if (row >= 0)
        apply_default_child_properties(*widget);
    if (COLUMN *own = current_layout ? current_layout->get_column(column) : nullptr)
        for (int32_t i = 0; i < own->cell_properties.get_count(); ++i)
            widget->set_property(own->cell_properties.key_at(i), own->cell_properties.value_at(i));
    if (CELL *cell = place_cell(column, row, widget)) {
        cell->sort_key = sort_key_value;
        cell->sort_key_known = true;
    }
    return widget;
}

bool TABLE::add_child(WIDGET *child, bool send_init, int32_t position)
{
    TYPED_VALUE row;
    TYPED_VALUE column;
    if (!child || !child->get_property(row_key, row) || !child->get_property(column_key, column))
        return CONTAINER::add_child(child, send_init, position);
    CELL *cell = place_cell(column.get_long(), row.get_long(), child);
    if (!cell)
        return false;
    TYPED_VALUE key;
    if (child->get_property(sort_key, key)) {
        cell->sort_key = key.get_long();
        cell->sort_key_known = true;
    }
    return true;
}

WIDGET *TABLE::get_cell(int32_t column, int32_t row) const
{
    const ROW *target = get_row(row);
    const CELL *cell = target ? target->get_cell(column) : nullptr;
    return cell ? cell->widget : nullptr;
}

WIDGET *TABLE::make_heading(int32_t column, int32_t row, const PROPERTY_LIST *properties)
{
    WIDGET *heading = create_cell(column, row, COLUMN_HEADING::class_code, properties ? *properties : PROPERTY_LIST());
    if (heading && !table_flags.has(TABLE_FLAGS::insets_read)) {
        table_flags.add(TABLE_FLAGS::insets_read);
        TYPED_VALUE inset;
        if (heading->get_property(COLUMN_HEADING::first_inset_key, inset))
            first_column_inset = inset.get_long();
        if (heading->get_property(COLUMN_HEADING::last_inset_key, inset))
            last_column_inset = inset.get_long();
    }
    return heading;
}

WIDGET *TABLE::add_column_heading(int32_t column, const PROPERTY_LIST *properties)
{
    return make_heading(column, -1, properties);
}

WIDGET *TABLE::add_column_heading_text(int32_t column, const RAW_STRING &text, const RAW_STRING &hint)
{
    PROPERTY_LIST properties(text_key, TYPED_VALUE::construct_string(text));
    properties.set_value(hint_key, TYPED_VALUE::construct_string(hint));
    return add_column_heading(column, &properties);
}

WIDGET *TABLE::add_footer_cell(int32_t column, const PROPERTY_LIST *properties)
{
    // Without heading rows the last heading row would be data row 0.
    if (heading_row_count == 0) {
        report_error(true, "TABLE::add_footer_cell() - The table has no footer row.", 0);
        return nullptr;
    }
    return make_heading(column, -heading_row_count, properties);
}

void TABLE::set_heading_list(const TYPED_LIST &list, bool footers)
{
    int32_t &count = footers ? info.footer_rows : info.top_heading_rows;
    if (count == 0) {
        count = 1;
        ++heading_row_count;
    }
    for (int32_t i = 0; i < list.get_count(); ++i) {
        WIDGET *heading = footers ? add_footer_cell(i, nullptr) : add_column_heading(i, nullptr);
        if (!heading)
            continue;
        const TYPED_VALUE &element = list.value_at(i);
        if (element.get_type() == TYPED_VALUE::type_property_list) {
            const PROPERTY_LIST &own = element.get_property_list();
            for (int32_t k = 0; k < own.get_count(); ++k)
                heading->set_property(own.key_at(k), own.value_at(k));
        } else {
            heading->set_property(text_key, element);
        }
    }
}

void TABLE::set_headings(const TYPED_LIST &list)
{
    set_heading_list(list, false);
}

void TABLE::set_footers(const TYPED_LIST &list)
{
    set_heading_list(list, true);
}

void TABLE::remove_row(int32_t row)
{
    const int32_t position = position_of(row);
    ROW *removed = row_at_position(position);
    if (!removed)
        return;
    take_out_of_selection(removed);
    rows.remove(position, true, true);
    request_layout();
}

void TABLE::remove_data_rows()
{
    if (!is_initialised())
        return;
    invalidate();
    first_shown_row = 0;
    selected_rows = nullptr;
    clear_children(false);
    if (rows.get_count() > heading_row_count)
        rows.remove_range(heading_row_count, rows.get_count() - 1, true);
    request_layout();
}

void TABLE::clear(bool keep_layouts)
{
    if (!is_initialised())
        return;
    if (keep_layouts) {
        remove_data_rows();
        return;
    }
    invalidate();
    first_shown_row = 0;
    selected_rows = nullptr;
    clear_children(false);
    rows.clear(true, true);
    clear_layouts();
    first_column_inset = 0;
    last_column_inset = 0;
    table_flags.remove(TABLE_FLAGS::insets_read);
    request_layout();
}

int32_t TABLE::find_row_index(uint32_t id) const
{
    for (int32_t p = 0; p < rows.get_count(); ++p)
        if (row_at_position(p)->id == id)
            return row_number_of(p);
    return -1;
}

bool TABLE::set_row_property(int32_t row, uint32_t key, const TYPED_VALUE &value)
{
    ROW *target = get_row(row);
    if (!target)
        return false;
    target->set_value(key, value);
    if (key == id_key)
        target->id = value.get_unsigned_long();
    return true;
}

bool TABLE::get_row_property(int32_t row, uint32_t key, TYPED_VALUE &out) const
{
    const ROW *target = get_row(row);
    if (!target)
        return false;
    out.assign(target->get_value(key));
    return true;
}

void TABLE::set_row_properties(const TYPED_LIST &list)
{
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const TYPED_VALUE &element = list.value_at(i);
        if (element.get_type() != TYPED_VALUE::type_property_list)
            continue;
        const PROPERTY_LIST &own = element.get_property_list();
        ROW *target = get_row(own.get_value(index_key).get_long());
        if (!target || !own.has_property(index_key))
            continue;
        for (int32_t k = 0; k < own.get_count(); ++k)
            if (own.key_at(k) != id_key && own.key_at(k) != index_key)
                target->set_value(own.key_at(k), own.value_at(k));
    }
}

bool TABLE::set_column_property(int32_t column, uint32_t key, const TYPED_VALUE &value)
{
    COLUMN *target = current_layout ? current_layout->get_column(column) : nullptr;
    if (!target)
        return false;
    if (STATE_IMAGE_SET::is_state_image_property(key) || key == image_mode_key) {
        if (!target->background_images)
            target->background_images = std::make_unique<STATE_IMAGE_SET>(RAW_STRING(), false, false, false);
        bool changed = false;
        const bool taken = target->background_images->set_property(key, value, changed);
        if (changed)
            invalidate();
        return taken;
    }
    switch (key) {
    case WIDGET::alignment_key:
    case cell_align_key:
        target->cell_alignment = alignment_from(value);
        return true;
    case hidden_key:
        target->hidden = value.get_bool();
        return true;
    case id_key:
        target->id = value.get_unsigned_long();
        return true;
    case ascending_first_key:
        target->ascending_first = value.get_bool();
        return true;
    case sort_disabled_key:
        target->sort_order = value.get_long() == 1 ? COLUMN::sorting_disabled : COLUMN::not_sorted;
        return true;
    case sort_order_key:
        target->sort_order = value.get_long();
        return true;
    default:
        return false;
    }
}

bool TABLE::set_column_cell_property(int32_t column, uint32_t key, const TYPED_VALUE &value)
{
    COLUMN *target = current_layout ? current_layout->get_column(column) : nullptr;
    if (!target)
        return false;
    if (key == cell_align_key)
        target->cell_alignment = alignment_from(value);
    else
        target->cell_properties.set_value(key, value);
    return true;
}

void TABLE::set_column_properties(const TYPED_LIST &list)
{
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const TYPED_VALUE &element = list.value_at(i);
        if (element.get_type() != TYPED_VALUE::type_property_list)
            continue;
        const PROPERTY_LIST &own = element.get_property_list();
        const int32_t column = own.get_value(index_key).get_long();
        for (int32_t k = 0; k < own.get_count(); ++k)
            if (own.key_at(k) != index_key)
                set_column_property(column, own.key_at(k), own.value_at(k));
    }
}

void TABLE::set_column_cell_properties(const TYPED_LIST &list)
{
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const TYPED_VALUE &element = list.value_at(i);
        if (element.get_type() != TYPED_VALUE::type_property_list)
            continue;
        const PROPERTY_LIST &own = element.get_property_list();
        const int32_t column = own.get_value(index_key).get_long();
        for (int32_t k = 0; k < own.get_count(); ++k)
            if (own.key_at(k) != index_key && own.key_at(k) != id_key)
                set_column_cell_property(column, own.key_at(k), own.value_at(k));
    }
}

WIDGET *TABLE::find_child(uint32_t id)
{
    for (int32_t p = 0; p < rows.get_count(); ++p) {
        const ROW *row = row_at_position(p);
        for (int32_t c = 0; c < row->count_cells(); ++c) {
            const CELL *cell = row->get_cell(c);
            WIDGET *widget = cell ? cell->widget : nullptr;
            if (!widget)
                continue;
            if (widget->get_id() == id)
                return widget;
            if (auto *container = dynamic_cast<CONTAINER *>(widget))
                if (WIDGET *found = container->find_child(id))
                    return found;
        }
    }
    return nullptr;
}

bool TABLE::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case auto_row_height_key:
        auto_row_height = value.get_bool();
        return true;
    case footer_count_key:
        info.footer_rows = std::clamp(value.get_long(), 0, 1000);
        heading_row_count = info.top_heading_rows + info.footer_rows;
        request_layout();
        return true;
    case top_headings_key:
        info.top_heading_rows = std::clamp(value.get_long(), 0, 1000);
        heading_row_count = info.top_heading_rows + info.footer_rows;
        request_layout();
        return true;
    case column_properties_key:
        if (value.get_type() == TYPED_VALUE::type_typed_list)
            set_column_properties(value.get_typed_list());
        return true;
    case cell_properties_key:
        if (value.get_type() == TYPED_VALUE::type_typed_list)
            set_column_cell_properties(value.get_typed_list());
        return true;
    case row_properties_key:
        if (value.get_type() == TYPED_VALUE::type_typed_list)
            set_row_properties(value.get_typed_list());
        return true;
    case headings_key:
        if (value.get_type() == TYPED_VALUE::type_typed_list)
            set_headings(value.get_typed_list());
        return true;
    case footers_key:
        if (value.get_type() == TYPED_VALUE::type_typed_list)
            set_footers(value.get_typed_list());
        return true;
    case double_click_key:
        set_event_from_value(double_click_event, value);
        return true;
    case selection_event_key:
        set_event_from_value(selection_event, value);
        return true;
    case target_first_key:
        for (EVENT *stored : {selection_event.get(), double_click_event.get()})
            if (stored)
                stored->set_value(EVENT::target_key, value);
        return CONTAINER::set_property(key, value);
    case EVENT::target_key:
        for (EVENT *stored : {selection_event.get(), double_click_event.get()})
            if (stored && !stored->has_property(EVENT::target_key))
                stored->set_value(EVENT::target_key, value);
        return CONTAINER::set_property(key, value);
    case keep_scroll_bar_key:
        keep_scroll_bar = value.get_bool();
        request_layout();
        return true;
    case info_key: {
        const auto *given = static_cast<const TABLE_INFO *>(value.get_pointer());
        if (value.get_type() != TYPED_VALUE::type_pointer || !given)
            return CONTAINER::set_property(key, value);
        info = *given;
        info.top_heading_rows = std::clamp(info.top_heading_rows, 0, 1000);
        info.footer_rows = std::clamp(info.footer_rows, 0, 1000);
        info.row_height = std::max<int16_t>(info.row_height, 1);
        heading_row_count = info.top_heading_rows + info.footer_rows;
        shown_row_count = 0;
        first_shown_row = 0;
        make_scroll_bar();
        keep_scroll_bar = false;
        add_layout(RAW_STRING("-1"));
        invalidate();
        return true;
    }
    case layout_key:
        add_layout(value.get_string());
        return true;
    case mode_key:
        table_flags.set_value(value);
        invalidate();
        return true;
    case row_count_key:
        grow_rows(int32_t(std::clamp<int64_t>(int64_t(std::max(value.get_long(), 0)) + heading_row_count, 0,
                                              INT32_MAX)),
                  "TABLE::set_property()");
        request_layout();
        return true;
    case row_height_key:
        // A row must take a pixel: the row pitch divides.
        info.row_height = static_cast<int16_t>(std::clamp(value.get_long(), 1, 32767));
        request_layout();
        return true;
    case row_gap_key: {
        const int32_t gap = std::clamp(value.get_long(), 0, 32767);
        if (gap != row_gap) {
            row_gap = gap;
            request_layout();
        }
        return true;
    }
    case size_key: {
        const int32_t size = value.get_long();
        if (size >= 0 && size <= 2)
            info.row_height = int16_t(size == 0 ? 20 : size == 1 ? 22 : 27);
        request_layout();
        return true;
    }
    case select_key:
        select_rows(value, true);
        invalidate();
        return true;
    case sort_state_key:
        set_sort_state(value);
        return true;
    case state_key:
        return set_state(value);
    case top_row_key: {
        const int32_t top = value.get_long();
        if (top != first_shown_row && top >= 0 && top < rows.get_count()) {
            first_shown_row = top;
            request_layout();
        }
        return true;
    }
    case auto_height_key:
        if (value.get_bool())
            add_flags(WIDGET_FLAGS::automatic_height);
        else
            clear_flags(WIDGET_FLAGS::automatic_height);
        return true;
    default:
        return CONTAINER::set_property(key, value);
    }
}

bool TABLE::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case auto_row_height_key:
        value = TYPED_VALUE::construct_bool(auto_row_height);
        return true;
    case double_click_key:
        if (!double_click_event)
            return false;
        value = TYPED_VALUE::construct_property_list(*double_click_event);
        return true;
    case selection_event_key:
        if (!selection_event)
            return false;
        value = TYPED_VALUE::construct_property_list(*selection_event);
        return true;
    case row_count_key:
        value = TYPED_VALUE::construct_long(count_data_rows());
        return true;
    case shown_rows_key:
        value = TYPED_VALUE::construct_long(shown_row_count);
        return true;
    case select_key: {
        TYPED_LIST list;
        get_selected_rows(list);
        value = TYPED_VALUE::construct_typed_list(list);
        return true;
    }
    case sort_state_key:
        if (!get_first_layout())
            return false;
        get_sort_state(value);
        return true;
    case state_key:
        get_state(value);
        return true;
    case top_headings_key:
        value = TYPED_VALUE::construct_long(info.top_heading_rows);
        return true;
    case top_row_key:
        value = TYPED_VALUE::construct_long(first_shown_row);
        return true;
    default:
        return CONTAINER::get_property(key, value);
    }
}

namespace {

const CLASS_INFO_ENTRY entered_table(class_entry_kinds::widgets, &TABLE::get_static_class_info);

} // namespace
