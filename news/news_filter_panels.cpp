/*
 * Connects the filter dialog's popups and text field to the fields of the rule being edited.
 * Writing a rule under value_key stores it and runs the panel's show_rule, which fills the
 * children and gives them action events that carry the panel's pointer. A user's choice returns
 * through handle_event as such an action, and apply_action writes it into the rule. The shared
 * base holds the rule pointer and the cached children, so the derived panels deal only with their
 * own rule type's fields and their class records.
 */
#include "news/news_filter_panels.h"

#include "database/clubs/team_container.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "news/news_filter.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"

namespace {

// A code that show_rule gives to a child must also be tested for in the same panel's apply_action,
// or the user's choice is dropped. The category and status panels share negate_action, each
// applying it to its own rule.
constexpr uint32_t category_action = 0x63636174u;  // 'ccat'
constexpr uint32_t negate_action = 0x63696E76u;    // 'cinv'
constexpr uint32_t mode_action = 0x63746561u;      // 'ctea'
constexpr uint32_t club_action = 0x63636C62u;      // 'cclb'
constexpr uint32_t match_action = 0x636D6D64u;     // 'cmmd'
constexpr uint32_t pattern_action = 0x636D7374u;   // 'cmst'
constexpr uint32_t status_action = 0x63737461u;    // 'csta'
constexpr uint32_t edit_event_key = 0x65646576u;   // 'edev'
constexpr uint32_t return_event_key = 0x72746576u; // 'rtev'

} // namespace

bool NEWS_RULE_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == value_key) {
        // The static_cast makes no run-time check, so the value must carry a FILTER_RULE pointer,
        // as panel_for writes it.
        set_rule(static_cast<FILTER_RULE *>(value.get_pointer()));
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool NEWS_RULE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        // The layout name is kept as a bare pointer, so the constructor must be given a string
        // that outlives the panel, such as the literals the derived panels pass.
        value = TYPED_VALUE::construct_text(layout);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

bool NEWS_RULE_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // The rule is updated before CONTAINER sees the event, so later handling finds the new value.
    // The result of apply_action is not used, and without a rule the action is only passed on.
    if (rule && type == ACTION_EVENT::action_type)
        apply_action(event.get_value(ACTION_EVENT::action_key).get_unsigned_long(), event);
    return CONTAINER::handle_event(type, event);
}

void NEWS_RULE_PANEL::set_rule(FILTER_RULE *new_rule)
{
    // The comparison is by pointer, so setting the same rule again after changing its fields does
    // not refresh the children.
    if (new_rule == rule)
        return;
    rule = new_rule;
    // With null the children keep showing their last values, and handle_event stops applying
    // actions.
    if (rule)
        show_rule();
}

WIDGET *NEWS_RULE_PANEL::cached_child(int32_t which, bool popup_only)
{
    // The flag, not a non-null pointer, marks a finished lookup, so a missing child is searched
    // for just once. The children must therefore exist before the first call, and which must be 0
    // or 1.
    if (!looked_up[which]) {
        looked_up[which] = true;
        WIDGET *child = find_child(child_ids[which]);
        // A child of the wrong kind is stored as null. The first call's popup_only settles the
        // answer for later calls with the same index.
        children_found[which] = popup_only && !dynamic_cast<POPUP_BUTTON *>(child) ? nullptr : child;
    }
    return children_found[which];
}

void NEWS_RULE_PANEL::show_in_popup(int32_t which, int32_t value, uint32_t action)
{
    WIDGET *popup = cached_child(which, true);
    if (!popup)
        return;
    popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(value));
    ACTION_EVENT event(action);
    // The event names the panel, not the rule, so it still fits after set_rule swaps in another
    // rule.
    event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_property_list(event));
}

PERSISTENT *NEWS_CATEGORY_FILTER_PANEL::CLASS_INFO::create() const
{
    return new NEWS_CATEGORY_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &NEWS_CATEGORY_FILTER_PANEL::get_static_class_info()
{
    // Created on first use and never deleted, as in the other three panels, so the reference stays
    // good for the whole run.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void NEWS_CATEGORY_FILTER_PANEL::show_rule()
{
    const auto *category = dynamic_cast<const NEWS_CATEGORY_FILTER_RULE *>(rule);
    if (!category)
        return;
    // Index 0 is the first id given to the constructor, 'invp', and index 1 the second, 'catp';
    // the order here must follow the constructor's.
    show_in_popup(0, category->negate, negate_action);
    show_in_popup(1, category->category, category_action);
}

bool NEWS_CATEGORY_FILTER_PANEL::apply_action(uint32_t action, const EVENT &event)
{
    auto *category = dynamic_cast<NEWS_CATEGORY_FILTER_RULE *>(rule);
    if (!category)
        return false;
    // The popup item's id is the field's new value: choosing the item with id 4 sets category 4.
    // Negate is reduced to 0 or 1, the values show_rule hands back to the popup.
    const TYPED_VALUE &id = event.get_value(id_key);
    if (action == category_action)
        category->category = static_cast<uint8_t>(id.get_char());
    else if (action == negate_action)
        category->negate = id.get_bool() ? 1 : 0;
    else
        return false;
    return true;
}

PERSISTENT *NEWS_CLUB_FILTER_PANEL::CLASS_INFO::create() const
{
    return new NEWS_CLUB_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &NEWS_CLUB_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void NEWS_CLUB_FILTER_PANEL::show_rule()
{
    const auto *club = dynamic_cast<const NEWS_CLUB_FILTER_RULE *>(rule);
    if (!club)
        return;
    show_in_popup(0, club->mode, mode_action);
    // A rule without a club shows 0, the value that set_club_by_index turns back into null.
    show_in_popup(1, club->club ? club->club->get_index() : 0, club_action);
}

bool NEWS_CLUB_FILTER_PANEL::apply_action(uint32_t action, const EVENT &event)
{
    auto *club = dynamic_cast<NEWS_CLUB_FILTER_RULE *>(rule);
    if (!club)
        return false;
    // The club popup sends an index, not a pointer, so the choice goes through set_club_by_index:
    // 12 looks up record 12, while 0 or an index out of range clears the club.
    const TYPED_VALUE &id = event.get_value(id_key);
    if (action == mode_action)
        club->mode = static_cast<uint8_t>(id.get_long());
    else if (action == club_action)
        club->set_club_by_index(id.get_long());
    else
        return false;
    return true;
}

PERSISTENT *NEWS_CONTENT_FILTER_PANEL::CLASS_INFO::create() const
{
    return new NEWS_CONTENT_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &NEWS_CONTENT_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void NEWS_CONTENT_FILTER_PANEL::show_rule()
{
    const auto *content = dynamic_cast<const NEWS_CONTENT_FILTER_RULE *>(rule);
    if (!content)
        return;
    show_in_popup(0, content->mode, match_action);
    // The pattern's field need not be a popup, hence false. If it is missing, the match mode has
    // already been shown and only the pattern is left out.
    WIDGET *field = cached_child(1, false);
    if (!field)
        return;
    field->set_property(value_key, TYPED_VALUE::construct_string(content->pattern));
    ACTION_EVENT event(pattern_action);
    event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
    // Both keys get the same action, so an edit event and a return event store the pattern in the
    // same way.
    field->set_property(edit_event_key, TYPED_VALUE::construct_property_list(event));
    field->set_property(return_event_key, TYPED_VALUE::construct_property_list(event));
}

bool NEWS_CONTENT_FILTER_PANEL::apply_action(uint32_t action, const EVENT &event)
{
    auto *content = dynamic_cast<NEWS_CONTENT_FILTER_RULE *>(rule);
    if (!content)
        return false;
    // The two actions read different keys: the match mode is the popup item's id, the pattern the
    // text sent by the field.
    if (action == match_action)
        content->mode = event.get_value(id_key).get_char();
    else if (action == pattern_action)
        content->pattern = event.get_value(text_key).get_string();
    else
        return false;
    return true;
}

PERSISTENT *NEWS_STATUS_FILTER_PANEL::CLASS_INFO::create() const
{
    return new NEWS_STATUS_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &NEWS_STATUS_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void NEWS_STATUS_FILTER_PANEL::show_rule()
{
    const auto *status = dynamic_cast<const NEWS_STATUS_FILTER_RULE *>(rule);
    if (!status)
        return;
    show_in_popup(0, status->negate, negate_action);
    show_in_popup(1, status->kind, status_action);
}

bool NEWS_STATUS_FILTER_PANEL::apply_action(uint32_t action, const EVENT &event)
{
    auto *status = dynamic_cast<NEWS_STATUS_FILTER_RULE *>(rule);
    if (!status)
        return false;
    // Each branch reads the id in the form its field needs; an action that is neither of the two
    // leaves the rule unchanged.
    const TYPED_VALUE &id = event.get_value(id_key);
    if (action == negate_action)
        status->negate = id.get_bool() ? 1 : 0;
    else if (action == status_action)
        status->kind = static_cast<uint8_t>(id.get_unsigned_long());
    else
        return false;
    return true;
}

namespace {

// Each entry passes the address of a getter that makes its record on first use, so no class record
// has to exist before these statics are built.
const CLASS_INFO_ENTRY entered_news_category_filter_panel(class_entry_kinds::widgets,
                                                          &NEWS_CATEGORY_FILTER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_news_club_filter_panel(class_entry_kinds::widgets,
                                                      &NEWS_CLUB_FILTER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_news_content_filter_panel(class_entry_kinds::widgets,
                                                         &NEWS_CONTENT_FILTER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_news_status_filter_panel(class_entry_kinds::widgets,
                                                        &NEWS_STATUS_FILTER_PANEL::get_static_class_info);

} // namespace
