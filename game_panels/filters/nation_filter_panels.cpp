/*
 * Shows a nation or continent rule as a row of boxes and writes the user's clicks back into it.
 * The rule arrives as a pointer through the value property; set_rule then creates one box per
 * candidate, each with a click event carrying that candidate's table index. Those events come back
 * through handle_action, which changes the rule directly, so there is no separate step to apply
 * the choices. The two concrete panels differ in the text they give a candidate.
 */
#include "game_panels/filters/nation_filter_panels.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/filters/nation_filter.h"
#include "widgets/basic_button.h"
#include "widgets/check_box.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u;  // 'file'

// Null for a missing database or table or an index out of range; the dynamic_cast in each
// candidate_text passes that null on.
const DATABASE_RECORD *world_record(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    return table->get_record(index);
}

RAW_STRING filled(const char *pattern, const STRING_CLIENT *client)
{
    RAW_STRING text;
    text.assign_text(pattern);
    // The 1 corresponds to the #1 in the patterns handed in by the candidate_text methods.
    text.insert_client(1, client);
    return text;
}

} // namespace

bool NATION_FILTER_BASE_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == WIDGET::value_key) {
        // The cast is unchecked, so whoever sets this property must pass a NATION_FILTER_BASE_RULE
        // pointer, as make_panel does, or null.
        set_rule(static_cast<NATION_FILTER_BASE_RULE *>(value.get_pointer()));
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool NATION_FILTER_BASE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text(layout);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

// Searches once and keeps the results, including a null for a child that was not found. The first
// call must therefore come after the children exist, or they stay unfound for the panel's
// lifetime.
void NATION_FILTER_BASE_PANEL::look_up()
{
    if (looked_up)
        return;
    looked_up = true;
    switch_found = dynamic_cast<CHECK_BOX *>(find_child(all_id));
    all_area_found = find_container(all_area_id);
    area_found = find_container(area_id);
}

CHECK_BOX *NATION_FILTER_BASE_PANEL::all_switch()
{
    look_up();
    return switch_found;
}

CONTAINER *NATION_FILTER_BASE_PANEL::all_area()
{
    look_up();
    return all_area_found;
}

CONTAINER *NATION_FILTER_BASE_PANEL::candidate_area()
{
    look_up();
    return area_found;
}

void NATION_FILTER_BASE_PANEL::set_rule(NATION_FILTER_BASE_RULE *new_rule)
{
    // Setting the same rule again must stop here, because the loop below would add a second set of
    // boxes.
    if (new_rule == rule)
        return;
    rule = new_rule;
    if (!rule)
        return;
    // A single choice has no use for the switch that accepts everything, so its area is hidden;
    // otherwise the switch starts from the rule's all flag.
    if (rule->is_single_choice()) {
        if (CONTAINER *area = all_area())
            area->hide();
    } else if (CHECK_BOX *box = all_switch()) {
        box->set_property(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(rule->get_all()));
        ACTION_EVENT event(all_action);
        // The value under rule_key is this panel, not the rule; handle_action works from the
        // panel's own rule member.
        event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
        box->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(event));
    }
    CONTAINER *area = candidate_area();
    if (!area)
        return;
    const uint32_t box_code = rule->is_single_choice() ? RADIO_BUTTON::class_code : CHECK_BOX::class_code;
    const NATION_INDEX_LIST &candidates = rule->get_candidates();
    const int32_t count = candidates.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = candidates.get(i);
        ACTION_EVENT event(select_action);
        event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
        // The event carries the table index, not the box's position: for candidates 4, 9, 12 the
        // third box sends 12, and set_selected finds its position itself.
        event.set_value(index_key, TYPED_VALUE::construct_long(index));
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(candidate_text(index)));
        properties.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(event));
        properties.set_value(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(rule->is_selected(index)));
        area->create_child(box_code, &properties);
    }
    // With the all flag on, the boxes are disabled but the selection behind them is kept, so
    // turning the flag off brings the earlier choices back into force.
    area->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(rule->get_all()));
}

bool NATION_FILTER_BASE_PANEL::handle_action(uint32_t action, EVENT &event)
{
    // Clicks can do nothing until a rule has been set, or after it has been set to null.
    if (!rule)
        return false;
    if (action == all_action) {
        rule->set_all(event.get_value(WIDGET::value_key).get_bool());
        // Repeats what set_rule does at the start, so the boxes follow the switch while the panel
        // is open.
        if (CONTAINER *area = candidate_area())
            area->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(rule->get_all()));
    } else if (action == select_action) {
        rule->set_selected(event.get_value(index_key).get_long(), event.get_value(WIDGET::value_key).get_bool());
    }
    // False is returned for the two handled actions as well, so the caller cannot tell from the
    // result that the rule has changed.
    return false;
}

PERSISTENT *NATION_FILTER_PANEL::CLASS_INFO::create() const
{
    return new NATION_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &NATION_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

RAW_STRING NATION_FILTER_PANEL::candidate_text(int32_t index) const
{
    // The index refers to the nations table, so this panel fits only rules whose get_table_id
    // gives that table.
    return filled("<%nation#1-short>",
                  dynamic_cast<const NATION *>(world_record(table_ids::nations, index)));
}

PERSISTENT *CONTINENT_FILTER_PANEL::CLASS_INFO::create() const
{
    return new CONTINENT_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &CONTINENT_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

RAW_STRING CONTINENT_FILTER_PANEL::candidate_text(int32_t index) const
{
    return filled("<%continent#1-long>",
                  dynamic_cast<const CONTINENT *>(world_record(table_ids::continents, index)));
}

namespace {

// One entry for each concrete panel; the base panel has none, and the rules ask for these two by
// class code in create_panel.
const CLASS_INFO_ENTRY entered_nation_filter_panel(class_entry_kinds::widgets,
                                                   &NATION_FILTER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_continent_filter_panel(class_entry_kinds::widgets,
                                                      &CONTINENT_FILTER_PANEL::get_static_class_info);

} // namespace
