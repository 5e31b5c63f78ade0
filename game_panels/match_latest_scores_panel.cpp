/*
 * Creates the panel through its shared class record and ends the update event here without passing
 * it to CONTAINER, which handles all other events.
 */
#include "game_panels/match_latest_scores_panel.h"

PERSISTENT *MATCH_LATEST_SCORES_PANEL::CLASS_INFO::create() const
{
    return new MATCH_LATEST_SCORES_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_LATEST_SCORES_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MATCH_LATEST_SCORES_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == update_type)
        return true;
    return CONTAINER::handle_event(type, event);
}
