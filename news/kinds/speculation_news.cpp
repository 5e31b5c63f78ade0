/*
 * Builds, displays and stores three kinds of transfer news: a press rumour linking a player with a
 * team, an agent's offer of his client to a club, and a player's request to be transfer listed.
 * For each, setup fills the fields, build_text picks a template for part 0 (headline) or part 1
 * (body) and puts the stored records into its numbered placeholders. The rumour and the agent's
 * offer lead on to a screen through screen_to_open, while the listing request is answered by two
 * buttons on the item itself and settled in process_edit_session. Each write_kind_data and its
 * read_kind_data must keep the same field order, with later fields guarded by the stream version
 * on reading.
 */
#include "news/kinds/speculation_news.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/morale/morale_manager.h"
#include "managers/morale/morale_values.h"
#include "news/kinds/media_news.h"
#include "news/kinds/speculation_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_buttons.h"
#include "news/news_screens.h"
#include "widgets/container.h"
#include "widgets/event.h"

using transfer_news::read_city;
using transfer_news::read_comp;
using transfer_news::read_nation;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::set_item_status;
using transfer_news::write_city;
using transfer_news::write_comp;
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

// The variant is passed straight on to insert_client. Code that names none gets link_variant
// through the default argument of insert below.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
// The speculation's source is asked for the player's team with this flag.
constexpr uint32_t speculation_source_flags = 8;
// The news stream versions that brought the fields.
constexpr uint16_t second_team_version = 13;
// Equal to the next constant but kept apart, because each guards a field of a different news kind:
// this one the rumour's determined flag, the next the approached team of the agent's offer.
constexpr uint16_t determined_version = 21;
constexpr uint16_t approached_team_version = 21;
// A fee the press calls big.
constexpr int32_t big_fee = 2000000;
// The transfer status that lists a player at his own request.
constexpr uint8_t listed_on_request = 12;
// The item status that store_answer sets once the manager has responded to a rumour.
constexpr uint8_t answered = 1;


// Makes no insertion for a null client, so callers can pass optional fields without testing each
// one. Indexes are counted separately per kind of record: person 1, team 1 and nation 1 are
// different placeholders and can all appear in one text.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// Null means "not given" here: the field keeps the value it already had instead of being cleared.
template <class T> void keep(T *&field, T *value)
{
    if (value)
        field = value;
}

} // namespace

// ---- 408: transfer speculation

void MEDIA_TRANSFER_SPECULATION_NEWS::setup(TEAM_BASE *new_interested_team, PERSON *new_person_1,
                                            PERSON *new_person_2, TEAM_BASE *new_players_team,
                                            PERSON *new_person_3, PERSON *new_person_4, PERSON *new_player,
                                            PERSON *new_person_6, uint16_t new_story,
                                            TEAM_BASE *new_third_team, TEAM_BASE *new_fourth_team,
                                            int32_t new_fee, PERSON *new_person_7, PERSON *new_person_8)
{
    // Null arguments, and a zero story below, leave the stored values alone, so this setup cannot
    // be used to clear a field. The fee is the exception: it is overwritten on every call, with
    // zero as well.
    keep(interested_team, new_interested_team);
    keep(person_1, new_person_1);
    keep(person_2, new_person_2);
    keep(players_team, new_players_team);
    keep(person_3, new_person_3);
    keep(person_4, new_person_4);
    keep(player, new_player);
    keep(person_6, new_person_6);
    if (new_story != 0)
        story = new_story;
    keep(third_team, new_third_team);
    keep(fourth_team, new_fourth_team);
    fee = new_fee;
    keep(person_7, new_person_7);
    keep(person_8, new_person_8);
    // Everything from here on is derived from the stored fields, not from the arguments, so it has
    // to follow the keep calls. A team that was already stored and not passed again still supplies
    // its club, nation and ground.
    CLUB *interested_club = interested_team ? interested_team->get_club() : nullptr;
    if (interested_team) {
        interested_nation = interested_team->get_nation();
        // Only a TEAM has a division. For another sort of TEAM_BASE the cast gives null and the
        // league is cleared.
        const TEAM *side = dynamic_cast<const TEAM *>(interested_team);
        league = side ? side->get_division() : nullptr;
        continental_comp = interested_club ? interested_club->get_continental_cup() : nullptr;
    }
    interested_stadium = media_news::stadium_or_fallback(interested_club);
    CLUB *players_club = players_team ? players_team->get_club() : nullptr;
    players_stadium = media_news::stadium_or_fallback(players_club);
    if (player) {
        player_nation = player->get_nationality();
        positions = media_news::natural_positions(player);
        age = player->get_age(nullptr);
        // Fixed at setup and saved with the item, so the wording does not shift if the player's
        // attribute changes later. The bound is inclusive: 15 counts as determined, 14 does not.
        determined = ::determination(player) >= 15;
    }
    // The source is asked for the player's team.
    media_news::choose_source(players_team, source_kind, media_source, speculation_source_flags);
    // The description is made in relation to the manager of the player's club, so it needs both
    // the player and a club. Without either, the description stays as it was.
    if (player && players_club)
        description.describe_player(player, players_club->get_manager());
}

// Keeps the whole set of answer bits, although build_text reports just the lowest one. The status
// changes with it, so the item no longer counts as unanswered.
void MEDIA_TRANSFER_SPECULATION_NEWS::store_answer(uint32_t bits)
{
    answer_bits = bits;
    set_item_status(*this, answered);
}

// Works in a fixed order: collect the facts that hold, let find_text choose a template for the
// story and part, add the manager's answer to a body, then fill the placeholders. The insertions
// come last because they work on text that must already be in output. A part other than 0 or 1
// returns false and leaves output untouched.
bool MEDIA_TRANSFER_SPECULATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    // These bits tell find_text which conditions hold for this rumour, so that the template can
    // depend on them as well as on the story number.
    uint32_t holding = 0;
    const NATION *team_nation = players_team ? players_team->get_nation() : nullptr;
    // The player counts as foreign only when both nations are known and differ. A missing team,
    // player or nation leaves the bit unset.
    if (team_nation && player && player_nation && player_nation != team_nation)
        holding |= speculation_texts::foreign;
    if (determined)
        holding |= speculation_texts::determined;
    // Strictly greater: a fee of exactly 2000000 does not set the bit, 2000001 does.
    if (fee > big_fee)
        holding |= speculation_texts::big_fee;
    // Cleared first because find_text may return null. The text is then empty apart from any
    // answer sentence added below, and the function still returns true.
    output.clear();
    if (const char *key = speculation_texts::find_text(story, part, holding))
        output.translate(key, 0);
    // Bit n selects sentences[n], so the order of the array is part of the meaning of saved answer
    // bits and must not change. With answer_bits 6, bits 1 and 2 are set; the loop stops at bit 1
    // and adds "You'll only sell him at the right price". Bits from 8 upwards add nothing.
    if (part == 1 && answer_bits != 0) {
        // The lowest answer given, read from a copy: building the text changes nothing.
        const char *const sentences[] = {
            "You issued a hands off warning\n",
            "You'll only sell him at the right price\n",
            "You're willing to listen to any offers\n",
            "You might have to sell him to raise some transfer funds\n",
            "You might have to sell him due to the club's financial situation\n",
            ("You have to listen to any reasonable offers due to the club's financial "
             "situation\n"),
            "You have no interest in the player\n",
            "The transfer rumour has no foundation\n"};
        const uint32_t bits = answer_bits;
        for (int32_t bit = 0; bit < 8; ++bit) {
            if (bits & (1u << bit)) {
                RAW_STRING sentence;
                sentence.translate(sentences[bit], 0);
                output.append_text("\n\n");
                output.append(sentence);
                break;
            }
        }
    }
    // The numbers are a contract with the templates in speculation_texts. Teams are 1 interested,
    // 2 the player's, 3 and 4 the further ones; the player himself is person 5, between the other
    // persons 1 to 4 and 6 to 8. Renumbering here means changing every template that uses the
    // number.
    insert(output, 1, interested_team);
    insert(output, 1, person_1);
    insert(output, 2, person_2);
    insert(output, 2, players_team);
    insert(output, 3, person_3);
    insert(output, 4, person_4);
    insert(output, 5, player);
    insert(output, 6, person_6);
    insert(output, 3, third_team);
    insert(output, 4, fourth_team);
    insert(output, 1, player_nation);
    insert(output, 2, interested_nation);
    // Competition 1 is the continental cup of the interested club, competition 2 the division of
    // the interested team.
    insert(output, 1, continental_comp);
    insert(output, 7, person_7);
    insert(output, 2, league);
    insert(output, 8, person_8);
    insert(output, 1, interested_stadium);
    insert(output, 2, players_stadium);
    output.insert_client(1, &positions, plain_variant);
    output.insert_cash(1, CASH(fee));
    // The source phrase is worked out for the body only. In a headline an empty string is inserted
    // in its place.
    RAW_STRING source;
    if (part == 1)
        media_news::source_phrase(source_kind, media_source, source);
    output.insert_string(1, source);
    output.insert_client(1, &description, plain_variant);
    output.insert_number(1, age);
    return true;
}

void MEDIA_TRANSFER_SPECULATION_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("Respond To Transfer Speculation", 0);
}

// The two calls differ in the order of the teams as well as in the direction: the manager's own
// team comes first and the other club second. The serial number passes the identity of this item
// on to the response screen.
SCREEN *MEDIA_TRANSFER_SPECULATION_NEWS::screen_to_open()
{
    // His team is the player's when the story names another club as the buyer.
    if (second_team)
        return make_news_screen(get_news_screens().manager_speculation_response, player, players_team,
                                interested_team, get_serial_id(), speculation_directions::other_club_buys);
    return make_news_screen(get_news_screens().manager_speculation_response, player, interested_team,
                            players_team, get_serial_id(), speculation_directions::own_club_buys);
}

// Gives the manager's own side of the story by the same second_team test as screen_to_open. The
// two must stay in step, or the item would be tied to one team and its screen opened for the
// other.
DATABASE_RECORD *MEDIA_TRANSFER_SPECULATION_NEWS::related_record() const
{
    return second_team ? players_team : interested_team;
}

// Without a player there is nobody left to respond about, so the item stops asking.
void MEDIA_TRANSFER_SPECULATION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    if (!player)
        set_item_status(*this, no_response);
}

// Writes every field whatever the version, and stops at the first write that fails. The last two,
// second_team and determined, are the ones older streams lack. A new field belongs after them,
// with its own version constant and a matching guarded read.
bool MEDIA_TRANSFER_SPECULATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, interested_team) && write_person(stream, person_1) &&
           write_person(stream, person_2) && write_team(stream, players_team) &&
           write_person(stream, person_3) && write_person(stream, person_4) && write_person(stream, player) &&
           write_person(stream, person_6) && stream.write_unsigned_short(story) &&
           write_team(stream, third_team) && write_team(stream, fourth_team) &&
           write_nation(stream, player_nation) && write_nation(stream, interested_nation) &&
           write_stadium(stream, interested_stadium) && write_stadium(stream, players_stadium) &&
           stream.write_unsigned_short(positions.get_flags()) && stream.write_long(fee) &&
           write_source(stream, media_source) && stream.write_char(source_kind) &&
           stream.write_int64(static_cast<int64_t>(description.get_flags())) &&
           write_comp(stream, continental_comp) && write_person(stream, person_7) && stream.write_char(age) &&
           write_comp(stream, league) && write_person(stream, person_8) &&
           stream.write_unsigned_long(answer_bits) && stream.write_char(second_team) &&
           stream.write_char(determined);
}

// Reads in exactly the order write_kind_data uses. Positions and description are stored as plain
// flag words, so they pass through local variables and are rebuilt once the unguarded fields have
// all been read.
bool MEDIA_TRANSFER_SPECULATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    uint16_t position_flags = 0;
    int64_t description_flags = 0;
    if (!read_team(stream, interested_team) || !read_person(stream, person_1) ||
        !read_person(stream, person_2) || !read_team(stream, players_team) ||
        !read_person(stream, person_3) || !read_person(stream, person_4) || !read_person(stream, player) ||
        !read_person(stream, person_6) || !stream.read_short(story) || !read_team(stream, third_team) ||
        !read_team(stream, fourth_team) || !read_nation(stream, player_nation) ||
        !read_nation(stream, interested_nation) || !read_stadium(stream, interested_stadium) ||
        !read_stadium(stream, players_stadium) || !stream.read_short(position_flags) ||
        !stream.read_long(fee) || !read_source(stream, media_source) || !stream.read_char(source_kind) ||
        !stream.read_int64(description_flags) || !read_comp(stream, continental_comp) ||
        !read_person(stream, person_7) || !stream.read_char(age) || !read_comp(stream, league) ||
        !read_person(stream, person_8) || !stream.read_unsigned_long(answer_bits))
        return false;
    positions = POSITION_MASK(position_flags);
    description = PLAYER_DESCRIPTION(static_cast<uint64_t>(description_flags));
    // Both flags are reset first, so a stream too old to hold them gives 0 and not whatever the
    // object held before. A version 15 stream, for example, supplies second_team but not
    // determined, and still reads successfully.
    second_team = 0;
    determined = 0;
    if (news_stream_version >= second_team_version && !stream.read_char(second_team))
        return false;
    return news_stream_version < determined_version || stream.read_char(determined);
}

// ---- 418: an agent offers his client

void MEDIA_AGENT_APPROACH_NEWS::setup(CLUB *new_approached_club, CLUB *new_players_club, PERSON *new_player,
                                      uint16_t new_story, uint32_t new_reason_bits)
{
    // Unlike the rumour's setup, clubs and player are assigned as given, null included. Only a
    // zero story leaves the stored one in place.
    approached_club = new_approached_club;
    players_club = new_players_club;
    player = new_player;
    if (approached_club) {
        // The offer and contract screens take a team, not a club, so the first team is picked out
        // here and stored for screen_to_open and related_record.
        approached_team = approached_club->get_first_team();
        approached_nation = approached_club->get_nation();
        approached_manager = approached_club->get_manager();
    }
    approached_stadium = media_news::stadium_or_fallback(approached_club);
    // The city comes from the ground chosen just above, which may be a fallback, so it has to be
    // looked up after the stadium.
    approached_city = approached_stadium ? approached_stadium->get_city() : nullptr;
    if (players_club)
        players_manager = players_club->get_manager();
    players_stadium = media_news::stadium_or_fallback(players_club);
    if (new_story != 0)
        story = new_story;
    reason_bits = new_reason_bits;
    set_item_status(*this, response_optional);
}

// Stories 1 to 3 each have one headline and one body, and the free agent story can also gain a
// paragraph on the player's reason. Placeholders are filled at the end so that those in the added
// paragraph are replaced too.
bool MEDIA_AGENT_APPROACH_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    output.clear();
    const char *const headlines[] = {"Agent offers <%person#1-surname> to <%club#2-short>",
                                     "<%person#1-surname> offered to <%club#2-short>",
                                     "<%person#1-surname>{s} agent tries hard-sell"};
    const char *const bodies[] = {"<%person#1>{s} agent has sent you a fax suggesting that the "
                                  "<%club#1-short> player might be interested in "
                                  "joining your club.\n\nAny deal would of course be subject to you "
                                  "negotiating a fee with his current club.",
                                  "<%person#1>{s} agent has called your secretary to offer you the services "
                                  "of his client.\n\nThe player is "
                                  "currently with <%club#1-short> but has mentioned your club in a list of "
                                  "teams he would be interested in "
                                  "joining.\n\nAny future deal will be dependent upon a fee being negotiated "
                                  "with his current employers.",
                                  "The agent for <%club#1>{s} <%person#1> has included your club in a list "
                                  "of teams he has contacted to offer "
                                  "his client's services.\n\nIn his correspondence, the agent mentions that "
                                  "his client would be keen to "
                                  "discuss terms should you be interested. "};
    // Guards the array index below, as stories count from 1 and the arrays from 0: story 2 uses
    // headlines[1]. Any other story gives an empty text, yet still returns true.
    if (story < 1 || story > 3)
        return true;
    output.translate(part == 0 ? headlines[story - 1] : bodies[story - 1], 0);
    // Table order is the priority: the loop takes the first entry whose bit is set and whose told
    // flag is true. The nation and city reasons are told only when there is a record to name. With
    // reason_bits 3 and no approached nation, the first entry is passed over and the financial
    // stability paragraph is used; with a nation known, the first entry wins and the second is not
    // mentioned.
    if (part == 1 && story == free_agent_story) {
        // At most one paragraph on why he wants to move: the first reason that can be told.
        const struct
        {
            uint32_t bit;
            bool told;
            const char *text;
        } reasons[] = {
            {0x1, approached_nation != nullptr,
             "\n\n<%person#1-surname>{s} agent has also expressed the desire of his player to play his "
             "football in "
             "<%nation#1>."},
            {0x2, true,
             "\n\n<%person#1-surname>{s} agent has also spoken of his client's wish to join a club which "
             "boasts "
             "financial stability."},
            {0x4, true,
             "\n\n<%person#1>{s} agent has also spoken out against the treatment his player has received at "
             "his "
             "current club, stating that <%person#1-surname> would be seeking a new club as soon as "
             "possible."},
            {0x8, true,
             "\n\n<%person#1>{s} agent has also articulated the wish of his player to leave <%stadium#1>.\n\n"
             "<%person#1-surname> has admitted that he thoroughly dislikes the club and all those associated "
             "with "
             "it."},
            {0x10, true,
             "\n\n<%person#1>{s} agent has also said that his client is raring to go and that he will be "
             "looking for "
             "opportunities to play first-team football on a regular basis."},
            {0x20, true,
             "\n\n<%person#1>{s} agent has also told the press that his player wishes to leave his current "
             "club "
             "where he has become unsettled."},
            {0x40, true,
             "\n\n<%person#1>{s} agent has also divulged that his player does not see any future in staying "
             "at "
             "<%club#1-short> and wishes to join a bigger club sooner rather than later."},
            {0x80, approached_stadium != nullptr,
             "\n\n<%person#1> has told his agent to find him a new club in a higher division as he believes "
             "he is "
             "currently wasting his ability at <%stadium#1>."},
            {0x100, true,
             "\n\n<%person#1-surname>{s} agent has also expressed the desire of his player to play in a "
             "league which "
             "boasts better standards and better quality players."},
            {0x200, true,
             "\n\n<%person#1>{s} agent has also told journalists at a press conference that his client has "
             "long "
             "harboured the ambition to play his football on the continent.\n\n<%person#1-surname> is now "
             "looking "
             "to attract offers from abroad."},
            {0x400, approached_city != nullptr,
             "\n\n<%person#1>{s} agent has also said that his player is sick of his current surroundings and "
             "would "
             "like to move to somewhere like <%city#1> as soon as possible."},
            {0x800, true,
             "\n\n<%person#1>{s} agent has also stated that his client is very keen to play for <%club#2> "
             "boss "
             "<%person#3>, who he believes is one of the best managers in football."},
            {0x1000, true,
             "\n\n<%person#1>{s} high regard for <%club#2> manager <%person#3> has also been expressed by "
             "the "
             "player's agent, who said that his client is anxious to work with <%person#3-surname> as soon "
             "as "
             "possible."},
            {0x2000, true,
             "\n\n<%person#1>{s} agent has also said that his player needs to be playing regular first-team "
             "football at this stage of his career."},
            {0x4000, true,
             "\n\n<%person#1>{s} agent has also told the press that unless his player is offered first-team "
             "football by <%person#4> in the near future, the player would be taking his services "
             "elsewhere."},
            {0x8000, true,
             "\n\n<%person#1>{s} agent has also divulged that his player always wanted to play for <%club#2> "
             "and "
             "that this ambition was proving hard for <%person#1-surname> to resist."},
            {0x10000, true,
             "\n\n<%person#1>{s} agent has also said that his client can no longer sustain a working "
             "relation with "
             "his current boss <%person#4> and that one of them would have to leave the club."},
        };
        for (const auto &reason : reasons) {
            if ((reason_bits & reason.bit) && reason.told) {
                RAW_STRING paragraph;
                paragraph.translate(reason.text, 0);
                output.append(paragraph);
                break;
            }
        }
    }
    // Club 1 is the player's present club and club 2 the one approached, and the stadiums follow
    // the same numbering. The persons are 1 the player, 3 the approached club's manager and 4 his
    // current manager; no person 2 is used.
    insert(output, 1, players_club);
    insert(output, 2, approached_club);
    insert(output, 1, player);
    // Grounds take the plain variant in a body and the link variant in a headline.
    const int8_t ground_variant = part == 1 ? plain_variant : link_variant;
    insert(output, 1, players_stadium, ground_variant);
    insert(output, 2, approached_stadium, ground_variant);
    // The headlines name only the player and the approached club, so these records are needed just
    // for the body and its reason paragraph.
    if (part == 1) {
        insert(output, 1, approached_nation, plain_variant);
        insert(output, 1, approached_city, plain_variant);
        insert(output, 3, approached_manager);
        insert(output, 4, players_manager);
    }
    return true;
}

// Tests the same condition as screen_to_open, so that the label on the button agrees with the
// screen it leads to.
void MEDIA_AGENT_APPROACH_NEWS::button_text(RAW_STRING &output) const
{
    output.translate(
        story == free_agent_story ? "Offer Contract To Player" : "Make Transfer Offer For Player", 0);
}

// A free agent story goes straight to contract terms, the others to an offer to his club. In both
// cases the approached team is the one acting.
SCREEN *MEDIA_AGENT_APPROACH_NEWS::screen_to_open()
{
    if (story == free_agent_story)
        return make_news_screen(get_news_screens().contract_offer, approached_team, player, 0);
    return make_news_screen(get_news_screens().transfer_offer, approached_team, player, 0);
}

DATABASE_RECORD *MEDIA_AGENT_APPROACH_NEWS::related_record() const
{
    return approached_team;
}

bool MEDIA_AGENT_APPROACH_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, approached_club) && write_club(stream, players_club) &&
           write_person(stream, player) && write_stadium(stream, players_stadium) &&
           write_stadium(stream, approached_stadium) && stream.write_unsigned_short(story) &&
           stream.write_unsigned_long(reason_bits) && write_nation(stream, approached_nation) &&
           write_city(stream, approached_city) && write_person(stream, approached_manager) &&
           write_person(stream, players_manager) && write_team(stream, approached_team);
}

// The approached team came later than the other fields and so stands last. It is cleared before
// the version test, which leaves it null for streams older than version 21, and the read then
// counts as successful.
bool MEDIA_AGENT_APPROACH_NEWS::read_kind_data(DATA_STREAM &stream)
{
    if (!read_club(stream, approached_club) || !read_club(stream, players_club) ||
        !read_person(stream, player) || !read_stadium(stream, players_stadium) ||
        !read_stadium(stream, approached_stadium) || !stream.read_short(story) ||
        !stream.read_unsigned_long(reason_bits) || !read_nation(stream, approached_nation) ||
        !read_city(stream, approached_city) || !read_person(stream, approached_manager) ||
        !read_person(stream, players_manager))
        return false;
    approached_team = nullptr;
    return news_stream_version < approached_team_version || read_team(stream, approached_team);
}

// ---- 411: a player asks to be transfer listed

void PLAYER_ASKS_TO_BE_TRANSFER_LISTED::setup(PERSON *new_player, TEAM_BASE *new_team, uint8_t awaiting)
{
    player = new_player;
    team = new_team;
    manager_concerned = awaiting == 1 ? 1 : 0;
    if (manager_concerned)
        set_item_status(*this, needs_response);
}

// The headline is the same for all readers. The body leaves out the team when the manager is
// concerned, since the player is his own, and names it otherwise.
bool PLAYER_ASKS_TO_BE_TRANSFER_LISTED::build_text(const PERSON *viewer, RAW_STRING &output,
                                                   int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    if (part == 0) {
        output.translate("<%person#1-surname> asks for transfer", 0);
        insert(output, 1, player);
        return true;
    }
    output.translate(manager_concerned
                         ? "<%person#1> has asked to be placed on the transfer list."
                         : "<%team#1-short> player <%person#1> has requested that he be placed on the "
                           "transfer list.",
                     0);
    insert(output, 1, team);
    insert(output, 1, player);
    // The outcome is read from the item's status each time the text is built, so the same item
    // reports the decision once one has been made. Other statuses add nothing.
    if (status() == accepted || status() == rejected) {
        RAW_STRING outcome;
        outcome.translate(
            status() == accepted ? "\n\nThe request was accepted." : "\n\nThe request was rejected.", 0);
        output.append(outcome);
    }
    return true;
}

// The buttons of the base class come first. The two answers are offered only while the item is
// waiting, so a settled request cannot be answered again from here. The value given to each button
// is one of the two statuses that process_edit_session tests for.
void PLAYER_ASKS_TO_BE_TRANSFER_LISTED::add_action_buttons(CONTAINER &container)
{
    NEWS_ITEM::add_action_buttons(container);
    if (!news_buttons::is_waiting(status()))
        return;
    news_buttons::add_answer_button(container, "Reject Request", rejected);
    news_buttons::add_answer_button(container, "Accept Request", accepted);
}

// The response is itself a status value: it is stored directly as the item's status and then
// compared with accepted and rejected. Accepting lists the player on his contract with this team;
// refusing leaves the contract alone and goes to the morale manager, if there is one.
void PLAYER_ASKS_TO_BE_TRANSFER_LISTED::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    const uint8_t answer = session.response;
    mark_changed();
    set_response_window(2);
    set_status(answer);
    // The contract is looked up for this particular team. It is null when there is no player or no
    // such contract, and the listing is then skipped.
    CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
    if (answer == accepted && contract)
        contract->set_transfer_status(listed_on_request);
    // A refusal may unsettle him; a preview of the answer changes nothing.
    if (answer == rejected && for_real)
        if (MORALE_MANAGER *morale = get_morale_manager())
            morale->react_to_refused_listing(player);
}

// Brings the item into line with what has happened elsewhere. Once the player has no contract with
// the team the question lapses; if he is already listed at his own request it counts as accepted.
// In any other case the status stays as it is.
void PLAYER_ASKS_TO_BE_TRANSFER_LISTED::recheck(HUMAN_NON_PLAYER *human)
{
    const CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
    if (!contract)
        set_item_status(*this, no_response);
    else if (contract->transfer_status & transfer_status_flags::listed_by_request)
        set_item_status(*this, accepted);
}

// Lists the player just as an acceptance would, but closes the item as no_response, so no sentence
// about an outcome is added here and the morale manager is not involved. Without a contract
// nothing changes; the result is true either way.
bool PLAYER_ASKS_TO_BE_TRANSFER_LISTED::mark_handled(HUMAN_NON_PLAYER *human)
{
    CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
    if (contract) {
        contract->set_transfer_status(listed_on_request);
        set_item_status(*this, no_response);
    }
    return true;
}

bool PLAYER_ASKS_TO_BE_TRANSFER_LISTED::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, team);
}

bool PLAYER_ASKS_TO_BE_TRANSFER_LISTED::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_team(stream, team);
}

// All four teams a rumour can name are compared, so it also concerns the third and fourth team and
// not just the buyer and the seller.
bool MEDIA_TRANSFER_SPECULATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {interested_team, players_team, third_team, fourth_team});
}

// Teams and clubs go in separate lists because the fields have different types. Listing the
// approached club too matters for items from older streams, where approached_team is null.
bool MEDIA_AGENT_APPROACH_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {approached_team}, {approached_club, players_club});
}

bool PLAYER_ASKS_TO_BE_TRANSFER_LISTED::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
