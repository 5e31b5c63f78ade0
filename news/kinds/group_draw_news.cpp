/*
 * Announces a drawn group to one team: set copies the group's facts into the item, build_text
 * words them, and the two stream methods save and restore them. Part 0 is the headline and part 1
 * the body, whose sentence is chosen by how many other teams the group has. The stream holds that
 * number in one byte, which limits how many teams are kept.
 */
#include "news/kinds/group_draw_news.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture_name.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace comp_texts;
using namespace comp_news;

namespace {

// The largest count that fits the single byte written before the teams.
constexpr int32_t most_stored = 255;

} // namespace

void GROUP_DRAW_NEWS::set(TEAM *for_team, const LEAGUE_STAGE &group, const GROUP_STAGE &stage)
{
    team = for_team;
    if (const STAGE_SETTINGS *settings = group.get_settings())
        settings->get_start_date(date);
    comp = stage.get_comp();
    stage_name = stage.get_stage_name();
    group_name = group.get_stage_name();
    // Emptied first, so that calling set again does not add to the earlier group's teams.
    other_teams.clear(false, true);
    for (int32_t i = 0; i < group.get_team_count() && other_teams.get_count() < most_stored; ++i) {
        TEAM *other = group.get_row(i)->team;
        if (other != for_team)
            other_teams.add(other);
    }
}

void GROUP_DRAW_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, as_link);
    text.insert_client_ref(1, FIXTURE_NAME(comp, stage_name, group_name, nullptr), as_link);
    if (comp)
        text.insert_client(1, comp, as_link);
    const int32_t count = other_teams.get_count();
    // Slot 1 is the team itself, so the others take slots 2 to 8. A null entry leaves its slot
    // unfilled and does not shift the rest.
    for (int32_t i = 0; i < count && i < most_listed; ++i)
        if (TEAM_BASE *other = other_teams.get(i))
            text.insert_client(int16_t(i + 2), other, as_link);
    text.insert_client_ref(1, date, plain_text);
}

bool GROUP_DRAW_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, group_headline);
        output.insert_client_ref(1, FIXTURE_NAME(comp, stage_name, nullptr, nullptr), as_link);
        return true;
    }
    if (part != 1)
        return false;
    const int32_t count = other_teams.get_count();
    // The group_along rows must stay consecutive, one for each count from 1 to 7: with 3 other
    // teams the row is group_along_1 + 2.
    translate_row(output, count == 0 || count > most_listed ? group_drawn : group_along_1 + count - 1);
    // Appended before fill_text, so one pass fills the slots of both sentences.
    append_row(output, group_start);
    fill_text(output);
    return true;
}

bool GROUP_DRAW_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // Limited before the cast, as 256 would wrap to 0 in a byte and the teams after it would be
    // misread.
    const int32_t count = other_teams.get_count() < most_stored ? other_teams.get_count() : most_stored;
    if (!transfer_news::write_team(stream, team) || !date.pack(stream) || !transfer_news::write_comp(stream, comp) ||
        !write_stage_name(stream, stage_name) || !write_stage_name(stream, group_name) ||
        !stream.write_char(uint8_t(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!transfer_news::write_team(stream, other_teams.get(i)))
            return false;
    return true;
}

bool GROUP_DRAW_NEWS::read_kind_data(DATA_STREAM &stream)
{
    other_teams.clear(false, true);
    uint8_t count = 0;
    // The fields come in the order write_kind_data puts them. A failed read leaves the item partly
    // changed.
    if (!transfer_news::read_team(stream, team) || !date.unpack(stream) || !transfer_news::read_comp(stream, comp) ||
        !read_stage_name(stream, stage_name) || !read_stage_name(stream, group_name) || !stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *other = nullptr;
        if (!transfer_news::read_team(stream, other) || other_teams.add(other) < 0)
            return false;
    }
    return true;
}

bool GROUP_DRAW_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The other teams in the group do not count, though the text names them.
    return names_team(asked, {team});
}
