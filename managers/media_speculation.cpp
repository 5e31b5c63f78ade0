// A manager's answers to the press's transfer speculation about one of his players or a
// player he is linked with, and his assistant's advice on them and on a player's demands.
#include "managers/media_manager.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "managers/shortlists/shortlist_man.h"

namespace {

// The story kind of speculation about a player the club might buy.
constexpr uint8_t buying_story = 2;
// The financial states of a club in debt and deep in debt.
constexpr int8_t in_debt = -1;
constexpr int8_t deep_in_debt = -2;
// A club this well known is never said to sell to raise funds.
constexpr int32_t fund_raising_reputation = 7500;

// Each row ties an answer's bit to its wording and its code. Where the past wording is null,
// take_answer uses the present one for both purposes.
struct ANSWER
{
    uint32_t bit;
    const char *present;
    const char *past;
    // The same code selects the text in get_speculation_advice and is passed on by
    // apply_speculation_answer. A new row therefore needs a case in that switch, and must not use
    // 0, which stands for no answer.
    uint8_t code;
};

// Lowest bit first, as the answers are taken out of a set.
const ANSWER answers_table[] = {
    {speculation_answers::hands_off, "Issue hands off warning\n", "You issued a hands off warning\n", 17},
    {speculation_answers::right_price, "You'll only sell him at the right price\n", nullptr, 64},
    {speculation_answers::listen_to_offers, "You're willing to listen to any offers\n", nullptr, 65},
    {speculation_answers::raise_funds, "You might have to sell him to raise some transfer funds\n", nullptr,
     66},
    {speculation_answers::finances_may_force,
     "You might have to sell him due to the club's financial situation\n", nullptr, 67},
    {speculation_answers::finances_force,
     "You have to listen to any reasonable offers due to the club's financial situation\n", nullptr, 68},
    {speculation_answers::no_interest, "You have no interest in player\n",
     "You have no interest in the player\n", 72},
    {speculation_answers::no_foundation, "The transfer rumour has no foundation\n", nullptr, 73},
    {speculation_answers::would_buy, "You would like to buy the player\n", nullptr, 74},
};

// Row order is precedence: a set holding both right_price and raise_funds gives right_price. Null
// means that no bit in the set has a row.
const ANSWER *lowest_answer(uint32_t answers)
{
    for (const ANSWER &answer : answers_table)
        if (answers & answer.bit)
            return &answer;
    return nullptr;
}

// Moves one answer from the set to the output, so callers can repeat the call until it returns 0.
// The set for a buying story yields no_interest, no_foundation and would_buy in turn, and the
// fourth call returns 0.
uint32_t take_answer(uint32_t &answers, RAW_STRING &output, bool past)
{
    const ANSWER *answer = lowest_answer(answers);
    if (!answer) {
        // Bits without a row are dropped here, so a caller that loops while the set is non-empty
        // also comes to an end.
        answers = 0;
        return 0;
    }
    answers &= ~answer->bit;
    output.translate(past && answer->past ? answer->past : answer->present, 0);
    return answer->bit;
}

const char *const no_assistant = "You currently don't have an assistant manager to advise you.";
// Unlike no_assistant, this text has a person slot, so it must go out through the branch of
// set_advice that fills the slot.
const char *const no_advice = "Your assistant manager <%person#1> doesn't think any advice is needed.";

// Without an assistant the chosen text is ignored, so the advice functions can pick their text
// without checking for one.
void set_advice(const char *text, RAW_STRING &output, PERSON *assistant)
{
    if (!assistant) {
        output.translate(no_assistant, 0);
        return;
    }
    output.translate(text, 0);
    // The number matches the slot in <%person#1>; each advice text passed in has to keep that
    // slot.
    output.insert_client(1, assistant, 0);
}

} // namespace

// Builds the set of answers open to the manager, as bits that next_answer_text and
// next_answer_record then take out one at a time. A missing player or team, or a story kind of 0,
// gives the empty set.
uint32_t MEDIA_MANAGER::get_speculation_answers(PERSON *player, TEAM_BASE *team, uint8_t story_kind)
{
    using namespace speculation_answers;
    if (!player || !team || story_kind == 0)
        return 0;
    // The answers to a buying story do not depend on the club's finances, so the team's club is
    // not looked at.
    if (story_kind == buying_story)
        return no_interest | no_foundation | would_buy;
    const CLUB *club = team->get_club();
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    // A club without finances counts as neither in debt nor short of funds.
    const int8_t state = finance ? finance->get_financial_state() : 0;
    // Deep debt offers everything that plain debt does and adds finances_force.
    if (state == deep_in_debt)
        return hands_off | right_price | listen_to_offers | finances_force | finances_may_force | raise_funds;
    if (state == in_debt)
        return hands_off | right_price | listen_to_offers | finances_may_force | raise_funds;
    uint32_t answers = hands_off | right_price | listen_to_offers;
    const auto *side = dynamic_cast<const TEAM *>(team);
    // The reputation limit and the shortage of money are tested only for clubs outside the two
    // debt states, whose sets hold raise_funds regardless. A side of exactly 7500 is not offered
    // it.
    if (finance && finance->is_short_of_transfer_money() && side &&
        side->get_reputation() < fund_raising_reputation)
        answers |= raise_funds;
    return answers;
}

// Gives the present wording, and removes the answer from the caller's set.
uint32_t MEDIA_MANAGER::next_answer_text(uint32_t &answers, RAW_STRING &output)
{
    return take_answer(answers, output, false);
}

// Gives the past wording where the row has one: hands_off becomes "You issued a hands off
// warning", while right_price reads the same as in next_answer_text.
uint32_t MEDIA_MANAGER::next_answer_record(uint32_t &answers, RAW_STRING &output)
{
    return take_answer(answers, output, true);
}

// Reads the set without changing it. Only the first matching row counts, so hands_off together
// with right_price gives 17; an empty set gives 0.
uint8_t MEDIA_MANAGER::get_answer_code(uint32_t answers)
{
    const ANSWER *answer = lowest_answer(answers);
    return answer ? answer->code : 0;
}

void MEDIA_MANAGER::get_speculation_advice(uint8_t answer_code, RAW_STRING &output, PERSON *assistant)
{
    const char *text;
    // The cases are the codes in answers_table and must be kept in step with it.
    switch (answer_code) {
    case 17:
        text = "Your assistant manager <%person#1> thinks that you should issue a hands off warning.";
        break;
    case 64:
        text = "Your assistant manager <%person#1> thinks that you should only sell him for the right price.";
        break;
    case 65:
        text = "Your assistant manager <%person#1> thinks that you should listen to any offers for him.";
        break;
    case 66:
        text =
            "Your assistant manager <%person#1> thinks that you should try and use him to generate transfers "
            "funds.";
        break;
    case 67:
        text = "Your assistant manager <%person#1> thinks that you should sell him to improve the club's "
               "financial "
               "situation.";
        break;
    case 68:
        text = "Your assistant manager <%person#1> thinks that you don't have any choice but to try and sell "
               "him.";
        break;
    case 72:
        text =
            "Your assistant manager <%person#1> thinks that you shouldn't show any interest in the player.";
        break;
    case 73:
        text = "Your assistant manager <%person#1> thinks that you should say that the rumour has no "
               "foundation.";
        break;
    case 74:
        text =
            "Your assistant manager <%person#1> thinks that you should say that you would like to sign the "
            "player.";
        break;
    // Also reached by code 0, which get_answer_code returns when there is no answer.
    default:
        text = no_advice;
        break;
    }
    set_advice(text, output, assistant);
}

// The demands are a set of bits, but only one piece of advice is given. With 0x1 and 0x40 both
// set, the advice is to refuse to sell him, because that row comes first.
void MEDIA_MANAGER::get_hold_talks_advice(uint32_t demands, RAW_STRING &output, PERSON *assistant)
{
    // The first demand in this order decides.
    static const struct
    {
        uint32_t flag;
        const char *text;
    } advice[] = {
        {0x1, "Your assistant manager <%person#1> thinks that you should refuse to sell him."},
        {0x4,
         "Your assistant manager <%person#1> thinks that you should promise to sell him at the end of the "
         "season."},
        {0x8, "Your assistant manager <%person#1> thinks that you should refuse him an improved contract."},
        {0x10, "Your assistant manager <%person#1> thinks that you should promise to offer him an improved "
               "contract "
               "if he plays well."},
        {0x20,
         "Your assistant manager <%person#1> thinks that you should promise to offer him a contract at the "
         "end of the season."},
        {0x40,
         "Your assistant manager <%person#1> thinks that you should tell him to wait for his chance in the "
         "first team."},
        {0x80,
         "Your assistant manager <%person#1> thinks that you should promise him a lot more opportunities in "
         "the first team before the end of the season."},
    };
    // Stands if no row matches, as with an empty set.
    const char *text = no_advice;
    for (const auto &entry : advice) {
        if (demands & entry.flag) {
            text = entry.text;
            break;
        }
    }
    set_advice(text, output, assistant);
}

void MEDIA_MANAGER::apply_speculation_answer(PERSON *player, TEAM_BASE *team, uint32_t answers)
{
    const uint8_t code = get_answer_code(answers);
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    // Code 0 covers both an empty set and one whose bits have no row, so nothing is passed on in
    // either case.
    if (!player || !team || code == 0 || !shortlists)
        return;
    // Just one code goes to the shortlists, so a set with several answers left in it acts as its
    // first one.
    shortlists->continue_speculation(player, team, nullptr, code);
}
