/*
 * Tells the public side of a dispute between a manager and his player, and takes the manager's
 * reply where one is possible. setup stores the facts of the dispute and decides whether the item
 * stays open; build_text finds the wording by conflict kind, grievance and history and fills in
 * the names. The screen opened from the item gets the same two grievance masks, and store_answer
 * keeps the bits chosen, which build_text afterwards turns into a closing paragraph.
 */
#include "news/kinds/player_conflict_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "database/persons/position_mask.h"
#include "foundation/raw_string.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/media_news.h"
#include "news/kinds/player_conflict_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

using media_news::read_club;
using media_news::write_club;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
// The news stream versions that brought the fields.
constexpr uint16_t answer_version = 19;
// Streams of version 19 or 20 carry the answer bits but no first team.
constexpr uint16_t first_team_version = 21;
constexpr uint8_t answered = 1;
// The morale manager's answers to a player's reply: ending the dispute, a warning, a
// reprimand.
constexpr uint8_t reply_complaint_kind = 3;
// This kind and the next are the player's replies; the numbers are the same ones the text table
// uses for its rows.
constexpr uint16_t apology = 8;
constexpr uint16_t hitting_back = 9;

void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client)
{
    if (client)
        text.insert_client(index, client, link_variant);
}

} // namespace

// The creator must set the status before calling this, because the status decides below whether
// the item may be answered.
void MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::setup(PERSON *new_player, CLUB *new_club,
                                                        PERSON *new_manager, PERSON *new_second_person,
                                                        uint16_t new_conflict_kind, uint32_t new_mask_1,
                                                        uint32_t new_mask_2, uint8_t new_stage,
                                                        uint16_t new_history)
{
    player = new_player;
    club = new_club;
    // Without a club there is no team to ask for, and first_team stays null.
    first_team = club ? club->get_first_team() : nullptr;
    manager = new_manager;
    second_person = new_second_person;
    conflict_kind = new_conflict_kind;
    mask_1 = new_mask_1;
    mask_2 = new_mask_2;
    conflict_stage = new_stage;
    conflict_history = new_history;
    // Only the player's two replies carry a follow-up; the manager's kinds 1 to 7 give 0.
    follow_up = conflict_kind == hitting_back ? 128 : conflict_kind == apology ? 256 : 0;
    // Only the copy the creator marked as open to an answer asks what answers there are.
    if (status() == response_optional) {
        // No open answers for these masks means there is nothing to choose from, so the item is
        // closed rather than offering an empty choice.
        if (MORALE_MANAGER::get_answer_options(reply_complaint_kind, mask_1, mask_2) == 0)
            set_status(no_response);
        mark_changed();
        set_response_window(2);
    }
}

// The status set here is what makes build_text add the summary of the answer to the story.
void MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::store_answer(uint16_t bits)
{
    answer_bits = bits;
    mark_changed();
    set_status(answered);
    set_response_window(2);
}

bool MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                             int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    // The masks are reduced to one grievance, so a player with several complaints still gets one
    // story.
    const player_conflict_texts::GRIEVANCE grievance = player_conflict_texts::find_grievance(mask_1, mask_2);
    if (const char *key = player_conflict_texts::find_text(conflict_kind, grievance, part, conflict_history))
        output.translate(key, 0);
    // Club and player can both use index 1 because the placeholders also differ by type: club#1
    // and person#1. The numbers below must match the table, where person 1 is the player and
    // person 3 the manager.
    insert(output, 1, club);
    insert(output, 1, player);
    insert(output, 2, second_person);
    insert(output, 3, manager);
    // Four stories name the player's position: his natural ones as the text is built.
    const POSITION_MASK positions = media_news::natural_positions(player);
    output.insert_client(1, &positions, plain_variant);
    // The headline never changes with the answer; only the body of an answered item goes on to the
    // summary.
    if (part != 1 || status() != answered)
        return true;
    RAW_STRING sentence;
    MORALE_MANAGER::get_answer_summary(answer_bits, sentence, mask_1, mask_2, player);
    // An empty summary adds nothing, so that no blank lines trail the story.
    if (!sentence.is_empty()) {
        output.append_text("\n\n");
        output.append(sentence);
    }
    return true;
}

void MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("Issue Reponse", 0);
}

SCREEN *MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().player_conflict, first_team, player, mask_1, mask_2,
                            get_serial_id(), answer_mode, follow_up);
}

DATABASE_RECORD *MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::related_record() const
{
    return first_team;
}

// Field order and widths must match read_kind_data. Both masks share one 64-bit value, mask_2 in
// the upper half: mask_1 0x40000000 with mask_2 0x01 is written as 0x0000000140000000. mask_2 is
// widened before the shift, since shifting a 32-bit value by 32 is undefined.
bool MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           write_person(stream, second_person) && stream.write_unsigned_short(conflict_kind) &&
           stream.write_int64(static_cast<int64_t>(uint64_t(mask_2) << 32 | mask_1)) &&
           stream.write_char(conflict_stage) && stream.write_unsigned_short(conflict_history) &&
           stream.write_unsigned_short(follow_up) && stream.write_unsigned_short(answer_bits) &&
           write_team(stream, first_team);
}

bool MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    int64_t masks = 0;
    if (!read_club(stream, club) || !read_person(stream, manager) || !read_person(stream, player) ||
        !read_person(stream, second_person) || !stream.read_short(conflict_kind) ||
        !stream.read_int64(masks) || !stream.read_char(conflict_stage) ||
        !stream.read_short(conflict_history) || !stream.read_short(follow_up))
        return false;
    mask_1 = static_cast<uint32_t>(uint64_t(masks));
    mask_2 = static_cast<uint32_t>(uint64_t(masks) >> 32);
    // Older streams end before this field, so it is cleared first and an item that already held an
    // answer doesn't keep it.
    answer_bits = 0;
    if (news_stream_version >= answer_version && !stream.read_short(answer_bits))
        return false;
    // Cleared for the same reason; a stream before version 21 is read successfully with no first
    // team.
    first_team = nullptr;
    return news_stream_version < first_team_version || read_team(stream, first_team);
}

bool MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The club is given besides the team because an item from an older stream has no first team to
    // go by.
    return names_team(asked, {first_team}, {club});
}
