/*
 * Turns a view number and a person's values into child panels of the screen's container. Build
 * picks the view's builder, which creates the panels, passes values as properties at creation or
 * as arguments to fill, and returns how many it made at the top level. Each created child is
 * checked before it is used, so one that could not be made is left out of the count and the rest
 * still follow. Player details are filled by a separate public function that also works on a panel
 * that already exists.
 */
#include "game_panels/info_panels/person_views.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_panels/info_panels/non_player_profile_panel.h"
#include "game_panels/info_panels/non_player_records_panel.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "game_panels/info_panels/player_advanced_stats_panel.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "game_panels/info_panels/player_happiness_panel.h"
#include "game_panels/info_panels/player_profile_panel.h"
#include "game_panels/info_panels/transfer_panels.h"
#include "widgets/boxes.h"

namespace {

// Typed values take a plain void pointer, so const is cast away here; whoever reads the property
// back has to treat the object as read-only.
TYPED_VALUE pointer(const void *value)
{
    return TYPED_VALUE::construct_pointer(const_cast<void *>(value));
}

int32_t build_profile(CONTAINER &parent, const PERSON_PANEL_VALUES &v)
{
    // Leaves before anything is created, so a person who is not a player adds nothing to the
    // container.
    if (!v.is_player)
        return 0;
    int32_t made = 0;
    PROPERTY_LIST keys;
    keys.set_value(PLAYER_PROFILE_PANEL::condition_key, TYPED_VALUE::construct_long(v.condition));
    keys.set_value(PLAYER_PROFILE_PANEL::left_foot_key, TYPED_VALUE::construct_long(v.left_foot));
    keys.set_value(PLAYER_PROFILE_PANEL::right_foot_key, TYPED_VALUE::construct_long(v.right_foot));
    keys.set_value(PLAYER_PROFILE_PANEL::morale_key, TYPED_VALUE::construct_long(v.morale));
    keys.set_value(PLAYER_PROFILE_PANEL::positions_key, pointer(v.positions));
    // Attributes are the one pointer whose key is left out when null; the other pointer keys are
    // set either way.
    if (v.attributes)
        keys.set_value(PLAYER_PROFILE_PANEL::attributes_key, pointer(v.attributes));
    keys.set_value(PLAYER_PROFILE_PANEL::contract_key, pointer(v.contract));
    keys.set_value(PLAYER_PROFILE_PANEL::move_agreed_key, TYPED_VALUE::construct_bool(v.move_agreed));
    keys.set_value(PLAYER_PROFILE_PANEL::agreed_move_key, pointer(v.agreed_move));
    keys.set_value(PLAYER_PROFILE_PANEL::loaned_from_key, pointer(v.loaned_from));
    keys.set_value(PLAYER_PROFILE_PANEL::free_transfer_key, TYPED_VALUE::construct_bool(v.free_transfer));
    // The keys go in with the creation call and fill comes after it, so the panel has its values
    // by then. The cast gives null both for a failed creation and for a child of another class,
    // and neither is counted.
    if (auto *profile = dynamic_cast<PLAYER_PROFILE_PANEL *>(parent.create_child(PLAYER_PROFILE_PANEL::class_code, &keys))) {
        profile->fill();
        ++made;
    }
    if (auto *box = dynamic_cast<GROUP_BOX *>(parent.create_child(GROUP_BOX::class_code, nullptr))) {
        // The box counts as soon as it exists, whatever becomes of the availability panel inside
        // it. That panel is not at the top level and is not counted, so a complete profile view
        // returns 3: profile, box and statistics.
        ++made;
        auto *availability =
            dynamic_cast<PLAYER_AVAILABILITY_PANEL *>(box->create_child(PLAYER_AVAILABILITY_PANEL::class_code, nullptr));
        // Fill takes these three by reference, so all must be there before they are dereferenced;
        // with one missing the panel stays in the box unfilled.
        if (availability && v.injuries && v.bans && v.upcoming_bans)
            availability->fill(*v.injuries, v.fitness, *v.bans, *v.upcoming_bans, v.withdrawal);
    }
    if (parent.create_child(PLAYER_STATS_PANEL::class_code, nullptr))
        ++made;
    return made;
}

int32_t build_staff(CONTAINER &parent, const PERSON_PANEL_VALUES &v)
{
    int32_t made = 0;
    // Staff data and being a player are independent flags. A player with staff data can get both
    // panels and a result of 2, a player without it only the statistics, and a person with neither
    // flag gets 0.
    if (v.has_staff_data) {
        PROPERTY_LIST keys;
        if (v.staff_attributes)
            keys.set_value(NON_PLAYER_PROFILE_PANEL::attributes_key, pointer(v.staff_attributes));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::formation_key, TYPED_VALUE::construct_long(v.formation));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::style_key, TYPED_VALUE::construct_long(v.playing_style));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::mentality_key, TYPED_VALUE::construct_long(v.mentality));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::pressing_key, TYPED_VALUE::construct_long(v.pressing));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::marking_key, TYPED_VALUE::construct_long(v.marking));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::coaching_key, TYPED_VALUE::construct_long(v.coaching));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::actions_key, pointer(v.actions));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::birth_date_key, pointer(v.birth_date));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::transfer_key, pointer(v.transfer));
        keys.set_value(NON_PLAYER_PROFILE_PANEL::contract_key, pointer(v.contract));
        if (auto *profile =
                dynamic_cast<NON_PLAYER_PROFILE_PANEL *>(parent.create_child(NON_PLAYER_PROFILE_PANEL::class_code, &keys))) {
            // True for a person who is staff only, false for one who is also a player and so gets
            // the statistics panel below.
            profile->fill(!v.is_player);
            ++made;
        }
    }
    if (v.is_player && parent.create_child(PLAYER_STATS_PANEL::class_code, nullptr))
        ++made;
    return made;
}

int32_t build_information(CONTAINER &parent, const PERSON_PANEL_VALUES &v)
{
    if (v.is_player) {
        auto *panel = dynamic_cast<PLAYER_INFORMATION_PANEL *>(parent.create_child(PLAYER_INFORMATION_PANEL::class_code, nullptr));
        if (!panel)
            return 0;
        person_views::fill_player_information(*panel, v);
        // One panel was made, even if some of its inner panels were missing or had no values to
        // show.
        return 1;
    }
    // Tested before creation, so that a member of staff without records leaves no empty panel in
    // the container.
    if (!v.records)
        return 0;
    auto *panel =
        dynamic_cast<NON_PLAYER_INFORMATION_PANEL *>(parent.create_child(NON_PLAYER_INFORMATION_PANEL::class_code, nullptr));
    if (!panel)
        return 0;
    // The records panel comes from the holder's layout and may be none; the holder still counts as
    // made.
    if (NON_PLAYER_RECORDS_PANEL *records = panel->get_records_panel())
        records->fill(v.records);
    return 1;
}

} // namespace

namespace person_views {

// Each step needs two things: the inner panel, and the values that are dereferenced for it. A step
// lacking either is passed over without stopping the later ones, so a player with no contract
// still gets his availability.
void fill_player_information(PLAYER_INFORMATION_PANEL &panel, const PERSON_PANEL_VALUES &v)
{
    if (PLAYER_TRANSFER_PANEL *transfer = panel.get_transfer_panel())
        if (v.actions && v.birth_date && v.transfer)
            transfer->fill(*v.actions, *v.birth_date, *v.transfer);
    if (PLAYER_CONTRACT_PANEL *contract = panel.get_contract_panel())
        if (v.contract)
            contract->fill(*v.contract);
    if (PLAYER_AVAILABILITY_PANEL *availability = panel.get_availability_panel())
        if (v.injuries && v.bans && v.upcoming_bans)
            availability->fill(*v.injuries, v.fitness, *v.bans, *v.upcoming_bans, v.withdrawal);
    if (PLAYER_HAPPINESS_PANEL *happiness = panel.get_happiness_panel())
        if (v.happiness && v.description)
            happiness->fill(*v.happiness, v.promises, v.wishes_low, v.wishes_high, v.personality, *v.description);
    // Statistics go over as pointers, null included, so no test of the values comes first, unlike
    // the four steps above.
    if (PLAYER_ADVANCED_STATS_PANEL *stats = panel.get_advanced_stats_panel())
        stats->fill(v.statistics, v.statistics_records);
}

int32_t build(CONTAINER &parent, int32_t view, const PERSON_PANEL_VALUES &values)
{
    switch (view) {
    case profile:
        return build_profile(parent, values);
    case staff:
        return build_staff(parent, values);
    case information:
        return build_information(parent, values);
    case history:
        // This panel is only created; its contents are not filled here.
        return parent.create_child(PLAYER_HISTORY_PANEL::class_code, nullptr) ? 1 : 0;
    // A number outside the four views, such as 4 or -1, creates nothing and returns 0.
    default:
        return 0;
    }
}

} // namespace person_views
