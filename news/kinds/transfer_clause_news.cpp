/*
 * Builds, saves and reloads two news items about money owed after a transfer. In both, build_text
 * makes part 0 the headline and part 1 the body, choosing rows from the translated text table, and
 * then has fill_text put clubs, player and figures into the placeholders. Rows must therefore be
 * in the output before fill_text runs. The stored fields travel through write_kind_data and
 * read_kind_data, which have to name them in the same order. The teams an item concerns are worked
 * out from the clubs it stores.
 */
#include "news/kinds/transfer_clause_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_texts.h"

using namespace transfer_texts;
using namespace transfer_news;

namespace {

// A club where a sentence names it as a team: its names, under the team's placeholder.
class CLUB_AS_TEAM : public STRING_CLIENT
{
public:
    explicit CLUB_AS_TEAM(const CLUB &named) : club(named) {}
    uint8_t get_text(RAW_STRING &output, const char *format) const override { return club.get_text(output, format); }
    const char *get_type_name() const override { return "team"; }

private:
    // Held by reference, so the wrapper must not outlive the club it was made from.
    const CLUB &club;
};

} // namespace

// Numbers count separately for each type of client, so the paying club and the player can both be
// number 1. A club or player that is not set is skipped.
void TRANSFER_APPEARANCE_CLAUSE_NEWS::fill_text(RAW_STRING &text) const
{
    if (paying_club)
        text.insert_client(1, paying_club, -1);
    if (receiving_club)
        text.insert_client(2, receiving_club, -1);
    if (player)
        text.insert_client(1, player, -1);
    text.insert_number(1, target);
}

bool TRANSFER_APPEARANCE_CLAUSE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Other parts are refused before output is touched.
    if (part != 0 && part != 1)
        return false;
    // The amount's own format is no sentence for translators: it is filled as it stands.
    RAW_STRING amount_text(part == 0 ? "<%cash#1-roundlarge-short>" : "<%cash#1-roundlarge-long>");
    amount_text.insert_cash(1, CASH(amount));
    if (part == 0) {
        translate_row(output, clause_headline);
    } else {
        // A target of 1 takes the row for a first game or goal. A target of 20 takes the general
        // row, with 20 available as number 1 from fill_text.
        const bool first = target == 1;
        int32_t closing = -1;
        switch (clause_kind) {
        case league_games:
            closing = first ? clause_first_league_game : clause_league_games;
            break;
        case international_games:
            closing = first ? clause_first_international_game : clause_international_games;
            break;
        case league_goals:
            closing = first ? clause_first_league_goal : clause_league_goals;
            break;
        default:
            // Games paid one by one have a headline only.
            break;
        }
        // The body starts empty because one clause kind adds no row: for games_one_by_one closing
        // stays -1, nothing is appended, and the call still returns true.
        output.clear();
        if (closing >= 0) {
            translate_row(output, clause_paid);
            append_row(output, closing);
        }
    }
    // The amount goes in as finished text, short for the headline and long for the body, so the
    // rows need only a string placeholder.
    output.insert_string(1, amount_text);
    fill_text(output);
    return true;
}

bool TRANSFER_APPEARANCE_CLAUSE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The chain stops at the first failed write. The order here is the saved format: player, two
    // clubs, amount, target, clause kind.
    return write_person(stream, player) && DATABASE::write_club_reference(paying_club, stream) &&
           DATABASE::write_club_reference(receiving_club, stream) && stream.write_long(amount) &&
           stream.write_char(target) && stream.write_char(clause_kind);
}

bool TRANSFER_APPEARANCE_CLAUSE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Both clubs are cleared first, so a read that fails early leaves no club from before in the
    // item.
    paying_club = nullptr;
    receiving_club = nullptr;
    return read_person(stream, player) && database && database->read_club_reference(paying_club, stream) &&
           database->read_club_reference(receiving_club, stream) && stream.read_long(amount) &&
           stream.read_char(target) && stream.read_char(clause_kind);
}

NEXT_SALE_PERCENTAGE_NEWS::NEXT_SALE_PERCENTAGE_NEWS(CLUB *receiving, CLUB *paying, CLUB *third,
                                                     uint8_t sell_on_percentage, int32_t share,
                                                     PERSON *sold_player, uint8_t kind_of_payment)
    : receiving_club(receiving), paying_club(paying), third_club(third), amount(share),
      percentage(sell_on_percentage), player(sold_player), payment_kind(kind_of_payment)
{
}

void NEXT_SALE_PERCENTAGE_NEWS::fill_text(RAW_STRING &text) const
{
    if (receiving_club)
        text.insert_client(1, receiving_club, -1);
    if (paying_club) {
        text.insert_client(2, paying_club, -1);
        // The paying club goes in twice under number 2, once as itself and once under the team
        // type, so a row may use either placeholder. The wrapper lives only to the end of this
        // block, so the insertion must be finished with it by then.
        const CLUB_AS_TEAM as_team(*paying_club);
        text.insert_client(2, &as_team, -1);
    }
    if (third_club)
        text.insert_client(3, third_club, -1);
    if (player)
        text.insert_client(1, player, -1);
    text.insert_cash(1, CASH(amount));
    text.insert_number(1, percentage);
}

bool NEXT_SALE_PERCENTAGE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, sell_on_headline);
    } else if (part == 1) {
        // A payment kind with no row of its own, transfer_fee among them, leaves reason at -1 and
        // gets the single row sell_on_transfer. Kind 4 gives sell_on_fee followed by
        // sell_on_league_games.
        int32_t reason = -1;
        if (payment_kind == league_games_fee)
            reason = sell_on_league_games;
        else if (payment_kind == international_games_fee)
            reason = sell_on_international_games;
        else if (payment_kind == goals_fee)
            reason = sell_on_goals;
        translate_row(output, reason < 0 ? sell_on_transfer : sell_on_fee);
        if (reason >= 0)
            append_row(output, reason);
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool NEXT_SALE_PERCENTAGE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // Here the player comes after the percentage, not first as in the other item, and the read
    // below follows the same order.
    return DATABASE::write_club_reference(receiving_club, stream) &&
           DATABASE::write_club_reference(paying_club, stream) && DATABASE::write_club_reference(third_club, stream) &&
           stream.write_long(amount) && stream.write_char(percentage) && write_person(stream, player) &&
           stream.write_char(payment_kind);
}

bool NEXT_SALE_PERCENTAGE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    receiving_club = nullptr;
    paying_club = nullptr;
    third_club = nullptr;
    return database && database->read_club_reference(receiving_club, stream) &&
           database->read_club_reference(paying_club, stream) && database->read_club_reference(third_club, stream) &&
           stream.read_long(amount) && stream.read_char(percentage) && read_person(stream, player) &&
           stream.read_char(payment_kind);
}

bool TRANSFER_APPEARANCE_CLAUSE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The item holds clubs and no teams, so the list of teams stays empty and the match is made
    // through the clubs.
    return names_team(asked, {}, {paying_club, receiving_club});
}

bool NEXT_SALE_PERCENTAGE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {receiving_club, paying_club, third_club});
}
