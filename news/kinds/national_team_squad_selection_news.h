// The request to a national side's human manager to name his squad for an international
// or a finals tournament; confirming it hands the squad back to the national-teams manager.
#pragma once

#include "competitions/fixture.h"
#include "news/kinds/national_news_support.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class NATIONAL_TEAM;

class NATIONAL_TEAM_SQUAD_SELECTION_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 9;
    // The answer of the "Confirm Squad" button.
    static constexpr uint8_t confirm_response = 1;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // "Respond", then "Confirm Squad" while the request stands, usable only once the
    // minimum of players is selected.
    void add_action_buttons(CONTAINER &container) override;
    DATABASE_RECORD *related_record() const override;
    // A squad confirmed elsewhere closes the request; the selected count is refreshed.
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // False without a side. Takes the side's squad size and minimum; without a tournament
    // the side's opponents from the fixture's kick-off on are listed. The item waits.
    bool setup(NATIONAL_TEAM *team, const FIXTURE *match, ACTUAL_COMP *comp);
    // The manager's answer, carried by his news edit session. A confirmation while the
    // side holds fewer players than its minimum is refused and the request keeps waiting:
    // the client disables the button, but the answer arrives from outside.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    // The manager has named his squad: it stands, and his changes are remembered so that
    // the squad is released after its last fixture.
    void confirm();
    // Enough players are selected for the squad to be confirmed.
    bool can_confirm() const;
    void fill_text(RAW_STRING &text) const;

    NATIONAL_TEAM *side = nullptr;
    ACTUAL_COMP *tournament = nullptr;
    uint8_t squad_size = 0;
    uint8_t minimum_players = 0;
    int16_t players_selected = 0;
    national_news::OPPONENT_LIST opponents;
    // A copy of the fixture the squad is for, when there is one; it is not streamed.
    FIXTURE fixture;
    uint8_t has_fixture = 0;
};
