// A human manager's public answer to a player's complaint: the answers in three voices
// (the button, the sentence the news tells him, his assistant's advice), the answer his
// assistant would give, the player's reaction, and the assistant's advice for talks.
#include "managers/morale/morale_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"
#include "news/kinds/player_conflict_news.h"
#include "news/news.h"

namespace {

constexpr int8_t link_variant = 0;
const char *const filler_line = "No answer\n";

// The reasons the texts speak of, in the order the first set one is found; the last row
// is for none of them.
constexpr int32_t no_reason = 8;
// Each row holds one bit, in either the low or the high mask. The row's index also picks the row
// in button_texts, summary_texts and advice_endings, so a reason added or moved here has to be
// added or moved in all three, and no_reason has to stay the row count.
const struct
{
    uint32_t low;
    uint32_t high;
} text_reasons[no_reason] = {
    {0x40000000, 0}, {0, 0x01}, {0, 0x02}, {0, 0x04}, {0, 0x10}, {0, 0x20}, {0, 0x40}, {0, 0x80},
};

// Only one reason gets into the text, however many are set: a high mask of 0x14 matches row 3
// through 0x04 and never reaches row 4. Bits outside the table are passed over, so a low mask of
// 0x1 alone ends at no_reason.
int32_t find_text_reason(uint32_t low, uint32_t high)
{
    for (int32_t i = 0; i < no_reason; ++i)
        if ((low & text_reasons[i].low) != 0 || (high & text_reasons[i].high) != 0)
            return i;
    return no_reason;
}

// The answers in the order they are offered and looked for.
const uint32_t answer_bits[6] = {0x01, 0x04, 0x08, 0x10, 0x20, 0x40};

// The index of the first answer of the set, -1 none.
int32_t find_answer(uint32_t answers)
{
    // An answer set of 0x28 gives index 2, for 0x08, though 0x20 is set too. Indexes 0 to 2 are
    // the answers to a concern and 3 to 5 those to an outburst; the text tables rely on that
    // split.
    for (int32_t i = 0; i < 6; ++i)
        if (answers & answer_bits[i])
            return i;
    return -1;
}

// Answers 1, 4 and 8, by reason (the last row no reason).
const char *const button_texts[no_reason + 1][3] = {
    {"Not concerned by team's underachievement\n",
     "I'll tell <%person#1-surname> when the club is underachieving, not the other way around\n",
     "Understands concern over team's recent underachievment\n"},
    {"Unconcerned by <%person#1-surname>{s} grievance over the signing of a rival player\n",
     "The pressure is really on, for <%person#1-surname> to prove himself\n",
     "Understand <%person#1-surname>{s} concerns about recent signing\n"},
    {"Unconcerned by <%person#1-surname>{s} insecurity\n",
     "<%person#1-surname> needs to play well in the future or he could get replaced\n",
     "Understand <%person#1-surname>{s} fears about being replaced\n"},
    {"There can never be too many rival players\n",
     "<%person#1-surname>{s} job is to play football not dictate the size of the squad\n",
     "Understand <%person#1-surname>{s} concerns about number of players who can play in his position\n"},
    {"The squad is big enough\n",
     "<%person#1-surname> should concentrate on playing football instead of dictating the size of the squad\n",
     "The squad will be strengthened before too long\n"},
    {"The player sold wasn't needed at the club\n", "The manager decides which players to sell, not <%person#1-surname>\n",
     "Looking to bring in a quality replacement\n"},
    {"The player sold was surplus to requirements\n",
     "The manager decides which players to sell, not <%person#1-surname>\n",
     "Looking at bringing a quality youngster to the club\n"},
    {"<%person#1-surname> should ignore the speculation\n",
     "<%person#1-surname> will not get a move by complaining about the speculation surrounding him\n",
     "Not looking into selling <%person#1-surname>\n"},
    {"Dismiss\n", "Slam\n", "Understand concerns\n"},
};

// Answers 0x10, 0x20 and 0x40, with a reason and without.
const char *const outburst_buttons[2][3] = {
    {"Reassure <%person#1-surname> that there is nothing to worry about and that no further action will be taken\n",
     "Warn <%person#1-surname> over his future conduct\n",
     "Tell <%person#1-surname> that you will be taking disciplinary action against him for his outburst\n"},
    {"Tell player that you will take no action against him for this outburst\n", "Warn player over future conduct\n",
     "Warn player that you will take disciplinary action\n"},
};

// Each entry ends with a line end because get_answer_summary takes off the last character and puts
// a full stop and a line end in its place. Without one, the text would lose its last letter.
const char *const summary_texts[no_reason + 1][3] = {
    {"You are not concerned by team's underachievement\n",
     "You'll tell <%person#1-surname> when the club is underachieving, not the other way around\n",
     "You understand player's concern over team's recent underachievment\n"},
    {"You are unconcerned by <%person#1-surname>{s} grievance over the signing of a rival player\n",
     "You put pressure on <%person#1-surname> to prove himself\n",
     "You understand <%person#1-surname>{s} concerns about recent signing\n"},
    {"You are unconcerned by <%person#1-surname>{s} insecurity\n",
     "You think <%person#1-surname> needs to play well in the future or he could get replaced\n",
     "You understand <%person#1-surname>{s} fears about being replaced\n"},
    {"You feel that there can never be too many rival players\n",
     "You think <%person#1-surname>{s} job is to play football not dictate the size of the squad\n",
     "You understand <%person#1-surname>{s} concerns about number of players who can play in his position\n"},
    {"You think that the squad is big enough\n",
     "You think <%person#1-surname> should concentrate on playing football instead of dictating the size of the "
     "squad\n",
     "You are looking into strenghening the squad before too long\n"},
    {"You feel that the player sold wasn't needed at the club\n",
     "You feel that the manager should decide which players to sell, not <%person#1-surname>\n",
     "You are looking to bring in a quality replacement\n"},
    {"You feel that the player sold, was surplus to requirements\n",
     "You feel that the manager should decide which players to sell, not <%person#1-surname>\n",
     "You are looking at bringing a quality youngster to the club\n"},
    {"You think that <%person#1-surname> should ignore the speculation\n",
     "You told <%person#1-surname> that he will not get a move by complaining about the speculation surrounding "
     "him\n",
     "You are not looking into selling <%person#1-surname>\n"},
    {"Dismiss\n", "Slam\n", "Understand concerns\n"},
};

// Row 0 is for a complaint with a known reason and row 1 for one without. These go through the
// same trimming as summary_texts and need the closing line end as well.
const char *const outburst_summaries[2][3] = {
    {"You declared the matter resolved\n", "You warned <%person#1-surname> over his future conduct\n",
     "You reprimanded <%person#1-surname>\n"},
    {"Matter resolved\n", "Warned player over future conduct\n", "Reprimanded player\n"},
};

// The advice with a reason is this prefix and the row's ending.
const char *const advice_prefix = "Your assistant manager <%person#1> thinks that you ";

// There is no row for no_reason, so get_assistant_advice has to leave before it indexes this table
// with it.
const char *const advice_endings[no_reason][3] = {
    {"should not be concerned by the team's underachievement.",
     "should tell the player to stop questioning your authority.",
     "should tell the player that you understand his concerns over team's recent underachievment."},
    {"shouldn't be concerned by the player's grievance over the signing of a rival player.",
     "should tell the player to prove himself to be good for the first team.",
     "should tell the player that you understand his concerns about the recent signing."},
    {"shouldn't be concerned by the player's insecurity.",
     "should tell the player to play well in the future or risk getting replaced.",
     "should tell the player that you understand his concerns about being replaced."},
    {"shouldn't be concerned at having competition for places.",
     "should tell the player that the size of the squad is up to you.",
     "should tell the player that you understand his concerns about the number of players who can play in his "
     "position."},
    {"shouldn't be concerned by the squad size.", "should tell the player that the size of the squad is up to you.",
     "should tell the player that you are looking into strenghening the squad before too long."},
    {"should be happy with your recent transfer exploits.",
     "should tell the player that the transfer policy at this club is decided by you.",
     "should tell the player that you are looking to bring in a quality replacement."},
    {"should be happy with your recent transfer exploits.",
     "should tell the player that the transfer policy at this club is decided by you.",
     "should tell the player that you are looking into bringing a quality youngster to the club."},
    {"should tell the player to ignore the recent transfer speculation",
     "should tell the player that he will engineer a move for himself if he keeps complaining.",
     "should tell the player that you are not looking to sell him."},
};

// Used with a reason of any row, always behind advice_prefix.
const char *const outburst_advice_endings[3] = {"should declare the matter resolved.",
                                                "should warn the player over his future conduct.",
                                                "should reprimand the player."};

// Without a reason the advice is a whole text of its own, with no placeholder. These are
// the texts as they have always stood; a language table may word them better.
const char *const advice_without_reason[6] = {
    "Your assistant manager thinks that you are an arse!",
    "Your assistant manager thinks that you are a gimp!",
    "Your assistant manager thinks that you are a banana!",
    "Matter is now resolved.",
    "Warn player over future conduct.",
    "Reprimand player\n",
};

// The text of the answer at the index (0-5) for the reason.
const char *choose_text(int32_t answer, int32_t reason, const char *const by_reason[no_reason + 1][3],
                        const char *const outburst[2][3])
{
    // The index no_reason is valid here, since these tables carry one row more than there are
    // reasons. The answer must be 0 to 5: callers deal with the -1 of find_answer before they come
    // here.
    if (answer < 3)
        return by_reason[reason][answer];
    // For an outburst it matters only whether there is a reason, not which one. Answer 4 for
    // reason 2 reads row 0, column 1.
    return outburst[reason == no_reason ? 1 : 0][answer - 3];
}

// Client 1 is the person#1 of the texts. Without a person the text is left as it is, placeholder
// included.
void fill_player(RAW_STRING &text, PERSON *person)
{
    if (person)
        text.insert_client(1, person, link_variant);
}

// The limits of the press-answer reaction: bad (b) and good (c), by the answer and the
// player's character.
void media_limits(uint32_t answers, const PERSON *player, int32_t &bad, int32_t &good)
{
    // The low edge belongs to the first row and the high edge to the last. With edges 4 and 10, a
    // value of 4 reads row 0, 5 to 9 read row 1, and 10 reads row 2.
    const auto pick = [&](int32_t value, int32_t low_edge, int32_t high_edge, const int32_t (&limits)[3][2]) {
        const int32_t row = value <= low_edge ? 0 : value < high_edge ? 1 : 2;
        bad = limits[row][0];
        good = limits[row][1];
    };
    // The first matching answer decides when several are set. The pair bounds two later draws, so
    // a temperament of 3 gives 90 for bad against 10 for good and mostly ends badly, while 10 or
    // more narrows it to 60 against 40.
    if (answers & 0x01) {
        static const int32_t limits[3][2] = {{90, 10}, {75, 25}, {60, 40}};
        pick(temperament(player), 4, 10, limits);
    } else if (answers & 0x04) {
        static const int32_t limits[3][2] = {{10, 90}, {25, 75}, {65, 35}};
        pick(pressure(player), 4, 10, limits);
    } else if (answers & 0x08) {
        // The more professional, the better he takes understanding.
        static const int32_t limits[3][2] = {{35, 65}, {25, 75}, {10, 90}};
        pick(professionalism(player), 10, 16, limits);
    } else {
        // Answers other than 0x01, 0x04 and 0x08 don't depend on his character.
        bad = 50;
        good = 50;
    }
}

// The 401 item's copies for the humans who follow the player.
constexpr uint8_t follower_importance = 5;

void send_to_followers(NEWS &news, NEWS_ITEM &item, PERSON *player)
{
    news.send_news_to_interested_humans(item, player, follower_importance);
    news.send_news_to_shortlisting_humans(item, player);
}

// The item's flags and status before it goes to the manager concerned.
void prepare_conflict_item(MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS &item, uint8_t status, uint8_t for_manager)
{
    item.mark_changed();
    item.set_status(status);
    item.set_response_window(2);
    // The caller that later sends the same item to others sets this back to 0 first when it
    // mustn't count as theirs.
    item.manager_concerned = for_manager;
}

CLUB *club_of(TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// The days to the end of the season decide whether he may still be promised a sale at
// its end.
uint32_t season_end_advice(TEAM_BASE *team)
{
    // A team without a club counts as 0 days left and so gets 0.
    const CLUB *club = club_of(team);
    const int32_t days = club ? club->get_days_to_season_end(false) : 0;
    // At 60 days the answer is 0, at 61 it is 0x04.
    return days <= 60 ? 0 : 0x04;
}

} // namespace

// Takes one answer out of the set per call, so a caller can list the buttons by calling until it
// gets 0. With 0x05 the first call returns 0x01 and leaves 0x04, the second returns 0x04 and
// leaves 0, and the third writes the filler line and returns 0.
uint32_t MORALE_MANAGER::get_answer_text(uint16_t &answers, RAW_STRING &text, uint32_t low, uint32_t high,
                                         PERSON *player)
{
    const int32_t answer = find_answer(answers);
    if (answer < 0) {
        text.translate(filler_line, 0);
        return 0;
    }
    // Without this the next call would find the same answer again.
    answers = static_cast<uint16_t>(answers & ~answer_bits[answer]);
    text.translate(choose_text(answer, find_text_reason(low, high), button_texts, outburst_buttons), 0);
    // Filled in after the translation, because the table text is looked up with its placeholder
    // still in it.
    fill_player(text, player);
    return answer_bits[answer];
}

// Tells the first answer of the set only, and leaves the caller's set unchanged, unlike
// get_answer_text.
void MORALE_MANAGER::get_answer_summary(uint32_t answer_bits_given, RAW_STRING &text, uint32_t low, uint32_t high,
                                        PERSON *player)
{
    const int32_t answer = find_answer(answer_bits_given);
    if (answer < 0) {
        // The filler line leaves here with its own line end and gets no full stop.
        text.translate(filler_line, 0);
        return;
    }
    text.translate(choose_text(answer, find_text_reason(low, high), summary_texts, outburst_summaries), 0);
    fill_player(text, player);
    // The line end gives way to a full stop; a text a language table left blank has none
    // to give.
    if (!text.is_empty())
        text.remove_char(text.get_length() - 1);
    // "You declared the matter resolved", its line end taken off, ends up with a full stop and a
    // new line end. A blank text becomes just those two characters.
    text.append_text(".\n");
}

// Here person#1 in the text is the assistant, not the player as in the other two voices.
void MORALE_MANAGER::get_assistant_advice(uint32_t answer_bits_given, RAW_STRING &text, PERSON *assistant,
                                          uint32_t low, uint32_t high)
{
    const int32_t answer = find_answer(answer_bits_given);
    if (answer < 0) {
        text.translate(filler_line, 0);
        return;
    }
    const int32_t reason = find_text_reason(low, high);
    if (reason == no_reason) {
        text.translate(advice_without_reason[answer], 0);
        return;
    }
    // Prefix and ending are joined before the translation, so the language table is asked for the
    // whole sentence and not for its halves. A change to either part changes the key of each
    // sentence built from it.
    RAW_STRING key(advice_prefix);
    key.append_text(answer < 3 ? advice_endings[reason][answer] : outburst_advice_endings[answer - 3]);
    text.translate(key, 0);
    fill_player(text, assistant);
}

// Returns a single answer bit, or 0 when the club has no assistant, the player has no contract
// with the team, or the complaint kind takes no answer. The assistant's character sets the limits
// of three draws, and the highest draw decides.
uint32_t MORALE_MANAGER::choose_assistant_answer(TEAM_BASE *team, PERSON *person, uint8_t complaint_kind)
{
    // club_of accepts a null team, so this can stand before the test of the arguments.
    CLUB *club = club_of(team);
    if (!team || !person || complaint_kind == 0 || !club)
        return 0;
    PERSON *assistant = nullptr;
    // Goes through the club's teams until one has an assistant manager, so he may come from
    // another side than the player's. Teams that aren't a TEAM are skipped.
    for (int32_t i = 0; i < club->get_team_count() && !assistant; ++i)
        if (const TEAM *side = dynamic_cast<const TEAM *>(club->get_team(i)))
            assistant = side->get_assistant_manager();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!assistant || !player || !player->get_contract_with(team))
        return 0;

    // The limits of the mild, the harsh and the sympathetic answer.
    int32_t mild = 40;
    int32_t harsh = 30;
    int32_t sympathetic = 10;
    // The tests run in order and the first that fits decides: a temperament of 11 or less favours
    // the harsh answer whatever the other values. The starting limits stay when temperament and
    // pressure are above 11 and professionalism is not.
    if (temperament(assistant) <= 11) {
        mild = 20;
        harsh = 40;
        sympathetic = 10;
    } else if (pressure(assistant) <= 11) {
        mild = 20;
        harsh = 10;
        sympathetic = 40;
    } else if (professionalism(assistant) > 11) {
        mild = 30;
        harsh = 30;
        sympathetic = 30;
    }
    // A larger limit makes a win likelier but not certain. The draws come before the test of the
    // kind, so a kind of 2 uses up all three and still returns 0.
    const int32_t f = draws().get_number(mild);
    const int32_t g = draws().get_number(harsh);
    // Ties go to mild first and then to sympathetic: 12, 12 and 3 choose mild, 5, 9 and 9 choose
    // sympathetic. Harsh has to beat both others or at least the sympathetic draw outright.
    const int32_t h = draws().get_number(sympathetic);
    // 0 mild, 1 harsh, 2 sympathetic.
    const int32_t choice = f >= g && f >= h ? 0 : h >= g && h >= f ? 2 : 1;
    static const uint32_t concern_answers[3] = {0x01, 0x04, 0x08};
    // Ordered by the choice, not by the bit: mild warns with 0x20, harsh disciplines with 0x40 and
    // sympathetic reassures with 0x10.
    static const uint32_t outburst_answers[3] = {0x20, 0x40, 0x10};
    if (complaint_kind == 1)
        return concern_answers[choice];
    if (complaint_kind == 3)
        return outburst_answers[choice];
    return 0;
}

// Turns the manager's answer into a news item for the player's club team and his followers. Only
// complaint kinds 1 and 3 produce one, and kind 1 also leaves two markers on the player. Nothing
// happens without a reason bit, an answer, a manager or a club team.
void MORALE_MANAGER::raise_answer_reaction(PERSON *person, uint32_t answers, PERSON *manager, PERSON *second_person,
                                           uint32_t low, uint32_t high, uint8_t complaint_kind,
                                           uint32_t extra_answers)
{
    if (!person || !manager || (low == 0 && high == 0) || answers == 0 || complaint_kind == 0)
        return;
    NEWS *news = get_news();
    MEDIA_MANAGER *media = get_media_manager();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    TEAM_BASE *team = player ? player->get_club_team() : nullptr;
    if (!news || !media || !team)
        return;

    uint16_t reaction = 0;
    if (complaint_kind == 1) {
        // The lowest answer bit wins: 0x0C gives reaction 3, not 4.
        reaction = answers & 0x01 ? 1 : answers & 0x04 ? 3 : answers & 0x08 ? 4 : 0;
    } else if (complaint_kind == 3) {
        reaction = answers & 0x10 ? 5 : answers & 0x20 ? 6 : answers & 0x40 ? 7 : 0;
        // Has to follow the choice of the reaction, which reads the answers given; from here on
        // the item carries the extra ones instead.
        answers = extra_answers;
    }
    // An answer that doesn't belong to the kind ends here, such as 0x10 for kind 1, before
    // anything is sent or marked.
    if (reaction == 0)
        return;

    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS item;
    item.setup(player, club_of(team), manager, second_person, reaction, low, high, complaint_kind,
               static_cast<uint16_t>(answers));
    prepare_conflict_item(item, NEWS_ITEM::no_response, 1);
    news->send_news_to_team(item, team);
    send_to_followers(*news, item, player);

    // An outburst leaves no markers. Past this point the kind is 1, and answers still holds what
    // the manager gave.
    if (complaint_kind == 3)
        return;
    media->add_person_relationship(player, team, 36, static_cast<uint8_t>(draws().get_number(3) + 1), 0);
    // Both sets are packed into one code each, the answer as the marker's level and the reason as
    // its extra. Answer 0x04 with low 0x40000000 stores 4 and 19; of several reasons only the
    // first in the code table survives.
    media->add_person_relationship(player, team, 44, MEDIA_MANAGER::get_reaction_code(answers),
                                   MEDIA_MANAGER::get_reason_code(low, high));
}

// Two draws, bounded by the answer and the player's character, decide whether he takes it well,
// badly or not at all. Only a clear win of one draw changes his contract and modifier and sends
// news.
void MORALE_MANAGER::raise_media_answer_reaction(PERSON *person, TEAM_BASE *team, uint32_t answers, uint32_t low,
                                                 uint32_t high)
{
    // He reacts to what his own manager said of him: both the player and the team are
    // needed, with his contract there.
    NEWS *news = get_news();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    CONTRACT *contract = player && team ? player->get_contract_with(team) : nullptr;
    if (!news || !contract)
        return;
    int32_t bad = 50;
    int32_t good = 50;
    media_limits(answers, player, bad, good);
    const int32_t x = draws().get_number(bad);
    const int32_t y = draws().get_number(good);
    // Two small draws never count as a reaction, even when one is more than twice the other: 1 and
    // 5 stop here.
    if (x <= 5 && y <= 5)
        return;
    uint16_t reaction = 0;
    // One draw must be more than double the other. With x 20, a y of 45 is a good reaction, and 35
    // is neither good nor bad, so nothing is changed or sent.
    if (2 * x < y) {
        // Taken well, the answer settles the reasons it was about. The bad branch leaves them on
        // the contract and lowers happiness by 20, and determination sizes the modifier step in
        // both.
        contract->clear_unhappiness_reasons(low, high);
        step_happiness(contract, 25);
        player->adjust_ability_modifier(determination(player));
        reaction = 8;
    } else if (2 * y < x) {
        step_happiness(contract, -20);
        player->adjust_ability_modifier(-determination(player));
        reaction = 9;
    } else {
        return;
    }

    // A team that isn't a TEAM gives a null manager to the item; the news is still sent.
    TEAM *side = dynamic_cast<TEAM *>(team);
    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS item;
    item.setup(player, club_of(team), side ? side->get_manager() : nullptr, nullptr, reaction, low, high, 2,
               static_cast<uint16_t>(answers));
    prepare_conflict_item(item, NEWS_ITEM::response_optional, 1);
    news->send_news_to_team(item, team);
    // The same item now goes to the followers, who have nothing to answer. Changing it before
    // send_news_to_team would take the optional response away from the manager.
    item.set_status(NEWS_ITEM::no_response);
    item.manager_concerned = 0;
    send_to_followers(*news, item, player);
}

// Only the first set bit of 0x001, 0x002, 0x004, 0x010 and 0x100 in the low mask is looked at: low
// 0x102 asks about the contract and never about a new challenge. The high mask counts in the first
// test alone, so high bits by themselves give 0.
uint32_t MORALE_MANAGER::choose_talks_advice(uint32_t low, uint32_t high, TEAM_BASE *team, PERSON *person)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    CONTRACT *contract = player && team ? player->get_contract_with(team) : nullptr;
    if (!contract || (low == 0 && high == 0))
        return 0;
    // When the check fails the advice is 0x01. When it holds, the calendar decides: 0x04 with more
    // than 60 days of the season left, otherwise 0.
    if (low & 0x001) {
        if (!check_bigger_club(player, contract, team, 1.15, true))
            return 0x01;
        return season_end_advice(team);
    }
    if (low & 0x002) {
        // The check wants somewhere to write a number, which the advice has no use for.
        int32_t unused = 0;
        return check_improved_contract(player, contract, team, unused, true) ? 0x10 : 0x08;
    }
    if (low & 0x004)
        return check_first_team_place(player, contract, team, 1.35, true) ? 0x80 : 0x40;
    // Shares its two answers with the case above but rests on a check of its own, so the two can't
    // be merged into one test.
    if (low & 0x010)
        return check_first_team_football(player, contract, team, 1.35, true) ? 0x80 : 0x40;
    // Follows the same path as bit 0x001, with its own check and a factor of 1.75 in place of
    // 1.15.
    if (low & 0x100) {
        if (!check_new_challenge(player, contract, team, 1.75, true))
            return 0x01;
        return season_end_advice(team);
    }
    return 0;
}
