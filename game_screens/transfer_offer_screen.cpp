#include "game_screens/transfer_offer_screen.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_screens/transfer_offer_helper.h"
#include "managers/client_records/client_human.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "platform/colour.h"
#include "widgets/widget.h"

TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(TEAM_BASE *team, PERSON *player, uint8_t mode)
    : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = team;
    key.person = player;
    key.mode = mode;
    // Without a club he offers his own player: the session sets up the offer of the mode.
    key.opened_by_number = team ? 0 : 1;
}

TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(const TRANSFER_OFFER_NEWS &item) : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = item.offering_team;
    key.person = item.player;
    key.news_serial = item.get_serial_id();
    key.opened_by_number = 1;
    key.offer_number = item.offer_number;
    key.offer_id = item.offer_stamp;
}

TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(const TRANSFER_NEGOTIATION_NEWS &item) : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = item.offering_team;
    key.person = item.player;
    key.news_serial = item.get_serial_id();
    key.offer_number = item.offer_number;
    key.offer_id = item.offer_stamp;
}

TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(MESSAGE &message) : SIMPLE_FORM_SCREEN(screen_id)
{
    TRANSFER_OFFER_SERVER_CONTEXT read;
    if (read.read(message))
        key = read;
}

void TRANSFER_OFFER_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("transfer offer"));
}

bool TRANSFER_OFFER_SCREEN::write_form_key(MESSAGE &message)
{
    return key.write(message);
}

bool TRANSFER_OFFER_SCREEN::read_extras(MESSAGE &message)
{
    return info.read(message) && terms.read(message);
}

void TRANSFER_OFFER_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(person_argument, TYPED_VALUE::construct_long(key.person ? key.person->get_index() : -1));
    arguments.set_value(team_argument, TYPED_VALUE::construct_long(key.team ? key.team->get_index() : -1));
}

bool TRANSFER_OFFER_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    TRANSFER_OFFER_HELPER helper;
    return SIMPLE_FORM_SERVER_HELPER::server_receive(message, request, helper);
}

bool TRANSFER_OFFER_SCREEN::is_seller() const
{
    if (!key.team)
        return true;
    const CLIENT_HUMAN *own = get_client_human(false);
    if (!own)
        return true;
    for (const TEAM_BASE *side : {own->club_team, own->national_team})
        if (side && side->get_owner() == key.team->get_owner())
            return false;
    return true;
}

bool TRANSFER_OFFER_SCREEN::is_exchange_only() const
{
    return (info.more_rule_bytes[1] & 1) != 0;
}

bool TRANSFER_OFFER_SCREEN::is_editable() const
{
    return !is_seller() || (!info.meets_set_fee(original) && original.offer_byte_3 == 0 && current.offer_byte_3 == 0);
}

TEAM_BASE *TRANSFER_OFFER_SCREEN::other_club() const
{
    return info.team;
}

WIDGET *TRANSFER_OFFER_SCREEN::find_widget(uint32_t id)
{
    for (int32_t i = 0; i < looked_up_count; ++i)
        if (widget_ids[i] == id)
            return widgets[i];
    WIDGET *found = find_child(id);
    if (looked_up_count < widget_count) {
        widget_ids[looked_up_count] = id;
        widgets[looked_up_count] = found;
        ++looked_up_count;
    }
    return found;
}

void TRANSFER_OFFER_SCREEN::show_titles() {}
void TRANSFER_OFFER_SCREEN::prepare_widgets() {}
void TRANSFER_OFFER_SCREEN::show_values() {}

void TRANSFER_OFFER_SCREEN::update_buttons()
{
    SIMPLE_FORM_SCREEN::update_buttons();
}

bool TRANSFER_OFFER_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type)
        looked_up_count = 0;
    return SIMPLE_FORM_SCREEN::handle_event(type, event);
}

bool TRANSFER_OFFER_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    return SIMPLE_FORM_SCREEN::handle_action(action, event);
}
