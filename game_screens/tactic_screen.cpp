#include "game_screens/tactic_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "platform/colour.h"
#include "widgets/event.h"

TACTIC_SCREEN::TACTIC_SCREEN(TEAM_BASE *team, uint32_t session, int32_t view_index)
    : XML_BASED_SCREEN(screen_id), team(team), session(session), view_index(view_index)
{
}

TACTIC_SCREEN::TACTIC_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    TEAM_BASE *saved_team = nullptr;
    if (!database || !database->read_team_reference(saved_team, arguments))
        return;
    team = saved_team;
    uint32_t saved_session = 0;
    int32_t saved_index = -1;
    uint32_t saved_view = no_view;
    int32_t saved_panel = -1;
    if (!arguments.read_unsigned_long(saved_session) || !arguments.read_long(saved_index) ||
        !arguments.read_unsigned_long(saved_view) || !arguments.read_long(saved_panel))
        return;
    session = saved_session;
    view_index = saved_index;
    selected_view = saved_view;
    selected_panel = saved_panel;
}

bool TACTIC_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type != built_type)
        return XML_BASED_SCREEN::handle_event(type, event);
    SCREEN_TITLE title;
    if (team) {
        title.text.translate("<%team#1-short> Tactics", 0);
        title.text.insert_client(1, team);
        title.background = COLOUR(team->get_background_colour(0));
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.outline = COLOUR(team->get_trim_colour(0));
    } else {
        title.text = RAW_STRING("Green Park Rangers");
        get_default_title_colours(title.text_colour, title.background, title.outline);
    }
    set_title(title);
    return XML_BASED_SCREEN::handle_event(type, event);
}

void TACTIC_SCREEN::write_request(MESSAGE &message)
{
    // A record that cannot be written whole stops where it failed; the reader keeps the
    // defaults for what is missing.
    if (!DATABASE::write_team_reference(team, message, 0, false) || !message.write_unsigned_long(session) ||
        !message.write_long(view_index) || !message.write_unsigned_long(selected_view))
        return;
    message.write_long(selected_panel);
}

void TACTIC_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("tactics");
}
