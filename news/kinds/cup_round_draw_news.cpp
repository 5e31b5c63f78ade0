/*
 * Keeps the details of a cup draw for one team and turns them into a headline and a body on
 * request. set copies what is needed from the first match and the round, build_text chooses the
 * rows, and fill_text fills either part from the same fields.
 */
#include "news/kinds/cup_round_draw_news.h"

#include "competitions/cup_round.h"
#include "competitions/fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace comp_texts;
using namespace comp_news;

// for_team has to play in first_match, otherwise the home team is taken as the opponent. Over two
// legs the ground and date are those of the first leg.
void CUP_ROUND_DRAW_NEWS::set(const FIXTURE &first_match, TEAM_BASE *for_team, const CUP_ROUND &round)
{
    first_match.get_fixture_name(fixture_name, true);
    venue = first_match.venue;
    two_legs = round.legs == 2 ? 1 : 0;
    team = for_team;
    opponent = first_match.home_team == for_team ? first_match.away_team : first_match.home_team;
    date = first_match.date;
    plain_headline = round.tie_count == 1 ? 1 : 0;
}

void CUP_ROUND_DRAW_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, as_link);
    if (opponent)
        text.insert_client(2, opponent, as_link);
    if (venue)
        text.insert_client(1, venue, plain_text);
    text.insert_client_ref(1, fixture_name, as_link);
    text.insert_client_ref(1, date, plain_text);
}

bool CUP_ROUND_DRAW_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // The plain title is the round's own name, not a sentence to translate.
        if (plain_headline)
            output = RAW_STRING(get_text(draw_plain_headline));
        else
            translate_row(output, draw_headline);
    } else if (part == 1) {
        translate_row(output, draw_body);
        // The wording follows the data: without a ground a row without one is chosen, matching
        // fill_text, which then skips the ground. Two legs and no ground give draw_first_leg.
        append_row(output, venue ? (two_legs ? draw_first_leg_at : draw_game_at)
                                 : (two_legs ? draw_first_leg : draw_game));
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool CUP_ROUND_DRAW_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return fixture_name.pack(stream) && write_stadium(stream, venue) && stream.write_char(two_legs) &&
           transfer_news::write_team(stream, team) && transfer_news::write_team(stream, opponent) &&
           date.pack(stream) && stream.write_char(plain_headline);
}

bool CUP_ROUND_DRAW_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Older streams end before this field, so it needs a value of its own when it is not read.
    plain_headline = 0;
    if (!fixture_name.unpack(stream) || !read_stadium(stream, venue) || !stream.read_char(two_legs) ||
        !transfer_news::read_team(stream, team) || !transfer_news::read_team(stream, opponent) ||
        !date.unpack(stream))
        return false;
    // For older versions the test succeeds without touching the stream; reading a byte there would
    // take one belonging to whatever follows. This works because the field is written last, and a
    // further field would need to go behind it with its own version check.
    return news_stream_version < plain_headline_version || stream.read_char(plain_headline);
}

bool CUP_ROUND_DRAW_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team, opponent});
}
