/*
 * Fills a table with one clickable title per installed help page and opens the page whose title is
 * clicked. The built event fills the list for the first time; the choice action empties the table
 * and fills it again from the entry now selected. A title's click event carries its page's file
 * name, so opening a page needs no state kept on the screen.
 */
#include "game_screens/help_screen.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/dialogs/help_dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

namespace {

constexpr int32_t title_alignment = 4;

// The category's number in the table of categories, "help" the only one; -1 for none.
int32_t category_number(const RAW_STRING &category)
{
    // The choice's entries start one higher, entry 0 being every page, so fill_list adds one:
    // "help" gives 0 and matches entry 1. The -1 becomes 0, which no filtering entry equals.
    return category.equals(RAW_STRING("help")) ? 0 : -1;
}

} // namespace

void HELP_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("help");
}

bool HELP_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type)
        fill_list();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool HELP_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == open_action) {
        HELP_DIALOG::open(event.get_value(MENU_ITEM::info_1_key).get_string());
        return true;
    }
    if (action == choose_action) {
        // The old rows must go first: fill_list numbers its rows from 0 and clears nothing itself.
        if (auto *table = dynamic_cast<TABLE *>(find_child(table_id)))
            table->clear(false);
        fill_list();
        return true;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

void HELP_SCREEN::fill_list()
{
    WIDGET *choice = find_child(choice_id);
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!choice || !table)
        return;
    FOLDER folder(FOLDER::data_folder);
    FILE_DESC_LIST pages;
    if (!folder.enter_subfolder("help") || !folder.list_files(FILE_TYPE(".bwh"), &pages, false))
        return;
    TYPED_VALUE chosen_value;
    // Without a selected entry the whole list is shown.
    const int32_t chosen = choice->get_property(POPUP_BUTTON::selected_key, chosen_value)
                               ? static_cast<int32_t>(chosen_value.get_unsigned_long())
                               : every_page;
    table->add_layout(RAW_STRING("-1"));
    int32_t row = 0;
    for (int32_t i = 0; i < pages.get_count() && i < most_pages; ++i) {
        const FILE_DESC *page = pages.get(i);
        if (!page)
            continue;
        const RAW_STRING name(page->name.get_text());
        if (chosen != every_page && chosen != category_number(HELP_DIALOG::get_page_category(name)) + 1)
            continue;
        const RAW_STRING title = HELP_DIALOG::get_page_title(name);
        // A page without a title would leave nothing to click, so it gets no row.
        if (title.is_empty())
            continue;
        PROPERTY_LIST cell;
        cell.set_value(WIDGET::colour_key, TYPED_VALUE::construct_unsigned_long(0xFFFFFFFFu));
        cell.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(title_alignment));
        cell.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(title));
        ACTION_EVENT open(open_action);
        open.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_string(name));
        // The row moves on only when a cell was made, so skipped pages leave no gaps in the table.
        if (WIDGET *label = table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, cell)) {
            label->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&open));
            ++row;
        }
    }
    table->request_layout();
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_help_screen(HELP_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * {
    return message ? new HELP_SCREEN(*message) : new HELP_SCREEN();
});

} // namespace
