/*
 * Builds, fills, streams and links the news items the media publish, one class for each story. A
 * creator calls setup, which stores the references and works out what follows from them, such as a
 * ground, positions or a quoted source. The text is then made on demand: a translation key is
 * picked by kind, story, part and, for two kinds, a condition test, and the stored records are put
 * into its placeholders. Writing and reading pass the same fields in the same order, so the two
 * methods of a class must change together. The helpers at the top and in media_news are shared by
 * the classes below.
 */
#include "news/kinds/media_news.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "news/kinds/media_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_person;
using transfer_news::write_team;
using media_news::read_club;
using media_news::read_source;
using media_news::read_stadium;
using media_news::write_club;
using media_news::write_source;
using media_news::write_stadium;

namespace {

// What insert passes unless told otherwise. The plain variant goes with position masks and with
// the ground in the long-serving player's story.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// The mask travels as its 16-bit flags, the same width read_positions takes back; changing one
// alone would shift the fields that follow it in the stream.
bool write_positions(DATA_STREAM &stream, const POSITION_MASK &positions)
{
    return stream.write_unsigned_short(positions.get_flags());
}

// Reads into a local first, so a failed read leaves the caller's mask as it was.
bool read_positions(DATA_STREAM &stream, POSITION_MASK &positions)
{
    uint16_t flags = 0;
    if (!stream.read_short(flags))
        return false;
    positions = POSITION_MASK(flags);
    return true;
}

// A null club gives a null team, which lets the callers below pass their club on without testing
// it first.
TEAM_BASE *first_team_of(const TEAM_CONTAINER *club)
{
    return club ? club->get_first_team() : nullptr;
}

// Picks the text for one part of a story and puts its translation in output. The item travels as
// an untyped pointer that the test casts back to its own class, so test and item must belong
// together; kinds whose texts hang on no condition pass a null test.
void translate(RAW_STRING &output, uint16_t kind, uint16_t story, int32_t part,
               media_texts::CONDITION_TEST test, const void *item)
{
    const char *key = media_texts::find_text(kind, story, part, test, item);
    // Cleared before the key is checked, so when no text matches the caller gets an empty text and
    // not the one left from an earlier build.
    output.clear();
    if (key)
        output.translate(key, 0);
}

// Fills the numbered placeholder with a record and skips a null one, so build_text can offer
// optional records such as a missing manager without a test at each call.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

} // namespace

// ---- what the media kinds share

namespace media_news {

bool write_source(DATA_STREAM &stream, const MEDIA_SOURCE *source)
{
    return DATABASE::write_record_reference_16(source, stream);
}

// The old pointer is dropped before the read, so without a database the caller is left with no
// source and a false result, which also ends the reading of the item that asked.
bool read_source(DATA_STREAM &stream, MEDIA_SOURCE *&source)
{
    DATABASE *database = get_database();
    source = nullptr;
    return database && database->read_media_source_reference(source, stream);
}

// The club's own ground wins. The table lookup runs only for a null club or one without a ground,
// and a missing database, table or record each ends in null, so callers must still expect no
// stadium.
STADIUM *stadium_or_fallback(const CLUB *club)
{
    if (STADIUM *own = club ? club->get_stadium() : nullptr)
        return own;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    // The cast turns both a record that was not found and one of another type into null.
    return stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(fallback_stadium_id)) : nullptr;
}

// Clears both outputs before anything can return, so kind 0 and a null source are what a caller
// sees when there is no team or no media manager, even if the item held a source from an earlier
// setup.
void choose_source(TEAM_BASE *team, uint8_t &source_kind, MEDIA_SOURCE *&media_source, uint32_t source_flags)
{
    source_kind = 0;
    media_source = nullptr;
    MEDIA_MANAGER *media = get_media_manager();
    if (!team || !media)
        return;
    // The choice needs somewhere to put a person and a team; both are locals and are lost on
    // return, which is why source_phrase can name media sources only.
    PERSON *person = nullptr;
    TEAM_BASE *speaker_team = nullptr;
    source_kind = media->choose_speaker(source_flags, team, person, speaker_team, media_source);
}

// Only kind 5 with a source present is described as itself. A stored kind of 3, or a 5 whose
// source is null, goes down the other branch and is described as kind 0.
void source_phrase(uint8_t source_kind, MEDIA_SOURCE *media_source, RAW_STRING &output)
{
    constexpr uint8_t media_source_kind = 5;
    if (source_kind == media_source_kind && media_source)
        MEDIA_MANAGER::describe_speaker(media_source_kind, nullptr, nullptr, media_source, output);
    else
        MEDIA_MANAGER::describe_speaker(0, nullptr, nullptr, nullptr, output);
}

// Each missing step, from person to player to playing data, ends in a default mask, so the result
// can be inserted or streamed without a check.
POSITION_MASK natural_positions(PERSON *person)
{
    const PLAYER *player = PERSON::as_player(person);
    const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    return data ? data->get_natural_positions() : POSITION_MASK();
}

} // namespace media_news

using namespace media_news;

// ---- 400: a big-name signing

namespace {

// Answers the conditions attached to this story's texts; translate hands it over with the item.
// The cast is unchecked, so it may be used with this class alone. In the names p stands for the
// signing and t for the team-mate, and a condition not listed counts as not met.
bool big_name_condition(const void *item, uint8_t condition)
{
    const auto &news = *static_cast<const MEDIA_BIG_NAME_PURCHASE_NEWS *>(item);
    const PLAYER_HAPPINESS_INFO &p = news.player_info;
    const PLAYER_HAPPINESS_INFO &t = news.team_mate_info;
    switch (condition) {
    case media_texts::p_professional:
        return p.professional;
    case media_texts::p_outshines_team:
        return p.above_his_club;
    case media_texts::t_ambitious:
        return t.ambitious;
    case media_texts::t_professional:
        return t.professional;
    case media_texts::likes_manager:
        return news.likes_manager;
    case media_texts::p_determined:
        return p.determined;
    case media_texts::p_big_name_manager:
        return p.manager_above_club;
    // Both facts must hold: an old player who is not above his club fails this one, though a
    // younger one above his club still meets p_outshines_team.
    case media_texts::p_veteran_and_outshines_team:
        return p.old && p.above_his_club;
    case media_texts::p_loyal:
        return p.loyal;
    case media_texts::p_ambitious:
        return p.ambitious;
    case media_texts::p_calm_and_professional:
        return p.calm && p.professional;
    default:
        return false;
    }
}

} // namespace

// A null record or a story of 0 leaves the stored value alone, so a second call can add to an item
// without wiping it; the concerned mark is overwritten each time. The derived values come after
// the stores because they read the members, not the arguments.
void MEDIA_BIG_NAME_PURCHASE_NEWS::setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player,
                                         PERSON *new_team_mate, uint16_t new_story, uint8_t concerned,
                                         bool awaiting_response)
{
    if (new_club)
        club = new_club;
    if (new_manager)
        manager = new_manager;
    if (new_player)
        player = new_player;
    if (new_team_mate)
        team_mate = new_team_mate;
    if (new_story != 0)
        story = new_story;
    manager_concerned = concerned;
    stadium = stadium_or_fallback(club);
    // Needs both people and a level above 0; a level of exactly 0 counts as not liking him.
    likes_manager = player && manager && player->get_relation_level_kind1(manager) > 0;
    positions = natural_positions(player);
    player_info.fill(player, nullptr);
    // Without a team-mate his info keeps its earlier contents, and the t conditions are answered
    // from those.
    if (team_mate)
        team_mate_info.fill(team_mate, nullptr);
    choose_source(first_team_of(club), source_kind, media_source);
    // Asked for last, once the fields of the story are in place.
    if (awaiting_response)
        await_response();
}

// Part 0 and part 1 are two texts of the same story; any other part returns false and leaves
// output untouched. The text must be translated first, since the inserts work on the placeholders
// it brings.
bool MEDIA_BIG_NAME_PURCHASE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    translate(output, kind, story, part, big_name_condition, this);
    insert(output, 1, club);
    // The supporters' words name the club by its first team's nickname.
    insert(output, 1, first_team_of(club));
    // Numbers are counted within a type of record: the player is person 1 and the manager person
    // 2, while the club and the ground are each number 1 of their own type.
    insert(output, 1, player);
    insert(output, 2, manager);
    insert(output, 1, stadium);
    // Goes straight to insert_client because the mask is a member and cannot be null.
    output.insert_client(1, &positions, plain_variant);
    if (part == 1) {
        insert(output, 3, team_mate);
        // The team-mate's words name him by his position too; his positions are read as the text
        // is built, since the item stores only the signing's.
        if (team_mate) {
            const POSITION_MASK team_mate_positions = natural_positions(team_mate);
            output.insert_client(3, &team_mate_positions, plain_variant);
        }
        // The source is phrased in a text of its own and then inserted as string 1, as translating
        // it into output would disturb the text already built there.
        RAW_STRING source;
        source_phrase(source_kind, media_source, source);
        output.insert_string(1, source);
    }
    return true;
}

// The chain stops at the first write that fails and returns false. A new field must be put at the
// same place here and in read_kind_data, or the fields after it are read from the wrong bytes.
bool MEDIA_BIG_NAME_PURCHASE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           write_person(stream, team_mate) && write_stadium(stream, stadium) &&
           stream.write_unsigned_short(story) && stream.write_unsigned_long(story_flags) &&
           stream.write_char(manager_concerned) && team_mate_info.write(stream) &&
           write_source(stream, media_source) && stream.write_char(source_kind) &&
           write_positions(stream, positions) && player_info.write(stream);
}

// Mirrors write_kind_data step by step. On a failure the fields before it are already replaced and
// those after it keep their old values, so an item whose read returned false is only partly
// filled.
bool MEDIA_BIG_NAME_PURCHASE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && read_person(stream, player) &&
           read_person(stream, team_mate) && read_stadium(stream, stadium) && stream.read_short(story) &&
           stream.read_unsigned_long(story_flags) && stream.read_char(manager_concerned) &&
           team_mate_info.read(stream) && read_source(stream, media_source) &&
           stream.read_char(source_kind) && read_positions(stream, positions) && player_info.read(stream);
}

// Of the kinds here that open the media response screen, this one alone passes a second person;
// the others give null in that place.
SCREEN *MEDIA_BIG_NAME_PURCHASE_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(), first_team_of(club),
                            player, story_flags, team_mate);
}

// The link goes to the first team, not to the club itself, and is null when there is no club.
DATABASE_RECORD *MEDIA_BIG_NAME_PURCHASE_NEWS::related_record() const
{
    return first_team_of(club);
}

// ---- 403: a long-serving player leaves

void MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player,
                                                  PERSON *new_second_person, uint16_t new_story,
                                                  uint32_t new_story_flags, bool awaiting_response)
{
    // Null records and a story of 0 keep the stored values, as in the big-name story, but the
    // flags below are assigned outright, so passing 0 clears them.
    if (new_club)
        club = new_club;
    if (new_manager)
        manager = new_manager;
    if (new_player)
        player = new_player;
    if (new_second_person)
        second_person = new_second_person;
    if (new_story != 0)
        story = new_story;
    story_flags = new_story_flags;
    stadium = stadium_or_fallback(club);
    positions = natural_positions(player);
    // Runs after the club is stored, since the source is chosen for that club's first team; with
    // no club the source is cleared.
    choose_source(first_team_of(club), source_kind, media_source);
    if (awaiting_response)
        await_response();
}

// The two parts number the people differently, so a text written for one part would name the wrong
// man in the other. The source phrase is offered to both parts.
bool MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                       int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    translate(output, kind, story, part, nullptr, this);
    insert(output, 1, club);
    insert(output, 1, player);
    // In part 0 the manager is person 2. In part 1 that number belongs to the second person and
    // the manager moves to 3; the player is person 1 in both.
    if (part == 0) {
        insert(output, 2, manager);
    } else {
        insert(output, 2, second_person);
        insert(output, 3, manager);
    }
    insert(output, 1, stadium, plain_variant);
    output.insert_client(1, &positions, plain_variant);
    RAW_STRING source;
    source_phrase(source_kind, media_source, source);
    output.insert_string(1, source);
    return true;
}

// Two people of the same type follow each other before and after the player's place in the chain,
// so a swap here would not fail on reading but would exchange their roles.
bool MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           write_person(stream, second_person) && write_stadium(stream, stadium) &&
           stream.write_unsigned_short(story) && stream.write_unsigned_long(story_flags) &&
           write_positions(stream, positions) && write_source(stream, media_source);
}

// Takes the fields in the order they were written, the positions before the media source, and
// gives up at the first failure.
bool MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && read_person(stream, player) &&
           read_person(stream, second_person) && read_stadium(stream, stadium) && stream.read_short(story) &&
           stream.read_unsigned_long(story_flags) && read_positions(stream, positions) &&
           read_source(stream, media_source);
}

SCREEN *MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(), first_team_of(club),
                            player, story_flags, nullptr);
}

DATABASE_RECORD *MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::related_record() const
{
    return first_team_of(club);
}

// ---- 404: a transfer rumour

void MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::setup(CLUB *new_interested_club, CLUB *new_players_club,
                                              PERSON *new_manager, PERSON *new_player, uint16_t new_story,
                                              uint32_t new_story_flags, bool awaiting_response)
{
    // Assigned without tests, so a null or 0 passed here clears what the item held; each call must
    // bring the full story.
    interested_club = new_interested_club;
    players_club = new_players_club;
    manager = new_manager;
    player = new_player;
    story = new_story;
    story_flags = new_story_flags;
    players_stadium = stadium_or_fallback(players_club);
    interested_stadium = stadium_or_fallback(interested_club);
    if (awaiting_response)
        await_response();
}

// Number 1 is the player's present club and number 2 the interested one, and their grounds follow
// the same numbering. Swapping a pair would reverse the direction of the rumoured move.
bool MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                   int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    translate(output, kind, story, part, nullptr, this);
    insert(output, 1, players_club);
    insert(output, 2, interested_club);
    insert(output, 1, player);
    insert(output, 2, manager);
    insert(output, 1, players_stadium);
    insert(output, 2, interested_stadium);
    return true;
}

// The interested club is written first, but of the grounds the player's club comes first. Both
// pairs hold like types, so a different order on reading would succeed and quietly exchange the
// clubs or their grounds.
bool MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, interested_club) && write_club(stream, players_club) &&
           write_person(stream, manager) && write_person(stream, player) &&
           write_stadium(stream, players_stadium) && write_stadium(stream, interested_stadium) &&
           stream.write_unsigned_short(story) && stream.write_unsigned_long(story_flags);
}

bool MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, interested_club) && read_club(stream, players_club) &&
           read_person(stream, manager) && read_person(stream, player) &&
           read_stadium(stream, players_stadium) && read_stadium(stream, interested_stadium) &&
           stream.read_short(story) && stream.read_unsigned_long(story_flags);
}

// The story belongs to the interested side: its first team goes to the screen and is also the
// related record, although concerns_team answers for both clubs.
SCREEN *MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(),
                            first_team_of(interested_club), player, story_flags, nullptr);
}

DATABASE_RECORD *MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::related_record() const
{
    return first_team_of(interested_club);
}

// ---- 405: a player asks for leave

void MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player,
                                             uint16_t new_story, uint32_t new_story_flags,
                                             bool awaiting_response)
{
    // Overwrites the whole story, so null and 0 clear the earlier values; the ground is worked out
    // from the club just stored.
    club = new_club;
    manager = new_manager;
    player = new_player;
    story = new_story;
    story_flags = new_story_flags;
    stadium = stadium_or_fallback(club);
    if (awaiting_response)
        await_response();
}

// No source or positions are offered here, so this story's texts can draw only on the club, the
// two people and the ground.
bool MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                  int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    translate(output, kind, story, part, nullptr, this);
    insert(output, 1, club);
    insert(output, 1, player);
    insert(output, 2, manager);
    insert(output, 1, stadium);
    return true;
}

bool MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           write_stadium(stream, stadium) && stream.write_unsigned_short(story) &&
           stream.write_unsigned_long(story_flags);
}

// Must follow write_kind_data field for field; the manager comes before the player although the
// text numbers the player first.
bool MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && read_person(stream, player) &&
           read_stadium(stream, stadium) && stream.read_short(story) &&
           stream.read_unsigned_long(story_flags);
}

SCREEN *MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(), first_team_of(club),
                            player, story_flags, nullptr);
}

DATABASE_RECORD *MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::related_record() const
{
    return first_team_of(club);
}

// ---- 406: a player's contract demands

void MEDIA_PLAYER_CONTRACT_NEWS::setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player,
                                       uint16_t new_story, uint32_t new_story_flags, bool awaiting_response)
{
    // Stores the arguments as given, nulls included. No ground or source is worked out, so none is
    // offered to the text or written to the stream.
    club = new_club;
    manager = new_manager;
    player = new_player;
    story = new_story;
    story_flags = new_story_flags;
    if (awaiting_response)
        await_response();
}

// The player is person 1 and the manager person 2, as in the leave story, and a part other than 0
// or 1 gives false before output is cleared.
bool MEDIA_PLAYER_CONTRACT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    translate(output, kind, story, part, nullptr, this);
    insert(output, 1, club);
    insert(output, 1, player);
    insert(output, 2, manager);
    return true;
}

bool MEDIA_PLAYER_CONTRACT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           stream.write_unsigned_short(story) && stream.write_unsigned_long(story_flags);
}

// Reads club, manager, player, story and flags in the order written; a missing step would make the
// story number come out of a person's reference.
bool MEDIA_PLAYER_CONTRACT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && read_person(stream, player) &&
           stream.read_short(story) && stream.read_unsigned_long(story_flags);
}

SCREEN *MEDIA_PLAYER_CONTRACT_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(), first_team_of(club),
                            player, story_flags, nullptr);
}

DATABASE_RECORD *MEDIA_PLAYER_CONTRACT_NEWS::related_record() const
{
    return first_team_of(club);
}

// ---- 407: a fans' poll

namespace {

// The poll's texts know a single condition. The item is looked at only when that one is asked for,
// and any other condition is false.
bool poll_condition(const void *item, uint8_t condition)
{
    return condition == media_texts::manager_concerned &&
           static_cast<const MEDIA_POLL_NEWS *>(item)->manager_concerned != 0;
}

} // namespace

// Takes the team, player and other team as given, nulls included, while a negative share, a story
// of 0 or flags of 0 leave the stored value alone.
void MEDIA_POLL_NEWS::setup(TEAM_BASE *new_team, PERSON *new_player, TEAM_BASE *new_other_team,
                            uint16_t new_story, int32_t yes, int32_t no, int32_t undecided,
                            uint32_t new_story_flags, bool awaiting_response)
{
    team = new_team;
    player = new_player;
    other_team = new_other_team;
    // The manager is not passed in but read from the team. A team that is null or not a TEAM fails
    // the cast and leaves the poll without a manager.
    const TEAM *club_team = dynamic_cast<const TEAM *>(team);
    manager = club_team ? club_team->get_manager() : nullptr;
    // Held to the top of a byte before the cast: 300 is stored as 255, where a bare cast would
    // wrap it to 44. A share of -1 is skipped, and a share of 0 is stored.
    if (yes >= 0)
        yes_percentage = static_cast<uint8_t>(yes > 255 ? 255 : yes);
    if (no >= 0)
        no_percentage = static_cast<uint8_t>(no > 255 ? 255 : no);
    if (undecided >= 0)
        undecided_percentage = static_cast<uint8_t>(undecided > 255 ? 255 : undecided);
    if (new_story != 0)
        story = new_story;
    if (new_story_flags != 0)
        story_flags = new_story_flags;
    choose_source(team, source_kind, media_source);
    if (awaiting_response)
        await_response();
}

// Part 0 needs only the player, the team and the manager and returns early; the figures, the other
// team, the source and the verdict are filled in for part 1 alone.
bool MEDIA_POLL_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    translate(output, kind, story, part, poll_condition, this);
    insert(output, 1, player);
    insert(output, 1, team);
    insert(output, 2, manager);
    if (part == 0)
        return true;
    insert(output, 2, other_team);
    // The numbers have a count of their own: 1 is yes, 2 is no and 3 is undecided, and the
    // translated texts must use them in that sense.
    output.insert_number(1, yes_percentage);
    output.insert_number(2, no_percentage);
    output.insert_number(3, undecided_percentage);
    RAW_STRING source;
    source_phrase(source_kind, media_source, source);
    output.insert_string(1, source);
    // The verdict is worded from the yes share, the player and the concerned mark, and goes in as
    // string 2 because the source already holds string 1. A share of 0 to 100 fits the signed byte
    // passed here.
    RAW_STRING verdict;
    MEDIA_MANAGER::get_poll_text(static_cast<int8_t>(yes_percentage), player, verdict,
                                 manager_concerned != 0);
    output.insert_string(2, verdict);
    return true;
}

// The polled team precedes the other team, and yes, no and undecided follow one another as single
// bytes, so a changed order would still read back without error but with the meanings exchanged.
bool MEDIA_POLL_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, team) && write_team(stream, other_team) && write_person(stream, player) &&
           write_person(stream, manager) && stream.write_char(yes_percentage) &&
           stream.write_char(no_percentage) && stream.write_char(undecided_percentage) &&
           stream.write_unsigned_short(story) && stream.write_unsigned_long(story_flags) &&
           stream.write_char(source_kind) && write_source(stream, media_source);
}

// The source kind is read before the source, the reverse of the big-name story, so the two chains
// cannot be copied from each other.
bool MEDIA_POLL_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_team(stream, team) && read_team(stream, other_team) && read_person(stream, player) &&
           read_person(stream, manager) && stream.read_char(yes_percentage) &&
           stream.read_char(no_percentage) && stream.read_char(undecided_percentage) &&
           stream.read_short(story) && stream.read_unsigned_long(story_flags) &&
           stream.read_char(source_kind) && read_source(stream, media_source);
}

SCREEN *MEDIA_POLL_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().media_response, kind, get_serial_id(), team, player,
                            story_flags, nullptr);
}

// The poll holds a team and not a club, so it is returned as it stands, null included.
DATABASE_RECORD *MEDIA_POLL_NEWS::related_record() const
{
    return team;
}

// The first list of names_team takes teams and the second clubs. This story keeps only a club, so
// the first list is empty.
bool MEDIA_BIG_NAME_PURCHASE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

// Both clubs are listed, so the rumour concerns the side that may lose the player as well as the
// one that wants him.
bool MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {interested_club, players_club});
}

bool MEDIA_PLAYER_REQUESTS_LEAVE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool MEDIA_PLAYER_CONTRACT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

// The poll's references are teams, so they go in the first list and no clubs are given; the other
// team counts as much as the polled one.
bool MEDIA_POLL_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team, other_team});
}
