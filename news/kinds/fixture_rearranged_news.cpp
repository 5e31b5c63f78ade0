/*
 * Builds, stores and restores the news that a fixture has moved. set_fixtures copies what the text
 * needs out of one or two fixtures, so no FIXTURE pointer is kept. build_text then picks a row by
 * part and no_clash, and fill_text puts the copied values into it. The stream methods carry the
 * same nine fields, so a restored item gives its text without set_fixtures running again.
 */
#include "news/kinds/fixture_rearranged_news.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

void FIXTURE_REARRANGED_NEWS::set_fixtures(const FIXTURE &moved, const FIXTURE *other, const QV_SHORT_DATE &when)
{
    home_team = moved.home_team;
    away_team = moved.away_team;
    moved.get_fixture_name(fixture_name, false);
    date = moved.date;
    // The when argument counts only without a displacing fixture; with one, other_date comes from
    // that fixture. Both branches set all five fields, so a reused item keeps nothing from an
    // earlier call.
    if (other) {
        other_home_team = other->home_team;
        other_away_team = other->away_team;
        other_comp = other->competition;
        other_date = other->date;
        no_clash = 0;
    } else {
        other_home_team = nullptr;
        other_away_team = nullptr;
        other_comp = nullptr;
        other_date = when;
        no_clash = 1;
    }
}

// Slot numbers run separately for each type: teams take 1 to 4, while the competition, the fixture
// name and the first date each take 1. A null pointer is skipped and its slot gets no value here.
void FIXTURE_REARRANGED_NEWS::fill_text(RAW_STRING &text) const
{
    if (home_team)
        text.insert_client(1, home_team, comp_news::as_link);
    if (away_team)
        text.insert_client(2, away_team, comp_news::as_link);
    if (other_home_team)
        text.insert_client(3, other_home_team, comp_news::as_link);
    if (other_away_team)
        text.insert_client(4, other_away_team, comp_news::as_link);
    if (other_comp)
        text.insert_client(1, other_comp, comp_news::as_link);
    text.insert_client_ref(1, fixture_name, comp_news::as_link);
    text.insert_client_ref(1, date, comp_news::plain_text);
    text.insert_client_ref(2, other_date, comp_news::plain_text);
}

bool FIXTURE_REARRANGED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Part 0 is the headline and part 1 the body; any other part returns false with output
    // untouched.
    if (part != 0 && part != 1)
        return false;
    comp_news::translate_row(output, part == 0  ? comp_texts::moved_headline
                                     : no_clash ? comp_texts::moved_call_ups
                                                : comp_texts::moved_clash);
    fill_text(output);
    return true;
}

// The order must match read_kind_data field for field. The && chain stops at the first failure, so
// later fields are then not written.
bool FIXTURE_REARRANGED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return transfer_news::write_team(stream, home_team) && transfer_news::write_team(stream, away_team) &&
           fixture_name.pack(stream) && date.pack(stream) && transfer_news::write_team(stream, other_home_team) &&
           transfer_news::write_team(stream, other_away_team) && transfer_news::write_comp(stream, other_comp) &&
           other_date.pack(stream) && stream.write_char(no_clash);
}

// On a failed read the fields before the failure already hold new values.
bool FIXTURE_REARRANGED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_team(stream, home_team) && transfer_news::read_team(stream, away_team) &&
           fixture_name.unpack(stream) && date.unpack(stream) && transfer_news::read_team(stream, other_home_team) &&
           transfer_news::read_team(stream, other_away_team) && transfer_news::read_comp(stream, other_comp) &&
           other_date.unpack(stream) && stream.read_char(no_clash);
}

// Without a clash the last two entries are null.
bool FIXTURE_REARRANGED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {home_team, away_team, other_home_team, other_away_team});
}
