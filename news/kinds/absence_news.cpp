/*
 * Builds the headline and body of two kinds of absence news and saves and loads both. For each
 * item setup() takes the facts from the player and his club, concerns() notes whether the person
 * asked about belongs to that club, and build_text() uses that note to choose between the staff's
 * report and the outside rumour. The note therefore has to be set, by concerns() or by reading it
 * from a stream, before the text is built. The texts carry numbered placeholders, and the numbers
 * have to agree with the fills in build_text(). Each write_kind_data() is mirrored field by field
 * by its read_kind_data(), with the own-club flag read only from newer streams.
 */
#include "news/kinds/absence_news.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/raw_string.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_references.h"

using news_references::read_club;
using news_references::write_club;
using transfer_news::read_person;
using transfer_news::write_person;

namespace {

constexpr int8_t link_variant = 0;
// Used for the position word in the bodies and for the player's name in the headline of a player
// who wants to leave; the other fills take link_variant.
constexpr int8_t plain_variant = -1;

namespace awol_texts {
// The headlines. The number in a placeholder counts within its own type, so person#1 and club#1
// stand side by side and are filled by separate calls.
constexpr const char *transfer_row = "<%person#1-surname> in transfer row";
constexpr const char *misses_training = "<%person#1-surname> misses training";
constexpr const char *goes_awol = "<%person#1-surname> goes AWOL";
constexpr const char *fails_to_return = "<%person#1-surname> fails to return from leave";
constexpr const char *returns = "<%person#1-surname> returns to <%club#1-short>";

// The bodies for a reader at the player's own club. Here club#1 is the club he stays away from,
// while club#2 and stadium#2 belong to the club he wanted to join.
constexpr const char *own_move_blocked =
    "<%person#1> has failed to return to training after his move to <%club#2> was blocked.\n\nIn a hastily "
    "convened press conference, the <%position#1-lowercase>{s} agent announced that his client has no intention "
    "of returning to <%club#1> and he is looking to resurrect the move to <%stadium#2>.";
constexpr const char *own_wants_to_leave =
    "<%person#1> has failed to report for training today.\n\nHis agent stated that the <%position#1-lowercase> "
    "has no desire to play <%club#1> and is seeking to move immediately.";
constexpr const char *own_missed_flight =
    "<%person#1> has failed to return to <%nation#1> after his leave of absence.\n\nHis agent sent a fax "
    "informing the club that the <%position#1-lowercase> has simply missed his flight and will be returning to "
    "<%club#1> in the next couple of days.";
// person#2 is the manager of the player's club, filled in by build_text() along with the other
// second placeholders.
constexpr const char *own_no_intention_nation =
    "<%person#1> has failed to return to <%nation#1> after his leave of absence.\n\nHis agent has contacted "
    "<%person#2> and indicated that the player has no intention of returning in the immediate future.";
constexpr const char *own_no_intention =
    "<%person#1> has failed to return for training after his leave of absence.\n\nHis agent has contacted the "
    "club and indicated that the player has no intention of returning to <%stadium#1> in the foreseeable future.";
constexpr const char *own_returned =
    "<%person#1> decided to report for training today and indicated a willingness to play for the club "
    "again.\n\nUnfortunately his return has caused some unrest among his team-mates.";

// The bodies for everybody else. They open with the club's name, since the reader cannot be
// expected to know whose player this is.
constexpr const char *other_move_blocked =
    "<%club#1>{s} <%person#1> missed training today after being denied a move to <%club#2>.\n\nTalking to a "
    "local radio station, the player's agent said his client felt 'betrayed' and made it clear that he has no "
    "intention of returning to <%stadium#1>.";
constexpr const char *other_wants_to_leave =
    "<%club#1>{s} <%person#1> failed to report for training today.\n\nHis agent stated that he will no longer be "
    "available to play for the club and desires a move immediately.";
constexpr const char *other_no_intention_nation =
    "<%club#1>{s} <%person#1> has yet to return to <%nation#1> despite the end of his leave of absence.\n\nA "
    "national newspaper is reporting that the player has no intention of returning in the immediate future, "
    "although his agent has refused to confirm or deny if there is any truth in the story.";
constexpr const char *other_no_intention =
    "<%club#1>{s} <%person#1> has not yet returned to training after the end of his leave of absence.\n\nThe "
    "<%position#1-lowercase>{s} agent is quoted in various papers as stating that his client has no intention "
    "of returning in the immediate future.";
constexpr const char *other_missed_flight_nation =
    "<%club#1>{s} <%person#1> has failed to return to <%nation#1> after his leave of absence.\n\nIt is rumoured "
    "that his agent has contacted the club and indicated that the player has simply missed his flight and will "
    "be returning to the club in the next couple of days.";
constexpr const char *other_missed_flight =
    "<%club#1>{s} <%person#1> has failed to return to the club after his leave of absence.\n\nIt is rumoured "
    "that his agent has contacted the club and indicated that the player has simply missed his flight and will "
    "be returning to the club in the next couple of days.";
constexpr const char *other_returned =
    "<%club#1>{s} <%person#1> decided to report for training today and indicated a willingness to play for the "
    "club again.\n\nIt is rumoured that his return has caused some unrest amongst his team-mates.";
} // namespace awol_texts

namespace training_texts {
// Readers at the player's club get the first headline at any discipline level; the other two tell
// outsiders whether the club took action.
constexpr const char *absent_headline = "<%person#1-surname> absent from training";
constexpr const char *rumoured_headline = "<%person#1-surname> rumoured to have missed training";
constexpr const char *disciplined_headline = "<%person#1-surname> disciplined by club";

// Own club, by discipline level (0, 1, other): with the assistant reporting, then without.
constexpr const char *reported[3] = {
    "<%person#1> has reported that <%person#2> didn't turn up for training today.",
    "<%person#1> has reported that <%person#2> was absent from training today.",
    "<%person#1> has reported that <%person#2> failed to report for training today.",
};
// With no reporter to name, the player is person#1 here, while in reported[] he is person#2.
// build_text() fills the two tables differently for that reason.
constexpr const char *chief_coach_reported[3] = {
    "Your chief coach has reported that <%person#1> failed to turn up for training today.",
    "Your chief coach has reported that <%person#1> was absent from training today.",
    "Your chief coach has reported that <%person#1> failed to report for training today.",
};
// Other clubs, by discipline level, with the club's manager; then without one.
constexpr const char *manager_reaction[3] = {
    "<%club#1-short> manager <%person#1> is rumoured to be losing patience with <%person#2>{s} lax attitude "
    "towards training.",
    "<%club#1-short> manager <%person#1> has taken the hardline with <%person#2> fining him two weeks wages for "
    "his absence from training.",
    "<%club#1-short> manager <%person#1> has taken the hardline with <%person#2> fining him one weeks wages for "
    "his absence from training.",
};
// The player stays person#2 although no person#1 is named, so the fills made for
// manager_reaction[] serve this text unchanged.
constexpr const char *board_reaction =
    "The <%club#1-short> board is rumoured to be losing patience with <%person#2>{s} lax attitude towards "
    "training.";
} // namespace training_texts

// Skips a null client, so callers can pass a missing manager, nation, stadium or other club
// without a test of their own.
void fill(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// The item's club is the recipient's: he manages it, or works or plays for it.
uint8_t is_own_club(PERSON *person, const CLUB *club)
{
    // The club is tested before the comparison; otherwise a person without a club would match an
    // item without one.
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    return actual && club && actual->get_club() == club ? 1 : 0;
}

// Turns a discipline level into a row of the three-line text tables. Levels 0 and 1 keep their
// number and everything else, such as 5 or -1, gives row 2, so the index stays in range for
// whatever level a stream holds.
int32_t level_row(int32_t level)
{
    return level == 0 ? 0 : level == 1 ? 1 : 2;
}

} // namespace

// ---- absent without leave

void PLAYER_AWOL_NEWS_ITEM::setup(PERSON *new_player, CLUB *new_club, uint8_t new_reason, int16_t new_days,
                                  CLUB *new_other_club)
{
    // The own-club flag is not touched here; it depends on who receives the item and is left to
    // concerns().
    club = new_club;
    player = new_player;
    reason = new_reason;
    days = new_days;
    other_club = new_other_club;
    // Taken now and stored with the item, so the text names the nation the club had when the news
    // arose.
    nation = club ? club->get_nation() : nullptr;
    // Storing the index keeps the headline the same each time the item is shown. Without a player
    // the selector is 30, and 30 % 3 = 0 picks the first headline of a group.
    headline_selector = player ? player->get_index() : no_player_selector;
    // Emptied first, so that an item set up again for a person without playing data does not keep
    // the former player's positions.
    position = POSITION_MASK();
    const PLAYER *as_player = PERSON::as_player(player);
    if (const PLAYING_DATA *data = as_player ? as_player->get_playing_data() : nullptr)
        position = data->get_positions();
    attachment.attach(player, absence_note);
}

uint8_t PLAYER_AWOL_NEWS_ITEM::text_reason() const
{
    // A reason of 3, for example, is read as 2, a return. Only the texts see this value: the
    // reason field keeps what setup() was given and is written to the stream unchanged.
    return reason == move_blocked || reason == wants_to_leave || reason == leave_not_returned ? reason : returned;
}

// Part 0 is the headline and part 1 the body; any other part returns false and leaves output as it
// was. The text is chosen first and its placeholders are filled afterwards.
bool PLAYER_AWOL_NEWS_ITEM::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    using namespace awol_texts;
    const uint8_t why = text_reason();
    int8_t player_variant = link_variant;
    if (part == 0) {
        // Spreads the headlines over the players: index 7 gives 7 % 3 = 1, so a blocked move reads
        // "misses training", while index 8 gives 2 and reads "goes AWOL".
        const int32_t pick = headline_selector % 3;
        const char *key = returns;
        if (why == move_blocked)
            key = pick == 0 ? transfer_row : pick == 1 ? misses_training : goes_awol;
        else if (why == wants_to_leave) {
            // There are two headlines for three picks here, so pick 0 gives "misses training" and
            // both 1 and 2 give "goes AWOL".
            key = pick == 0 ? misses_training : goes_awol;
            player_variant = plain_variant;
        } else if (why == leave_not_returned)
            key = fails_to_return;
        output.translate(key, 0);
    } else if (part == 1) {
        // The limit itself counts as long: after 6 days the player has missed his flight, after 7
        // he has no intention of returning.
        const bool long_absence = days >= long_absence_days;
        const char *key = nullptr;
        if (own_club) {
            switch (why) {
            case move_blocked: key = own_move_blocked; break;
            case wants_to_leave: key = own_wants_to_leave; break;
            case leave_not_returned:
                key = !long_absence ? own_missed_flight : nation ? own_no_intention_nation : own_no_intention;
                break;
            default: key = own_returned; break;
            }
        } else {
            switch (why) {
            case move_blocked: key = other_move_blocked; break;
            case wants_to_leave: key = other_wants_to_leave; break;
            case leave_not_returned:
                // Outsiders get a separate wording for a club without a nation in both cases, as
                // the other texts name nation#1.
                if (long_absence)
                    key = nation ? other_no_intention_nation : other_no_intention;
                else
                    key = nation ? other_missed_flight_nation : other_missed_flight;
                break;
            default: key = other_returned; break;
            }
        }
        // Translation comes before the fills, because the placeholders they address are in the
        // translated text. The same fills run for every body, though each text names only some of
        // the placeholders.
        output.translate(key, 0);
        fill(output, 2, other_club);
        fill(output, 1, nation);
        fill(output, 1, club ? club->get_stadium() : nullptr);
        fill(output, 2, other_club ? other_club->get_stadium() : nullptr);
        output.insert_client_ref(1, position, plain_variant);
        // The agent of a player who stays away for good speaks to the club's manager.
        fill(output, 2, club ? club->get_manager() : nullptr);
    } else {
        return false;
    }
    // Shared by headline and body: the headline of a return names the club too. Only the player's
    // variant can differ between the two parts.
    fill(output, 1, club);
    fill(output, 1, player, player_variant);
    return true;
}

// More than a question: the answer is stored and decides which body build_text() picks. Asking
// about another person overwrites it, so the last person asked about must be the one the text is
// for.
bool PLAYER_AWOL_NEWS_ITEM::concerns(PERSON *person)
{
    own_club = is_own_club(person, club);
    return own_club != 0;
}

bool PLAYER_AWOL_NEWS_ITEM::concerns_team(const TEAM_BASE *team) const
{
    // The first list holds teams and the second clubs. The club he wanted to join counts as well,
    // so the item also concerns that club's teams.
    return names_team(team, {}, {club, other_club});
}

// The order is the file format and has to stay in step with read_kind_data(). The chain stops at
// the first failed write. The flag is written unconditionally, which is what a reader expects from
// own_club_version on.
bool PLAYER_AWOL_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_club(stream, other_club) && write_person(stream, player) &&
           DATABASE::write_record_reference_16(nation, stream) && stream.write_char(reason) &&
           stream.write_short(days) && stream.write_long(headline_selector) &&
           stream.write_unsigned_short(position.get_flags()) && stream.write_char(own_club) &&
           NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool PLAYER_AWOL_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint16_t flags = 0;
    // The chain below can stop before the nation is read; clearing it first keeps a former nation
    // from surviving such a failure.
    nation = nullptr;
    // The database is tested just before its first use in the chain. A failure part way leaves the
    // fields read so far changed, so an item that answers false must not be used.
    if (!read_club(stream, club) || !read_club(stream, other_club) || !read_person(stream, player) || !database ||
        !database->read_nation_reference(nation, stream) || !stream.read_char(reason) || !stream.read_short(days) ||
        !stream.read_long(headline_selector) || !stream.read_short(flags))
        return false;
    // The mask is set through its flags, which is why they pass through a local variable.
    position.set_flags(flags);
    // A stream of version 28 holds no flag: nothing is read for it and the note part follows
    // directly. From version 29 on it must be consumed, or the note part would start at the wrong
    // byte.
    own_club_kept = news_stream_version >= own_club_version ? 1 : 0;
    if (own_club_kept && !stream.read_char(own_club))
        return false;
    return NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

// ---- missed training

void PLAYER_MISSED_TRAINING_NEWS_ITEM::setup(PERSON *new_player, CLUB *new_club)
{
    club = new_club;
    player = new_player;
    // Both are stored with the item, so a later change of staff does not alter who is named in the
    // news.
    manager = club ? club->get_manager() : nullptr;
    reporter = club ? club->get_assistant_manager() : nullptr;
    // Any level set before this call is lost; a fine has to be entered after setup().
    discipline_level = no_action;
    attachment.attach(player, absence_note);
}

// Who is person#1 depends on the text: the reporter, the manager, or the player himself when the
// chief coach reports. Each branch therefore does its own fills.
bool PLAYER_MISSED_TRAINING_NEWS_ITEM::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    using namespace training_texts;
    const int32_t row = level_row(discipline_level);
    if (part == 0) {
        output.translate(own_club ? absent_headline
                                  : discipline_level == no_action ? rumoured_headline : disciplined_headline,
                         0);
        fill(output, 1, player);
    } else if (part == 1 && own_club) {
        // Without an assistant manager the report comes from an unnamed chief coach.
        if (reporter) {
            output.translate(reported[row], 0);
            fill(output, 1, reporter);
            fill(output, 2, player);
        } else {
            output.translate(chief_coach_reported[row], 0);
            fill(output, 1, player);
        }
    } else if (part == 1) {
        // Without a manager the board reacts, and its single text mentions no fine whatever the
        // level. The null manager is then skipped by fill().
        output.translate(manager ? manager_reaction[row] : board_reaction, 0);
        fill(output, 1, club);
        fill(output, 1, manager);
        fill(output, 2, player);
    } else {
        return false;
    }
    return true;
}

bool PLAYER_MISSED_TRAINING_NEWS_ITEM::concerns(PERSON *person)
{
    // Stored for build_text() as in the other item, so this has to run for the recipient before
    // the text is built.
    own_club = is_own_club(person, club);
    return own_club != 0;
}

bool PLAYER_MISSED_TRAINING_NEWS_ITEM::concerns_team(const TEAM_BASE *team) const
{
    return names_team(team, {}, {club});
}

bool PLAYER_MISSED_TRAINING_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    // The reporter goes before the manager, and the level is stored as a long. A change of order
    // or width here needs the same change in the reader.
    return write_club(stream, club) && write_person(stream, player) && write_person(stream, reporter) &&
           write_person(stream, manager) && stream.write_long(discipline_level) && stream.write_char(own_club) &&
           NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool PLAYER_MISSED_TRAINING_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    // Decided before anything is read, because the chain below needs it to know whether the flag
    // is in the stream. The version limit is shared with the other item.
    own_club_kept = news_stream_version >= PLAYER_AWOL_NEWS_ITEM::own_club_version ? 1 : 0;
    return read_club(stream, club) && read_person(stream, player) && read_person(stream, reporter) &&
           read_person(stream, manager) && stream.read_long(discipline_level) &&
           (!own_club_kept || stream.read_char(own_club)) && NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}
