// The person search screen's saved lists: the persons of any list written to a list
// file when the game side sends their ids, and a list file read back into the
// shortlist.
#include "game_screens/person_search_screen.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "game_screens/search_list_file.h"
#include "kernel/process.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"

#include <vector>

namespace {

constexpr uint32_t chosen_folder_key = 0x73666F6Cu; // 'sfol'
constexpr uint32_t chosen_file_key = 0x7366696Cu;   // 'sfil'

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

} // namespace

void PERSON_SEARCH_SCREEN::ask_for_list_file(bool saving)
{
    // Both dialogs start in the data folder whatever was chosen before.
    const FOLDER start(FOLDER::data_folder);
    if (saving)
        show_file_save_dialog(STRING(translated("Choose a file to save list to")), start,
                              FILE_NAME(translated("my search list")), FILE_TYPE(search_list_file::type),
                              actions::save_chosen);
    else
        show_file_open_dialog(STRING(translated("Choose search list to open")), start,
                              FILE_TYPE(search_list_file::type), actions::load_chosen);
}

bool PERSON_SEARCH_SCREEN::keep_chosen_file(EVENT &event)
{
    if (!event.has_property(chosen_folder_key) || !event.has_property(chosen_file_key))
        return false;
    const TYPED_VALUE &where = event.get_value(chosen_folder_key);
    const TYPED_VALUE &what = event.get_value(chosen_file_key);
    if (where.get_type() != TYPED_VALUE::type_folder || what.get_type() != TYPED_VALUE::type_string)
        return false;
    // A plain name inside the folder chosen: nothing in it reaches another folder.
    RAW_STRING text;
    text.assign_value(what);
    if (text.is_empty() || text.get_length() > FILE_NAME::max_length ||
        text.find_char(0, '/') < text.get_length() || text.find_char(0, '\\') < text.get_length() ||
        text.equals(RAW_STRING(".")) || text.equals(RAW_STRING("..")))
        return false;
    list_folder = where.get_folder();
    list_file_name = FILE_NAME(text);
    return true;
}

void PERSON_SEARCH_SCREEN::write_list_file(DATABASE &database, MESSAGE &reply)
{
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    int32_t count = 0;
    if (!reply.read_long(count))
        return;
    if (count < 0 || count > (persons ? persons->get_count() : 0)) {
        report_error(true, "PERSON_SEARCH_SCREEN::read_data() - A list's count is out of range.", 0);
        return;
    }
    // Only the list asked for is written.
    if (!list_save_pending)
        return;
    list_save_pending = false;
    std::vector<int32_t> ids;
    ids.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!reply.read_long(id))
            break;
        ids.push_back(id);
    }
    search_list_file::write(list_folder, list_file_name, count, ids);
}

void PERSON_SEARCH_SCREEN::load_list_file(DATABASE &database)
{
    std::vector<int32_t> ids;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    if (!persons || !search_list_file::read(list_folder, list_file_name, ids))
        return;
    // The persons still in the world, in the file's order.
    std::vector<int32_t> found;
    for (const int32_t id : ids) {
        if (id == -1)
            continue;
        if (const auto *person = dynamic_cast<const PERSON *>(persons->find_by_id(id)))
            found.push_back(person->get_index());
    }
    QVOS_MSG message;
    if (found.empty() || !begin_message(message, requests::load_list) || !message.write_unsigned_long(panel) ||
        !view.write(message, database) || !message.write_long(int32_t(found.size())))
        return;
    for (const int32_t index : found)
        if (!message.write_long(index))
            return;
    send_message(message, process_ids::screen_server);
}
