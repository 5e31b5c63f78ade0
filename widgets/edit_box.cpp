/*
 * Edits a text of one or several lines with a caret, a selection, undo and the clipboard. Events
 * and menu actions arrive in handle_event and handle_action, and edits go through
 * insert_character, delete_selection or paste, which record themselves in undo_list and finish in
 * after_change. That step rewraps the text, has it validated, takes refused edits back and reports
 * what passed. The selection lies between anchor and caret, with an anchor of -1 for none. Places
 * on the screen come from the cells of geometry(), so wrapping and mask must be up to date before
 * they are used.
 */
#include "widgets/edit_box.h"

#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "platform/clipboard.h"
#include "platform/image_base.h"
#include "platform/program_entry.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

constexpr uint32_t menu_opening_type = 0x6D757069u;   // 'mupi'
constexpr uint32_t character_key = 0x6B657920u;       // 'key '
constexpr uint32_t code_key = 0x636F6465u;            // 'code'
constexpr uint32_t modifiers_key = 0x6D6F6473u;       // 'mods'
constexpr uint32_t buttons_key = 0x62757473u;         // 'buts'
// Replaces the target of the stored events; EVENT::target_key fills in only those without one.
constexpr uint32_t target_first_key = 0x65767466u;    // 'evtf'

// Key codes and modifier bits of the keyboard event.
constexpr int32_t backspace_code = 3;
constexpr int32_t return_code = 4;
constexpr int32_t insert_code = 5;
constexpr int32_t delete_code = 6;
constexpr int32_t home_code = 7;
constexpr int32_t end_code = 8;
constexpr int32_t left_code = 11;
constexpr int32_t right_code = 12;
constexpr int32_t up_code = 13;
constexpr int32_t down_code = 14;
constexpr uint32_t shift_bit = 1;
constexpr uint32_t control_bit = 2;

// Pointer roles of the 'curs' answer.
constexpr int32_t editable_pointer = 5;
constexpr int32_t editing_pointer = 6;

constexpr uint32_t single_line_alignment = TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y;
constexpr uint32_t multi_line_alignment = TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::top;
// An unfocused box shows its selection at 0.4 of full strength.
constexpr uint8_t unfocused_selection_opacity = 102;

// One image set shared by the single-line boxes, made at first use and left allocated.
STATE_IMAGE_SET &single_line_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("edit_box/frame"), false, false, true);
    return *set;
}

STATE_IMAGE_SET &multi_line_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("edit_box/multi"), false, false, false);
    return *set;
}

// The box whose text is being drawn: the glyph callback has no other way to reach it.
EDIT_BOX *drawing_box = nullptr;

// The last row inside the rectangle: top 10 and height 5 give 14.
int16_t bottom_of(const RECTANGLE &r)
{
    return static_cast<int16_t>(r.top + r.height - 1);
}

} // namespace

PERSISTENT *EDIT_BOX::CLASS_INFO::create() const
{
    return new EDIT_BOX;
}

const PERSISTANT_CLASS_INFO &EDIT_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

EDIT_BOX::EDIT_BOX()
{
    // Dereferenced without a test, so the skin manager must exist before the first box is made.
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    set_rectangle(RECTANGLE(0, 0, skin.get_default_control_width(), skin.get_default_control_height()));
    add_flags(WIDGET_FLAGS::context_menu | WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive |
              WIDGET_FLAGS::accepts_focus);
    blink_timer.start_with_period(0, static_cast<int32_t>(skin.get_caret_blink_time()));
    bool changed = false;
    // The mask gets the same setup as the text because it stands in for it when characters are
    // placed.
    for (EDITABLE_TEXT *t : {&text, &mask}) {
        t->set_property(multi_line_key, TYPED_VALUE::construct_bool(false), changed);
        t->set_alignment(TEXT_ALIGN_FLAGS(single_line_alignment));
    }
}

EDIT_BOX::~EDIT_BOX()
{
    // A box destroyed during its own drawing must not stay reachable for the glyph callback.
    if (drawing_box == this)
        drawing_box = nullptr;
}

STATE_IMAGE_SET &EDIT_BOX::look() const
{
    return multi_line ? multi_line_look() : single_line_look();
}

// The part left for the text inside the borders. Sizes stop at 0: a width of 10 with borders of 8
// and 8 gives 0, not -6.
RECTANGLE EDIT_BOX::inner_rectangle() const
{
    // The box's own height stands: a fixed-height look gave it that height at 'new '.
    const COMPOSITE_IMAGE::BORDERS &b = look().get_borders(WIDGET_FLAGS::enabled);
    const RECTANGLE r = get_rectangle();
    return RECTANGLE(static_cast<int16_t>(r.left + b.left), static_cast<int16_t>(r.top + b.top),
                     static_cast<int16_t>(std::max(0, r.width - b.left - b.right)),
                     static_cast<int16_t>(std::max(0, r.height - b.top - b.bottom)));
}

// The text whose cells say where characters stand on the screen. The mask has one asterisk for
// each character, so an index means the same place in both. Hiding has no effect on a multi-line
// box.
const EDITABLE_TEXT &EDIT_BOX::geometry() const
{
    return hidden_text && !multi_line ? mask : text;
}

// Brings the mask's length, font, alignment and wrapping in line with the text. It has to follow
// each change of the text's length, or caret places would be looked up in the wrong number of
// cells.
void EDIT_BOX::refresh_mask()
{
    if (!hidden_text || multi_line)
        return;
    const int32_t length = text.get_text().get_length();
    // Only the number of characters matters, so a change that keeps the length reuses the
    // asterisks.
    if (mask.get_text().get_length() != length) {
        RAW_STRING stars;
        for (int32_t i = 0; i < length; ++i)
            stars.append_char('*');
        mask.set_text(stars);
    }
    mask.get_font() = text.get_font();
    mask.set_alignment(text.get_alignment());
    mask.update_wrapping(inner_rectangle());
}

int32_t EDIT_BOX::typing_limit() const
{
    return multi_line ? multi_line_limit : single_line_limit;
}

// Also called with the box's unchanged rectangle after an edit, just to wrap the text again and
// refresh the mask.
void EDIT_BOX::set_layout_rectangle(const RECTANGLE &rectangle)
{
    WIDGET::set_layout_rectangle(rectangle);
    text.update_wrapping(inner_rectangle());
    refresh_mask();
}

// Kind 1 is an insertion and kind 0 a removal, with position at its first character. A chained
// insertion is undone together with the record before it. Beyond undo_limit the oldest records are
// dropped.
void EDIT_BOX::record(uint8_t kind, bool chained, int32_t position, const RAW_STRING &characters)
{
    undo_list.push_back(EDIT{kind, static_cast<uint8_t>(chained ? 1 : 0), position, characters});
    while (static_cast<int32_t>(undo_list.size()) > undo_limit)
        undo_list.pop_front();
}

// Moves the caret and sets the other end of the selection, -1 meaning none. Both may lie from 0 up
// to the length, the place after the last character included.
void EDIT_BOX::set_caret(int32_t position, int32_t new_anchor)
{
    const int32_t length = text.get_text().get_length();
    position = std::clamp(position, 0, length);
    if (new_anchor != -1)
        new_anchor = std::clamp(new_anchor, 0, length);
    if (position == caret && new_anchor == anchor)
        return;
    const int32_t old_caret = caret;
    caret = position;
    anchor = new_anchor;
    // The direction of the move says which edge of the view the caret may have left.
    if (multi_line)
        scroll_to_caret(caret < old_caret);
    // An empty selection counts as none: from 5, Shift+Left gives caret 4 and anchor 5, and
    // Shift+Right brings the caret back to 5, so the anchor becomes -1.
    if (anchor == caret)
        anchor = -1;
    if (has_flags(WIDGET_FLAGS::focused)) {
        // Shows the caret at once and starts a full blink period, so it does not vanish just after
        // moving.
        caret_visible = 1;
        blink_timer.restart();
    }
    invalidate();
}

void EDIT_BOX::insert_character(char c)
{
    const int32_t length = text.get_text().get_length();
    // Overwriting needs a character at the caret; at the end of the text there is none and the
    // text grows.
    const bool replaces = has_selection() || (overwrite && caret < length);
    const int32_t removed = has_selection() ? std::abs(anchor - caret) : (replaces ? 1 : 0);
    // Tested before anything is removed, so a refused character leaves the selection alone. With a
    // limit of 10, 10 characters and 3 of them selected, 10 - 3 + 1 = 8 passes.
    if (length - removed + 1 > typing_limit())
        return;
    bool chained = false;
    if (replaces) {
        const size_t before = undo_list.size();
        // Without a selection this removes the single character at the caret, the one being
        // overwritten.
        delete_selection();
        // Chained only to the removal just recorded, not to one a check took back.
        chained = overwrite && undo_list.size() > before;
    }
    // Recorded while the caret still names the insertion place, and before after_change, which may
    // need the record to take a refused character back.
    record(1, chained, caret, RAW_STRING(c));
    text.insert_char(caret, c);
    ++caret;
    after_change();
}

// Removes the selection or, without one, the character at the caret, and leaves the caret where
// the removed part began. Without a selection at the end of the text it records and reports
// nothing.
void EDIT_BOX::delete_selection()
{
    int32_t last = caret;
    if (has_selection()) {
        // Both directions remove the same characters: anchor 2 and caret 5 move the caret to 2 and
        // give last 4; caret 2 and anchor 5 give last 4 as well.
        if (anchor < caret) {
            const int32_t old_caret = caret;
            set_caret(anchor, -1);
            last = old_caret - 1;
        } else {
            last = anchor - 1;
        }
        anchor = -1;
        invalidate();
    } else if (caret >= text.get_text().get_length()) {
        anchor = -1;
        return;
    }
    const int32_t first = caret;
    // Saved before the deletion, since undo has to put these characters back. Both first and last
    // are included.
    record(0, overwrite != 0, first, text.get_text().get_substring(first, last));
    text.delete_range(first, last);
    after_change();
}

void EDIT_BOX::paste()
{
    bool removed = false;
    if (has_selection()) {
        const size_t before = undo_list.size();
        // The removal has its own record and its own check. If the check takes it back, the list
        // is no longer than before and the paste is not chained to it.
        delete_selection();
        removed = undo_list.size() > before;
    }
    const int32_t position = caret;
    // The paste keeps the text shorter than its maximum.
    const int32_t count = text.paste_from_clipboard(position, typing_limit() + 1);
    // The record holds what came in: the clipboard's line breaks and characters beyond the
    // limit stayed out, and undoing must take back no more than went in.
    record(1, overwrite && removed, position,
           count > 0 ? text.get_text().get_substring(position, position + count - 1) : RAW_STRING());
    // Assigned directly; scrolling is left to after_change, once the new text has been wrapped.
    caret = position + count;
    after_change();
}

// Undoes the newest record, and for a chained insertion the one before it as well; false when
// there is none. It neither validates nor reports, which lets after_change call it from its own
// loop.
bool EDIT_BOX::take_back()
{
    if (undo_list.empty())
        return false;
    int32_t target = 0;
    // An insertion chained to a removal takes it back too; the loop ends with the list.
    bool again = true;
    while (again && !undo_list.empty()) {
        // Taken off for good: nothing here records the reversal, so an undo cannot itself be
        // undone.
        EDIT edit = std::move(undo_list.back());
        undo_list.pop_back();
        const int32_t length = edit.characters.get_length();
        const int32_t size = text.get_text().get_length();
        // A record never reaches outside the text.
        const int32_t position = std::clamp(edit.position, 0, size);
        if (edit.kind == 1) {
            if (length > 0)
                text.delete_range(position, std::min(position + length, size) - 1);
            target = position;
            // When 'b' was typed over 'a' at 3, this pass deletes the 'b' at 3 and goes on; the
            // next puts 'a' back and leaves the caret at 4.
            again = edit.chained != 0;
        } else {
            // Inserting from last to first at one fixed place restores the original order.
            for (int32_t i = length - 1; i >= 0; --i)
                text.insert_char(position, static_cast<char>(edit.characters.get_char(i)));
            target = position + length;
            again = false;
        }
    }
    // Waits for the loop's end, because set_caret clamps to the length the text has by then.
    set_caret(target, -1);
    return true;
}

void EDIT_BOX::undo()
{
    // The restored text is validated and reported like a typed one.
    if (take_back())
        after_change();
}

void EDIT_BOX::after_change()
{
    // A refused text is taken back one record at a time until a text passes or nothing is
    // left to take back; the invalid events follow the change event of the text that
    // passed, as when each refusal's undo checked its own text.
    int32_t refusals = 0;
    bool accepted = false;
    for (;;) {
        set_layout_rectangle(get_rectangle());
        EVENT check(validate_type, 0);
        check.set_value(text_key, TYPED_VALUE::construct_string(text.get_text()));
        post_event(check);
        // Only the value 1 refuses; any other answer lets the text stand.
        if (check.get_value(invalid_key).get_long() != 1) {
            accepted = true;
            break;
        }
        ++refusals;
        // Each successful call takes at least one record away, so the loop must end. With no
        // record left the text stays as it is and no change event is sent.
        if (!take_back())
            break;
    }
    if (accepted) {
        if (change_event) {
            // The stored event is used again for each change, so its text has to be renewed every
            // time.
            change_event->set_value(text_key, TYPED_VALUE::construct_string(text.get_text()));
            route_event_to_target(*change_event);
        }
        // The newest record tells where to look: after a removal at the top of the view, after an
        // insertion at the bottom.
        if (multi_line && !undo_list.empty())
            scroll_to_caret(undo_list.back().kind == 0);
        invalidate();
    }
    // The beep stands in when there is no invalid event or its target does not take it.
    for (int32_t i = 0; i < refusals; ++i)
        if (!invalid_event || !route_event_to_target(*invalid_event))
            beep();
}

bool EDIT_BOX::send_stored(const std::unique_ptr<EVENT> &stored)
{
    return stored && route_event_to_target(*stored);
}

// With shift an existing anchor stays and otherwise the caret's old place becomes the anchor;
// without shift the selection ends.
void EDIT_BOX::caret_move(int32_t target, bool shift)
{
    int32_t new_anchor = -1;
    if (shift)
        new_anchor = anchor == -1 ? caret : anchor;
    set_caret(target, new_anchor);
}

// Answers true for a key the box claims even if there was nothing to do, such as backspace in an
// empty text, and false for one it leaves to others, such as Shift+Insert.
bool EDIT_BOX::handle_key(const EVENT &event)
{
    const int32_t code = event.get_value(code_key).get_long();
    const uint32_t mods = event.get_value(modifiers_key).get_unsigned_long();
    const bool shift = (mods & shift_bit) != 0;
    const bool control = (mods & control_bit) != 0;
    const STRING &content = text.get_text();
    const int32_t length = content.get_length();
    switch (code) {
    case backspace_code:
        if (length == 0)
            return true;
        if (control) {
            const int32_t start = content.previous_word_start(caret);
            if (start < caret) {
                // Replaces an existing selection by the stretch from the word's start to the
                // caret, which is then deleted.
                anchor = start;
                delete_selection();
            }
        } else if (has_selection()) {
            delete_selection();
        } else if (caret > 0) {
            // Steps back first, because delete_selection without a selection removes the character
            // at the caret and not the one before it.
            set_caret(caret - 1, -1);
            delete_selection();
        }
        return true;
    case return_code:
        if (multi_line) {
            insert_character('\n');
        } else if (return_event) {
            return_event->set_value(text_key, TYPED_VALUE::construct_string(content));
            route_event_to_target(*return_event);
        }
        return true;
    case insert_code:
        if (shift || control)
            return false;
        overwrite = overwrite ? 0 : 1;
        return true;
    case delete_code:
        if (shift)
            return false;
        if (length == 0)
            return true;
        if (control) {
            // If no word start follows the caret the anchor is left alone, and the selection or
            // the single character is deleted as without control.
            const int32_t end = content.next_word_start(caret);
            if (end > caret)
                anchor = end;
        }
        if (has_selection() || caret < length)
            delete_selection();
        return true;
    case home_code: {
        int32_t target = 0;
        if (!control) {
            const int16_t bottom = bottom_of(character_rectangle(caret));
            const int32_t n = geometry().cell_count();
            target = caret;
            // The first cell whose bottom is not above that of the caret's cell begins the caret's
            // line.
            for (int32_t i = 0; i < n; ++i)
                if (bottom_of(character_rectangle(i)) >= bottom) {
                    target = i;
                    break;
                }
        }
        caret_move(target, shift);
        return true;
    }
    case end_code: {
        int32_t target = length;
        if (!control) {
            target = line_end(caret);
            // line_end answers where the next line starts, so End stops one place before it: a
            // next line at 6 puts the caret at 5. An answer past the text is clamped by set_caret.
            if (target < length)
                --target;
        }
        caret_move(target, shift);
        return true;
    }
    case left_code: {
        // Without shift the step starts from the selection's left edge and not from the caret. At
        // 0 it asks for -1, which set_caret clamps back to 0.
        const int32_t start = !shift && has_selection() ? std::min(anchor, caret) : caret;
        caret_move(control ? content.previous_word_start(caret) : start - 1, shift);
        return true;
    }
    case right_code: {
        const int32_t start = !shift && has_selection() ? std::max(anchor, caret) : caret;
        caret_move(control ? content.next_word_start(caret) : start + 1, shift);
        return true;
    }
    case up_code:
    case down_code:
        caret_move(line_move(caret, code == up_code), shift);
        return true;
    default: {
        // Read as unsigned, so bytes from 128 up fail the upper bound and do not turn negative.
        const uint8_t c = event.get_value(character_key).get_unsigned_char();
        if (control || c < 32 || c > 127)
            return false;
        insert_character(static_cast<char>(c));
        return true;
    }
    }
}

void EDIT_BOX::lose_focus_ability()
{
    unregister_for_idle();
    if (has_flags(WIDGET_FLAGS::focused)) {
        // Cleared before the focus is dropped, so whatever runs during set_focus already sees a
        // box that does not accept it.
        clear_flags(WIDGET_FLAGS::accepts_focus);
        if (SCREEN *screen = SCREEN::get_current_screen())
            if (screen->get_focus() == this)
                screen->set_focus(nullptr);
    }
}

void EDIT_BOX::add_menu_items(const EVENT &event)
{
    auto *items = static_cast<MENU_ITEM_SOURCE *>(event.get_value(MENU_ITEM::items_key).get_pointer());
    if (!items)
        return;
    // Sets the editing items apart from those already in the menu; an empty menu needs no
    // separator.
    if (items->count_items() > 0)
        items->add_separator();
    const struct { const char *label; uint32_t action; } entries[] = {
        {"Cut", cut_action},     {"Copy", copy_action},   {"Paste", paste_action},
        {"Undo", undo_action},   {"Clear", clear_action}, {"Select All", select_all_action},
    };
    for (const auto &entry : entries) {
        RAW_STRING label;
        label.translate(entry.label, 0);
        // The action doubles as the item's id, by which enable_menu_items finds it again.
        items->add_item(label, entry.action, entry.action);
    }
}

// Runs as the menu opens, so the items reflect the selection, clipboard and undo list of that
// moment. Items the menu does not have are passed over.
void EDIT_BOX::enable_menu_items(const EVENT &event)
{
    auto *items = static_cast<MENU_ITEM_SOURCE *>(event.get_value(MENU_ITEM::items_key).get_pointer());
    if (!items)
        return;
    const bool empty = text.get_text().is_empty();
    // A hidden text is never copied out of the box.
    const bool no_copy = !has_selection() || hidden_text;
    const struct { uint32_t action; bool disabled; } states[] = {
        {cut_action, no_copy},          {copy_action, no_copy},  {paste_action, !clipboard_has_text()},
        {undo_action, undo_list.empty()}, {clear_action, empty}, {select_all_action, empty},
    };
    for (const auto &state : states)
        if (MENU_ITEM *item = items->find_item_by_id(state.action, false))
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(state.disabled ? 1 : 0));
}

// Cases that return keep the event from the base class; those that break let WIDGET handle it as
// well.
bool EDIT_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::key_type:
        return handle_key(event);
    case EVENT::mouse_down_type: {
        const POINT at = event.get_value(position_key).get_coordinate();
        const int32_t i = index_at_point(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        // A click that hits no line drops the selection but leaves the caret where it was.
        if (i == -1) {
            anchor = -1;
            invalidate();
        } else {
            set_caret(i, -1);
        }
        return true;
    }
    case EVENT::mouse_move_type: {
        // Only a move with the lowest button bit set selects. The first one anchors at the caret
        // placed by the press, and later ones keep that anchor.
        if ((event.get_value(buttons_key).get_unsigned_long() & 1) == 0)
            return WIDGET::handle_event(type, event);
        const POINT at = event.get_value(position_key).get_coordinate();
        const int32_t i = index_at_point(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        if (i != -1)
            set_caret(i, anchor == -1 ? caret : anchor);
        return true;
    }
    case EVENT::mouse_up_type:
    case EVENT::mouse_up_outside_type:
        return true;
    case EVENT::double_click_type: {
        const POINT at = event.get_value(position_key).get_coordinate();
        const int32_t i = index_at_point(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        if (i == -1)
            return true;
        const STRING &content = text.get_text();
        int32_t end = content.next_word_start(i);
        // On a word's first letter previous_word_start would go to the word before, so after a
        // blank or at 0 the start is i itself.
        const int32_t start = i == 0 || content.get_char(i - 1) == ' ' ? i : content.previous_word_start(i);
        // The word without the blanks after it.
        while (end > start && content.get_char(end - 1) == ' ')
            --end;
        set_caret(end, start);
        return true;
    }
    case EVENT::focus_gained_type:
        // Idle events drive the blinking, so the box asks for them while it has the focus and
        // stops when it loses it.
        register_for_idle();
        caret_visible = 1;
        focused = 1;
        invalidate();
        break;
    case EVENT::focus_lost_type:
        unregister_for_idle();
        caret_visible = 0;
        focused = 0;
        invalidate();
        break;
    case idle_type:
        if (blink_timer.poll() > 0) {
            caret_visible = caret_visible ? 0 : 1;
            invalidate();
        }
        break;
    case disabled_type:
    case hidden_type:
    case CONTAINER::hidden_parent_type:
        lose_focus_ability();
        break;
    // Makes the box able to take the focus again; focus lost by hiding or disabling is not given
    // back.
    case enabled_type:
    case shown_type:
    case CONTAINER::shown_parent_type:
        add_flags(WIDGET_FLAGS::accepts_focus);
        break;
    case EVENT::context_type:
        add_menu_items(event);
        return true;
    case menu_opening_type:
        enable_menu_items(event);
        return true;
    case new_type:
        look().ensure_loaded();
        // A single-line look may prescribe a height, and the box takes it here. The look is loaded
        // first because its preferred size is asked for.
        if (!multi_line) {
            RECTANGLE fitted = get_rectangle();
            if (look().get_preferred_size(fitted, WIDGET_FLAGS::enabled) && fitted.height > 0)
                set_rectangle(fitted);
        }
        break;
    default:
        break;
    }
    return WIDGET::handle_event(type, event);
}

bool EDIT_BOX::handle_action(uint32_t action, EVENT &event)
{
    // Without a selection low is -1, so the two are used only after has_selection.
    const int32_t low = std::min(anchor, caret);
    const int32_t high = std::max(anchor, caret);
    switch (action) {
    case select_all_action:
        // The caret goes to the start and the anchor to the end. In an empty text both are 0 and
        // no selection remains.
        set_caret(0, text.get_text().get_length());
        return true;
    case copy_action:
        // Tests for hidden text again because the action need not come from the menu. high lies
        // just after the selection, so high - 1 is the last character copied.
        if (has_selection() && !hidden_text)
            text.copy_range_to_clipboard(low, high - 1);
        return true;
    case cut_action:
        if (has_selection() && !hidden_text) {
            text.copy_range_to_clipboard(low, high - 1);
            delete_selection();
        }
        return true;
    case clear_action:
        if (has_selection())
            delete_selection();
        return true;
    case paste_action:
        paste();
        return true;
    case undo_action:
        undo();
        return true;
    default:
        return WIDGET::handle_action(action, event);
    }
}

bool EDIT_BOX::glyph_drawn(int16_t x, int16_t y, int16_t width, int16_t height)
{
    EDIT_BOX *box = drawing_box;
    if (!box || !box->draw_target)
        return false;
    // The first glyph's place is kept as the origin from which character_rectangle works out
    // screen places.
    if (box->draw_index == 0) {
        box->origin_x = x;
        box->origin_y = y;
    }
    // draw_index counts from the first glyph drawn; adding top_glyph gives the index in the whole
    // text when it is scrolled.
    const int32_t index = box->draw_index + box->top_glyph;
    // The later end is excluded: anchor 2 and caret 5 highlight 2, 3 and 4.
    if (box->has_selection() && std::min(box->anchor, box->caret) <= index && index < std::max(box->anchor, box->caret))
        box->draw_target->fill_rectangle(RECTANGLE(x, y, width, height),
                                         SKIN_MANAGER::get_instance()->get_highlight_colour(),
                                         box->focused ? 255 : unfocused_selection_opacity);
    ++box->draw_index;
    return false;
}

void EDIT_BOX::draw(IMAGE_BASE &image)
{
    look().draw(image, get_rectangle(), WIDGET_FLAGS::visible | WIDGET_FLAGS::enabled);
    const RECTANGLE inside = inner_rectangle();
    // Put back at the end, so a box drawn during another's drawing does not cut off that one's
    // callback.
    EDIT_BOX *outer = drawing_box;
    drawing_box = this;
    draw_target = &image;
    draw_index = 0;
    EDITABLE_TEXT &shown = hidden_text && !multi_line ? mask : text;
    // The disabled colour is only lent to the font for this drawing, so the box's own colour
    // survives.
    const COLOUR colour = shown.get_font().colour;
    if (!is_enabled())
        shown.get_font().colour = SKIN_MANAGER::get_instance()->get_disabled_text_colour();
    shown.draw(&image, inside, true, &EDIT_BOX::glyph_drawn);
    shown.get_font().colour = colour;
    draw_target = nullptr;
    drawing_box = outer;
    // Follows the text, whose drawing has just renewed the origin that character_rectangle needs.
    if (caret_visible && caret < geometry().cell_count()) {
        const RECTANGLE r = character_rectangle(caret);
        image.fill_rectangle(RECTANGLE(r.left, r.top, 1, r.height), text.get_font().colour, 255);
    }
}

// Moves a cell from text to screen coordinates using the origin of the last drawing. With origin_y
// 10 and the top visible cell at 40, a cell at 60 appears at 60 + 10 - 40 = 30. An index without a
// cell gives an empty rectangle.
RECTANGLE EDIT_BOX::character_rectangle(int32_t index) const
{
    const EDITABLE_TEXT &cells = geometry();
    if (index < 0 || index >= cells.cell_count())
        return RECTANGLE(0, 0, 0, 0);
    const RECTANGLE *g = cells.get_cell(index);
    const RECTANGLE *top = top_glyph >= 0 && top_glyph < cells.cell_count() ? cells.get_cell(top_glyph) : nullptr;
    const int32_t top_y = top ? top->top : 0;
    return RECTANGLE(static_cast<int16_t>(g->left + origin_x), static_cast<int16_t>(g->top + origin_y - top_y),
                     g->width, g->height);
}

// Finds the caret place for a point, or -1 above or below the text. It picks the line by the
// cells' bottoms, walks right to the first glyph beyond the point, then decides by the halves of
// the glyph before that.
int32_t EDIT_BOX::index_at_point(int16_t x, int16_t y) const
{
    const int32_t n = geometry().cell_count();
    // Before the first layout there are no cells to hit.
    if (n == 0)
        return -1;
    const int32_t length = text.get_text().get_length();
    if (y < character_rectangle(0).top || y > bottom_of(character_rectangle(std::min(length, n - 1))))
        return -1;
    int32_t i0 = n - 1;
    for (int32_t i = 0; i < n; ++i)
        if (bottom_of(character_rectangle(i)) >= y) {
            i0 = i;
            break;
        }
    // The first glyph that starts right of the point: a point on a glyph's first column
    // belongs to that glyph, so the caret goes before it and not before the one to its left.
    int32_t j = i0;
    for (; j < n - 1; ++j) {
        const RECTANGLE r = character_rectangle(j);
        if (r.left > x || y <= r.top || y >= bottom_of(r))
            break;
    }
    // There is no glyph to the left to weigh against, or the last cell has been reached.
    if (j <= 0 || j >= n - 1)
        return j;
    const int32_t k = j - 1;
    const RECTANGLE rk = character_rectangle(k);
    // The left half of a glyph puts the caret before it: with left 20 and width 10, x 24 gives k
    // and x 25 gives j.
    if (x < rk.left + rk.width / 2 && x >= rk.left)
        return k;
    // A point beyond k's right edge gives k, because to the right of a line's end j already
    // belongs to the next line.
    return x <= rk.left + rk.width - 1 ? j : k;
}

int32_t EDIT_BOX::line_end(int32_t index) const
{
    const int32_t n = geometry().cell_count();
    const RECTANGLE r = character_rectangle(index);
    const int32_t below = r.top + r.height;
    for (int32_t i = 0; i < n; ++i)
        if (bottom_of(character_rectangle(i)) >= below)
            return i == n - 1 ? n : i;
    return n;
}

// Looks one row above or below the caret's cell at its left edge and takes the nearer side of the
// glyph found there. If the row hits no line the index is returned unchanged.
int32_t EDIT_BOX::line_move(int32_t index, bool up) const
{
    const int32_t n = geometry().cell_count();
    const RECTANGLE r = character_rectangle(index);
    const int16_t px = r.left;
    const int16_t py = static_cast<int16_t>(up ? r.top - 1 : r.top + r.height);
    const int32_t c = index_at_point(px, py);
    if (c == -1)
        return index;
    const RECTANGLE rc = character_rectangle(c);
    if (rc.left + rc.width - 1 - px >= px - rc.left || c >= n - 1)
        return c;
    return px < character_rectangle(c + 1).left ? c + 1 : c;
}

int32_t EDIT_BOX::visible_line_count() const
{
    return text.get_visible_line_count(inner_rectangle());
}

// Looks only at the edge the caret may have crossed: going backwards at the top line, otherwise at
// the line after the last visible one, and there no further than the last full view.
void EDIT_BOX::scroll_to_caret(bool backwards)
{
    if (!multi_line)
        return;
    const int32_t lines = text.get_line_count();
    // Each step moves the top line by one within the lines, so the lines bound the loop.
    for (int32_t step = 0; step <= lines; ++step) {
        const int32_t top = text.get_top_line();
        int32_t wanted = top;
        if (backwards) {
            if (caret < top_glyph && top > 0)
                wanted = top - 1;
        } else if (caret >= text.get_char_index(top + visible_line_count(), 0) &&
                   top < lines - text.get_visible_line_count(inner_rectangle())) {
            wanted = top + 1;
        }
        if (wanted == top)
            return;
        // Goes through set_property so that each step sends the scroll event and updates
        // top_glyph, which the next pass compares with the caret.
        set_property(top_line_key, TYPED_VALUE::construct_short(static_cast<int16_t>(wanted)));
        if (text.get_top_line() == top)
            return;
    }
}

// The text is offered each key first, and only those it does not take reach the box's own cases.
bool EDIT_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    TYPED_VALUE taken = value;
    if (key == top_line_key) {
        // The top line stays within the lines.
        const int32_t last = std::max(0, text.get_line_count() - 1);
        taken = TYPED_VALUE::construct_short(static_cast<int16_t>(std::clamp<int32_t>(value.get_short(), 0, last)));
    }
    bool changed = false;
    if (text.set_property(key, taken, changed)) {
        if (changed) {
            // A box that follows its text's height needs a new layout when that height differs;
            // otherwise redrawing is enough.
            if (has_flags(WIDGET_FLAGS::automatic_height) && get_height() != text.get_height())
                request_layout();
            else
                invalidate();
        }
        if (key == text_key || key == value_key) {
            // Older records name places in the text that was replaced.
            undo_list.clear();
            anchor = -1;
            invalidate();
            // Wraps the new text before the caret is placed, since placing it may scroll by the
            // lines.
            set_layout_rectangle(get_rectangle());
            const int32_t length = text.get_text().get_length();
            if (multi_line) {
                if (caret > length)
                    set_caret(length, -1);
            } else {
                // Selects the whole new text with the caret at its end, so the next character
                // typed replaces it. A multi-line box instead keeps its caret as far as the new
                // length allows.
                set_caret(length, 0);
            }
        } else if (key == top_line_key) {
            if (scroll_event) {
                scroll_event->set_value(top_line_key, taken);
                route_event_to_target(*scroll_event);
            }
            // Drawing and caret places count from this glyph, so it must follow the top line.
            top_glyph = text.get_char_index(text.get_top_line(), 0);
        }
        return true;
    }
    switch (key) {
    case change_event_key:
        set_event_from_value(change_event, value);
        return true;
    case return_event_key:
        set_event_from_value(return_event, value);
        return true;
    case scroll_event_key:
        set_event_from_value(scroll_event, value);
        return true;
    case edit_event_key:
        set_event_from_value(edit_event, value);
        return true;
    case invalid_event_key:
        set_event_from_value(invalid_event, value);
        return true;
    case target_first_key:
    case EVENT::target_key:
        // Reaches just the events stored at this moment; one that is set later does not get this
        // target here.
        for (EVENT *stored :
             {change_event.get(), return_event.get(), scroll_event.get(), edit_event.get(), invalid_event.get()})
            if (stored && (key == target_first_key || !stored->has_property(EVENT::target_key)))
                stored->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    case hidden_text_key:
        hidden_text = value.get_bool() ? 1 : 0;
        // The mask is not kept up to date while the text is shown openly, so it is refreshed as
        // soon as hiding starts.
        refresh_mask();
        invalidate();
        return true;
    case multi_line_key: {
        multi_line = value.get_bool() ? 1 : 0;
        text.set_property(multi_line_key, TYPED_VALUE::construct_bool(multi_line != 0), changed);
        text.set_alignment(TEXT_ALIGN_FLAGS(multi_line ? multi_line_alignment : single_line_alignment));
        text.invalidate_wrapping();
        invalidate();
        return true;
    }
    default:
        return WIDGET::set_property(key, value);
    }
}

bool EDIT_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // The text answers first, in the same order as in set_property.
    if (text.get_property(key, value))
        return true;
    switch (key) {
    case cursor_key:
        if (!is_enabled())
            return WIDGET::get_property(key, value);
        value = TYPED_VALUE::construct_long(has_flags(WIDGET_FLAGS::focused) ? editing_pointer : editable_pointer);
        return true;
    case hidden_text_key:
        value = TYPED_VALUE::construct_bool(hidden_text != 0);
        return true;
    default:
        return WIDGET::get_property(key, value);
    }
}
