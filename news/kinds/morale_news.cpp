/*
 * Builds, shows and stores two kinds of media story about a player's morale: 409 when he is
 * unhappy and 410 when the problem is over. Each setup records the people, clubs and reason masks
 * and picks a media source; build_text later chooses a template by story and conditions, fills it
 * through the shared base and adds sentences on other players and on an answer already given. The
 * same two masks are handed to the talks and conflict screens and to the promise lookup, so they
 * must stay those of the reported problem. Each write_kind_data must match its read_kind_data
 * field for field, with later fields read only when the stream version has them.
 */
#include "news/kinds/morale_news.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/player.h"
#include "database/persons/talks_promises.h"
#include "foundation/raw_string.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/media_news.h"
#include "news/kinds/morale_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

#include <string>

using transfer_news::read_city;
using transfer_news::read_nation;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_city;
using transfer_news::write_nation;
using transfer_news::write_person;
using transfer_news::write_team;

using media_news::read_club;
using media_news::read_source;
using media_news::read_stadium;
using media_news::write_club;
using media_news::write_source;
using media_news::write_stadium;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
// The news stream versions that brought the fields.
constexpr uint16_t talks_version = 10;
constexpr uint16_t answers_version = 11;
// Not to be confused with answers_version: that one gates the flag answers_possible, this one the
// stored answer itself.
constexpr uint16_t answer_version = 18;
// Gates the first team in both kinds and, in 410, also the promise bits stored just before it.
constexpr uint16_t first_team_version = 21;
// The status a response leaves.
constexpr uint8_t answered = 1;
// The public answers a player's complaint of kind 1 may get.
constexpr uint8_t complaint_kind = 1;

// Packs both masks into one 64-bit value, mask_2 in the upper half and mask_1 in the lower: mask_1
// = 5 and mask_2 = 2 give 0x0000000200000005.
bool write_masks(DATA_STREAM &stream, uint32_t mask_1, uint32_t mask_2)
{
    // mask_2 is widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return stream.write_int64(static_cast<int64_t>(uint64_t(mask_2) << 32 | mask_1));
}

// Reverses write_masks. Both outputs keep their old values when the read fails.
bool read_masks(DATA_STREAM &stream, uint32_t &mask_1, uint32_t &mask_2)
{
    int64_t masks = 0;
    if (!stream.read_int64(masks))
        return false;
    // The narrowing cast drops the upper half, which leaves mask_1; the shift on the next line
    // brings mask_2 down. Going through uint64_t keeps a set top bit of mask_2 from being treated
    // as a sign.
    mask_1 = static_cast<uint32_t>(uint64_t(masks));
    mask_2 = static_cast<uint32_t>(uint64_t(masks) >> 32);
    return true;
}

bool write_positions(DATA_STREAM &stream, const POSITION_MASK &positions)
{
    return stream.write_unsigned_short(positions.get_flags());
}

// positions is replaced only after its 16 flag bits have been read, so a failed read leaves it as
// it was.
bool read_positions(DATA_STREAM &stream, POSITION_MASK &positions)
{
    uint16_t flags = 0;
    if (!stream.read_short(flags))
        return false;
    positions = POSITION_MASK(flags);
    return true;
}

void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// The texts name the club's manager as "<%person#2>"; at a club without one his name is
// left out rather than shown as its placeholder. "his manager <%person#2>" reads "his
// manager" (after "his", "current" or the club's name the word stands alone), another
// "manager <%person#2>" reads "the manager", and the name standing alone "the manager"
// ("The" where a sentence begins); each takes its "{s}" as "'s".
void drop_missing_manager(RAW_STRING &text)
{
    // Left without its closing bracket so that forms with a suffix, such as "<%person#2-surname>",
    // are found as well.
    static const std::string placeholder = "<%person#2";
    std::string in(text.get_text(), size_t(text.get_length()));
    std::string out;
    out.reserve(in.size());
    size_t from = 0;
    // Every pass moves past a placeholder, so the loop ends within the text.
    for (size_t at = in.find(placeholder); at != std::string::npos; at = in.find(placeholder, from)) {
        // A placeholder that is never closed ends the search; the append after the loop then
        // copies it and the rest unchanged.
        const size_t close = in.find('>', at);
        if (close == std::string::npos)
            break;
        size_t end = close + 1;
        // end may equal the length of the text when the placeholder comes last. compare accepts
        // that position and simply finds no match.
        const bool possessive = in.compare(end, 3, "{s}") == 0;
        if (possessive)
            end += 3;
        // Only the text since the previous placeholder, so the word checks below can't reach back
        // into what was already written to out.
        std::string before = in.substr(from, at - from);
        std::string word = "the manager";
        static const std::string manager_word = "manager ";
        static const std::string his_word = "his ";
        // The size is checked first because the subtraction is unsigned and would wrap on a
        // shorter text.
        if (before.size() >= manager_word.size() &&
            before.compare(before.size() - manager_word.size(), manager_word.size(), manager_word) == 0) {
            // "manager " is cut off because word puts it back, with or without "the". From "his
            // manager <%person#2>{s} plans", before becomes "his ", the previous word is "his",
            // and the result is "his manager's plans".
            before.resize(before.size() - manager_word.size());
            const size_t end = before.find_last_not_of(' ');
            const std::string kept = end == std::string::npos ? std::string() : before.substr(0, end + 1);
            const size_t space = kept.find_last_of(' ');
            const std::string previous = kept.substr(space == std::string::npos ? 0 : space + 1);
            const bool stands_alone =
                previous == "his" || previous == "current" || (!previous.empty() && (previous.back() == '>' ||
                                                                                     previous.back() == '}'));
            // A '>' or '}' at the end of the previous word means a placeholder or its "{s}" comes
            // before: "<%club#1-short> manager <%person#2>" becomes "<%club#1-short> manager".
            // This works only while the other placeholders are still unfilled.
            word = stands_alone ? "manager" : "the manager";
        } else if (before.size() >= his_word.size() &&
                   before.compare(before.size() - his_word.size(), his_word.size(), his_word) == 0) {
            word = "manager";
        }
        // Finds the last character before the name that isn't a space. A full stop or line break
        // there starts a sentence, and so does having nothing before it in the whole text; right
        // after an earlier placeholder out is no longer empty, so that doesn't count.
        const size_t last = before.find_last_not_of(' ');
        const bool sentence_start = (out.empty() && last == std::string::npos) ||
                                    (last != std::string::npos && (before[last] == '.' || before[last] == '\n'));
        // Only "the manager" begins with 't', so a bare "manager" keeps its small letter.
        if (sentence_start && word[0] == 't')
            word[0] = 'T';
        out += before;
        out += word;
        if (possessive)
            out += "'s";
        from = end;
    }
    // Copies what follows the last placeholder, or the whole text when none was found.
    out += in.substr(from);
    text = RAW_STRING(out.c_str(), static_cast<int32_t>(out.size()));
}

} // namespace

// ---- what both kinds share

DATABASE_RECORD *PLAYER_MORALE_NEWS_BASE::related_record() const
{
    // Null until a club has been set, and again after loading a stream older than
    // first_team_version.
    return first_team;
}

// A null club leaves club, first team and stadium untouched. The three are always set together, so
// they can't come from different clubs.
void PLAYER_MORALE_NEWS_BASE::take_club(CLUB *new_club)
{
    if (!new_club)
        return;
    club = new_club;
    first_team = club->get_first_team();
    // A first team without a ground names the stand-in one, as every media story does,
    // rather than leave its placeholder raw.
    stadium = media_news::stadium_or_fallback(club);
}

// Replaces the whole list; a null list empties it. It stops at 255 names because write_players
// stores the count in one byte.
void PLAYER_MORALE_NEWS_BASE::take_players(const PERSON::PERSON_LIST *list)
{
    concerned_players.clear(false, false);
    const int32_t count = list ? list->get_count() : 0;
    for (int32_t i = 0; i < count && i < 255; ++i)
        concerned_players.add(list->get(i));
}

// Fills the placeholders common to both kinds. The media source and the player's nation go only
// into the body (part 1), so a headline that named them would keep the raw placeholder.
void PLAYER_MORALE_NEWS_BASE::fill_text(RAW_STRING &text, int32_t part, const NATION *player_nation) const
{
    // Must run before the inserts: it recognises a club's name by the closing bracket of its
    // placeholder, which is gone once the name is filled in.
    if (!manager)
        drop_missing_manager(text);
    insert(text, 1, club);
    insert(text, 1, player);
    insert(text, 2, manager);
    insert(text, 1, nation);
    insert(text, 3, third_person);
    insert(text, 2, other_club);
    insert(text, 1, city);
    // positions is a member, so its address is never null and the check in insert isn't needed.
    text.insert_client(1, &positions, plain_variant);
    insert(text, 1, stadium);
    if (part != 1)
        return;
    RAW_STRING source;
    media_news::source_phrase(source_kind, media_source, source);
    text.insert_string(1, source);
    // Number 2 because number 1 is taken by nation above. 410 passes null here, so nothing is
    // inserted for it.
    insert(text, 2, player_nation);
}

// Adds one sentence about the other players, or nothing when the list is empty. The wording goes
// by count: 1 takes one, 2 and 3 take several, 4 and above take many, the form that also gives the
// number.
void PLAYER_MORALE_NEWS_BASE::append_concerned(RAW_STRING &output, const char *many, const char *one,
                                               const char *several) const
{
    const int32_t count = concerned_players.get_count();
    if (count < 1)
        return;
    RAW_STRING names;
    person_list_phrase(concerned_players, names);
    // The sentence is filled on its own before it is appended. Its string#1 is the list of names,
    // while string#1 in the body is the media source, so filling them in one text would mix the
    // two.
    RAW_STRING sentence;
    sentence.translate(count > 3 ? many : count == 1 ? one : several, 0);
    sentence.insert_string(1, names);
    sentence.insert_number(1, count);
    output.append(sentence);
}

bool PLAYER_MORALE_NEWS_BASE::write_players(DATA_STREAM &stream) const
{
    // Capped to fit the count byte. The loop uses the same capped value, so the count always
    // matches the number of persons that follow.
    const int32_t count = concerned_players.get_count() > 255 ? 255 : concerned_players.get_count();
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!write_person(stream, concerned_players.get(i)))
            return false;
    return true;
}

// Empties the list before reading, so loading into a used item doesn't add to old names. On
// failure the list may hold the persons read so far.
bool PLAYER_MORALE_NEWS_BASE::read_players(DATA_STREAM &stream)
{
    concerned_players.clear(false, false);
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (uint8_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        if (!read_person(stream, person))
            return false;
        concerned_players.add(person);
    }
    return true;
}

// ---- 409: a player is unhappy

void MEDIA_PLAYER_MORALE_NEWS::setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player,
                                     NATION *new_nation, PERSON *new_third_person, CLUB *new_other_club,
                                     CITY *new_city, uint8_t concerned, uint8_t new_story,
                                     uint32_t new_mask_1, uint32_t new_mask_2,
                                     const PERSON::PERSON_LIST *players)
{
    // Comes first because choosing the source and the talks check below both use the first team it
    // sets.
    take_club(new_club);
    manager = new_manager;
    player = new_player;
    player_nation = player ? player->get_nationality() : nullptr;
    nation = new_nation;
    third_person = new_third_person;
    other_club = new_other_club;
    city = new_city;
    take_players(players);
    manager_concerned = concerned;
    story = new_story;
    mask_1 = new_mask_1;
    mask_2 = new_mask_2;
    media_news::choose_source(first_team, source_kind, media_source);
    // Takes the player's traits now. holding_conditions reads this snapshot, so the choice of
    // template doesn't follow later changes in him.
    player_info.fill(player, nullptr);
    positions = media_news::natural_positions(player);
    // Both flags are worked out once here and then stored, so the button and the answer sentence
    // keep to what was possible when the story appeared. They depend on the masks set just above.
    talks_possible = MORALE_MANAGER::get_talks_answers_for_reasons(mask_1, mask_2, first_team) != 0;
    answers_possible = MORALE_MANAGER::get_answer_options(complaint_kind, mask_1, mask_2) != 0;
}

// Records the reply to the complaint. Setting the status to answered is what makes build_text add
// the answer sentence from then on.
void MEDIA_PLAYER_MORALE_NEWS::store_answer(uint8_t value)
{
    answer = value;
    mark_changed();
    set_status(answered);
    set_response_window(2);
}

// Collects the conditions that are true of this item as bits, which morale_texts::find_text
// matches against its templates. Several can hold at once, for example ambitious together with
// young.
uint32_t MEDIA_PLAYER_MORALE_NEWS::holding_conditions() const
{
    using namespace morale_texts;
    const PLAYER_HAPPINESS_INFO &p = player_info;
    uint32_t holding = 0;
    // Each entry pairs a test with its bit. The contract test is strict: a happiness of -15
    // doesn't set the bit, -16 does.
    const struct
    {
        bool holds;
        uint32_t bit;
    } flags[] = {
        {p.professional != 0, professional},
        {p.unprofessional != 0, unprofessional},
        {p.ambitious != 0, ambitious},
        {p.loyal != 0, loyal},
        {p.disloyal != 0, disloyal},
        {p.restless != 0, restless},
        {p.old != 0, veteran},
        {p.young != 0, young},
        {p.long_serving != 0, long_serving},
        {p.first_contract_due != 0, wants_professional_contract},
        {p.happiness < -15, unhappy_with_contract},
        {source_kind != 0, source_quoted},
        {third_person != nullptr, third_person_given},
    };
    // Bits are joined with |=, so the order of the entries has no effect on the result.
    for (const auto &flag : flags)
        if (flag.holds)
            holding |= flag.bit;
    // Story 8 speaks of the transfer list while he is on it as the text is built.
    const PLAYER *listed = PERSON::as_player(player);
    // Asked of the live player rather than the snapshot, so this bit can differ between two builds
    // of the same item. A person who isn't a player gives null and is skipped.
    if (listed && listed->is_transfer_listed())
        holding |= transfer_listed;
    return holding;
}

// Returns false only for a part other than 0 or 1. Without a fitting template output isn't
// translated, yet the body still receives the sentences added below.
bool MEDIA_PLAYER_MORALE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    if (const char *key = morale_texts::find_text(kind, story, part, holding_conditions()))
        output.translate(key, 0);
    fill_text(output, part, player_nation);
    if (part != 1)
        return true;
    append_concerned(
        output,
        "\n\n<%number#1-Text> other players including <%string#1 - list of players> are also said to "
        "be concerned at this news.",
        "\n\nThis concern has also been expressed by <%string#1 - list of players>.",
        "\n\n<%string#1 - list of players> have also expressed their concern at the news.");
    // Talks come before plain answers, the same order as in screen_to_open, so the sentence
    // describes the reply given on the screen that was offered. When neither was possible the
    // sentence stays empty and no blank lines are added.
    if (status() == answered) {
        RAW_STRING sentence;
        if (talks_possible)
            talks_answer_sentence(mask_1, answer, sentence);
        else if (answers_possible)
            MORALE_MANAGER::get_answer_summary(answer, sentence, mask_1, mask_2, player);
        if (!sentence.is_empty()) {
            output.append_text("\n\n");
            output.append(sentence);
        }
    }
    return true;
}

void MEDIA_PLAYER_MORALE_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("Talk To Player", 0);
}

// Talks win when both are possible; null means there is no screen to open. The serial id goes
// along with the masks so the screen can be tied to this item.
SCREEN *MEDIA_PLAYER_MORALE_NEWS::screen_to_open()
{
    if (talks_possible)
        return make_news_screen(get_news_screens().hold_talks, first_team, player, mask_1, mask_2,
                                get_serial_id());
    if (answers_possible)
        return make_news_screen(get_news_screens().player_conflict, first_team, player, mask_1, mask_2,
                                get_serial_id(), 1, 0);
    return nullptr;
}

// The order is the stored format. It differs from that of 410, which writes the masks right after
// the story and source_kind before the source, so the two can't share one routine. The chain stops
// at the first write that fails.
bool MEDIA_PLAYER_MORALE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           write_nation(stream, nation) && write_person(stream, third_person) &&
           write_club(stream, other_club) && write_city(stream, city) &&
           stream.write_char(manager_concerned) && stream.write_unsigned_short(story) &&
           write_source(stream, media_source) && write_positions(stream, positions) &&
           stream.write_char(source_kind) && write_nation(stream, player_nation) &&
           write_masks(stream, mask_1, mask_2) && write_stadium(stream, stadium) && write_players(stream) &&
           stream.write_char(talks_possible) && stream.write_char(answers_possible) &&
           player_info.write(stream) && stream.write_char(answer) && write_team(stream, first_team);
}

// Reads in the order of write_kind_data and returns false at the first failure, which leaves the
// item partly filled.
bool MEDIA_PLAYER_MORALE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    if (!read_club(stream, club) || !read_person(stream, manager) || !read_person(stream, player) ||
        !read_nation(stream, nation) || !read_person(stream, third_person) ||
        !read_club(stream, other_club) || !read_city(stream, city) || !stream.read_char(manager_concerned) ||
        !stream.read_short(story) || !read_source(stream, media_source) ||
        !read_positions(stream, positions) || !stream.read_char(source_kind) ||
        !read_nation(stream, player_nation) || !read_masks(stream, mask_1, mask_2) ||
        !read_stadium(stream, stadium) || !read_players(stream))
        return false;
    // These flags sit between the players and player_info, so a stream from before their version
    // must skip them; reading them anyway would shift every later field. Version 10 has the first
    // flag but not the second.
    if (news_stream_version >= talks_version && !stream.read_char(talks_possible))
        return false;
    if (news_stream_version >= answers_version && !stream.read_char(answers_possible))
        return false;
    if (!player_info.read(stream))
        return false;
    // Cleared first, so an older stream doesn't leave a previous answer in place.
    answer = 0;
    if (news_stream_version >= answer_version && !stream.read_char(answer))
        return false;
    first_team = nullptr;
    // An older stream succeeds here with no first team; a newer one succeeds only if the team can
    // be read.
    return news_stream_version < first_team_version || read_team(stream, first_team);
}

// ---- 410: the problem is over

void MEDIA_REMOVE_PLAYER_MORALE_NEWS::setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player,
                                            NATION *new_nation, PERSON *new_third_person,
                                            CLUB *new_other_club, CITY *new_city, uint8_t concerned,
                                            uint8_t new_story, uint32_t new_mask_1, uint32_t new_mask_2,
                                            const PERSON::PERSON_LIST *players)
{
    // Unlike the setup of 409, a null person, club, nation or city, or a story of 0, keeps the
    // value already held. The masks, the concerned flag and the list of players are replaced each
    // time.
    take_club(new_club);
    if (new_manager)
        manager = new_manager;
    if (new_player)
        player = new_player;
    if (new_nation)
        nation = new_nation;
    if (new_third_person)
        third_person = new_third_person;
    if (new_other_club)
        other_club = new_other_club;
    if (new_city)
        city = new_city;
    manager_concerned = concerned;
    if (new_story != 0)
        story = new_story;
    mask_1 = new_mask_1;
    mask_2 = new_mask_2;
    take_players(players);
    media_news::choose_source(first_team, source_kind, media_source);
    // Uses the member rather than new_player, so a kept player still gets his positions.
    positions = media_news::natural_positions(player);
    // Looked up last because it needs the player, masks and first team settled above. Without a
    // player there can be no promise, hence 0.
    promise_bits = player ? find_talks_promise(player, mask_1, mask_2, first_team) : 0;
}

bool MEDIA_REMOVE_PLAYER_MORALE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    // The only condition this kind passes on, so a template that asks for anything else, such as a
    // trait of the player, can't be chosen here.
    const uint32_t holding = third_person ? uint32_t(morale_texts::third_person_given) : 0u;
    if (const char *key = morale_texts::find_text(kind, story, part, holding))
        output.translate(key, 0);
    fill_text(output, part, nullptr);
    if (part != 1)
        return true;
    append_concerned(output,
                     "\n\n<%number#1-Text> other players including <%string#1 - list of players> are also "
                     "satisfied.",
                     "\n\n<%string#1 - list of players> is also satisfied.",
                     "\n\n<%string#1 - list of players> are also satisfied.");
    // The promise was found in setup and is stored with the item, so the sentence doesn't depend
    // on the player's promises at the time of reading.
    if (status() == answered) {
        RAW_STRING sentence;
        talks_promise_sentence(promise_bits, sentence);
        output.append_text("\n\n");
        output.append(sentence);
    }
    return true;
}

SCREEN *MEDIA_REMOVE_PLAYER_MORALE_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().hold_talks, first_team, player, mask_1, mask_2,
                            get_serial_id());
}

bool MEDIA_REMOVE_PLAYER_MORALE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, player) &&
           write_nation(stream, nation) && write_person(stream, third_person) &&
           write_club(stream, other_club) && write_city(stream, city) &&
           stream.write_char(manager_concerned) && stream.write_unsigned_short(story) &&
           write_masks(stream, mask_1, mask_2) && stream.write_char(source_kind) &&
           write_source(stream, media_source) && write_positions(stream, positions) &&
           write_stadium(stream, stadium) && write_players(stream) &&
           stream.write_unsigned_short(promise_bits) && write_team(stream, first_team);
}

// Follows this kind's own order, with the masks directly after the story.
bool MEDIA_REMOVE_PLAYER_MORALE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    if (!read_club(stream, club) || !read_person(stream, manager) || !read_person(stream, player) ||
        !read_nation(stream, nation) || !read_person(stream, third_person) ||
        !read_club(stream, other_club) || !read_city(stream, city) || !stream.read_char(manager_concerned) ||
        !stream.read_short(story) || !read_masks(stream, mask_1, mask_2) || !stream.read_char(source_kind) ||
        !read_source(stream, media_source) || !read_positions(stream, positions) ||
        !read_stadium(stream, stadium))
        return false;
    // Emptied here as well as in read_players, because streams before version 10 have no list for
    // this kind and skip that call.
    concerned_players.clear(false, false);
    if (news_stream_version >= talks_version && !read_players(stream))
        return false;
    // Both get their defaults before the version check, so an early return leaves no values from
    // an earlier use of the item.
    promise_bits = 0;
    first_team = nullptr;
    if (news_stream_version < first_team_version)
        return true;
    // The promise bits and the first team arrived in the same version, so one check covers both.
    return stream.read_short(promise_bits) && read_team(stream, first_team);
}

// Matches through the first team itself or through either club. After loading an older stream the
// first team is null, and the clubs are what is left to match on.
bool PLAYER_MORALE_NEWS_BASE::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {first_team}, {club, other_club});
}
