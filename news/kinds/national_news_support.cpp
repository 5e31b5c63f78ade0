/*
 * Collects the sides a national team meets in the two weeks after a start date, keeps them without
 * repeats in a short list, and turns that list into a phrase or a stream record. News items fill
 * the list in their setup and keep it, so a text built later still names the same sides when the
 * calendar has moved on.
 */
#include "news/kinds/national_news_support.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "database/clubs/team.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "news/kinds/national_texts.h"
#include "news/kinds/transfer_news_support.h"

#include <memory>

namespace national_news {

void add_opponents(OPPONENT_LIST &list, const TEAM_BASE *side, const ARRAY<FIXTURE *, int16_t> &fixtures)
{
    for (int32_t i = 0; i < fixtures.get_count() && list.get_count() < opponent_limit; ++i) {
        const FIXTURE *fixture = fixtures.get(i);
        if (!fixture)
            continue;
        // Takes for granted that the side plays in the fixture: whichever end is not the side
        // counts as its opponent.
        TEAM_BASE *other = fixture->home_team == side ? fixture->away_team : fixture->home_team;
        if (!other || other == side)
            continue;
        // Fixtures against A, B, A and C therefore list A, B, C.
        bool listed = false;
        for (int32_t k = 0; k < list.get_count() && !listed; ++k)
            listed = list.get(k) == other;
        if (!listed)
            list.add(other);
    }
}

void fill_opponents(OPPONENT_LIST &list, const TEAM_BASE *side, const QV_DATE &from)
{
    // Emptied before the checks, so a missing side or calendar gives an empty list and not the
    // previous one.
    list.clear(false, false);
    COMP_MANAGER *calendar = get_comp_manager();
    if (!side || !calendar)
        return;
    const QV_DATE to = from.add_days(opponent_days);
    // The collected list is owned here and freed on return; the teams noted from it are kept as
    // plain pointers.
    const std::unique_ptr<FIXTURE_LIST> fixtures(
        calendar->collect_fixtures(from, to, true, nullptr, side, false, -1, -1));
    if (fixtures)
        add_opponents(list, side, *fixtures);
}

void opponents_phrase(const OPPONENT_LIST &list, RAW_STRING &output)
{
    using namespace national_texts;
    const int32_t count = list.get_count();
    output.clear();
    if (count <= 0)
        return;
    translate_row(output, count == 1 ? opponents_one : count == 2 ? opponents_two
                                                      : count == 3 ? opponents_three
                                                                   : opponents_four);
    // Placeholders count from 1, so entry 0 fills team placeholder 1.
    for (int32_t i = 0; i < count && i < 4; ++i)
        if (TEAM_BASE *team = list.get(i))
            output.insert_client(static_cast<int16_t>(i + 1), team, 0);
}

bool write_opponents(DATA_STREAM &stream, const OPPONENT_LIST &list)
{
    const int32_t count = list.get_count();
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!transfer_news::write_team(stream, list.get(i)))
            return false;
    return true;
}

bool read_opponents(DATA_STREAM &stream, OPPONENT_LIST &list)
{
    uint8_t count = 0;
    // The count is checked before a single team is read, and the teams follow in the order they
    // were written.
    if (!stream.read_char(count) || count > opponent_limit)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!transfer_news::read_team(stream, team))
            return false;
        list.add(team);
    }
    return true;
}

} // namespace national_news
