/*
 * Lets the user walk a folder tree and pick a file or folder, then routes that choice out as an
 * event. Both show functions share one helper that packs its arguments into properties, creates
 * the dialog and shows it; the 'init' event then sets up the controls and fills the table. User
 * input arrives as actions in handle_action, which change the folder or the selected index.
 * Questions do not block: each opens another dialog whose answer comes back later as a further
 * action. The selected index points into the entries, so relist resets both together.
 */
#include "widgets/file_select_dialog.h"

#include "foundation/event_codes.h"
#include "foundation/file_stream.h"
#include "foundation/string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/picture.h"
#include "widgets/table.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// The panel layout; the base dialog names its own.
constexpr const char *file_select_layout = "file select";
// The prompt for a new folder puts the typed name under this key of its answer.
constexpr uint32_t edit_key = 0x65646974u;      // 'edit'
constexpr uint32_t title_key = 0x7469746Cu;     // 'titl'
constexpr uint32_t items_key = 0x69746D73u;     // 'itms'
constexpr uint32_t auto_size_key = 0x6173697Au; // 'asiz'
constexpr uint32_t type_key = 0x74797065u;      // 'type'
// The same code as show_types_key, but this one is a value of the result event, not a property of
// the dialog.
constexpr uint32_t result_type_key = 0x73747970u; // 'styp'
constexpr const char *folder_code = "fold";
// A folder's depth: each level takes at least two characters of the path.
constexpr int32_t deepest_path = FOLDER::path_size / 2;

// Compares at most max_length + 1 characters and folds only A to Z, so "FOLD" equals "fold". The
// shared terminator ends the loop early; a shorter text differs at its terminator, so neither text
// is read past its end.
bool same_code_ignoring_case(const char *a, const char *b)
{
    for (int32_t i = 0; i <= FILE_TYPE::max_length; ++i) {
        const char x = char(a[i] >= 'A' && a[i] <= 'Z' ? a[i] - 'A' + 'a' : a[i]);
        const char y = char(b[i] >= 'A' && b[i] <= 'Z' ? b[i] - 'A' + 'a' : b[i]);
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
    return true;
}

TYPED_VALUE text_value(const RAW_STRING &text)
{
    return TYPED_VALUE::construct_string(text);
}

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

} // namespace

PERSISTENT *FILE_SELECT_DIALOG::CLASS_INFO::create() const
{
    return new FILE_SELECT_DIALOG;
}

const PERSISTANT_CLASS_INFO &FILE_SELECT_DIALOG::get_static_class_info()
{
    // Created on the first call and kept for good. show_file_dialog compares this address with the
    // registered record, so there must be exactly one.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILE_SELECT_DIALOG::FILE_SELECT_DIALOG() : DIALOG(open_mode, true)
{
    RECTANGLE r = get_rectangle();
    r.width = 500;
    r.height = 400;
    set_rectangle(r);
    // The cells it makes.
    LABEL::get_static_class_info();
    PICTURE::get_static_class_info();
}

const FILE_DESC *FILE_SELECT_DIALOG::entry(int32_t index) const
{
    // Every use of a row id or of the selected index goes through this check. An empty listing
    // still has selected at 0, and entry(0) is then null, so opening and choosing have nothing to
    // act on.
    return index >= 0 && index < entries.get_count() ? entries.get(index) : nullptr;
}

bool FILE_SELECT_DIALOG::is_folder(const FILE_DESC &desc) const
{
    // The type code is the only mark that tells a folder from a file in the entries.
    return same_code_ignoring_case(desc.type.get_text(), folder_code);
}

void FILE_SELECT_DIALOG::enable_child(uint32_t id, bool enabled)
{
    if (WIDGET *child = find_child(id)) {
        if (enabled)
            child->enable();
        else
            child->disable();
    }
}

void FILE_SELECT_DIALOG::show_child(uint32_t id, bool shown)
{
    set_child_property(id, hidden_key, TYPED_VALUE::construct_long(shown ? 0 : 1));
}

// Sets the owner so that the question's answer arrives in this dialog's handle_action. A question
// that could not be made is null and is passed over.
void FILE_SELECT_DIALOG::own(WIDGET *question)
{
    if (question)
        question->set_property(owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
}

bool FILE_SELECT_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        // The controls come first: in save mode this puts the starting name into the name entry,
        // and the listing then reads that entry to decide whether the choose button is enabled.
        // The other way round, the button would be judged on an entry not yet filled.
        set_up_controls();
        refresh_listing();
    }
    return DIALOG::handle_event(type, event);
}

void FILE_SELECT_DIALOG::set_up_controls()
{
    TYPED_VALUE prompt;
    // The prompt and the starting name are not handled by this class's set_property; they go to
    // the base and are read back from there.
    if (get_property(prompt_key, prompt))
        set_child_value(prompt_id, prompt);
    switch (get_type()) {
    case open_mode:
        // Opening needs no button of its own here, since update_for_selection switches the choose
        // button between entering a folder and selecting a file.
        show_child(open_id, false);
        show_child(name_panel_id, false);
        break;
    case folder_mode:
        // Choosing a folder and going into it are different acts in this mode, so both buttons are
        // needed.
        show_child(open_id, true);
        show_child(name_panel_id, false);
        show_child(new_folder_id, false);
        break;
    case save_mode: {
        set_child_value(choose_id, text_value(RAW_STRING("Save")));
        show_child(open_id, true);
        show_child(name_panel_id, true);
        TYPED_VALUE start;
        WIDGET *name = find_child(name_id);
        if (name && get_property(start_file_key, start)) {
            name->set_property(text_key, start);
            give_name_the_focus();
        }
        break;
    }
    default:
        break;
    }
}

void FILE_SELECT_DIALOG::give_name_the_focus()
{
    WIDGET *name = find_child(name_id);
    SCREEN *screen = SCREEN::get_current_screen();
    if (name && screen)
        screen->set_focus(name);
}

// Rebuilds the path menu and the table from the folder and the entries. It reads the disk only
// when the entries are empty, so a change of folder must go through relist, which empties them
// first.
void FILE_SELECT_DIALOG::refresh_listing()
{
    TYPED_VALUE preselect;
    const bool has_preselect = get_property(start_file_key, preselect);
    const RAW_STRING preselected = has_preselect ? preselect.get_string() : RAW_STRING();

    if (WIDGET *path = find_child(path_id)) {
        // The names from the current folder up to the top of the tree.
        std::vector<RAW_STRING> names;
        FOLDER climbing(folder);
        // The bound ends the climb even if go_to_parent never reports the top.
        for (int32_t level = 0; level <= deepest_path; ++level) {
            const RAW_STRING whole = climbing.path_text();
            // A path of at most three characters is shown whole; a longer one gives only its last
            // component.
            names.push_back(whole.get_length() <= 3 ? whole : climbing.last_component());
            if (!climbing.go_to_parent())
                break;
        }
        MENU_ITEM_REF source(new (std::nothrow) MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
        if (source) {
            const int32_t count = int32_t(names.size());
            for (int32_t k = 0; k < count; ++k) {
                // The names run from the current folder upwards, but the menu shows the top first,
                // so the index is reversed. With three names, k = 0 gives the top folder with id 2
                // and no indent, and k = 2 gives the current folder with id 0 and two blanks. The
                // id is thus the number of levels that path_action has to climb.
                const int32_t levels_up = count - 1 - k;
                RAW_STRING text;
                for (int32_t blank = 0; blank < k; ++blank)
                    text.append_char(' ');
                text.append(names[size_t(levels_up)]);
                source->add_item(text, uint32_t(levels_up));
            }
            path->set_property(items_key, TYPED_VALUE::construct_pointer(source.get()));
            // Id 0 is the current folder, which needs no climbing.
            path->set_property(select_key, TYPED_VALUE::construct_unsigned_long(0));
        }
        // Two names or more mean that the current folder has a parent to go to.
        enable_child(parent_id, names.size() >= 2);
    }

    // A missing child and a child of another class both give null here, and the listing is then
    // left unread.
    auto *list = dynamic_cast<TABLE *>(find_child(list_id));
    if (!list)
        return;
    list->clear(false);
    // Column 0 holds the icon and column 1 the name; a third column exists only when types are
    // shown.
    list->add_layout(RAW_STRING(show_types ? "38, -14, -4" : "38, -1"));
    if (entries.get_count() == 0) {
        folder.list_files(FILE_TYPE(folder_code), &entries, false);
        if (get_type() != folder_mode)
            folder.list_files(filter, &entries, true);
    }
    // Entries beyond the table's row limit stay in the list but get no row.
    const int32_t count = std::min<int32_t>(entries.get_count(), TABLE::max_data_rows);
    for (int32_t n = 0; n < count; ++n) {
        const FILE_DESC &desc = *entries.get(n);
        // The starting name is looked for in every listing, not just the first. If several entries
        // bear it, the last one wins; if none does, the selection stays as it was, which after
        // relist is the first entry.
        if (has_preselect && preselected.equals(RAW_STRING(desc.name.get_text())))
            selected = n;
        PROPERTY_LIST name_cell;
        name_cell.set_value(text_key, text_value(RAW_STRING(desc.name.get_text())));
        list->create_cell(1, n, LABEL::class_code, name_cell);
        if (show_types) {
            PROPERTY_LIST type_cell;
            type_cell.set_value(text_key, text_value(RAW_STRING(desc.type.get_text())));
            list->create_cell(2, n, LABEL::class_code, type_cell);
        }
        PROPERTY_LIST icon;
        icon.set_value(auto_size_key, TYPED_VALUE::construct_long(15));
        icon.set_value(PICTURE::file_key, text_value(RAW_STRING(is_folder(desc) ? "icons/folder" : "icons/file")));
        list->create_cell(0, n, PICTURE::class_code, icon);
        // The row's id is its index in the entries. Selecting, asking about and deleting rows all
        // read it back to find the entry.
        list->set_row_property(n, id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(n)));
    }
    if (count > 0) {
        list->select_rows(TYPED_VALUE::construct_unsigned_long(uint32_t(selected)), true);
        update_for_selection(false);
    } else if (get_type() != save_mode) {
        enable_child(choose_id, false);
        enable_child(open_id, false);
    }
}

// Fits the buttons, and where allowed the name entry, to the selected entry. With no valid
// selection it changes nothing.
void FILE_SELECT_DIALOG::update_for_selection(bool picked)
{
    const FILE_DESC *current = entry(selected);
    if (!current)
        return;
    const bool folder_chosen = is_folder(*current);
    switch (get_type()) {
    case open_mode:
        set_child_value(choose_id, text_value(translated(folder_chosen ? "Open" : "Select")));
        // The action changes together with the caption: on a folder the button sends open_action
        // and enters it, on a file it sends choose_action and ends the dialog.
        set_button_action(choose_id, folder_chosen ? open_action : choose_action);
        enable_child(choose_id, true);
        break;
    case folder_mode:
        enable_child(choose_id, folder_chosen);
        enable_child(open_id, folder_chosen);
        break;
    case save_mode: {
        // What counts for saving is the name entry, not the selected row, so the button follows
        // the typed text.
        RAW_STRING typed;
        get_child_value(name_id, typed);
        enable_child(choose_id, typed.get_length() > 0);
        enable_child(open_id, folder_chosen);
        break;
    }
    default:
        break;
    }
    enable_child(delete_id, !folder_chosen);
    // A name being saved under is replaced only by a file the user picks: neither the
    // first entry of a new listing nor a folder's name is one to save under.
    if (get_type() == save_mode && (!picked || folder_chosen))
        return;
    // The open and folder modes write here as well, though their name panel is hidden; choose
    // reads the name entry's text only when saving.
    set_child_property(name_id, text_key, text_value(RAW_STRING(current->name.get_text())));
}

void FILE_SELECT_DIALOG::relist()
{
    // The starting folder can be set as a property before 'init'. The listing would then have no
    // controls to fill, and 'init' makes it anyway.
    if (!is_initialised())
        return;
    selected = 0;
    // Emptying the entries forces a new read and ends the life of any entry pointer taken before,
    // so callers must finish with theirs before they call relist.
    entries.clear(true, true);
    refresh_listing();
    invalidate();
}

// Runs both the presses in this dialog and the answers of the questions it asked. Its own actions
// count as handled even when they had no effect; unknown ones go to the base.
bool FILE_SELECT_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case item_action: {
        const TYPED_VALUE &row = event.get_value(select_key);
        if (row.get_type() == TYPED_VALUE::type_property_list) {
            const int32_t id = int32_t(row.get_property_list().get_value(id_key).get_unsigned_long());
            // A row that is already selected is ignored, so in save mode picking it again does not
            // overwrite a name typed meanwhile.
            if (id != selected && entry(id)) {
                selected = id;
                update_for_selection(true);
            }
        }
        return true;
    }
    case double_click_action:
        if (const FILE_DESC *current = entry(selected)) {
            if (is_folder(*current)) {
                // The entry's name is used before relist clears the entries that hold it. A folder
                // that cannot be entered leaves the listing alone.
                if (folder.enter_subfolder(current->name))
                    relist();
            } else {
                choose(false);
            }
        }
        return true;
    case choose_action:
        choose(false);
        return true;
    case open_action:
        if (const FILE_DESC *current = entry(selected)) {
            if (is_folder(*current) && folder.enter_subfolder(current->name))
                relist();
        }
        return true;
    case parent_action:
        folder.go_to_parent();
        relist();
        return true;
    case path_action: {
        // The chosen menu id is the number of levels to climb. For 2 the loop goes up twice, for 0
        // it only lists the same folder again, and it stops early at the top.
        const int32_t levels = std::min<int32_t>(event.get_value(select_key).get_long(), deepest_path);
        for (int32_t i = 0; i < levels; ++i)
            if (!folder.go_to_parent())
                break;
        relist();
        return true;
    }
    case ask_new_folder_action:
        ask_new_folder_name();
        return true;
    case new_folder_action:
        create_folder(event.get_value(edit_key).get_string());
        return true;
    case ask_delete_action:
        ask_delete();
        return true;
    case delete_action:
        delete_selected();
        return true;
    case replace_action:
        choose(true);
        return true;
    // The refusal of all three questions: it is consumed and changes nothing.
    case refuse_action:
        return true;
    default:
        return DIALOG::handle_action(action, event);
    }
}

// Sends the result and closes. Saving runs in up to two passes: the first, unconfirmed, may stop
// to ask about an existing file; a yes returns as replace_action and calls this again with
// confirmed set, which skips that test. The name is read from its entry on both passes.
void FILE_SELECT_DIALOG::choose(bool confirmed)
{
    RAW_STRING typed;
    get_child_value(name_id, typed);
    const bool saving = get_type() == save_mode;
    // No file can be saved under an empty name.
    if (saving && typed.get_length() == 0)
        return;
    if (saving && !confirmed) {
        FILE_STREAM existing;
        // Opening the file is the test for its existence, with the filter as its type.
        if (existing.open_without_header(folder, FILE_NAME(typed), filter, 0, 3)) {
            existing.close();
            confirm_replace(typed);
            return;
        }
        existing.close();
    }
    const EVENT *result = get_result_event();
    // Without a result event nothing is sent and the dialog stays open.
    if (!result)
        return;
    // A new event takes the choice, so the stored result event is not altered.
    EVENT sent(result->get_type(), *result, result->get_flags());
    if (saving) {
        sent.set_value(start_file_key, text_value(typed));
        // A saved name has no entry to take a type from, so the filter's type is reported.
        sent.set_value(result_type_key, text_value(RAW_STRING(filter.get_text())));
    } else {
        // Nothing is listed, so there is nothing to report.
        const FILE_DESC *current = entry(selected);
        if (!current)
            return;
        sent.set_value(start_file_key, text_value(RAW_STRING(current->name.get_text())));
        sent.set_value(result_type_key, text_value(RAW_STRING(current->type.get_text())));
    }
    sent.set_value(dialog_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
    sent.set_value(start_folder_key, TYPED_VALUE::construct_folder(folder));
    // Sent before closing, since the event carries a pointer to this dialog.
    route_event_to_target(sent);
    close(true);
}

void FILE_SELECT_DIALOG::confirm_replace(const RAW_STRING &name)
{
    // The text is translated with its placeholder still in it, and the name is put in afterwards,
    // so the lookup key stays the same for every file.
    RAW_STRING text = translated("The file '<%string#1 - file to replace>' already exists.\n\n"
                                 "Are you sure that you want to replace it?");
    text.insert_string(1, name);
    own(show_yes_no_dialog(translated("Replace Existing File?"), text, replace_action, refuse_action));
}

void FILE_SELECT_DIALOG::ask_new_folder_name()
{
    // Cancelling the prompt answers as a refusal, so the file dialog stays as it was.
    own(show_text_dialog(translated("New Folder"), translated("Please enter a name for the new folder."),
                         translated("Untitled Folder"), new_folder_action, refuse_action));
}

void FILE_SELECT_DIALOG::create_folder(const RAW_STRING &name)
{
    folder.create_subfolder(FILE_NAME(name), true);
    // The new listing starts at its first entry or the starting name, not at the folder just made.
    relist();
}

void FILE_SELECT_DIALOG::ask_delete()
{
    auto *list = dynamic_cast<TABLE *>(find_child(list_id));
    if (!list)
        return;
    TYPED_LIST rows;
    list->get_selected_rows(rows);
    RAW_STRING title;
    RAW_STRING text;
    // One row is asked about by name, any other number by count. An id without an entry gives an
    // empty name.
    if (rows.get_count() == 1) {
        const int32_t id = int32_t(rows.value_at(0).get_property_list().get_value(id_key).get_unsigned_long());
        const FILE_DESC *chosen = entry(id);
        title = translated("Delete File");
        text = translated("Are you sure you want to delete the file '<%string#1 - name of file>'?");
        text.insert_string(1, RAW_STRING(chosen ? chosen->name.get_text() : ""));
    } else {
        title = translated("Delete Files");
        text = translated("Are you sure you want to delete the <%number#1 - number of files selected> selected files?");
        text.insert_number(1, rows.get_count());
    }
    own(show_yes_no_dialog(title, text, delete_action, refuse_action));
}

// Takes the rows selected when the answer arrives; ask_delete hands nothing over.
void FILE_SELECT_DIALOG::delete_selected()
{
    auto *list = dynamic_cast<TABLE *>(find_child(list_id));
    if (!list)
        return;
    TYPED_LIST rows;
    list->get_selected_rows(rows);
    // The entries must stay unchanged during this loop, because the ids are indexes into them;
    // hence the single relist at the end.
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        const int32_t id = int32_t(rows.value_at(i).get_property_list().get_value(id_key).get_unsigned_long());
        // The folder refuses to delete a folder this way; the listing shows what is left.
        if (const FILE_DESC *chosen = entry(id))
            folder.delete_file(chosen->name, chosen->type);
    }
    relist();
}

bool FILE_SELECT_DIALOG::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case filter_key: {
        const RAW_STRING code = value.get_string();
        // Neither the filter nor the type column causes a new listing; the next one uses them.
        filter.set_type(code.get_text());
        return true;
    }
    case start_folder_key:
    case select_key:
        folder.assign(value.get_folder());
        relist();
        return true;
    case show_types_key:
        show_types = value.get_bool();
        return true;
    default:
        return DIALOG::set_property(key, value);
    }
}

bool FILE_SELECT_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text(file_select_layout);
        return true;
    }
    return DIALOG::get_property(key, value);
}

namespace {

// A null start_name makes an open dialog, any other a save dialog. The caller gets null when the
// dialog could not be made or shown.
WIDGET *show_file_dialog(const STRING &prompt, const FOLDER &start_folder, const FILE_NAME *start_name,
                         const FILE_TYPE &type, uint32_t action)
{
    const PERSISTANT_CLASS_INFO &record = FILE_SELECT_DIALOG::get_static_class_info();
    // Creation goes by class code, so the class is registered first, unless this very record is
    // already the one found.
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
    PROPERTY_LIST properties;
    properties.set_value(FILE_SELECT_DIALOG::prompt_key, TYPED_VALUE::construct_string(prompt));
    properties.set_value(type_key, TYPED_VALUE::construct_long(start_name ? FILE_SELECT_DIALOG::save_mode
                                                                          : FILE_SELECT_DIALOG::open_mode));
    properties.set_value(FILE_SELECT_DIALOG::start_folder_key, TYPED_VALUE::construct_folder(start_folder));
    if (start_name)
        properties.set_value(FILE_SELECT_DIALOG::start_file_key,
                             TYPED_VALUE::construct_string(RAW_STRING(start_name->get_text())));
    properties.set_value(FILE_SELECT_DIALOG::filter_key, TYPED_VALUE::construct_string(RAW_STRING(type.get_text())));
    ACTION_EVENT result(action);
    result.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(event_codes::screen_target));
    if (action != 0)
        properties.set_value(DIALOG::result_event_key, TYPED_VALUE::construct_pointer(&result));
    WIDGET *made = create_widget(FILE_SELECT_DIALOG::class_code, properties);
    auto *dialog = dynamic_cast<FILE_SELECT_DIALOG *>(made);
    if (!dialog) {
        // A widget of another class is deleted here; for null the delete does nothing.
        delete made;
        return nullptr;
    }
    dialog->set_property(title_key, TYPED_VALUE::construct_string(
                                        translated(start_name ? "Choose A New File" : "Choose A File")));
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    // Showing gives the dialog itself the focus, after 'init' gave it to the name.
    if (start_name)
        dialog->give_name_the_focus();
    return dialog;
}

} // namespace

WIDGET *show_file_open_dialog(const STRING &prompt, const FOLDER &start_folder, const FILE_TYPE &type,
                              uint32_t action)
{
    return show_file_dialog(prompt, start_folder, nullptr, type, action);
}

WIDGET *show_file_save_dialog(const STRING &prompt, const FOLDER &start_folder, const FILE_NAME &start_name,
                              const FILE_TYPE &type, uint32_t action)
{
    return show_file_dialog(prompt, start_folder, &start_name, type, action);
}
