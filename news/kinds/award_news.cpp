/*
 * Reports who won an award, as a headline with the award's name and a body listing the winners.
 * setup() copies the winners into the item, and their order matters: for an individual award it
 * gives first, second and third place, for a team award only the order of the names. build_text()
 * picks one of two body builders by the award's kind. The stream functions store the award, the
 * own-club flag, the number of winners and then each winner.
 */
#include "news/kinds/award_news.h"

#include "database/award_classification.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/awards/award_person.h"

#include <new>

namespace {

constexpr int8_t as_link = 0;

// Fills the first person and team placeholders with the winner's.
void fill_winner(RAW_STRING &text, const AWARD_PERSON &winner)
{
    // A missing person or team is skipped. Both use number 1, as persons and teams are numbered
    // separately.
    if (winner.person)
        text.insert_client(1, winner.person, as_link);
    if (winner.team)
        text.insert_client(1, winner.team, as_link);
}

} // namespace

void AWARD_NEWS::setup(const ARRAY<AWARD_PERSON *, int16_t> &new_winners, AWARD *new_award,
                       uint8_t new_own_club)
{
    if (!new_award) {
        // Returns before anything is changed, so the item keeps its earlier winners and award.
        report_error(true, "AWARD_NEWS::setup - Null award", 0);
        return;
    }
    // The old list is emptied before the new one is read, so new_winners must not be this item's
    // own list.
    winners.clear(true, false);
    for (int32_t i = 0; i < new_winners.get_count() && winners.get_count() < most_winners; ++i) {
        const AWARD_PERSON *winner = new_winners.get(i);
        // The item holds copies and does not depend on the caller's records. A null entry or a
        // failed allocation is left out and the later ones move up: from A, null, B the item keeps
        // A first and B second.
        AWARD_PERSON *copy = winner ? new (std::nothrow) AWARD_PERSON(*winner) : nullptr;
        if (copy)
            winners.add(copy);
    }
    award = new_award;
    own_club = new_own_club;
}

bool AWARD_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    for (int32_t i = 0; i < winners.get_count(); ++i)
        if (names_team(asked, {winners.get(i)->team}))
            return true;
    return false;
}

bool AWARD_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Cleared first, so a refused part or an award without winners leaves an empty text and not
    // the caller's old one.
    output = RAW_STRING();
    if (!award || (part != 0 && part != 1))
        return false;
    if (part == 0) {
        // The award's own name, never translated.
        output = "<%award#1-long>";
        output.insert_client(1, award);
        return true;
    }
    // An award nobody won still counts as built, with an empty body. The body builders rely on
    // this test: build_placings_body() reads the first winner unchecked.
    if (winners.get_count() == 0)
        return true;
    if (award->kind == award_kinds::team)
        build_team_award_body(output);
    else
        build_placings_body(output);
    return true;
}

void AWARD_NEWS::build_team_award_body(RAW_STRING &output) const
{
    const int32_t count = winners.get_count();
    // The names are joined in a string of their own and inserted whole, so one sentence serves any
    // number of them. Two winners give "A and B were selected in the" followed by the award's
    // name.
    RAW_STRING names;
    if (count == 1)
        names = "<%person#1>";
    else if (count == 2)
        names.translate("<%person#1> and <%person#2>", 0);
    else
        names.translate("<%person#1>, <%person#2> and <%person#3>", 0);
    for (int32_t i = 0; i < count && i < most_winners; ++i)
        if (const PERSON *person = winners.get(i)->person)
            names.insert_client(static_cast<int16_t>(i + 1), person, as_link);
    // Its own placeholder is filled before it goes into the sentence as string#1.
    RAW_STRING award_name("<%award#1-long>");
    award_name.insert_client(1, award);
    output.translate(count <= 1 ? "<%string#2> was selected in the <%string#1>."
                                : "<%string#2> were selected in the <%string#1>.",
                     0);
    output.insert_string(1, award_name);
    output.insert_string(2, names);
}

void AWARD_NEWS::build_placings_body(RAW_STRING &output) const
{
    const AWARD_PERSON &first = *winners.get(0);
    // The winner's own club knows whose player he is.
    output.translate(own_club || !first.team ? "<%person#1> has won the <%string#1> award."
                                             : "<%team#1-long>{s} <%person#1> has won the <%string#1> award.",
                     0);
    // Must come before the other placings are appended: they number their person and team 1 as
    // well, and are filled separately in line.
    fill_winner(output, first);
    if (winners.get_count() >= 2) {
        const AWARD_PERSON &second = *winners.get(1);
        RAW_STRING line;
        line.translate(second.team ? "<%person#1> of <%team#1-long> came second" : "<%person#1> came second",
                       0);
        fill_winner(line, second);
        output.append_text("\n\n");
        output.append(line);
        if (winners.get_count() >= 3) {
            const AWARD_PERSON &third = *winners.get(2);
            // Replaces the text of the second place, which output has already taken over, so line
            // can be used again.
            line.translate(
                third.team ? "and <%person#1> of <%team#1-long> came third" : "<%person#1> came third", 0);
            fill_winner(line, third);
            output.append_text(", ");
            output.append(line);
        }
        output.append_text(".");
    }
    RAW_STRING award_name;
    award->get_text(award_name, "long");
    output.insert_string(1, award_name);
}

bool AWARD_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    if (!DATABASE::write_record_reference_16(award, stream) || !stream.write_char(own_club) ||
        !stream.write_short(winners.get_count()))
        return false;
    // Writes as many winners as the count announces. setup() keeps that count within most_winners,
    // the limit the reader enforces.
    for (int32_t i = 0; i < winners.get_count(); ++i)
        if (!winners.get(i)->pack(stream))
            return false;
    return true;
}

bool AWARD_NEWS::read_kind_data(DATA_STREAM &stream)
{
    winners.clear(true, false);
    DATABASE *database = get_database();
    int16_t count = 0;
    // The count is checked before any winner is allocated, so a damaged one cannot drive the loop.
    if (!database || !database->read_award_reference(award, stream) || !stream.read_char(own_club) ||
        !stream.read_short(count) || count < 0 || count > most_winners)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        AWARD_PERSON *winner = new (std::nothrow) AWARD_PERSON;
        if (!winner)
            return false;
        if (!winner->unpack(stream)) {
            // Not yet in the list, so it has to be deleted here. Winners read before it stay in
            // the list although the read fails.
            delete winner;
            return false;
        }
        winners.add(winner);
    }
    return true;
}
