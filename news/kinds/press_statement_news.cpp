/*
 * Holds one press statement: setup collects the team, the people and what is derived from them,
 * build_text words it, and the stream pair saves and restores it. The template depends on the
 * story, the two codes and two traits in player_info, so all of these are streamed and a loaded
 * item chooses by the same values. setup also reaches outside the item, adding a relationship to
 * the player in some stories. Reading does not run setup, so loading leaves no further memory.
 */
#include "news/kinds/press_statement_news.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"
#include "news/kinds/media_news.h"
#include "news/kinds/press_statement_texts.h"
#include "news/kinds/transfer_news_support.h"

using transfer_news::read_nation;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_nation;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// No search for the placeholder is made here: a record that exists goes straight to insert_client,
// and a null one is skipped.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// The stories in which the player answers his manager and the press keeps on him.
bool leaves_answer_memory(uint16_t story)
{
    // True for 11, 12, 13, 14 and 22; 10 and 15 fall outside.
    return (story >= 11 && story <= 14) || story == 22;
}

} // namespace

void MEDIA_RELEASE_PRESS_STATEMENT_NEWS::setup(TEAM_BASE *new_team, PERSON *new_manager,
                                               PERSON *new_second_person, PERSON *new_player,
                                               uint16_t new_story, uint8_t new_position_code,
                                               uint8_t new_form_code, PERSON *new_previous_manager)
{
    // Nation and stadium change only together with the team, so a call without a team keeps all
    // three.
    if (new_team) {
        team = new_team;
        team_nation = team->get_nation();
        const TEAM *side = dynamic_cast<const TEAM *>(team);
        stadium = side ? side->get_stadium() : nullptr;
        // A side that is not a TEAM, or a TEAM with no stadium, takes the fallback that media_news
        // gives for a null club.
        if (!stadium)
            stadium = media_news::stadium_or_fallback(nullptr);
    }
    if (new_manager)
        manager = new_manager;
    if (new_second_person)
        second_person = new_second_person;
    if (new_previous_manager)
        previous_manager = new_previous_manager;
    if (new_story != 0)
        story = new_story;
    // Unlike the story, the codes are stored even when they are 0, so each call replaces them.
    position_code = new_position_code;
    form_code = new_form_code;
    if (new_player) {
        player = new_player;
        player_nation = player->get_nationality();
        national_manager = player_nation ? player_nation->get_manager() : nullptr;
        positions = media_news::natural_positions(player);
        player_info.fill(player, nullptr);
        // This needs the team settled above. The description is made against the manager of the
        // team's club, who need not be the manager passed in; without a club it keeps its former
        // flags.
        if (const CLUB *club = team ? team->get_club() : nullptr)
            description.describe_player(player, club->get_manager());
    }
    media_news::choose_source(team, source_kind, media_source);
    // The stored story is tested, not the argument, so this has to follow its assignment. Each
    // setup call for such a story hands the player a new memory.
    if (leaves_answer_memory(story)) {
        if (ACTUAL_PERSON *actual = PERSON::as_actual_person(player)) {
            RELATIONSHIP memory;
            memory.kind = answer_memory_kind;
            memory.level = answer_memory_passes;
            actual->add_relationship(memory);
        }
    }
}

bool MEDIA_RELEASE_PRESS_STATEMENT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                    int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    output.clear();
    // The form code goes before the position code here, while setup takes them the other way
    // round; both are small integers, so the compiler would not notice a swap.
    const char *key = press_statement_texts::find_text(story, form_code, position_code, part,
                                                       player_info.calm != 0, player_info.professional != 0);
    if (!key)
        return true;
    output.translate(key, 0);
    // Only the body quotes the source, and the same phrase fills both string 1 and string 2.
    if (part == 1) {
        RAW_STRING source;
        media_news::source_phrase(source_kind, media_source, source);
        output.insert_string(1, source);
        output.insert_string(2, source);
    }
    // People are numbered 1 manager, 2 second person, 3 player, 4 national manager and 5 previous
    // manager; nation 1 is the player's and nation 2 the team's. The templates rely on these
    // numbers.
    insert(output, 1, team);
    insert(output, 1, manager);
    insert(output, 2, second_person);
    insert(output, 3, player);
    insert(output, 1, player_nation);
    insert(output, 2, team_nation);
    insert(output, 4, national_manager);
    insert(output, 1, stadium, plain_variant);
    // Positions and description are members, not pointers, so they are inserted without a null
    // test, even when empty.
    output.insert_client(1, &positions, plain_variant);
    output.insert_client(1, &description, plain_variant);
    insert(output, 5, previous_manager);
    return true;
}

DATABASE_RECORD *MEDIA_RELEASE_PRESS_STATEMENT_NEWS::related_record() const
{
    return team;
}

bool MEDIA_RELEASE_PRESS_STATEMENT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // This order is the stored format and read_kind_data repeats it field by field. The
    // description's flags pass through a signed 64-bit value, and the cast back on reading
    // restores them.
    return write_team(stream, team) && write_person(stream, manager) && write_person(stream, second_person) &&
           write_person(stream, player) && stream.write_unsigned_short(story) &&
           write_nation(stream, player_nation) && write_nation(stream, team_nation) &&
           stream.write_unsigned_short(positions.get_flags()) &&
           media_news::write_source(stream, media_source) && stream.write_char(source_kind) &&
           stream.write_int64(static_cast<int64_t>(description.get_flags())) &&
           write_person(stream, national_manager) && stream.write_char(position_code) &&
           stream.write_char(form_code) && media_news::write_stadium(stream, stadium) &&
           write_person(stream, previous_manager) && player_info.write(stream);
}

bool MEDIA_RELEASE_PRESS_STATEMENT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    uint16_t position_flags = 0;
    int64_t description_flags = 0;
    if (!read_team(stream, team) || !read_person(stream, manager) || !read_person(stream, second_person) ||
        !read_person(stream, player) || !stream.read_short(story) || !read_nation(stream, player_nation) ||
        !read_nation(stream, team_nation) || !stream.read_short(position_flags) ||
        !media_news::read_source(stream, media_source) || !stream.read_char(source_kind) ||
        !stream.read_int64(description_flags) || !read_person(stream, national_manager) ||
        !stream.read_char(position_code) || !stream.read_char(form_code) ||
        !media_news::read_stadium(stream, stadium) || !read_person(stream, previous_manager) ||
        !player_info.read(stream))
        return false;
    // Both values are rebuilt from their flags only after every read has succeeded; on failure the
    // fields read so far keep their new values.
    positions = POSITION_MASK(position_flags);
    description = PLAYER_DESCRIPTION(static_cast<uint64_t>(description_flags));
    return true;
}

bool MEDIA_RELEASE_PRESS_STATEMENT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
