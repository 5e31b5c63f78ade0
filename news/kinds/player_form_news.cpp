/*
 * Gathers, words and streams one media comment on a player, a team or both. setup takes the
 * records and keeps what it derives from them (opponent, goals, age, nationality, positions) in
 * the item, so the text can be built later without the result. build_text has holding_conditions
 * turn that state into bits, lets the story number, the part and those bits pick a template, then
 * fills its placeholders. write_kind_data and read_kind_data must keep the same field order,
 * because fields are told apart by position alone.
 */
#include "news/kinds/player_form_news.h"

#include "competitions/comp.h"
#include "competitions/fixture.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "news/kinds/form_texts.h"
#include "news/kinds/media_news.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

using transfer_news::read_city;
using transfer_news::read_comp;
using transfer_news::read_nation;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_city;
using transfer_news::write_comp;
using transfer_news::write_nation;
using transfer_news::write_person;
using transfer_news::write_team;

using media_news::read_source;
using media_news::read_stadium;
using media_news::write_source;
using media_news::write_stadium;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
// The news stream version that brought the age and the status flag.
constexpr uint16_t age_version = 21;
// The stories whose sum of money is the player's value and the club's spending.
constexpr uint16_t move_story = 12;
constexpr uint16_t spending_story = 36;

// Whether the text names a value of the type and number.
bool names(const RAW_STRING &text, const char *type, int16_t index)
{
    // For type fixture_name and number 1 the marker is %fixture_name#1, without the angle brackets
    // a template puts around it.
    RAW_STRING marker;
    marker.format("%%%s#%d", type, static_cast<int>(index));
    return text.find(marker, 0, true) >= 0;
}

// A record's link is dear to build and a template names few of the records, so only the
// ones it names are filled.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    // The null test comes first because the type name is asked of the record itself.
    if (client && names(text, client->get_type_name(), index))
        text.insert_client(index, client, variant);
}

// A side's goals after extra time; a part never played counts as none.
uint8_t goals_of(const RESULT &result, int32_t side)
{
    const uint8_t goals = result.get_goals(side, true, false);
    return goals == 255 ? 0 : goals;
}

// The fixture name, or, when it reads empty, the placeholder taken out with the blank
// before it, as the score-line phrase does, so no placeholder reaches the reader.
void fill_fixture_name(RAW_STRING &text, const FIXTURE_NAME &name)
{
    static const char marker[] = " <%fixture_name#1>";
    RAW_STRING shown;
    name.get_text(shown, "");
    // The text is fetched only to learn whether it is empty; the insertion works from the name
    // itself.
    if (!shown.is_empty()) {
        text.insert_client(1, &name, plain_variant);
        return;
    }
    const int32_t at = text.find(RAW_STRING(marker), 0, true);
    // The marker has 18 characters and sizeof counts its closing null as a 19th, so the end passed
    // is at + 17, the index of the last character: found at 10, the range runs from 10 to 27.
    if (at >= 0)
        text.erase_range(at, at + static_cast<int32_t>(sizeof marker) - 2);
}

} // namespace

// A null record or a zero story leaves the member as it was, so the later steps read the members
// and not the arguments. The team has to be settled first: the stadium, the side taken in the
// result, the manager and the source all depend on it.
void MEDIA_PLAYER_FORM_NEWS::setup(TEAM_BASE *new_team, PERSON *new_player, const RESULT *result,
                                   TEAM_BASE *new_opponent, PERSON *new_third_person, uint16_t new_story,
                                   uint32_t new_story_flags, COMP *new_competition, bool awaiting_response)
{
    if (new_team)
        team = new_team;
    stadium = media_news::stadium_or_fallback(team ? team->get_club() : nullptr);
    city = stadium ? stadium->get_city() : nullptr;
    if (new_player) {
        player = new_player;
        positions = media_news::natural_positions(player);
        nation = player->get_nationality();
    }
    if (result && result->home_team && result->away_team && team) {
        // A team that is not the home side is taken for the away side, so the result has to be one
        // of the team's own. If the home side won 2-1 and the team was away, team_goals is 1 and
        // opponent_goals is 2.
        const bool home = result->home_team == team;
        opponent = home ? result->away_team : result->home_team;
        team_goals = goals_of(*result, home ? 0 : 1);
        opponent_goals = goals_of(*result, home ? 1 : 0);
    } else if (new_opponent) {
        opponent = new_opponent;
    }
    // With no team, or a TEAM_BASE that is not a TEAM, the cast gives null and the manager is
    // cleared, even if an earlier call had set one.
    const TEAM *club_side = dynamic_cast<const TEAM *>(team);
    manager = club_side ? club_side->get_manager() : nullptr;
    if (new_story != 0)
        story = new_story;
    if (new_third_person)
        third_person = new_third_person;
    if (new_story_flags != 0)
        story_flags = new_story_flags;
    if (new_competition)
        competition = new_competition;
    if (awaiting_response)
        await_response();
    // Without a player the age stays as it was, at first default_age. The age is fixed here and
    // does not move on when the text is built later.
    if (player) {
        age = player->get_age(nullptr);
        const PLAYER *as_player = PERSON::as_player(player);
        status_flag = as_player && as_player->get_status_flags() != 0 ? 1 : 0;
    }
    media_news::choose_source(team, source_kind, media_source, 128);
}

uint32_t MEDIA_PLAYER_FORM_NEWS::holding_conditions() const
{
    using namespace form_texts;
    uint32_t holding = 0;
    // The qualified names are needed: inside this class a bare holders or hosts means the
    // CONDITION_BYTE place, which hides the form_texts bit of the same name despite the using
    // directive.
    if (conditions[CONDITION_BYTE::holders])
        holding |= form_texts::holders;
    if (conditions[CONDITION_BYTE::hosts])
        holding |= form_texts::hosts;
    if (conditions[CONDITION_BYTE::keeper_outfield])
        holding |= form_texts::keeper_outfield;
    if (conditions[CONDITION_BYTE::signing_featured])
        holding |= form_texts::signing_featured;
    if (conditions[CONDITION_BYTE::contract_ending])
        holding |= form_texts::contract_ending;
    if (source_kind != 0)
        holding |= source_quoted;
    if (!team)
        holding |= no_team;
    if (status_flag)
        holding |= status_set;
    // The age bits can overlap: 22 sets under_23 and under_24, 23 sets only under_24, 24 to 29 set
    // none, and 30 sets over_29.
    if (age < 23)
        holding |= under_23;
    if (age < 24)
        holding |= under_24;
    if (age > 29)
        holding |= over_29;
    // Both goals start at 0, so an item set up without a result holds this bit just as a draw
    // does.
    if (team_goals == opponent_goals)
        holding |= goals_equal;
    return holding;
}

bool MEDIA_PLAYER_FORM_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    output.clear();
    const char *key = form_texts::find_text(story, part, holding_conditions());
    // A story with no fitting template still succeeds, with the output left empty; false is kept
    // for a part other than 0 and 1.
    if (!key)
        return true;
    // The template has to be in place before the inserts, because insert searches the output for
    // the placeholder it would fill.
    output.translate(key, 0);
    // The numbers are part of the agreement with the templates. People run from 1 to 4: the
    // player, the manager, the third person and the nation's manager.
    insert(output, 1, player);
    insert(output, 1, team);
    insert(output, 2, opponent);
    insert(output, 2, manager);
    insert(output, 3, third_person);
    if (positions.get_flags() != 0)
        output.insert_client(1, &positions, plain_variant);
    insert(output, 1, stadium);
    insert(output, 1, competition);
    insert(output, 1, nation);
    insert(output, 1, city);
    // The records the templates name beyond the stored ones, looked up as the text is
    // read; one that does not exist leaves its placeholder.
    insert(output, 1, team ? team->get_club() : nullptr);
    insert(output, 4, nation ? nation->get_manager() : nullptr);
    insert(output, 2, competition ? competition->get_nation() : nullptr);
    if (story == move_story) {
        const PLAYER *as_player = PERSON::as_player(player);
        const int32_t value = as_player ? as_player->get_value() : 0;
        if (value > 0)
            output.insert_cash(1, CASH(value));
    } else if (story == spending_story) {
        const CLUB *club = team ? team->get_club() : nullptr;
        // The season's figures are read through CLUB_FINANCE, so a finance record of another type
        // gives no sum. Unlike the player's value above, a spending of 0 is still inserted.
        const auto *finance = club ? dynamic_cast<const CLUB_FINANCE *>(club->get_finance()) : nullptr;
        if (finance)
            output.insert_cash(1, CASH(finance->get_this_season().figures[finance_categories::players_bought]));
    }
    // The headline ends here, so its templates cannot count on the goals, the fixture name, the
    // score line or the source.
    if (part == 0)
        return true;
    output.insert_number(1, team_goals);
    output.insert_number(2, opponent_goals);
    fill_fixture_name(output, fixture_name);
    RAW_STRING scoreline;
    MEDIA_MANAGER::get_scoreline_text(team, opponent, static_cast<int8_t>(team_goals),
                                      static_cast<int8_t>(opponent_goals), &fixture_name, scoreline);
    output.insert_string(3, scoreline);
    RAW_STRING source;
    media_news::source_phrase(source_kind, media_source, source);
    output.insert_string(1, source);
    return true;
}

bool MEDIA_PLAYER_FORM_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The chain stops at the first failed write. Positions go out as their bare flags, to be
    // rebuilt on reading.
    if (!write_team(stream, team) || !write_team(stream, opponent) || !write_person(stream, player) ||
        !write_person(stream, manager) || !write_person(stream, third_person) ||
        !write_team(stream, reserved_team) || !write_stadium(stream, stadium) ||
        !write_source(stream, media_source) || !stream.write_char(source_kind) ||
        !stream.write_char(team_goals) || !stream.write_char(opponent_goals) ||
        !stream.write_unsigned_short(positions.get_flags()) || !stream.write_unsigned_short(story) ||
        !stream.write_unsigned_long(story_flags))
        return false;
    // Every place goes out, 0 and 3 included, though holding_conditions reads neither.
    for (uint8_t condition : conditions)
        if (!stream.write_char(condition))
            return false;
    return write_comp(stream, competition) && write_nation(stream, nation) && write_city(stream, city) &&
           stream.write_char(age) && stream.write_char(status_flag);
}

bool MEDIA_PLAYER_FORM_NEWS::read_kind_data(DATA_STREAM &stream)
{
    uint16_t position_flags = 0;
    if (!read_team(stream, team) || !read_team(stream, opponent) || !read_person(stream, player) ||
        !read_person(stream, manager) || !read_person(stream, third_person) ||
        !read_team(stream, reserved_team) || !read_stadium(stream, stadium) ||
        !read_source(stream, media_source) || !stream.read_char(source_kind) ||
        !stream.read_char(team_goals) || !stream.read_char(opponent_goals) || !stream.read_short(position_flags) ||
        !stream.read_short(story) || !stream.read_unsigned_long(story_flags))
        return false;
    // The mask is rebuilt from the flags only once the whole group has been read. A failed read
    // leaves the item partly filled.
    positions = POSITION_MASK(position_flags);
    for (uint8_t &condition : conditions)
        if (!stream.read_char(condition))
            return false;
    if (!read_comp(stream, competition) || !read_nation(stream, nation) || !read_city(stream, city))
        return false;
    // A version 20 stream holds neither byte, and reading them would swallow data that belongs to
    // whatever follows. The values put in their place set no condition: 25 lies outside all the
    // age limits and 0 leaves status_set off.
    if (news_stream_version < age_version) {
        age = default_age;
        status_flag = 0;
        return true;
    }
    return stream.read_char(age) && stream.read_char(status_flag);
}

SCREEN *MEDIA_PLAYER_FORM_NEWS::screen_to_open()
{
    // story_flags has no say in the text; it is kept and streamed to be handed to this screen.
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(), team, player,
                            story_flags, nullptr);
}

DATABASE_RECORD *MEDIA_PLAYER_FORM_NEWS::related_record() const
{
    return team;
}

bool MEDIA_PLAYER_FORM_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The opponent counts as well, so the item concerns both sides of a match.
    return names_team(asked, {team, opponent});
}
