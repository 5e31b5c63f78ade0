/*
 * Builds the action zones widgets when the panel is made and fills them from the match statistics
 * for the period chosen in the popup. The update broadcast, the panel being shown and a choice in
 * the popup all lead to refresh, which rewrites the shares of the thirds on each call that has
 * statistics, but the popup's disabled items and the team colours only when a period has changed.
 * The chosen period is the shared state: it selects the statistics, the popup's selection and the
 * box title, and the popup's item ids are the period numbers themselves.
 */
#include "game_screens/match_action_zones_panel.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/pitch_action_zones.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

constexpr uint32_t vertical_key = 0x76657274u; // 'vert'

// The match's period codes the popup follows.
namespace periods {
constexpr uint8_t kick_off = 0;
constexpr uint8_t first_half = 2;
constexpr uint8_t et_half_time = 5;
constexpr uint8_t et_second_half = 7;
constexpr uint8_t abandoned = 9;
constexpr uint8_t full_time = 10;
} // namespace periods

} // namespace

PERSISTENT *MATCH_ACTION_ZONES_PANEL::CLASS_INFO::create() const
{
    return new MATCH_ACTION_ZONES_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_ACTION_ZONES_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so the reference stays valid to the end of the
    // program.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

RAW_STRING MATCH_ACTION_ZONES_PANEL::get_period_name(int8_t period)
{
    // Periods count from 1 and the table from 0: extra time, 3, takes names[2]. A period outside 1
    // to 4 gives an empty name and does not index the table.
    static const char *const names[] = {"First Half", "Second Half", "Extra Time", "Overall"};
    RAW_STRING name;
    if (period >= first_half && period <= overall)
        name.translate(names[period - 1], 0);
    return name;
}

bool MATCH_ACTION_ZONES_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type) {
        // The base registers the panel for the update broadcast.
        MATCH_PANEL::handle_event(type, event);
        build_contents();
        return true;
    }
    if (type == MATCH_CONTROLLER::panels_update_type) {
        refresh();
        return true;
    }
    if (type == shown_type)
        refresh();
    return MATCH_PANEL::handle_event(type, event);
}

bool MATCH_ACTION_ZONES_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action != period_action)
        return false;
    const auto chosen = static_cast<int32_t>(event.get_value(POPUP_BUTTON::selected_key).get_long());
    // A value outside 1 to 4 keeps the period chosen before; update_title then writes that period
    // back as the popup's selection.
    if (chosen >= first_half && chosen <= overall)
        chosen_period = static_cast<int8_t>(chosen);
    // Called here as well as in refresh, because refresh returns before the title when there are
    // no statistics or when neither period has changed.
    update_title();
    refresh();
    return true;
}

void MATCH_ACTION_ZONES_PANEL::build_contents()
{
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 4), true);
    auto *popup = new POPUP_BUTTON;
    popup->set_property(id_key, TYPED_VALUE::construct_unsigned_long(popup_id));
    RAW_STRING view;
    view.translate("View", 0);
    popup->set_property(text_key, TYPED_VALUE::construct_string(view));
    popup->set_property(POPUP_BUTTON::fixed_label_key, TYPED_VALUE::construct_long(1));
    popup->set_property(MENU_ITEM::tick_only_key, TYPED_VALUE::construct_long(1));
    popup->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(1), false, 4), true);
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(period_action));
    // A refused popup still belongs to this method and is deleted. The box and pitch are built
    // without it, and later steps test find_popup for null.
    if (!add_child(popup, true, -1)) {
        delete popup;
    } else {
        // Item ids equal the period numbers, so handle_action can take the selected id as the
        // period and refresh can look an item up by period.
        for (int8_t period = first_half; period <= overall; ++period)
            popup->add_item(get_period_name(period), static_cast<uint32_t>(period), 0);
    }
    auto *box = new TITLED_BOX;
    box->set_property(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    if (!add_child(box, true, -1)) {
        delete box;
        return;
    }
    auto *pitch = new PITCH_ACTION_ZONES;
    pitch->set_property(id_key, TYPED_VALUE::construct_unsigned_long(pitch_id));
    pitch->set_property(vertical_key, TYPED_VALUE::construct_long(0));
    pitch->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    if (!box->add_child(pitch, true, -1)) {
        delete pitch;
        return;
    }
    update_title();
}

POPUP_BUTTON *MATCH_ACTION_ZONES_PANEL::find_popup()
{
    return dynamic_cast<POPUP_BUTTON *>(find_child(popup_id));
}

uint8_t MATCH_ACTION_ZONES_PANEL::get_match_period() const
{
    auto *self = const_cast<MATCH_ACTION_ZONES_PANEL *>(this);
    const MATCH_CONTROLLER *from = self->get_controller();
    const MATCH *match = from ? from->get_match_object() : nullptr;
    // A match held only as statistics has no match object; full time then leaves both halves open
    // to choice, and extra time depends on its recorded goals.
    return match ? match->get_period_code() : periods::full_time;
}

bool MATCH_ACTION_ZONES_PANEL::is_period_disabled(int8_t period) const
{
    // During the first half, code 2, the second half is disabled; at 5 to 7 both halves and extra
    // time are open; at abandoned, 9, both halves are disabled. Overall is never disabled.
    const uint8_t now = get_match_period();
    switch (period) {
    case first_half:
        return now == periods::kick_off || now == periods::abandoned;
    case second_half:
        return now == periods::kick_off || now == periods::first_half || now == periods::abandoned;
    case extra_time: {
        if (now >= periods::et_half_time && now <= periods::et_second_half)
            return false;
        auto *self = const_cast<MATCH_ACTION_ZONES_PANEL *>(this);
        const MATCH_CONTROLLER *from = self->get_controller();
        const MATCH_STATS *stats = from ? from->get_match_stats() : nullptr;
        // Outside codes 5 to 7, home extra-time goals of -1 mean that no extra time was played; 0
        // is a real score and keeps the item open.
        return !stats || stats->result.home.extra_time_goals == -1;
    }
    default:
        return false;
    }
}

void MATCH_ACTION_ZONES_PANEL::refresh()
{
    const MATCH_STATS *stats = get_match_stats();
    // Without statistics the last figures, menu and title stay as they are.
    if (!stats)
        return;
    WIDGET *pitch = find_child(pitch_id);
    const auto selector = static_cast<uint8_t>(chosen_period);
    uint8_t shares[3] = {};
    stats->get_third_shares(selector, shares[0], shares[1], shares[2]);
    static constexpr uint32_t share_keys[3] = {PITCH_ACTION_ZONES::defence_label_id,
                                               PITCH_ACTION_ZONES::middle_label_id,
                                               PITCH_ACTION_ZONES::attack_label_id};
    static constexpr uint32_t possession_keys[3] = {PITCH_ACTION_ZONES::defence_bar_id,
                                                    PITCH_ACTION_ZONES::middle_bar_id,
                                                    PITCH_ACTION_ZONES::attack_bar_id};
    // The arrays count the thirds from 0 but get_team_share is asked for 1 to 3. Without a pitch
    // the loop does nothing and the menu below is still brought up to date.
    for (int32_t zone = 0; pitch && zone < 3; ++zone) {
        pitch->set_property(share_keys[zone], TYPED_VALUE::construct_long(shares[zone]));
        pitch->set_property(possession_keys[zone],
                            TYPED_VALUE::construct_long(stats->get_team_share(selector, zone + 1)));
    }
    // The displayed period maps kick-off and half time to the first half, so the menu
    // also follows the match's own period: the first half opens "First Half".
    const bool displayed_changed = update_period();
    const uint8_t own_period = get_match_period();
    if (!displayed_changed && own_period == menu_period)
        return;
    // Stored before the popup is looked up, so a panel without one does not repeat this work for
    // the same match period.
    menu_period = own_period;
    if (POPUP_BUTTON *popup = find_popup()) {
        MENU_ITEM_REF menu;
        popup->get_menu_source(menu);
        if (auto *source = dynamic_cast<MENU_ITEM_SOURCE *>(menu.get()))
            for (int8_t period = first_half; period <= overall; ++period)
                if (MENU_ITEM *item = source->find_item_by_id(static_cast<uint32_t>(period), false))
                    item->set_value(MENU_ITEM::disabled_key,
                                    TYPED_VALUE::construct_bool(is_period_disabled(period)));
    }
    if (pitch) {
        pitch->set_property(home_colour_key, TYPED_VALUE::construct_colour(stats->sides[0].colour_2));
        pitch->set_property(away_colour_key, TYPED_VALUE::construct_colour(stats->sides[1].colour_2));
    }
    update_title();
}

void MATCH_ACTION_ZONES_PANEL::update_title()
{
    if (POPUP_BUTTON *popup = find_popup())
        popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(chosen_period));
    RAW_STRING title;
    title.translate("<%string#1 - Match period, e.g.First Half> Action Zones", 0);
    title.insert_string(1, get_period_name(chosen_period));
    set_child_property(box_id, TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
}

namespace {

const CLASS_INFO_ENTRY entered_match_action_zones_panel(class_entry_kinds::widgets,
                                                        &MATCH_ACTION_ZONES_PANEL::get_static_class_info);

} // namespace
