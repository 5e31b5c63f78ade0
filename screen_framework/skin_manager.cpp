#include "screen_framework/skin_manager.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/preferences.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_text_settings.h"
#include "widgets/state_image_set.h"

#include <limits>

namespace {

constexpr uint32_t key(const char (&text)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8 | static_cast<uint8_t>(text[3]);
}

// The three lines of the game date widget when no skin says otherwise.
const char *const default_date_format = "<%date#1-day>\n<%date#1-short>\n<%date#1-time>";

// A value as a number: numbers and truth values as they are, a text only when it is a
// decimal number (blanks around it allowed), read without the locale.
bool read_number(const TYPED_VALUE &value, double &out)
{
    if (value.get_type() == TYPED_VALUE::type_property_list || value.get_type() == TYPED_VALUE::type_typed_list)
        return false;
    if (value.get_type() != TYPED_VALUE::type_string) {
        out = value.get_double();
        return true;
    }
    const RAW_STRING text = value.get_string();
    const int32_t length = text.get_length();
    int32_t i = 0;
    while (i < length && (text.get_char(i) == ' ' || text.get_char(i) == '\t'))
        ++i;
    bool negative = false;
    if (i < length && (text.get_char(i) == '-' || text.get_char(i) == '+'))
        negative = text.get_char(i++) == '-';
    double number = 0.0;
    int32_t digits = 0;
    for (; i < length && text.get_char(i) >= '0' && text.get_char(i) <= '9'; ++i, ++digits)
        number = number * 10.0 + (text.get_char(i) - '0');
    if (i < length && text.get_char(i) == '.') {
        double scale = 0.1;
        for (++i; i < length && text.get_char(i) >= '0' && text.get_char(i) <= '9'; ++i, ++digits, scale /= 10.0)
            number += (text.get_char(i) - '0') * scale;
    }
    while (i < length && (text.get_char(i) == ' ' || text.get_char(i) == '\t'))
        ++i;
    if (digits == 0 || i != length)
        return false;
    out = negative ? -number : number;
    return true;
}

// A number of the list held to the field's range; a value that is no number changes
// nothing.
template <class T> void take_number(const PROPERTY_LIST &list, uint32_t k, T &field)
{
    double number = 0.0;
    if (!list.has_property(k) || !read_number(list.get_value(k), number))
        return;
    const double low = static_cast<double>(std::numeric_limits<T>::lowest());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    field = static_cast<T>(number < low ? low : number > high ? high : number);
}

void take_opacity(const PROPERTY_LIST &list, uint32_t k, double &field)
{
    double number = 0.0;
    if (list.has_property(k) && read_number(list.get_value(k), number))
        field = number < 0.0 ? 0.0 : number > 1.0 ? 1.0 : number;
}

void take_colour(const PROPERTY_LIST &list, uint32_t k, COLOUR &field)
{
    if (list.has_property(k))
        field.assign_property(list.get_value(k));
}

// A font outside the font table would draw nothing: the field keeps its font.
void take_font(const PROPERTY_LIST &list, uint32_t k, int32_t &field)
{
    int32_t font = field;
    take_number(list, k, font);
    if (font == field)
        return;
    if (font < 0 || font >= FONT_TABLE::font_count) {
        report_error(true, "SKIN_MANAGER::apply_settings() - Font number out of range.", 0);
        return;
    }
    field = font;
}

// The keys of one text style, in the settings' order: font, style byte, the three sizes
// (small, normal, large as the keys stand) and, when it has one, the colour.
void take_style(const PROPERTY_LIST &list, const uint32_t (&keys)[6], SKIN_TEXT_STYLE &style,
                uint8_t &first_size, uint8_t &third_size)
{
    take_font(list, keys[0], style.font);
    take_number(list, keys[1], style.style);
    take_number(list, keys[2], first_size);
    take_number(list, keys[3], style.normal_size);
    take_number(list, keys[4], third_size);
    if (keys[5])
        take_colour(list, keys[5], style.colour);
}

} // namespace

SKIN_MANAGER *SKIN_MANAGER::get_instance()
{
    static SKIN_MANAGER instance;
    return &instance;
}

// The text styles start as the built-in looks of the skin's text settings.
SKIN_MANAGER::SKIN_MANAGER() : date_format(default_date_format) {}

SKIN_MANAGER::~SKIN_MANAGER() = default;

uint8_t SKIN_MANAGER::size_of(const SKIN_TEXT_STYLE &style, uint32_t flags)
{
    if (flags & 0x200u)
        return style.small_size;
    if (flags & 0x100u)
        return style.large_size;
    return style.normal_size;
}

void SKIN_MANAGER::load_skin(const RAW_STRING &name, bool reload)
{
    RAW_STRING working(name);
    if (reload)
        clear_resources();
    date_format = default_date_format;

    // The skin first, then each parent: a skin's own values win over its parent's. A
    // chain that names a skin again ends there.
    PROPERTY_LIST accumulated;
    std::vector<RAW_STRING> visited;
    while (!working.is_empty()) {
        for (const RAW_STRING &seen : visited)
            if (seen.equals(working))
                working = RAW_STRING();
        if (working.is_empty())
            break;
        visited.push_back(working);
        scan_skin_folders(working);
        PROPERTY_LIST scratch;
        read_properties(working, scratch);
        working = scratch.get_value(key("prnt")).get_string();
        scratch.add_properties(accumulated);
        accumulated = scratch;
    }
    scan_base_folders();

    PROPERTY_LIST settings;
    read_properties(RAW_STRING("settings"), settings);
    settings.add_properties(accumulated);
    apply_settings(settings);

    skin_name = name;
    write_preference(RAW_STRING("Screen"), RAW_STRING("Skin"), name);
    if (reload)
        reload_all_state_images();
}

void SKIN_MANAGER::apply_settings(const PROPERTY_LIST &list)
{
    take_colour(list, key("selc"), selection_colour);
    take_colour(list, key("hilc"), highlight_colour);
    take_number(list, key("dcht"), default_control_height);
    take_number(list, key("dcwd"), default_control_width);
    take_number(list, key("hvtm"), hint_delay);
    take_number(list, key("sdin"), screen_repeat_delay);
    take_number(list, key("sdiv"), screen_repeat_interval);
    take_number(list, key("dctm"), double_click_time);
    take_number(list, key("bltm"), caret_blink_time);
    take_number(list, key("rptm"), step_repeat_delay);
    take_number(list, key("rpin"), step_repeat_interval);
    take_number(list, key("scin"), scroll_interval);
    SKIN_TEXT_STYLE &text = text_styles[text_style];
    take_style(list, {key("txfn"), key("txst"), key("txss"), key("txsn"), key("txsl"), 0}, text, text.small_size,
               text.large_size);
    SKIN_TEXT_STYLE &control = text_styles[control_style];
    take_style(list, {key("cnfn"), key("cnst"), key("cnss"), key("cnsn"), key("cnsl"), key("cncl")}, control,
               control.small_size, control.large_size);
    SKIN_TEXT_STYLE &menu = text_styles[menu_style];
    take_style(list, {key("mnfn"), key("mnst"), key("mnss"), key("mnsn"), key("mnsl"), key("mncl")}, menu,
               menu.small_size, menu.large_size);
    take_opacity(list, key("mnop"), menu_opacity);
    SKIN_TEXT_STYLE &hint_text = text_styles[hint_style];
    take_font(list, key("hnfn"), hint_text.font);
    take_number(list, key("hnst"), hint_text.style);
    if (list.has_property(key("hnss"))) {
        take_number(list, key("hnss"), hint_text.normal_size);
        hint_text.small_size = hint_text.large_size = hint_text.normal_size;
    }
    take_colour(list, key("hncl"), hint_text.colour);
    // Titles are written the other way round: 'tlss' is the size asked for as large,
    // 'tlsl' the one asked for as small.
    SKIN_TEXT_STYLE &title = text_styles[title_style];
    take_style(list, {key("tlfn"), key("tlst"), key("tlss"), key("tlsn"), key("tlsl"), key("tlcl")}, title,
               title.large_size, title.small_size);
    take_colour(list, key("dscl"), disabled_text_colour);
    take_number(list, key("dsst"), disabled_text_style);
    if (list.has_property(key("usep")))
        use_pictures = list.get_value(key("usep")).get_bool();
    if (list.has_property(key("date")))
        date_format = list.get_value(key("date")).get_string();
    take_colour(list, key("txcl"), text.colour);
    take_colour(list, key("bgcl"), background_colour);
    take_opacity(list, key("bgop"), background_opacity);
    take_number(list, key("cmod"), menu_bar_colour_mode);

    SKIN_TEXT_SETTINGS &running_text = get_skin_text_settings();
    running_text.alternative_colour = disabled_text_colour;
    running_text.text_style = disabled_text_style;

    build_looks();

    set_standard_colour("selection", selection_colour);
    set_standard_colour("hilight", highlight_colour);
    set_standard_colour("text", text.colour);
    set_standard_colour("control", control.colour);
    set_standard_colour("title", title.colour);
    set_standard_colour("menu", menu.colour);
    set_standard_colour("background", background_colour);
    set_standard_colour("disabled", disabled_text_colour);
}

void SKIN_MANAGER::build_looks()
{
    STATE_IMAGE_SET **fields[] = {&plain, &dialog, &hint};
    const char *const names[] = {"boxes/plain", "boxes/dialog", "hints/hint"};
    for (int32_t i = 0; i < 3; ++i) {
        looks.push_back(std::make_unique<STATE_IMAGE_SET>(RAW_STRING(names[i]), false, false, false));
        *fields[i] = looks.back().get();
        (*fields[i])->ensure_loaded();
    }
}

namespace {

// The folder the skins are listed from: "skins" of the framework data folder, or the
// framework data folder itself when it has none.
bool list_skin_folders(FILE_DESC_LIST &entries, FOLDER &folder)
{
    folder = FOLDER(FOLDER::qvos_data_folder);
    folder.enter_subfolder("skins");
    return folder.list_files(FILE_TYPE("fold"), &entries, false);
}

} // namespace

int32_t SKIN_MANAGER::count_skins() const
{
    FILE_DESC_LIST entries;
    FOLDER folder;
    if (!list_skin_folders(entries, folder))
        return 0;
    return entries.get_count();
}

void SKIN_MANAGER::get_skin_info(int32_t index, RAW_STRING &folder_name, RAW_STRING &display_name,
                                 RAW_STRING &author, RAW_STRING &description, RAW_STRING &version) const
{
    author = RAW_STRING();
    // The number 1.0 with two decimals.
    version = RAW_STRING("1.00");
    FILE_DESC_LIST entries;
    FOLDER folder;
    if (!list_skin_folders(entries, folder) || index < 0 || index >= entries.get_count())
        return;
    const FILE_DESC *entry = entries.get(index);
    folder_name = RAW_STRING(entry->name.get_text());
    display_name = folder_name;
    FOLDER inside(folder);
    if (!inside.enter_subfolder(entry->name))
        return;
    // Read as a file: the listing shows skins that are not the current one.
    PROPERTY_PARSER parser;
    if (!parser.parse_file(inside, entry->name, FILE_TYPE(".xml")))
        return;
    const PROPERTY_LIST &read = parser.get_result();
    RAW_STRING *fields[] = {&display_name, &author, &description, &version};
    const uint32_t keys[] = {key("name"), key("auth"), key("desc"), key("vers")};
    for (int32_t i = 0; i < 4; ++i)
        if (read.has_property(keys[i]))
            *fields[i] = read.get_value(keys[i]).get_string();
}
