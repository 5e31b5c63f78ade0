#include "game_panels/bars/infobar_panel.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/info_action_button.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/arrange_attachment.h"
#include "widgets/composite_button.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/layout_attachment.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t actions_key = 0x61637473u;    // 'acts'
constexpr uint32_t multi_line_key = 0x6D6C7469u; // 'mlti'
constexpr uint32_t also_key = 0x616C736Fu;       // 'also'
constexpr uint32_t target_widget_key = 0x61637477u; // 'actw'
constexpr uint32_t continue_key = 0x636F6E74u;   // 'cont'
constexpr uint32_t back_colour_key = 0x62636F6Cu;     // 'bcol'
constexpr uint32_t alert_key = 0x616C7274u;      // 'alrt'
constexpr uint32_t tint_key = 0x72746872u;       // 'rthr'
constexpr uint32_t end_key = 0x656E642Eu;        // 'end.'
constexpr uint32_t play_id = 0x706C6179u;        // 'play'
constexpr uint32_t home_tactics_id = 0x68746163u; // 'htac'
constexpr uint32_t away_tactics_id = 0x61746163u; // 'atac'
constexpr uint32_t play_text_key = 0x6D707774u;  // 'mpwt'
constexpr uint32_t play_disabled_key = 0x6D707764u; // 'mpwd'
constexpr uint32_t play_hidden_key = 0x6D707768u; // 'mpwh'
constexpr uint32_t play_mode_key = 0x6D706C6Du;  // 'mplm', published by the match screen alone
constexpr uint32_t home_busy_key = 0x68746270u;  // 'htbp'
constexpr uint32_t away_busy_key = 0x61746270u;  // 'atbp'
constexpr uint32_t kept_text_key = 0x626C7478u;  // 'bltx'
constexpr uint16_t colour_tint = 92;
// The space the layout keeps between the actions row, the alert line and the controls at
// the bar's right, and between those and the bar's right edge.
constexpr int16_t alert_gap = 8;
constexpr int16_t right_inset = 6;
// A cut button still shows the start of its caption and the ellipsis.
constexpr int32_t shortest_button = 40;

void set_disabled(WIDGET &widget, bool disabled)
{
    widget.set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(disabled));
}

// While busy the button says "Waiting", its own text kept to come back afterwards.
void show_waiting(WIDGET *button, bool busy)
{
    if (!button)
        return;
    TYPED_VALUE kept;
    const bool keeping = button->get_property(kept_text_key, kept) && kept.get_type() != TYPED_VALUE::type_nothing;
    if (busy) {
        if (!keeping) {
            TYPED_VALUE own;
            if (!button->get_property(WIDGET::text_key, own))
                own = TYPED_VALUE::construct_text("");
            button->set_property(kept_text_key, own);
        }
        button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING().translate("Waiting", 0)));
    } else if (keeping) {
        button->set_property(WIDGET::text_key, kept);
        button->set_property(kept_text_key, TYPED_VALUE::construct_null());
    }
}

bool screen_flag(uint32_t key)
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(key, value) && value.get_bool();
}

} // namespace

void refresh_play_buttons(CONTAINER &bar, const EVENT &event)
{
    (void)event;
    if (WIDGET *play = bar.find_child(play_id)) {
        TYPED_VALUE value;
        if (SCREEN::get_current_screen_property(play_text_key, value))
            play->set_property(WIDGET::text_key, value);
        if (SCREEN::get_current_screen_property(play_disabled_key, value))
            set_disabled(*play, value.get_bool());
        if (SCREEN::get_current_screen_property(play_hidden_key, value))
            play->set_property(WIDGET::hidden_key, TYPED_VALUE::construct_bool(value.get_bool()));
    }
    show_waiting(bar.find_child(home_tactics_id), screen_flag(home_busy_key));
    show_waiting(bar.find_child(away_tactics_id), screen_flag(away_busy_key));
}

PERSISTENT *INFOBAR_PANEL::CLASS_INFO::create() const
{
    return new INFOBAR_PANEL;
}

const PERSISTANT_CLASS_INFO &INFOBAR_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool INFOBAR_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == idle_type)
        return rebuild_actions_when_idle();
    if (type == update_type)
        return update_from_screen(event);
    if (type == init_type)
        register_for_updates();
    return CONTAINER::handle_event(type, event);
}

bool INFOBAR_PANEL::dispatch_event(EVENT &event)
{
    const bool handled = CONTAINER::dispatch_event(event);
    // The room is known only once the bar's children stand where this layout puts them.
    if (event.get_type() == layout_type && is_shown())
        fit_actions();
    return handled;
}

void INFOBAR_PANEL::fit_actions()
{
    CONTAINER *row = actions.get(*this);
    if (!row)
        return;
    int16_t gap = 0;
    int16_t margin = 0;
    for (EVENT_HANDLER *each = row->get_pre_attachments(); each; each = each->get_next_handler())
        if (const auto *line = dynamic_cast<const ARRANGE_LINE_ATTACHMENT *>(each)) {
            gap = line->get_gap();
            margin = line->get_margin();
            break;
        }
    const RECTANGLE bar = get_rectangle();
    const RECTANGLE placed = row->get_rectangle();
    // The row and the alert line end before the first shown control at the bar's right.
    int32_t limit = int32_t(bar.get_right()) + 1 - right_inset;
    for (uint32_t id : {also_key, play_id, home_tactics_id, away_tactics_id}) {
        const WIDGET *control = find_child(id);
        if (control && control->is_shown() && control->get_parent_container() == this &&
            control->get_rectangle().left > placed.left)
            limit = std::min<int32_t>(limit, int32_t(control->get_rectangle().left) - alert_gap);
    }
    const int32_t room = std::max<int32_t>(limit - placed.left, 0);

    std::vector<LABELLED_BUTTON *> buttons;
    const auto needed = [&] {
        int32_t total = 0;
        int32_t shown = 0;
        for (int32_t i = 0; i < row->count_children(); ++i)
            if (const WIDGET *child = row->get_child(i); child && child->is_shown()) {
                total += child->get_preferred_width();
                ++shown;
            }
        return total + std::max<int32_t>(shown - 1, 0) * gap + 2 * margin;
    };
    for (int32_t i = 0; i < row->count_children(); ++i)
        if (auto *button = dynamic_cast<LABELLED_BUTTON *>(row->get_child(i)))
            buttons.push_back(button);
    // Each layout starts from the buttons' own widths: the room may have grown since.
    for (LABELLED_BUTTON *button : buttons) {
        button->get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control));
        button->add_flags(WIDGET_FLAGS::automatic_width);
    }
    int32_t width = needed();
    // As the menu bar does with a name too long for its button: the small control size
    // before anything is cut.
    if (width > room) {
        for (LABELLED_BUTTON *button : buttons)
            button->get_label().get_font().apply_style_flags(
                FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control | FONT_SPEC_FLAGS::small));
        width = needed();
    }
    // Still too wide: the widest captions are cut to one common width, each ending in an
    // ellipsis with its whole text as the button's hint, so that no button runs past the
    // controls at the right or out of the window (a long club name in "<club> Tactics").
    if (width > room) {
        std::vector<LABELLED_BUTTON *> shown;
        int32_t own = 0;
        for (LABELLED_BUTTON *button : buttons)
            if (button->is_shown()) {
                shown.push_back(button);
                own += button->get_preferred_width();
            }
        // What the gaps, the margins and any other child take stays; the buttons share the rest.
        int32_t share = room - (width - own);
        std::sort(shown.begin(), shown.end(), [](const LABELLED_BUTTON *a, const LABELLED_BUTTON *b) {
            return a->get_preferred_width() < b->get_preferred_width();
        });
        // The narrow ones keep their width while the rest could still share what is left.
        size_t whole = 0;
        while (whole < shown.size() &&
               int32_t(shown[whole]->get_preferred_width()) * int32_t(shown.size() - whole) <= share)
            share -= shown[whole++]->get_preferred_width();
        if (whole < shown.size()) {
            const int32_t cut = std::max<int32_t>(share / int32_t(shown.size() - whole), shortest_button);
            for (size_t i = whole; i < shown.size(); ++i) {
                LABELLED_BUTTON *button = shown[i];
                button->clear_flags(WIDGET_FLAGS::automatic_width);
                RECTANGLE narrowed = button->get_rectangle();
                narrowed.width = layout_length(cut);
                button->set_rectangle(narrowed);
            }
            width = room;
        }
    }
    RECTANGLE fitted = placed;
    fitted.width = layout_length(std::min(width, room));
    row->set_layout_rectangle(fitted);
    EVENT again(layout_type, EVENT::to_children_flag | EVENT::no_bubbling_flag);
    again.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(WIDGET_FLAGS::visible));
    row->post_event(again);

    // The alert line between the row and the controls, with nothing when the row takes
    // the whole room.
    if (WIDGET *line = ticker.get(*this)) {
        RECTANGLE between = line->get_rectangle();
        const int32_t left = int32_t(fitted.left) + fitted.width + alert_gap;
        between.left = layout_coordinate(left);
        between.width = layout_length(limit - left);
        line->set_layout_rectangle(between);
    }
    invalidate();
}

bool INFOBAR_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "infobar", value))
        return true;
    if (key == area_key) {
        RECTANGLE area = get_rectangle();
        TYPED_VALUE height;
        if (CONTAINER::get_property(contents_height_key, height) && height.get_type() != TYPED_VALUE::type_nothing) {
            const int16_t kept = height.get_short();
            area.top = static_cast<int16_t>(area.top + area.height - kept);
            area.height = kept;
        }
        value = TYPED_VALUE::construct_rectangle(area);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

bool INFOBAR_PANEL::panels_are_free()
{
    CONTAINER *panels = SCREEN::get_global_panels();
    return panels && panels->count_children() == 2;
}

void INFOBAR_PANEL::rebuild_actions()
{
    CONTAINER *row = actions.get(*this);
    if (!row)
        return;
    for (int32_t i = row->count_children() - 1; i >= 0; --i) {
        WIDGET *child = row->get_child(i);
        TYPED_VALUE mark;
        if (child && child->get_property(temporary_key, mark) && mark.get_type() != TYPED_VALUE::type_nothing)
            row->remove_child(i, true);
    }
    TYPED_VALUE value;
    if (!SCREEN::get_current_screen_property(actions_key, value) || value.get_type() != TYPED_VALUE::type_pointer)
        return;
    auto *menu = static_cast<MENU_ITEM_SOURCE *>(value.get_pointer());
    if (!menu)
        return;
    const int32_t count = menu->count_items();
    if (count > 4) {
        add_action_button(*menu);
        return;
    }
    for (int32_t i = count - 1; i >= 0; --i)
        if (MENU_ITEM *item = menu->get_item(i))
            add_action_button(*item);
}

void INFOBAR_PANEL::add_action_button(MENU_ITEM &item)
{
    CONTAINER *row = actions.get(*this);
    if (!row || item.is_separator())
        return;
    const bool submenu = item.is_submenu();
    WIDGET *button = row->create_child(submenu ? POPUP_BUTTON::class_code : INFO_ACTION_BUTTON::class_code, &item);
    if (!button)
        return;
    // One line: a button sized to its text wrapped its last word out of sight ("Offer
    // Contract" showed "Offer" over the tops of the second line).
    button->set_property(multi_line_key, TYPED_VALUE::construct_unsigned_char(0));
    button->set_property(auto_size_key, TYPED_VALUE::construct_long(3));
    button->set_property(temporary_key, TYPED_VALUE::construct_long(1));
    if (!item.is_visible())
        button->set_property(hidden_key, TYPED_VALUE::construct_bool(true));
    ACTION_EVENT raised(item.get_value(MENU_ITEM::action_key).get_unsigned_long());
    for (int32_t i = 0; i < item.get_count(); ++i)
        raised.set_value(item.key_at(i), item.value_at(i));
    if (submenu) {
        button->set_property(POPUP_BUTTON::fixed_label_key, TYPED_VALUE::construct_long(1));
        button->set_property(POPUP_BUTTON::items_key, TYPED_VALUE::construct_pointer(static_cast<MENU_ITEM_SOURCE *>(&item)));
        button->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_pointer(&raised));
    } else {
        button->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&raised));
    }
    button->set_property(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    if (row->count_children() == 1)
        button->set_property(end_key, TYPED_VALUE::construct_long(1));
    row->request_layout();
}

bool INFOBAR_PANEL::update_from_screen(const EVENT &event)
{
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    bool present = false;
    // A dialog open over the panels holds the row as it is until it closes.
    if (actions.get(*this) && update.wants(actions_key)) {
        if (!panels_are_free())
            register_for_idle();
        else
            rebuild_actions();
    }
    if (update.wants(target_widget_key)) {
        if (event.has_property(target_widget_key))
            set_property(EVENT::target_key, event.get_value(target_widget_key));
        else
            set_property(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(this_target));
    }
    if (WIDGET *related = also.get(*this); related && update.read_wanted(also_key, value, present)) {
        if (present) {
            related->set_property(MENU_ITEM::items_key, value);
            related->show();
        } else {
            related->hide();
        }
    }
    SCREEN *screen = SCREEN::get_current_screen();
    if (WIDGET *back = previous.get(*this))
        set_disabled(*back, !screen || !screen->can_go_back());
    if (WIDGET *forward = next.get(*this))
        set_disabled(*forward, !screen || !screen->can_go_forward());
    if (WIDGET *button = continue_button.get(*this)) {
        int32_t state = 0;
        if (SCREEN::get_current_screen_property(continue_key, value))
            state = value.get_long();
        set_continue_button(*button, state);
    }
    if (update.wants(back_colour_key)) {
        uint16_t tint = 0;
        COLOUR colour;
        if (SCREEN::get_current_screen_property(back_colour_key, value)) {
            colour = value.get_colour();
            tint = colour_tint;
        }
        WIDGET *backdrop = picture.get(*this);
        if (SKIN_MANAGER::get_instance()->get_menu_bar_colour_mode() == 0 && backdrop) {
            backdrop->set_property(tint_key, TYPED_VALUE::construct_unsigned_short(tint));
            if (tint != 0)
                backdrop->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(colour));
        }
    }
    refresh_play_buttons(*this, event);
    if (WIDGET *line = ticker.get(*this); line && update.read(alert_key, value))
        line->set_property(WIDGET::text_key, value);
    return true;
}

bool INFOBAR_PANEL::rebuild_actions_when_idle()
{
    if (!panels_are_free())
        return true;
    rebuild_actions();
    unregister_for_idle();
    return true;
}

void INFOBAR_PANEL::set_continue_button(WIDGET &button, int32_t state)
{
    const char *text = "Continue Game";
    bool enabled = true;
    switch (state) {
    case -11: text = "Latest Scores"; break;
    case -8: enabled = false; break;
    case -7: {
        // On the match screen itself there is no match to go back to: the button is
        // greyed while the match is shown, and the game goes on once it is over.
        TYPED_VALUE mode;
        if (SCREEN::get_current_screen_property(play_mode_key, mode) && mode.get_type() != TYPED_VALUE::type_nothing)
            enabled = false;
        else
            text = "Back To Match";
        break;
    }
    case -6: text = "On Holiday"; break;
    case -5: enabled = false; break;
    case -4: text = "Waiting"; break;
    case -3: text = "Processing"; enabled = false; break;
    case -2: text = "Go To Match"; break;
    default: break;
    }
    RAW_STRING face;
    if (state >= 1) {
        face.translate("Continue Game (<%number#1>)", 0);
        face.insert_number(1, state);
    } else {
        face.translate(text, 0);
    }
    button.set_property(WIDGET::text_key, TYPED_VALUE::construct_string(face));
    button.set_property(WIDGET::hint_key, TYPED_VALUE::construct_text(""));
    set_disabled(button, !enabled);
}

namespace {

const CLASS_INFO_ENTRY entered_infobar_panel(class_entry_kinds::widgets,
                                             &INFOBAR_PANEL::get_static_class_info);

} // namespace
