/*
 * Turns the fields of two report items into headline or body text and into their stream form. Text
 * is built in two steps: a row is chosen and translated into the output, then fill_text puts the
 * records into its placeholders. The writers and readers chain their fields with &&, so the first
 * failure ends the work and becomes the result.
 */
#include "news/kinds/transfer_hold_up_news.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_texts.h"

using namespace transfer_texts;
using namespace transfer_news;

namespace {

constexpr int8_t link_variant = 0;

} // namespace

// ---- awaiting a work permit

void AWAITING_WORK_PERMIT_NEWS::setup(PERSON *new_player, CLUB *new_club, const QV_SHORT_DATE &new_decision_date)
{
    player = new_player;
    club = new_club;
    decision_date = new_decision_date;
}

void AWAITING_WORK_PERMIT_NEWS::fill_text(RAW_STRING &text) const
{
    // Plain names: the item is a report with nothing to follow.
    if (player)
        text.insert_client(1, player, -1);
    if (club)
        text.insert_client(1, club, -1);
    text.insert_client_ref(1, decision_date, -1);
}

bool AWAITING_WORK_PERMIT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Part 0 is the headline and part 1 the body; another part returns false with the output
    // untouched.
    if (part != 0 && part != 1)
        return false;
    translate_row(output, part == 0 ? awaiting_permit_headline : awaiting_permit);
    fill_text(output);
    return true;
}

bool AWAITING_WORK_PERMIT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The order of the fields is the stored format, so a change here needs the same change in
    // read_kind_data.
    return write_person(stream, player) && DATABASE::write_club_reference(club, stream) &&
           decision_date.pack(stream);
}

bool AWAITING_WORK_PERMIT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Cleared first so that an early failure, such as a missing database, leaves no earlier club
    // behind.
    club = nullptr;
    return read_person(stream, player) && database && database->read_club_reference(club, stream) &&
           decision_date.unpack(stream);
}

// ---- transfer windows

void TRANSFER_DEADLINE_NEWS::fill_text(RAW_STRING &text) const
{
    if (nation)
        text.insert_client(1, nation, link_variant);
}

bool TRANSFER_DEADLINE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    const bool headline = part == 0;
    int32_t row = 0;
    // days_ahead is tested first, so passed matters when it is 0 and deadline is set. With
    // deadline 1, a days_ahead of 7 gives the week row, 0 with passed 1 gives deadline_passed, and
    // 0 with passed 0 gives deadline_tonight.
    if (days_ahead != 0)
        row = deadline ? (headline ? deadline_week_headline : deadline_week)
                       : (headline ? window_started_headline : window_started);
    else if (deadline && passed)
        row = headline ? deadline_passed_headline : deadline_passed;
    else if (deadline)
        row = headline ? deadline_today_headline : deadline_tonight;
    else
        row = headline ? window_started_headline : window_started;
    translate_row(output, row);
    fill_text(output);
    return true;
}

bool TRANSFER_DEADLINE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_nation(stream, nation) && stream.write_char(window_kind) && stream.write_char(days_ahead) &&
           stream.write_char(passed) && stream.write_char(deadline);
}

bool TRANSFER_DEADLINE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_nation(stream, nation) && stream.read_char(window_kind) && stream.read_char(days_ahead) &&
           stream.read_char(passed) && stream.read_char(deadline);
}

bool AWAITING_WORK_PERMIT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The item holds a club rather than a team, so the club goes in the second list and the team
    // list stays empty.
    return names_team(asked, {}, {club});
}
