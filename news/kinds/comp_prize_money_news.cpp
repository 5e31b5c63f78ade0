/*
 * Tells a team about money from a competition. setup stores the payment, and build_text picks a
 * row by part and prize kind, then lets fill_text put teams, cash, fixture name and competition
 * into it. The competition has no field of its own: it is taken from the fixture name, which
 * therefore has to be set and streamed for the competition slot to be filled.
 */
#include "news/kinds/comp_prize_money_news.h"

#include "competitions/actual_comp.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

void COMP_PRIZE_MONEY_NEWS::setup(TEAM_BASE *for_team, int32_t paid, const ACTUAL_COMP *comp,
                                  const STAGE *stage, uint8_t kind_code, TEAM_BASE *other)
{
    team = for_team;
    opponent = other;
    amount = paid;
    prize_kind = kind_code;
    // Without a stage the name holds the competition alone.
    fixture_name = FIXTURE_NAME(comp, stage ? stage->get_stage_name() : nullptr, nullptr, nullptr);
}

void COMP_PRIZE_MONEY_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, comp_news::as_link);
    if (opponent)
        text.insert_client(2, opponent, comp_news::as_link);
    // One set of inserts serves all rows, though a row may use only some: the headline shows just
    // the team and the amount.
    text.insert_cash(1, CASH(amount));
    text.insert_client_ref(1, fixture_name, comp_news::as_link);
    if (const COMP *comp = fixture_name.get_comp())
        text.insert_client(1, comp, comp_news::as_link);
}

bool COMP_PRIZE_MONEY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        comp_news::translate_row(output, comp_texts::prize_headline);
    } else if (part == 1) {
        output = RAW_STRING();
        // The eight rows from prize_tv must stay in PRIZE_KIND order. Kind 4, cup_tie_won, gives
        // prize_tv + 4, which is prize_tie_won. The kind may come straight from a stream, so a
        // value above 7 leaves the body empty instead of reaching a row of another family.
        if (prize_kind <= stage_won)
            comp_news::translate_row(output, comp_texts::prize_tv + prize_kind);
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool COMP_PRIZE_MONEY_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The reader takes the fields in this same order; a change to one needs the same change in the
    // other.
    return transfer_news::write_team(stream, team) && transfer_news::write_team(stream, opponent) &&
           fixture_name.pack(stream) && stream.write_long(amount) && stream.write_char(prize_kind);
}

bool COMP_PRIZE_MONEY_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_team(stream, team) && transfer_news::read_team(stream, opponent) &&
           fixture_name.unpack(stream) && stream.read_long(amount) && stream.read_char(prize_kind);
}

bool COMP_PRIZE_MONEY_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team, opponent});
}
