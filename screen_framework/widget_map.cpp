/*
 * Turns a screen's widget tree into tab-separated text and writes it to a file when it differs
 * from the text last written. note_frame() gets the text from describe(), which walks the tree
 * from the window root through append_tree(). The append helpers add to one string, so the order
 * of calls is the order of the fields. The path, the last text and the write count sit in one
 * static MAP_STATE, which set_file() resets. An empty path means off, and a failed write empties
 * it too.
 */
#include "screen_framework/widget_map.h"

#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "platform/host/host_files.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/edit_box.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"
#include "widgets/widget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Written for an id of 0 as well, so a reader meets a single form of a widget without an id.
constexpr uint32_t no_id = 0x4E554C4Cu; // 'NULL'
constexpr uint32_t menu_row_class = WIDGET_MAP::menu_row_class;
// A tree deeper than this is not walked further: a map is for finding buttons.
constexpr int32_t deepest_level = 64;

struct MAP_STATE
{
    std::string path;
    // Replaced only after a rename has succeeded.
    std::string last_written;
    int32_t writes = 0;
};

MAP_STATE &state()
{
    static MAP_STATE map;
    return map;
}

void append_hex(std::string &out, uint32_t value)
{
    // Eight digits and the terminator: 0x1A becomes 0000001a.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    out += digits;
}

void append_chars(std::string &out, uint32_t value)
{
    // Highest byte first, so 0x6D726F77 gives mrow. The field is four characters long whatever the
    // value, and holds no tab or line break.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<unsigned char>((value >> shift) & 0xFFu);
        out += c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '?';
    }
}

void append_code(std::string &out, uint32_t value)
{
    append_hex(out, value);
    out += '\t';
    append_chars(out, value);
}

void append_escaped(std::string &out, const char *text, int32_t length)
{
    for (int32_t i = 0; i < length; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative without this cast and be
        // escaped as if it were below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else
            out += static_cast<char>(c);
    }
}

// The words a text shows: a linked stretch (byte 1, its property document, byte 2, its
// words, byte 1) gives its words alone, and a document never closed shows nothing.
std::string shown_words(const char *text, int32_t length)
{
    constexpr char stretch_mark = '\x01';
    constexpr char words_mark = '\x02';
    enum { plain, in_document, in_stretch } state = plain;
    std::string words;
    // The bytes a, 1, d, 2, w, 1, b give awb: the first 1 opens the document, which drops d, the 2
    // starts the words, and the last 1 returns to plain. A byte 2 outside a document is kept like
    // any other character.
    for (int32_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (state == in_document) {
            if (c == words_mark)
                state = in_stretch;
        } else if (c == stretch_mark) {
            state = state == plain ? in_document : plain;
        } else {
            words += c;
        }
    }
    return words;
}

// A value as the map shows it: strings as they are shown, numbers in decimal, a flag as
// 0 or 1.
bool append_value(std::string &out, const TYPED_VALUE &value)
{
    char number[24];
    switch (value.get_type()) {
    case TYPED_VALUE::type_string: {
        const RAW_STRING text = value.get_string();
        const std::string words = shown_words(text.to_c_string(), text.get_length());
        append_escaped(out, words.data(), static_cast<int32_t>(words.size()));
        return true;
    }
    case TYPED_VALUE::type_integer:
        std::snprintf(number, sizeof number, "%lld", static_cast<long long>(value.get_int64()));
        out += number;
        return true;
    case TYPED_VALUE::type_unsigned:
        std::snprintf(number, sizeof number, "%u", value.get_unsigned_long());
        out += number;
        return true;
    case TYPED_VALUE::type_bool:
        out += value.get_bool() ? '1' : '0';
        return true;
    // Any other type adds nothing, and the false sends append_text() on to its next key.
    default:
        return false;
    }
}

void append_text(std::string &out, const WIDGET &widget)
{
    // Asked before the keys below, so a hidden-text box gives away neither its text nor its value
    // or state.
    TYPED_VALUE hidden;
    if (widget.get_property(EDIT_BOX::hidden_text_key, hidden) &&
        hidden.get_type() == TYPED_VALUE::type_bool && hidden.get_bool())
        return;
    // The first key with a writable value wins. An empty string counts as written, so a widget
    // with an empty text does not go on to its value.
    for (const uint32_t key : {WIDGET::text_key, CONTAINER::value_key, WIDGET::state_key}) {
        TYPED_VALUE value;
        if (widget.get_property(key, value) && append_value(out, value))
            return;
    }
}

void append_place(std::string &out, const RECTANGLE &place, bool enabled)
{
    char text[64];
    // Begins and ends with a tab, so the text can follow directly.
    std::snprintf(text, sizeof text, "\t%d\t%d\t%d\t%d\t%d\t", place.left, place.top, place.width,
                  place.height, enabled ? 1 : 0);
    out += text;
}

// An open menu's rows are not widgets: each row shown whole in its box is listed after the
// menu, across the box, so a player can choose it by its text.
void append_menu_rows(std::string &out, int32_t &count, const MODAL_MENU &menu)
{
    const MENU_ITEM_SOURCE *source = menu.get_source();
    if (!source)
        return;
    const int32_t area_top = menu.get_y() + MODAL_MENU::get_top_margin();
    const int32_t area_bottom = menu.get_y() + menu.get_height() - MODAL_MENU::get_bottom_margin();
    // Moves the items' rectangles so that the first row's top lands on area_top. With area_top 110
    // and a first row top of 40 the shift is 70: an item at 40 goes to 110, and one at 20 goes to
    // 90, above the area, and is skipped.
    const int32_t shift = area_top - menu.get_first_row_top();
    const int32_t items = source->count_items();
    const int32_t last = std::min<int32_t>(items, menu.get_first_row() + MODAL_MENU::maximum_row_count);
    for (int32_t i = std::max<int32_t>(0, menu.get_first_row()); i < last; ++i) {
        const MENU_ITEM *item = source->get_item(i);
        if (!item || !item->is_visible() || item->is_separator())
            continue;
        // The row takes the pointer across the whole box, whatever its text's width.
        RECTANGLE place = item->rectangle;
        place.left = int16_t(menu.get_x());
        place.width = int16_t(menu.get_width());
        place.top = int16_t(place.top + shift);
        if (place.top < area_top)
            continue;
        // Rows are taken to run downwards, so the first one past the bottom ends the list.
        if (place.top + place.height > area_bottom)
            return;
        const uint32_t id = item->get_id();
        out += "widget\t";
        append_code(out, id == 0 ? no_id : id);
        out += '\t';
        append_code(out, menu_row_class);
        append_place(out, place, item->is_enabled());
        const RAW_STRING text = item->get_text();
        append_escaped(out, text.to_c_string(), text.get_length());
        out += '\n';
        ++count;
    }
}

void append_tree(std::string &out, int32_t &count, WIDGET &widget, int32_t level)
{
    if (!widget.is_shown())
        return;
    const uint32_t id = widget.get_id();
    // Built apart from the line, because whether the widget is listed at all can hang on this
    // being empty.
    std::string text;
    append_text(text, widget);
    // A widget without an id is listed when it shows a text or takes the mouse: the cells
    // of a table have none, and a player finds them by what they say or by their class.
    if ((id != no_id && id != 0) || !text.empty() || widget.has_flags(WIDGET_FLAGS::mouse_sensitive)) {
        out += "widget\t";
        append_code(out, id == 0 ? no_id : id);
        out += '\t';
        append_code(out, widget.get_class_code());
        append_place(out, widget.get_rectangle(), widget.is_enabled());
        out += text;
        out += '\n';
        ++count;
    }
    if (const auto *menu = dynamic_cast<const MODAL_MENU *>(&widget))
        append_menu_rows(out, count, *menu);
    // Reached for a widget without a line of its own too, so an unlisted panel does not keep its
    // children out. The root is level 0, so widgets down to level 64 are listed and deeper ones
    // are not.
    auto *container = dynamic_cast<CONTAINER *>(&widget);
    if (!container || level >= deepest_level)
        return;
    const int32_t children = container->count_children();
    for (int32_t i = 0; i < children; ++i)
        if (WIDGET *child = container->get_child(i))
            append_tree(out, count, *child, level + 1);
}

} // namespace

void WIDGET_MAP::start_from_environment()
{
    const char *path = std::getenv(variable);
    // getenv() gives null for an unset variable, and a std::string must not be built from null.
    set_file(path ? path : "");
}

void WIDGET_MAP::set_file(const std::string &path)
{
    MAP_STATE &map = state();
    map.path = path;
    // A described text is never empty, so the first frame after this call is written even if the
    // tree has not changed.
    map.last_written.clear();
    map.writes = 0;
}

bool WIDGET_MAP::is_on()
{
    return !state().path.empty();
}

int32_t WIDGET_MAP::get_write_count()
{
    return state().writes;
}

std::string WIDGET_MAP::describe(SCREEN &screen)
{
    std::string out = "screen\t";
    append_code(out, screen.get_screen_id());
    const QV_WINDOW_PLATFORM *window = screen.get_window();
    out += '\t' + std::to_string(window ? window->get_width() : 0);
    out += '\t' + std::to_string(window ? window->get_height() : 0);
    out += '\n';
    int32_t count = 0;
    append_tree(out, count, *screen.get_window_root(), 0);
    out += "end\t" + std::to_string(count) + "\n";
    return out;
}

void WIDGET_MAP::note_frame(SCREEN &screen)
{
    MAP_STATE &map = state();
    if (map.path.empty())
        return;
    std::string text = describe(screen);
    if (text == map.last_written)
        return;
    const std::string temporary = map.path + ".writing";
    std::FILE *file = host::open_file(temporary, "wb");
    bool written = file != nullptr;
    if (file) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose() stands first so that the file is closed even after a short write. Its result
        // counts because buffered bytes may fail to reach the disk only then.
        written = std::fclose(file) == 0 && written;
    }
    // No rename is tried after a failed write, so the map already there stays as it was.
    if (!written || !host::rename_file(temporary, map.path, true)) {
        host::remove_file(temporary);
        // Said once: a map that cannot be written stops, rather than a box every frame.
        RAW_STRING message;
        message.format(
            "WIDGET_MAP::note_frame() - The widget map \"%s\" could not be written; it is no longer kept.",
            map.path.c_str());
        // Emptied only now, since the message above reads the path.
        map.path.clear();
        report_error_string(true, message, 0);
        return;
    }
    map.last_written = std::move(text);
    ++map.writes;
}
