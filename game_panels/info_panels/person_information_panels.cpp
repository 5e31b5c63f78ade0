/*
 * Gives four layout panel classes their class info, their factory and their layout name, and lets
 * the two holders hand out the panels inside them. Each class info is made on first request, and
 * its create override makes a new panel. The entries at the end pass on the functions that return
 * those infos while the program's static objects are being constructed. No panel is filled here:
 * callers do that through the pointers the getters return.
 */
#include "game_panels/info_panels/person_information_panels.h"

#include "foundation/class_info.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_panels/info_panels/non_player_records_panel.h"
#include "game_panels/info_panels/player_advanced_stats_panel.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "game_panels/info_panels/player_happiness_panel.h"
#include "game_panels/info_panels/transfer_panels.h"

// Complete only in this file, so code that includes the header needs no more than the names of the
// five panel classes. Each member pairs the id to look for with the class the child must have.
struct PLAYER_INFORMATION_PANEL::PANELS
{
    CACHED_CHILD<PLAYER_TRANSFER_PANEL> transfer{PLAYER_TRANSFER_PANEL::class_code};
    CACHED_CHILD<PLAYER_CONTRACT_PANEL> contract{PLAYER_CONTRACT_PANEL::class_code};
    CACHED_CHILD<PLAYER_AVAILABILITY_PANEL> availability{PLAYER_AVAILABILITY_PANEL::class_code};
    CACHED_CHILD<PLAYER_HAPPINESS_PANEL> happiness{PLAYER_HAPPINESS_PANEL::class_code};
    CACHED_CHILD<PLAYER_ADVANCED_STATS_PANEL> stats{PLAYER_ADVANCED_STATS_PANEL::class_code};
};

PERSISTENT *PLAYER_INFORMATION_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_INFORMATION_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_INFORMATION_PANEL::get_static_class_info()
{
    // Made on the first call, so it is ready whichever static object asks first, in this file or
    // another. It is never deleted, which keeps the returned reference valid while other static
    // objects are being destroyed at exit.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// The holder owns this block from construction to destruction, so the getters use the pointer
// without a test.
PLAYER_INFORMATION_PANEL::PLAYER_INFORMATION_PANEL() : panels(new PANELS) {}

PLAYER_INFORMATION_PANEL::~PLAYER_INFORMATION_PANEL()
{
    // Has to stay in this file: deleting PANELS where it is only declared would not run its
    // members' destructors properly.
    delete panels;
}

PLAYER_TRANSFER_PANEL *PLAYER_INFORMATION_PANEL::get_transfer_panel()
{
    // The lookup searches from this holder. The other four getters work the same way, each with
    // its own member of PANELS.
    return panels->transfer.get(*this);
}

PLAYER_CONTRACT_PANEL *PLAYER_INFORMATION_PANEL::get_contract_panel()
{
    return panels->contract.get(*this);
}

PLAYER_AVAILABILITY_PANEL *PLAYER_INFORMATION_PANEL::get_availability_panel()
{
    return panels->availability.get(*this);
}

PLAYER_HAPPINESS_PANEL *PLAYER_INFORMATION_PANEL::get_happiness_panel()
{
    return panels->happiness.get(*this);
}

PLAYER_ADVANCED_STATS_PANEL *PLAYER_INFORMATION_PANEL::get_advanced_stats_panel()
{
    return panels->stats.get(*this);
}

bool PLAYER_INFORMATION_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // The layout name gets the first say; a key it does not answer goes on to CONTAINER, whose
    // result is returned as it is.
    return answer_layout_name(key, "player information", value) || CONTAINER::get_property(key, value);
}

PERSISTENT *NON_PLAYER_INFORMATION_PANEL::CLASS_INFO::create() const
{
    return new NON_PLAYER_INFORMATION_PANEL;
}

const PERSISTANT_CLASS_INFO &NON_PLAYER_INFORMATION_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

NON_PLAYER_RECORDS_PANEL *NON_PLAYER_INFORMATION_PANEL::get_records_panel()
{
    // A direct member serves here in place of a PANELS block. Its id is written out as a number in
    // the header, where the records panel is only declared, and equals that panel's class_code; a
    // change to that code has to be carried over by hand.
    return records.get(*this);
}

bool NON_PLAYER_INFORMATION_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "non player information", value) || CONTAINER::get_property(key, value);
}

PERSISTENT *PLAYER_HISTORY_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_HISTORY_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_HISTORY_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_HISTORY_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player history", value) || CONTAINER::get_property(key, value);
}

PERSISTENT *PLAYER_STATS_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_STATS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_STATS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player stats", value) || CONTAINER::get_property(key, value);
}

namespace {

// Nothing refers to these four objects by name; constructing them is their whole use. They take
// the address of the function, not a class info object, so they do not depend on one having been
// built earlier.
const CLASS_INFO_ENTRY entered_player_information_panel(class_entry_kinds::widgets,
                                                        &PLAYER_INFORMATION_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_non_player_information_panel(class_entry_kinds::widgets,
                                         &NON_PLAYER_INFORMATION_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_player_history_panel(class_entry_kinds::widgets,
                                                    &PLAYER_HISTORY_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_player_stats_panel(class_entry_kinds::widgets,
                                                  &PLAYER_STATS_PANEL::get_static_class_info);

} // namespace
