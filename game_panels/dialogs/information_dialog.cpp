/*
 * Reads a page file, has it parsed into sections, paragraphs and pictures, and flows these into
 * one text widget beside a scroll bar and a picture. The page has to be loaded before the dialog's
 * init event, because that is when lay_out_page hands it to the children. Afterwards the text and
 * the scroll bar steer each other: a layout of the text sets the bar's range, and a move of the
 * bar sets the text's top line. The picture follows through a file name attached to each word,
 * which follow_scrolling looks up at the middle of the view.
 */
#include "game_panels/dialogs/information_dialog.h"

#include "foundation/class_info.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "widgets/clickable_text.h"
#include "widgets/event.h"
#include "widgets/scroll_bar.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u;      // 'file'
constexpr uint32_t lines_key = 0x6C6E6573u;     // 'lnes'
constexpr uint32_t top_line_key = 0x746F706Cu;  // 'topl'
constexpr uint32_t page_text_id = 0x696E6474u;  // 'indt', not the dialog's own 'text'
constexpr uint32_t scroll_id = 0x69647362u;     // 'idsb'
constexpr uint32_t picture_id = 0x696E6470u;    // 'indp'

RAW_STRING without_trailing_spaces(const RAW_STRING &text)
{
    // Testing n first keeps p[n - 1] inside the text; a text of blanks alone comes out empty.
    int32_t n = text.get_length();
    const char *p = text.get_text();
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\t' || p[n - 1] == '\n' || p[n - 1] == '\r'))
        --n;
    RAW_STRING out;
    out.append_text_length(p, n);
    return out;
}

// The words, each carrying the link's properties: a stretch of link markup wraps as one
// word, so a paragraph is linked word by word to flow over its lines.
void append_linked(RAW_STRING &out, const RAW_STRING &words, const PROPERTY_LIST &link)
{
    // Runs of spaces shrink to one and those at the ends vanish: "  red   card " becomes the
    // pieces "red" and " card". Only the space character parts words, so tabs and line breaks stay
    // inside a word.
    const char *p = words.get_text();
    const int32_t n = words.get_length();
    bool first = true;
    for (int32_t i = 0; i < n;) {
        while (i < n && p[i] == ' ')
            ++i;
        const int32_t start = i;
        while (i < n && p[i] != ' ')
            ++i;
        // Reached when only spaces were left; without it an empty word would be linked at the end.
        if (i == start)
            break;
        RAW_STRING word;
        word.append_text_length(p + start, i - start);
        // The space stands outside the placeholder and so carries no link. That leaves gaps
        // between the words, which follow_scrolling has to allow for.
        RAW_STRING piece(first ? "<%string#1>" : " <%string#1>");
        piece.insert_string(1, word, &link);
        out.append(piece);
        first = false;
    }
}

} // namespace

PERSISTENT *INFORMATION_DIALOG_TEXT::CLASS_INFO::create() const
{
    return new INFORMATION_DIALOG_TEXT;
}

const PERSISTANT_CLASS_INFO &INFORMATION_DIALOG_TEXT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool INFORMATION_DIALOG_TEXT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != scroll_bar_key)
        return TEXT::set_property(key, value);
    // The pointer is read back as a WIDGET, so it must have been stored as one, as lay_out_page
    // does. A value of any other type unties the bar.
    scroll_bar.set(value.get_type() == TYPED_VALUE::type_pointer ? static_cast<WIDGET *>(value.get_pointer()) : nullptr);
    return true;
}

bool INFORMATION_DIALOG_TEXT::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key != scroll_bar_key)
        return TEXT::get_property(key, value);
    value = TYPED_VALUE::construct_pointer(scroll_bar.get());
    return true;
}

bool INFORMATION_DIALOG_TEXT::handle_event(uint32_t type, EVENT &event)
{
    // TEXT goes first, so that the rectangle used below is the one this layout pass has left.
    // Passes flagged with sizing_key leave the bar alone.
    const bool handled = TEXT::handle_event(type, event);
    if (type != layout_type || event.get_bool(sizing_key))
        return handled;
    auto *scroll = dynamic_cast<SCROLL_BAR *>(scroll_bar.get());
    if (!scroll)
        return handled;
    // The lines must be wrapped to the present rectangle before they are counted, or the bar would
    // get the count for an earlier width.
    get_text().update_wrapping(get_rectangle());
    TYPED_VALUE lines, visible;
    get_property(lines_key, lines);
    get_property(visible_lines_key, visible);
    // The maximum is the count of all lines and the page that of the visible ones: a text of 60
    // lines in a view of 20 sets 60 and 20.
    scroll->set_property(SCROLL_BAR::maximum_key, TYPED_VALUE::construct_long(lines.get_long()));
    scroll->set_property(SCROLL_BAR::page_key, TYPED_VALUE::construct_long(visible.get_long()));
    return handled;
}

PERSISTENT *INFORMATION_DIALOG::CLASS_INFO::create() const
{
    return new INFORMATION_DIALOG;
}

const PERSISTANT_CLASS_INFO &INFORMATION_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *HISTORY_OF_FOOTBALL_DIALOG::CLASS_INFO::create() const
{
    return new HISTORY_OF_FOOTBALL_DIALOG;
}

const PERSISTANT_CLASS_INFO &HISTORY_OF_FOOTBALL_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool INFORMATION_DIALOG::read_text_file(const FOLDER &folder, const FILE_NAME &name, const RAW_STRING &type,
                                        std::vector<uint8_t> &out)
{
    // Cleared before the file is tried, so a failed read leaves nothing of an earlier one.
    out.clear();
    FILE_STREAM stream;
    if (!stream.open_without_header(folder, name, FILE_TYPE(type.get_text()), 0, FILE_STREAM::read_text))
        return false;
    // Each character read moves on, so the loop ends with the file.
    for (int32_t c = stream.read_char(); c >= 0; c = stream.read_char())
        out.push_back(static_cast<uint8_t>(c));
    stream.close();
    return true;
}

bool INFORMATION_DIALOG::load(const RAW_STRING &file_name)
{
    // A failed load leaves an empty page and not the previous one.
    page.clear();
    FOLDER folder(FOLDER::data_folder);
    const RAW_STRING folder_name = get_folder_name();
    // A class whose folder name is empty has its files read straight from the data folder.
    if (!folder_name.is_empty() && !folder.create_subfolder(folder_name.get_text(), true))
        return false;
    std::vector<uint8_t> text;
    if (!read_text_file(folder, FILE_NAME(file_name), get_file_type(), text))
        return false;
    take_text(text.data(), static_cast<int32_t>(text.size()));
    return true;
}

void INFORMATION_DIALOG::take_text(const uint8_t *text, int32_t length)
{
    page.parse(text, length, get_folder_name());
}

bool INFORMATION_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // On the dialog this key answers with the name "information_dialog", while on the picture
    // child the same key takes the picture's name. HELP_DIALOG does not override this, so it gives
    // the same answer.
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("information_dialog");
        return true;
    }
    return DIALOG::get_property(key, value);
}

bool INFORMATION_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    // Scrolling is followed before DIALOG handles the event, but the page is laid out after it,
    // since lay_out_page looks up the children and skips any that are not there.
    if (type == SCROLL_BAR::changed_type)
        follow_scrolling();
    const bool handled = DIALOG::handle_event(type, event);
    if (type == init_type)
        lay_out_page();
    return handled;
}

void INFORMATION_DIALOG::lay_out_page()
{
    // An index outside the page's list gives an empty name and never reads past the end.
    auto picture_of = [this](int32_t index) {
        return index >= 0 && index < static_cast<int32_t>(page.pictures.size()) ? page.pictures[index] : RAW_STRING();
    };
    // The opening picture is that of the very first paragraph. If it has none, the picture child
    // is left as it was.
    WIDGET *shown_picture = find_child(picture_id);
    if (shown_picture && !page.sections.empty() && !page.sections[0].paragraphs.empty() &&
        page.sections[0].paragraphs[0].picture >= 0)
        shown_picture->set_property(file_key, TYPED_VALUE::construct_string(picture_of(page.sections[0].paragraphs[0].picture)));
    // Every stretch carries the picture of the latest paragraph that had one, so the
    // picture can follow whatever is in the middle of the view.
    PROPERTY_LIST link;
    // The whole page becomes one text. A section headed "Origins" with the paragraph "Early days"
    // adds "\nOrigins\n\nEarly days".
    RAW_STRING text;
    for (const INFORMATION_SECTION &section : page.sections) {
        // The heading takes the picture of its first paragraph, so the picture changes as the
        // heading comes by and not only with the text below it.
        if (!section.paragraphs.empty() && section.paragraphs[0].picture >= 0)
            link.set_value(file_key, TYPED_VALUE::construct_string(picture_of(section.paragraphs[0].picture)));
        text.append_char('\n');
        append_linked(text, section.heading, link);
        for (const INFORMATION_PARAGRAPH &paragraph : section.paragraphs) {
            // link lives across paragraphs and sections, so a paragraph without a picture inherits
            // the last one: indexes 0, -1 and 2 give words carrying pictures 0, 0 and 2.
            if (paragraph.picture >= 0)
                link.set_value(file_key, TYPED_VALUE::construct_string(picture_of(paragraph.picture)));
            if (!text.is_empty())
                text.append_text("\n\n");
            append_linked(text, paragraph.text, link);
        }
    }
    if (WIDGET *shown_text = find_child(page_text_id)) {
        shown_text->set_property(text_key, TYPED_VALUE::construct_string(text));
        // This ties the text to the bar, whose range is then set at the text's next layout.
        // Without a bar in the layout the pointer is null and the text leaves the range alone.
        shown_text->set_property(INFORMATION_DIALOG_TEXT::scroll_bar_key,
                                 TYPED_VALUE::construct_pointer(find_child(scroll_id)));
    }
}

void INFORMATION_DIALOG::follow_scrolling()
{
    WIDGET *scroll = find_child(scroll_id);
    auto *shown_text = dynamic_cast<TEXT *>(find_child(page_text_id));
    if (!scroll || !shown_text)
        return;
    TYPED_VALUE position;
    scroll->get_property(SCROLL_BAR::value_key, position);
    shown_text->set_property(top_line_key, TYPED_VALUE::construct_short(static_cast<int16_t>(position.get_long())));
    // The picture is optional: the text has already been scrolled by now and needs nothing from
    // it.
    WIDGET *shown_picture = find_child(picture_id);
    if (!shown_picture)
        return;
    const RECTANGLE area = shown_text->get_rectangle();
    // With left 100, width 300, top 50 and height 201 the centre is (250, 150), as the division
    // drops the half.
    const POINT centre(static_cast<int16_t>(area.left + area.width / 2), static_cast<int16_t>(area.top + area.height / 2));
    // If the centre hits no word, the loop below tries the same height from the left edge in steps
    // of 4, at most 75 points for a width of 300, and stops at the first hit. A blank line between
    // paragraphs gives none, and the picture then stays.
    const HOT_SPOT *spot = shown_text->get_text().find_hot_spot(centre, POINT(area.left, area.top));
    // The words are linked one by one: between two of them the line's first word counts.
    for (int16_t x = area.left; !spot && x < area.left + area.width; x = static_cast<int16_t>(x + 4))
        spot = shown_text->get_text().find_hot_spot(POINT(x, centre.y), POINT(area.left, area.top));
    // Words that come before the page's first picture carry no file name, so they too leave the
    // picture unchanged.
    if (spot && spot->properties.has_property(file_key))
        shown_picture->set_property(
            file_key, TYPED_VALUE::construct_string(without_trailing_spaces(spot->properties.get_value(file_key).get_string())));
}

namespace {

// Each of the three classes needs its own entry, because create differs for each and deriving from
// an entered class does not enter the derived one.
const CLASS_INFO_ENTRY entered_information_dialog_text(class_entry_kinds::widgets,
                                                       &INFORMATION_DIALOG_TEXT::get_static_class_info);
const CLASS_INFO_ENTRY entered_information_dialog(class_entry_kinds::widgets,
                                                  &INFORMATION_DIALOG::get_static_class_info);
const CLASS_INFO_ENTRY entered_history_of_football_dialog(class_entry_kinds::widgets,
                                                          &HISTORY_OF_FOOTBALL_DIALOG::get_static_class_info);

} // namespace
