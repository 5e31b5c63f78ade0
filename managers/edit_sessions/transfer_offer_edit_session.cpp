#include "managers/edit_sessions/transfer_offer_edit_session.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"

namespace {

template <class T> T *record_of(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    return dynamic_cast<T *>(table->get_record(index));
}

} // namespace

TRANSFER_OFFER_EDIT_SESSION::TRANSFER_OFFER_EDIT_SESSION(TEAM_BASE *team, PERSON *person)
    : team_index(team ? team->get_index() : -1), player_index(person ? person->get_index() : -1)
{
}

void TRANSFER_OFFER_EDIT_SESSION::submit_draft_pick()
{
    offer_kind = offer_kinds::draft;
    action = new_bid_action;
    apply(true);
}

bool TRANSFER_OFFER_EDIT_SESSION::apply(bool for_real)
{
    if (action == new_bid_action && offer_kind == offer_kinds::draft && for_real) {
        // Applied once: the queue's later real pass must not pick again.
        action = no_action;
        apply_draft_pick();
    }
    return true;
}

void TRANSFER_OFFER_EDIT_SESSION::apply_draft_pick()
{
    TRANSFER_MANAGER *market = get_transfer_manager();
    CURRENT_TRANSFER_DRAFT *draft = market ? market->get_current_draft() : nullptr;
    TEAM_BASE *team = record_of<TEAM_BASE>(table_ids::teams, team_index);
    if (!draft || !team)
        return;
    PERSON *person = record_of<PERSON>(table_ids::persons, player_index);
    if (!person) {
        market->record_draft_pass(team->get_club());
        return;
    }
    for (int32_t i = 0; i < draft->get_pick_order().get_count(); ++i)
        if (const DRAFT_ORDER_PICK *pick = draft->get_pick_order().get(i); pick && pick->picked == person)
            return;
    auto *offer = new DRAFT_OFFER;
    offer->set_person(person);
    offer->set_buying_team(team);
    offer->set_job(job_codes::player);
    offer->draft_comp = draft->get_comp();
    offer->draft_group = draft->get_team_group();
    // Registering a draft offer accepts it, and records the pick when the club may use
    // it for him.
    if (market->add_transfer_offer(offer, false) < 0)
        delete offer;
}

bool TRANSFER_OFFER_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    return stream.write_long(team_index) && stream.write_long(player_index) && stream.write_char(action) &&
           stream.write_char(offer_kind);
}

bool TRANSFER_OFFER_EDIT_SESSION::read(DATA_STREAM &stream)
{
    return stream.read_long(team_index) && stream.read_long(player_index) && stream.read_char(action) &&
           stream.read_char(offer_kind);
}
