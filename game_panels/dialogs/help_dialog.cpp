/*
 * Turns a page name or a screen into a page file, either to show it through the loading and layout
 * of INFORMATION_DIALOG or to pick one tag out of it without making a dialog. Both ways of asking
 * by screen build the name with get_page_name, so the help button and the dialog agree on the
 * file. A name has to pass is_plain_name before a page is opened. The lookups keep nothing between
 * calls: each reads its file afresh and answers false or an empty text on failure.
 */
#include "game_panels/dialogs/help_dialog.h"

#include "foundation/class_info.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"

namespace {

constexpr uint32_t extra_help_key = 0x65686C70u; // 'ehlp'
constexpr uint32_t title_key = 0x7469746Cu;      // 'titl'

// A page name that stays inside its folder.
bool is_plain_name(const RAW_STRING &name)
{
    // A position at or past the length means that the character was not found. So "42-cup" passes,
    // while "../42" fails on its slash and ".." is refused by name.
    return !name.is_empty() && !name.equals(RAW_STRING(".")) && !name.equals(RAW_STRING("..")) &&
           name.find_char(0, '/') >= name.get_length() && name.find_char(0, '\\') >= name.get_length();
}

// The "help" folder of the data folder when it is there; it is never made here.
bool enter_help_folder(FOLDER &folder, const char *name)
{
    // Starts again from the data folder each time, so whatever the caller's folder pointed to
    // before is lost.
    folder = FOLDER(FOLDER::data_folder);
    return folder.enter_subfolder(name);
}

} // namespace

PERSISTENT *HELP_DIALOG::CLASS_INFO::create() const
{
    return new HELP_DIALOG;
}

const PERSISTANT_CLASS_INFO &HELP_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

HELP_DIALOG *HELP_DIALOG::open(const RAW_STRING &page_name)
{
    if (!is_plain_name(page_name))
        return nullptr;
    auto *dialog = dynamic_cast<HELP_DIALOG *>(create_widget(class_code, PROPERTY_LIST()));
    if (!dialog)
        return nullptr;
    // Must come before the title is set, which is taken from the parsed page.
    if (!dialog->load(page_name)) {
        delete dialog;
        return nullptr;
    }
    dialog->set_property(title_key, TYPED_VALUE::construct_string(dialog->get_page().title));
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

HELP_DIALOG *HELP_DIALOG::open_for_screen(SCREEN *screen)
{
    // This folder serves only as a test, since load finds its own. Stopping here keeps load from
    // reaching its create_subfolder call when there is no help folder.
    FOLDER folder;
    if (!screen || !enter_help_folder(folder, "help"))
        return nullptr;
    return open(get_page_name(*screen));
}

RAW_STRING HELP_DIALOG::get_page_name(SCREEN &screen)
{
    TYPED_VALUE extra;
    RAW_STRING name;
    if (screen.get_property(extra_help_key, extra) && extra.get_type() == TYPED_VALUE::type_string) {
        // Placeholders are numbered separately for each kind, hence two with the number 1. Screen
        // 120 with the text "cup" gives "120-cup"; without a text, or with a value that is no
        // string, it gives "120".
        name = RAW_STRING("<%number#1>-<%string#1>");
        name.insert_number(1, static_cast<int32_t>(screen.get_screen_id()));
        name.insert_string(1, extra.get_string());
    } else {
        name.assign_number(static_cast<int32_t>(screen.get_screen_id()));
    }
    return name;
}

bool HELP_DIALOG::find_screen_page(SCREEN *screen, RAW_STRING &label)
{
    FOLDER folder;
    if (!screen || !enter_help_folder(folder, "help"))
        return false;
    const RAW_STRING name = get_page_name(*screen);
    std::vector<uint8_t> text;
    // On this early return label keeps what the caller had in it; it is written only once the page
    // has been read.
    if (!is_plain_name(name) || !read_text_file(folder, FILE_NAME(name), RAW_STRING(".bwh"), text))
        return false;
    bool found = false;
    label = find_page_tag(text.data(), static_cast<int32_t>(text.size()), "button", nullptr, found);
    return true;
}

RAW_STRING HELP_DIALOG::get_page_tag(const char *folder_name, const RAW_STRING &page_name, const char *file_type,
                                     const char *tag_name)
{
    FOLDER folder;
    std::vector<uint8_t> text;
    // The null tests stand first so that neither name is used before it is known to be there.
    if (!tag_name || !*tag_name || !folder_name || !is_plain_name(page_name) ||
        !enter_help_folder(folder, folder_name) ||
        !read_text_file(folder, FILE_NAME(page_name), RAW_STRING(file_type), text))
        return RAW_STRING();
    bool found = false;
    return find_page_tag(text.data(), static_cast<int32_t>(text.size()), tag_name, nullptr, found);
}

RAW_STRING HELP_DIALOG::get_page_category(const RAW_STRING &page_name)
{
    FOLDER folder;
    std::vector<uint8_t> text;
    if (!is_plain_name(page_name) || !enter_help_folder(folder, "help") ||
        !read_text_file(folder, FILE_NAME(page_name), RAW_STRING(".bwh"), text))
        return RAW_STRING();
    bool found = false;
    // The tag is looked for under its short and its long name.
    RAW_STRING category = find_page_tag(text.data(), static_cast<int32_t>(text.size()), "cat", "category", found);
    RAW_STRING lower;
    for (int32_t i = 0; i < category.get_length(); ++i) {
        const char c = category.get_text()[i];
        // Only A to Z are changed, and other bytes pass as they are. is_topic relies on this: its
        // comparison is with lower-case "help", so a page marked "Help" has to match too.
        lower.append_char(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return lower;
}

RAW_STRING HELP_DIALOG::get_page_title(const RAW_STRING &page_name)
{
    return get_page_tag("help", page_name, ".bwh", "title");
}

bool HELP_DIALOG::is_topic(const RAW_STRING &page_name)
{
    // A page that cannot be read has an empty category and therefore counts as a topic.
    return !get_page_category(page_name).equals(RAW_STRING("help"));
}

namespace {

const CLASS_INFO_ENTRY entered_help_dialog(class_entry_kinds::widgets, &HELP_DIALOG::get_static_class_info);

} // namespace
