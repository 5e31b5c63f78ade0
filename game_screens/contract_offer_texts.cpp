/*
 * Builds the sentences the contract form shows: what the person or his agent asks for, the wage
 * limit, and the list of advice lines. A text is made by choosing a template from the context and
 * the offer, translating it, and then filling its numbered markers, with wages and the signing fee
 * set in as links that carry the amount. The requirement text branches into staff, an answer to an
 * earlier offer and a first approach, then ends with the limit. The advice list is emptied and
 * rebuilt in a fixed order. Nothing is remembered between calls, so a change of job, status, fee
 * or move shows only when the texts are built again.
 */
#include "game_screens/contract_offer_texts.h"

#include "game_screens/contract_offer_server.h"

#include "competitions/comp.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "widgets/widget.h"

#include <cstring>

namespace {

// Keys and values of the click event that contract_amount_link builds: the event's kind, the
// action it sends, and the screen as its target.
constexpr uint32_t event_key = 0x65766964u;   // 'evid'
constexpr uint32_t action_key = 0x6163746Eu;  // 'actn'
constexpr uint32_t target_key = 0x65767467u;  // 'evtg'
constexpr uint32_t screen_target = 0x7363726Eu; // 'scrn'
constexpr uint8_t wage_format = 18;
constexpr uint8_t league_contract = 5;
// The last argument of the insert_client calls below. Dates go in as plain; the offering team is
// plain in the answer and approach texts but takes record_link in the limit and the advice lines.
constexpr int8_t record_link = 0;
constexpr int8_t plain = -1;

// Returns a fresh text, so filling its markers never touches the shared template.
RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The reader sees the formatted wage, while the link carries the amount itself, so a click sets
// the exact figure and not one read back from the text.
void insert_wage(RAW_STRING &text, int16_t index, int32_t amount)
{
    RAW_STRING wage;
    format_wage_text(amount, wage, wage_format);
    const PROPERTY_LIST link = contract_amount_link(contract_offer_links::set_wage, amount);
    text.insert_string(index, wage, &link);
}

// The fee has its own marker type, cash, so its number 1 does not clash with the wage, which is
// string number 1.
void insert_fee(RAW_STRING &text, int32_t amount)
{
    const PROPERTY_LIST link = contract_amount_link(contract_offer_links::set_signing_fee, amount);
    text.insert_cash(1, CASH(amount), &link);
}

// The four forms of one family: with a length and a fee, a length alone, a fee alone,
// neither.
struct FAMILY
{
    const char *texts[4];
};

// A missing length adds 2 and a missing fee adds 1. A length without a fee gives 0 + 1, the second
// text; a fee without a length gives 2 + 0, the third. Each family must list its texts in that
// order.
const char *pick(const FAMILY &family, bool years, bool fee)
{
    return family.texts[(years ? 0 : 2) + (fee ? 0 : 1)];
}

// Used when an agent of stance 1 answers an earlier offer. Markers are numbered within their type,
// so a new text has to keep person 1, number 1, string 1 and cash 1 for fill_common to reach them.
const FAMILY will_consider = {
    {"<%person#1>{s} agent has indicated his client will consider a <%number#1> year contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated his client will consider a <%number#1> year contract with wages around <%string#1 - wage>.\n",
     "<%person#1>{s} agent has indicated his client will consider a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated his client will consider a contract with wages around <%string#1 - wage>.\n"}};
// The stance 2 agent with a hard line. The two texts without a length are borrowed from
// will_consider, which must therefore be defined above; rewording them there changes this family
// too.
const FAMILY consider_that = {
    {"<%person#1>{s} agent has indicated that his client will consider a <%number#1> year contract with wages of around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated that his client will consider a <%number#1> year contract with wages of around <%string#1 - wage>.\n",
     will_consider.texts[2], will_consider.texts[3]}};
// The stance 2 agent who is keen and takes no hard line.
const FAMILY accept = {
    {"<%person#1>{s} agent has indicated that his client will accept a <%number#1> year contract with wages of around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated that his client will accept a <%number#1> year contract with wages of around <%string#1 - wage>.\n",
     "<%person#1>{s} agent has indicated his client will accept a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated his client will accept a contract with wages around <%string#1 - wage>.\n"}};
// The stance 2 agent with neither flag set.
const FAMILY willing = {
    {"<%person#1>{s} agent has indicated his client is willing to consider a <%number#1> year contract with wages of around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated his client is willing to consider a <%number#1> year contract with wages of around <%string#1 - wage>.\n",
     "<%person#1>{s} agent has indicated his client is willing to consider a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1>{s} agent has indicated his client is willing to consider a contract with wages around <%string#1 - wage>.\n"}};
// From here to wants, the person speaks for himself and names an end date where an agent names a
// number of years. The length still decides whether that date is mentioned, through pick.
const FAMILY demanding = {
    {"<%person#1> is demanding <%string#1 - wage> until <%date#1-long> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is demanding <%string#1 - wage> until <%date#1-long>.\n",
     "<%person#1> is demanding <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is demanding <%string#1 - wage>.\n"}};
const FAMILY requesting = {
    {"<%person#1> is requesting <%string#1 - wage> until <%date#1-long> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is requesting <%string#1 - wage> until <%date#1-long>.\n",
     "<%person#1> is requesting <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is requesting <%string#1 - wage>.\n"}};
const FAMILY wants = {
    {"<%person#1> wants <%string#1 - wage> until <%date#1-long> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> wants <%string#1 - wage> until <%date#1-long>.\n",
     "<%person#1> wants <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> wants <%string#1 - wage>.\n"}};
// These three families serve a person without a club on a first approach. They give the length in
// years, unlike the date forms above.
const FAMILY demanding_a = {
    {"<%person#1> is demanding a <%number#1> year contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is demanding a <%number#1> year contract with wages around <%string#1 - wage>.\n",
     "<%person#1> is demanding a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is demanding a contract with wages around <%string#1 - wage>.\n"}};
const FAMILY requesting_a = {
    {"<%person#1> is requesting a <%number#1> year contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is requesting a <%number#1> year contract with wages around <%string#1 - wage>.\n",
     "<%person#1> is requesting a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> is requesting a contract with wages around <%string#1 - wage>.\n"}};
const FAMILY wants_a = {
    {"<%person#1> wants a <%number#1> year contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> wants a <%number#1> year contract with wages around <%string#1 - wage>.\n",
     "<%person#1> wants a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n",
     "<%person#1> wants a contract with wages around <%string#1 - wage>.\n"}};

// An agent's first demand: the length named when there is one; the fee always.
const char *const will_require_years =
    "<%person#1>{s} agent has indicated that his client will require a <%number#1> year contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n";
// Chosen when the expected length comes to no years, so that the text does not name a contract of
// zero years.
const char *const will_require =
    "<%person#1>{s} agent has indicated that his client will require a contract with wages around <%string#1 - wage> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n";
// Needed in one case only: a stance 1 agent of a person with a club, open to talks under system 3,
// while the offer holds no fee.
const char *const will_require_years_no_fee =
    "<%person#1>{s} agent has indicated that his client will require a <%number#1> year contract with wages around <%string#1 - wage>.\n";

// These two replace the demand altogether when the expected wage is more than twice the club's
// maximum, so no figure is named.
const char *const resources_agent =
    "<%person#1>{s} agent has indicated his client does not believe <%team#1-short> have the resources to meet his demands.\n";
const char *const resources_own =
    "<%person#1> has indicated that he does not believe <%team#1-short> have the resources to meet his demands.\n";

// The texts that open on his present contract, the date being its end.
const char *const currently_instructed =
    "<%person#1> is currently on a <%string#2 - wage> contract expiring on <%date#1-long>.\n<%person#1>{s} agent has instructed his client not to discuss contract terms until he recieves a formal offer from the club.\n";
const char *const currently_interest =
    "<%person#1> is currently on a <%string#2 - wage> contract expiring on <%date#1-long>.\n<%person#1>{s} agent has indicated that he awaits your contract offer with interest.\n";
const char *const currently_awaits =
    "<%person#1> is currently on a <%string#2 - wage> contract expiring on <%date#1-long>.\n<%person#1>{s} agent has indicated that he awaits your contract offer.\n";

// A hard line outweighs keenness: with both flags set, the agent still waits for a formal offer.
const char *currently_agent(bool hard_line, bool keen)
{
    return hard_line ? currently_instructed : keen ? currently_interest : currently_awaits;
}

// Tells which templates speak of the present contract, so that approach_text can fill in the right
// date. The size of the array counts its closing zero, hence the minus one. If a template's
// opening words change, this copy has to change with them, or the text would show the date of the
// demanded contract instead.
bool opens_on_present_contract(const char *text)
{
    static constexpr char opening[] = "<%person#1> is currently on a";
    return std::strncmp(text, opening, sizeof opening - 1) == 0;
}

// Rows follow squad status 1 to 6, columns go from substantial through respectable to modest. Rows
// 2 and 3 share their wording on purpose of the table's indexing: each status needs a row.
const char *const desire_phrases[6][3] = {
    {"with a substantial wage which would reflect his client's desire to be an indispensable member of the team.\n",
     "with a respectable wage which would reflect his client's desire to be an indispensable member of the team.\n",
     "with a modest wage which would reflect his client's desire to be an indispensable member of the team.\n"},
    {"with a substantial wage which would reflect his client's desire to be a regular member of the first team.\n",
     "with a respectable wage which would reflect his client's desire to be a regular member of the first team.\n",
     "with a modest wage which would reflect his client's desire to be a regular member of the first team.\n"},
    {"with a substantial wage which would reflect his client's desire to be a regular member of the first team.\n",
     "with a respectable wage which would reflect his client's desire to be a regular member of the first team.\n",
     "with a modest wage which would reflect his client's desire to be a regular member of the first team.\n"},
    {"with a substantial wage which would reflect his client's desire to be an able backup to the first team.\n",
     "with a respectable wage which would reflect his client's desire to be an able backup to the first team.\n",
     "with a modest wage which would reflect his client's desire to be an able backup to the first team.\n"},
    {"with a substantial wage which would reflect his client's desire to be a rising star of the future.\n",
     "with a respectable wage which would reflect his client's desire to be a rising star of the future.\n",
     "with a modest wage which would reflect his client's desire to be a rising star of the future.\n"},
    {"with a substantial wage which would reflect his client's desire to be a decent youngster at the club.\n",
     "with a respectable wage which would reflect his client's desire to be a decent youngster at the club.\n",
     "with a modest wage which would reflect his client's desire to be a decent youngster at the club.\n"},
};

// The agent's squad status S decides the phrase; the wage is weighed against the team's
// average at S (none there: respectable). Null for an S outside 1-6.
const char *desire_phrase(const CONTRACT_OFFER_CONTEXT &block)
{
    const uint8_t s = block.assistant_squad_status;
    if (s < 1 || s > 6)
        return nullptr;
    // Both figures are widened to 64 bits so that the multiplications below cannot overflow.
    const int64_t reference = block.average_wages[s];
    const int64_t wage = block.expected_wage;
    // Against an average of 1,000, a wage above 1,300 is substantial and one below 700 modest;
    // 1,300 and 700 themselves remain respectable. A negative average means there is nothing to
    // compare with and keeps the middle column.
    int32_t column = 1;
    if (reference >= 0 && wage * 10 > reference * 13)
        column = 0;
    else if (reference >= 0 && wage * 10 < reference * 7)
        column = 2;
    return desire_phrases[s - 1][column];
}

// Sys 2's single line: the length he looks for, then the wage phrase.
RAW_STRING length_and_wage_text(const CONTRACT_OFFER_CONTEXT &block, const char *wage_phrase)
{
    const char *length = nullptr;
    // Codes 1, 2 and 4 read as short and 16 and 32 as long. Any other value, 8 and 0 among them,
    // reads as medium length, so the text always has a first half.
    switch (block.expected_length) {
    case 1:
    case 2:
    case 4:
        length = "<%person#1>{s} agent has indicated that his client is looking for a short term contract";
        break;
    case 16:
    case 32:
        length = "<%person#1>{s} agent has indicated that his client is looking for a long term contract";
        break;
    default:
        length = "<%person#1>{s} agent has indicated that his client is looking for a medium length contract";
        break;
    }
    // The person's marker arrives inside the length phrase, so it can only be filled after this
    // returns; approach_text does that through fill_common. Both string markers are used up here,
    // for the two halves of the sentence.
    RAW_STRING text = translated("<%string#1 - contract length> <%string#2 - wage>");
    text.insert_string(1, translated(length));
    text.insert_string(2, translated(wage_phrase));
    return text;
}

// Step 3.4's improvement phrase for an agent under Sys 2: his demand against his wage now.
const char *improvement_phrase(const CONTRACT_OFFER_CONTEXT &block)
{
    // Widened so that doubling the present wage or multiplying by 15 cannot overflow.
    const int64_t wage = block.expected_wage;
    const int64_t now = block.current_wage;
    // More than double the present wage moves the talk from the rise to the role he wants. Without
    // a usable squad status there is no such phrase, and the vast improvement stands in.
    if (wage > 2 * now) {
        const char *phrase = desire_phrase(block);
        return phrase ? phrase : "with a vast improvement in wages from his current contract.\n";
    }
    // With a present wage of 1,000, a demand of 1,600 is a large improvement, since 16,000 is
    // above 15,000. One of 1,500 is only an improvement, and 1,200 or less, a cut included, counts
    // as similar.
    if (wage * 10 > now * 15)
        return "with a large improvement in wages from his current contract.\n";
    if (wage * 10 > now * 12)
        return "with an improvement in wages from his current contract.\n";
    return "with a similar wage to his current contract.\n";
}

// Offers every value a template may ask for, whether or not the chosen one has a marker for it, so
// the callers need not know which text was picked. The date is passed in because some texts mean
// the end of the present contract and others the end of the demanded one.
void fill_common(RAW_STRING &text, const CONTRACT_OFFER_CONTEXT &block, const QV_SHORT_DATE &date)
{
    text.insert_client(1, &date, plain);
    insert_wage(text, 1, block.expected_wage);
    insert_fee(text, block.expected_signing_fee);
    text.insert_client(1, block.person, record_link);
    text.insert_number(1, length_code_years(block.expected_length));
}

// Step 2: his answer to an earlier offer.
void answer_text(const CONTRACT_OFFER_CONTEXT &block, bool fee, RAW_STRING &out)
{
    // A stance of 0 means he speaks for himself. Any other value brings in the agent's wording for
    // the refusals, while only 1 and 2 have agent families for the demand.
    const bool agent = block.stance != 0;
    const bool at_home = block.current_team == block.team;
    const bool years = length_code_years(block.expected_length) > 0;
    const bool hard_line = block.attribute_flag_b != 0;
    const bool keen = block.attribute_flag_a != 0;
    // Money is weighed first, then his interest in the club, and only then the terms. An
    // impossible demand thus hides a lack of interest, and both hide the figures.
    const char *text = nullptr;
    // With a maximum of 5,000, a demand of 10,000 still passes and 10,001 does not. The doubling
    // is done in 64 bits to rule out an overflow. approach_text makes the same test against entry
    // 1 of the table.
    if (int64_t(block.expected_wage) > 2 * int64_t(block.maximum_wages[0]))
        text = agent ? resources_agent : resources_own;
    else if (block.squad_fit < CONTRACT_OFFER_CONTEXT::unsuitable_fit)
        text = at_home ? (agent ? "<%person#1>{s} agent has indicated his client is not interested in renewing his contract at <%team#1-short>, although he might be tempted if the contract offer was too good to refuse.\n"
                                : "<%person#1> has indicated he is not interested in renewing his contract, although he might be tempted if the contract offer was too good to refuse.\n")
                       : (agent ? "<%person#1>{s} agent has indicated his client is not interested in moving to <%team#1-short>, although he might be tempted if the contract offer was too good to refuse.\n"
                                : "<%person#1> has indicated he is not interested in moving to <%team#1-short>, although he might be tempted if the contract offer was too good to refuse.\n");
    else if (block.stance == 1)
        text = pick(will_consider, years, fee);
    else if (block.stance == 2)
        text = pick(hard_line ? consider_that : keen ? accept : willing, years, fee);
    else
        text = pick(hard_line ? demanding : keen ? requesting : wants, years, fee);
    // Every branch above has set a text, so this needs no null test, unlike its counterpart in
    // approach_text.
    out = translated(text);
    out.insert_client(1, block.team, plain);
    fill_common(out, block, block.expected_end_date);
}

// Step 3: a first approach.
void approach_text(const CONTRACT_OFFER_CONTEXT &block, bool fee, uint8_t system, RAW_STRING &out)
{
    const bool agent = block.stance != 0;
    const bool at_home = block.current_team == block.team;
    const bool years = length_code_years(block.expected_length) > 0;
    const bool hard_line = block.attribute_flag_b != 0;
    const bool keen = block.attribute_flag_a != 0;
    // Matters only under system 3, where it decides between stating a demand and waiting for an
    // offer. Those who find the club unsuitable have already been answered by an earlier branch,
    // so here it picks out people up to 32 whose fit lies between the two limits.
    const bool open_to_talks = block.age <= 32 && block.squad_fit < CONTRACT_OFFER_CONTEXT::suitable_fit;
    const char *text = nullptr;
    // Set when the text is put together from two phrases under system 2 rather than taken from one
    // template. In that case text stays null and wage_phrase must be set.
    bool length_line = false;
    const char *wage_phrase = nullptr;
    // As in an answer, a demand beyond twice the maximum ends the matter before interest or stance
    // is considered.
    if (int64_t(block.expected_wage) > 2 * int64_t(block.maximum_wages[1])) {
        text = agent ? resources_agent : resources_own;
    } else if (block.squad_fit < CONTRACT_OFFER_CONTEXT::unsuitable_fit) {
        text = at_home ? (agent ? "<%person#1>{s} agent has indicated his client is not interested in a renewing his contract at <%team#1-short>\n"
                                : "<%person#1> has indicated he is not interested in renewing his contract currently\n")
                       : (agent ? "<%person#1>{s} agent has indicated his client is not interested in a move to <%team#1-short>\n"
                                : "<%person#1> has indicated he is not interested in a move to <%team#1-short>\n");
    } else if (!block.current_team) {
        // Without a club there is no present contract to refer to, so none of the texts in this
        // branch mention one, and the wage phrase is measured against the team's averages instead
        // of his wage now.
        if (block.stance == 1 || block.stance == 2) {
            if (system == 2) {
                length_line = true;
                wage_phrase = desire_phrase(block);
                // The desire phrase is null for a squad status outside 1 to 6, and the text needs
                // a second half, so a neutral wording takes its place.
                if (!wage_phrase)
                    wage_phrase = "with a reasonable wage.\n";
            } else if (system == 1) {
                text = years ? will_require_years : will_require;
            } else if (system == 3) {
                // Readiness to talk is tested first and outweighs both flags. For the rest a hard
                // line comes before keenness, the same ranking as in currently_agent.
                text = open_to_talks ? will_require_years
                       : hard_line   ? "<%person#1>{s} agent has instructed his client not to discuss contract terms until he recieves a formal offer from the club.\n"
                       : keen        ? "<%person#1>{s} agent has indicated that he awaits your contract offer with interest.\n"
                                     : "<%person#1>{s} agent has indicated that he awaits your contract offer.\n";
            }
        } else if (hard_line) {
            // Speaking for himself, he names no terms under system 3 and only waits for an offer.
            // Under any other system the flags choose the tone and pick chooses which terms are
            // named.
            text = system == 3 ? "<%person#1> will not to discuss contract terms until he recieves a formal offer from the club.\n"
                               : pick(demanding_a, years, fee);
        } else if (keen) {
            text = system == 3 ? "<%person#1> is awaiting your contract offer with interest.\n" : pick(requesting_a, years, fee);
        } else {
            text = system == 3 ? "<%person#1> is awaiting your contract offer.\n" : pick(wants_a, years, fee);
        }
    } else if (block.stance == 1) {
        // Having a club gives system 2 a wage to compare with, so the phrase describes the rise
        // over his present pay.
        if (system == 2) {
            length_line = true;
            wage_phrase = improvement_phrase(block);
        } else if (system == 1) {
            text = years ? will_require_years : will_require;
        } else if (system == 3) {
            // The offer's fee decides the wording here, while the system 1 texts above mention a
            // fee in either case.
            text = open_to_talks ? (fee ? will_require_years : will_require_years_no_fee)
                                 : currently_agent(hard_line, keen);
        }
    } else if (block.stance == 2) {
        // For stance 2 only system 3 is singled out. Under any other system either flag is enough
        // to withhold the figures and quote the present contract; an agent with neither flag
        // states the full demand.
        if (system == 3)
            text = open_to_talks ? will_require_years : currently_agent(hard_line, keen);
        else if (hard_line || keen)
            text = currently_agent(hard_line, keen);
        else
            text = years ? will_require_years : will_require;
    } else if (hard_line) {
        // The person speaking for himself, with a club. System 3 quotes the contract he has, and
        // the other systems state the one he wants, so the date in the text has a different
        // meaning in each; the test before fill_common sorts that out.
        text = system == 3 ? "<%person#1> is currently on a <%string#2 - wage> contract expiring on <%date#1-long>.\n<%person#1> has instructed his client not to discuss contract terms until he recieves a formal offer from the club.\n"
                           : pick(demanding, years, fee);
    } else if (keen) {
        text = system == 3 ? "<%person#1> is currently on a <%string#2 - wage> contract expiring on <%date#1-long>.\n<%person#1> has indicated that he awaits your contract offer with interest.\n"
                           : pick(requesting, years, fee);
    } else {
        text = system == 3 ? "<%person#1> is currently on a <%string#2 - wage> contract expiring on <%date#1-long>.\n<%person#1> has indicated that he awaits your contract offer.\n"
                           : pick(wants, years, fee);
    }
    // Some of the agent branches set a text only for systems 1, 2 and 3. With another value there
    // is nothing to show, and out is left as the caller passed it.
    if (length_line)
        out = length_and_wage_text(block, wage_phrase);
    else if (text)
        out = translated(text);
    else
        return;
    out.insert_client(1, block.team, plain);
    // The test runs on the untranslated template, since the translated text may open with other
    // words. A text built from two phrases has no template here, which the null test covers.
    const bool present = text && opens_on_present_contract(text);
    fill_common(out, block, present ? block.current_end_date : block.expected_end_date);
    // String marker 2 is the wage he earns now, next to the demanded wage in marker 1. It appears
    // in the texts that open on the present contract.
    insert_wage(out, 2, block.current_wage);
}

} // namespace

// Builds one list inside another. The inner one is the event itself, with the action to send and
// the amount; the outer one files that event under the widget's click key. A link for a wage of
// 5,000 therefore sends the wage action with 5,000 as its value.
PROPERTY_LIST contract_amount_link(uint32_t action, int32_t amount)
{
    PROPERTY_LIST event;
    event.set_value(event_key, TYPED_VALUE::construct_unsigned_long(action_key));
    event.set_value(action_key, TYPED_VALUE::construct_unsigned_long(action));
    // The amount goes in as a signed value, unlike the keys and identifiers around it.
    event.set_value(contract_offer_links::value_key, TYPED_VALUE::construct_long(amount));
    event.set_value(target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    PROPERTY_LIST link;
    link.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(event));
    return link;
}

RAW_STRING contract_requirement_text(const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &offer,
                                     uint8_t negotiation_system)
{
    // Whether a fee is mentioned follows the offer as it stands, but the sum printed is the
    // context's expected fee. Setting the offer's fee to 0 thus switches to the wording without
    // one.
    const bool fee = offer.signing_fee != 0;
    RAW_STRING text;
    // A job with a staff role is dealt with first, so agents, flags and the negotiation system
    // play no part in its text; only the fit and the fee do.
    if (job_has_staff_role(offer.job)) {
        if (block.squad_fit < CONTRACT_OFFER_CONTEXT::unsuitable_fit)
            text = translated("<%person#1> has indicated that it would take a very large contract offer for him to even consider agreeing terms.\n");
        else if (fee)
            text = translated("<%person#1> wants <%string#1 - wage> until <%date#1-long> in addition to a signing on fee of <%cash#1-roundlarge-long - signing on fee>.\n");
        else
            text = translated("<%person#1> wants <%string#1 - wage> until <%date#1-long>.\n");
        fill_common(text, block, block.expected_end_date);
    } else if (block.renewal) {
        // The negotiation system is not passed on, because it only shapes a first approach.
        answer_text(block, fee, text);
    } else {
        approach_text(block, fee, negotiation_system, text);
    }
    // The limit named is the form's own, the last amount of its wage list, and not the
    // club's figure before the money spinner's rounding: the line, its link and the list
    // then show one sum.
    RAW_STRING limit;
    const int32_t maximum = contract_offer_wage_maximum(block, offer);
    // A league contract names the league's limit and leaves the board out. Otherwise a person with
    // playing positions is called a player and anyone else an employee.
    if (offer.kind == league_contract) {
        limit = translated("The maximum salary allowed by the league is <%string#1 - wage amount( e.g.%12,000 p/w)>.");
    } else if (block.positions) {
        limit = translated("The <%team#1> board will allow you to offer wages up to <%string#1 - wage amount(e.g.\xA3" "12,000 p/w)> for this player.");
    } else {
        limit = translated("The <%team#1> board will allow you to offer wages up to <%string#1 - wage amount(e.g.\xA3" "12,000 p/w)> for this employee.");
    }
    limit.insert_client(1, block.team, record_link);
    insert_wage(limit, 1, maximum);
    // The demand texts end in a line break, so the limit starts on a line of its own. If
    // approach_text found nothing to say, the limit is the whole text.
    text.append(limit);
    return text;
}

// Chooses the assistant's template from two inputs. A negative suggested value is a reason not to
// offer, while assessed is the squad status he sees in the person, with 0, 7 and 8 as special
// cases. The result is never null, and the caller fills in the names and the wage.
const char *contract_assistant_advice(int32_t suggested, uint8_t assessed, uint8_t status, bool renewal,
                                      uint8_t age)
{
    const int32_t c0 = assessed;
    // An assessment of 0 means he has no opinion. The empty string lets the caller test the first
    // character without a null check.
    if (c0 == 0)
        return "";
    // The codes -5 and -4 speak about time left on a contract with this club, so they count only
    // for a renewal.
    if (renewal && suggested == -5)
        return "- Assistant Manager <%person#1> questions the judgement of renewing <%person#2>{s} contract while he still has considerable time remaining on his current one.";
    if (renewal && suggested == -4)
        return "- Assistant Manager <%person#1> believes we should wait until <%person#2>{s} contract is nearer to expiry before renewing it.";
    if (suggested == -3)
        return renewal ? "- Assistant Manager <%person#1> doubts that <%person#2> will sign a new contract unless his squad status is improved."
                       : "- Assistant Manager <%person#1> doubts that <%person#2> will be interested in signing for us unless he is told he will play a more valuable role in the team.";
    if (suggested == -2)
        return renewal ? "- Assistant Manager <%person#1> believes that we don't have the budget available to renew <%person#2>{s} contract."
                       : "- Assistant Manager <%person#1> believes that we don't have the budget available to attract <%person#2>to the club.";
    // An assessment of 7 says the same as a suggested value of -1, and it does so even when a wage
    // was suggested.
    if (suggested == -1 || c0 == 7)
        return renewal ? "- Assistant Manager <%person#1> doesn't believe renewing <%person#2>{s} contract would be worthwhile."
                       : "- Assistant Manager <%person#1> doesn't believe signing <%person#2> would be worthwhile.";
    const int32_t a = status;
    // An assessment of 8 falls back on the status being offered, so the two then agree and the
    // status is taken as fitting.
    const int32_t c = c0 == 8 ? a : c0;
    // When offered status and assessment lie two or more steps apart, the offered one is pushed a
    // step further away: 4 assessed at 2 becomes 5, and 3 assessed at 5 becomes 2. One step apart,
    // it stays. Status 1 has no step above it, so it stays 1 up to an assessment of 3 and becomes
    // -1 beyond that. Only the renewal texts use the result.
    int32_t adjusted = a;
    if (a == 1)
        adjusted = c <= 3 ? 1 : -1;
    else if (c - a >= 2)
        adjusted = a - 1;
    else if (c - a <= -2)
        adjusted = a + 1;
    // Statuses 5 and 6 are for the young, so for anyone over 23 they are read as 4, the backup
    // player. A 4 assessed at 2 gives 5 at age 20, but 4 again at age 25.
    if ((adjusted == 5 || adjusted == 6) && age > 23)
        adjusted = 4;
    // Shared by renewals and new signings, since neither wording mentions a contract he already
    // has.
    const char *const talent = "- Assistant Manager <%person#1> believes that <%person#2> has considerable talent for his age. He recommends that we offer him a contract of <%string#1 - wage, eg. \xA3" "12k p/w>.";
    const char *const to_learn = "- Assistant Manager <%person#1> believes that <%person#2> still has a lot to learn before he is ready for first team football. He recommends that we offer him a contract of <%string#1 - wage, eg. \xA3" "12k p/w>.";
    if (renewal) {
        switch (c) {
        // In the first three cases a larger adjusted number means a lesser role than the
        // assessment, and the advice then calls him undervalued. Status 2 assessed at 1 stays 2
        // and gets that text.
        case 1:
            return adjusted == 1 ? "- Assistant Manager <%person#1> believes that <%person#2> is an essential member of the first team squad. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>."
                                 : "- Assistant Manager <%person#1> believes that <%person#2> is currently undervalued and is an essential part of the first team squad. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
        case 2:
            return adjusted <= 2 ? "- Assistant Manager <%person#1> believes that <%person#2> is currently an active member of the first team. A contract offer in the region of <%string#1 - wage, eg. \xA3" "12k p/w> would be reasonable."
                                 : "- Assistant Manager <%person#1> believes that <%person#2> is currently undervalued and is an important part of the first team squad. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
        case 3:
            return adjusted <= 3 ? "- Assistant Manager <%person#1> believes that <%person#2> is a useful member of the first team squad. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>."
                                 : "- Assistant Manager <%person#1> believes that <%person#2> is currently undervalued and considers the player to be part of the first team squad. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
        // Age comes first: below 23 he is a talent whatever status is offered. From 23 on, an
        // adjusted status under 4, including the -1 that status 1 turns into, means he is offered
        // more than the assistant thinks he is worth.
        case 4:
            if (age < 23)
                return "- Assistant Manager <%person#1> believes that <%person#2> is a talented youngster. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
            if (adjusted < 4)
                return "- Assistant Manager <%person#1> believes that while <%person#2> is currently a member of the first team squad we could easily replace him. He recommends that we restrict any contract offer to a maximum of <%string#1 - wage, eg. \xA3" "12k p/w>.";
            if (adjusted == 4)
                return "- Assistant Manager <%person#1> believes that <%person#2> is a backup player at the club. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
            // Left for an adjusted status of 5 or more, such as status 5 at exactly 23, the one
            // age that is neither under 23 nor over 23.
            return "";
        case 5:
            // Calling him a talent takes an adjusted status of 5 or more. Anyone over 23 with
            // status 5 has been moved to 4 above and so gets the other text.
            return adjusted >= 5 ? talent : to_learn;
        case 6:
            return to_learn;
        // Reached by an assessment above 8, or by 8 when the offered status itself lies outside 1
        // to 6.
        default:
            return "- Assistant Manager <%person#1> believes that <%person#2> should not have his contract renewed at the current time.";
        }
    }
    // For a signing only the assessment and, at 4, the age decide. How the offered status compares
    // with it is not considered, as there is no earlier role to measure against.
    switch (c) {
    case 1:
        return "- Assistant Manager <%person#1> believes that <%person#2> would be a good signing and will become an essential member of the first team squad. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
    case 2:
        return "- Assistant Manager <%person#1> believes that <%person#2> would become an active member of the first team. A contract offer in the region of <%string#1 - wage, eg. \xA3" "12k p/w> would be reasonable.";
    case 3:
        return "- Assistant Manager <%person#1> believes that <%person#2> would become a useful member of the first team squad. A contract offer in the region of <%string#1 - wage, eg. \xA3" "12k p/w> would be reasonable.";
    case 4:
        // The line is drawn at 24 here: a person of 24 is still described as useful, one of 25 as
        // a fringe player. The renewal texts draw theirs at 23.
        return age > 24 ? "- Assistant Manager <%person#1> believes that <%person#2> would be no more than a fringe player at the club. If you wish to obtain the player, he recommends that we restrict our offer to <%string#1 - wage, eg. \xA3" "12k p/w>."
                        : "- Assistant Manager <%person#1> believes that <%person#2> would become a useful member of the team. He recommends that we offer him a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
    case 5:
        return talent;
    case 6:
        return to_learn;
    default:
        return "- Assistant Manager <%person#1> believes that <%person#2> should be offered a contract in the region of <%string#1 - wage, eg. \xA3" "12k p/w>.";
    }
}

namespace {

// This table and the next hold one text for each squad status from 1 to 6, in that order, and are
// read at the status minus one. Both must keep the same order.
const char *const no_players_texts[6] = {
    "- There are currently no players at <%team#1-short> who are considered to be key players.",
    "- There are currently no players at <%team#1-short> who are considered to be first team regulars.",
    "- There are currently no players at <%team#1-short> who are considered to be part of a squad rotation system.",
    "- There are currently no players at <%team#1-short> who are considered to be backup players.",
    "- There are currently no players at <%team#1-short> who are considered to be hot prospects for the future.",
    "- There are currently no players at <%team#1-short> who are considered to be decent youngsters.",
};
const char *const average_texts[6] = {
    "- The average wage for a key player at <%team#1-short> is <%string#1 - wage, e.g. \xA3" "12k p/w>.",
    "- The average wage for a first team regular at <%team#1-short> is <%string#1 - wage, e.g. \xA3" "12k p/w>.",
    "- The average wage for a squad rotation player at <%team#1-short> is <%string#1 - wage, e.g. \xA3" "12k p/w>.",
    "- The average wage for a backup player at <%team#1-short> is <%string#1 - wage, e.g. \xA3" "12k p/w>.",
    "- The average wage for a promising youth player at <%team#1-short> is <%string#1 - wage, e.g. \xA3" "12k p/w>.",
    "- The average wage for a young player at <%team#1-short> is <%string#1 - wage, e.g. \xA3" "12k p/w>.",
};

void team_wages_line(const CONTRACT_OFFER_CONTEXT &block, uint8_t status, std::vector<RAW_STRING> &lines)
{
    // A status outside 1 to 6 has no text in either table, so the line is left out and the index
    // below stays in range.
    if (status < 1 || status > 6)
        return;
    // The wage table is indexed by the status itself, unlike the texts. An average of -1 means
    // that nobody holds that status, and the text then chosen has no wage marker.
    const int32_t average = block.average_wages[status];
    RAW_STRING line = translated(average == -1 ? no_players_texts[status - 1] : average_texts[status - 1]);
    line.insert_client(1, block.team, record_link);
    insert_wage(line, 1, average);
    lines.push_back(line);
}

void contract_line(const CONTRACT_OFFER_CONTEXT &block, std::vector<RAW_STRING> &lines)
{
    RAW_STRING line;
    // Having no club is checked before the wage, so a free agent gets his line whatever wage the
    // context holds.
    if (!block.current_team) {
        line = translated("- <%person#1-surname> is currently a free agent.");
    } else if (block.current_wage > 0) {
        // One year has its own wording to avoid a plural, and 0 means less than a full year is
        // counted. At this club, 0 also splits by age: up to 16 the text speaks of a youth
        // contract, from 17 on of a contract near its end.
        const int32_t years = block.years_left;
        if (block.current_team == block.team)
            line = translated(years == 1   ? "- <%person#1-surname> currently has one year remaining on his contract. He is paid <%string#1 - wage, e.g. \xA3" "12k p/w>."
                              : years != 0 ? "- <%person#1-surname> currently has <%number#1> years remaining on his contract. He is paid <%string#1 - wage, e.g. \xA3" "12k p/w>."
                              : block.age > 16
                                  ? "- <%person#1-surname> is currently paid <%string#1 - wage, e.g. \xA3" "12k p/w>. He is approaching the end of this contract."
                                  : "- <%person#1-surname> is currently paid <%string#1 - wage, e.g. \xA3" "12k p/w>, because he is under 17 years old you will only be able to offer him a youth contract.");
        else
            line = translated(years == 1   ? "- <%person#1-surname> currently has one year remaining on his contract at <%team#1-short>. He is currently paid <%string#1 - wage, e.g. \xA3" "12k p/w>."
                              : years != 0 ? "- <%person#1-surname> currently has <%number#1> years remaining on his contract at <%team#1-short>. He is currently paid <%string#1 - wage, e.g. \xA3" "12k p/w>."
                                           : "- <%person#1-surname> is currently paid <%string#1 - wage, e.g. \xA3" "12k p/w> at <%team#1-short> and is near the end of his contract.");
        line.insert_client(1, block.current_team, record_link);
        line.insert_number(1, years);
        insert_wage(line, 1, block.current_wage);
    } else {
        // A person with a club but no wage above zero gets no line, as each of the texts quotes
        // his pay.
        return;
    }
    line.insert_client(1, block.person, record_link);
    lines.push_back(line);
}

void assistant_line(const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &offer,
                    std::vector<RAW_STRING> &lines)
{
    // Here a renewal means that he already plays for the offering team. That is a different test
    // from the context's renewal mark, which contract_requirement_text goes by.
    const bool renewal = block.current_team == block.team;
    RAW_STRING line;
    // This comes before the tests below, so the line also appears for a league contract, as long
    // as there is an assistant.
    if (renewal && block.wage_estimate == -1 && block.assistant) {
        line = translated("- Assistant Manager <%person#1> believes that <%person#2> is not interested in renewing his contract currently.");
    } else if (offer.kind == league_contract || !block.assistant || block.assistant == block.person) {
        // Nothing is added for a league contract, without an assistant, or when the assistant
        // would be giving advice about himself.
        return;
    } else {
        const char *advice = contract_assistant_advice(block.wage_estimate, block.assistant_status,
                                                       offer.squad_status, renewal, block.age);
        if (*advice)
            line = translated(advice);
        insert_wage(line, 1, block.wage_estimate);
    }
    // In these texts person 1 is the assistant and person 2 the one being discussed, whereas in
    // the other lines person 1 is the one being discussed.
    line.insert_client(1, block.assistant, record_link);
    line.insert_client(2, block.person, record_link);
    lines.push_back(line);
}

// The compensation a move costs, to the league body when it holds his contract, else to
// his club; nothing for an amount not offered.
void compensation_line(const CONTRACT_OFFER_CONTEXT &block, int32_t amount, bool free_only_with_club,
                       std::vector<RAW_STRING> &lines)
{
    // A negative amount is a move not on offer. Zero normally earns a line saying that nothing is
    // paid, but the flag drops it for a person without a club, who has no one to be paid.
    if (amount < 0 || (amount == 0 && free_only_with_club && !block.current_team))
        return;
    RAW_STRING line;
    if (amount > 0)
        line = translated(block.current_league ? "- The <%comp#1-short> will be due compensation of <%cash#1-long-roundlarge>"
                                               : "- <%team#1-short> will be due compensation of <%cash#1-long-roundlarge>");
    else
        line = translated(block.current_league ? "- No compensation will be paid to the <%comp#1-short>"
                                               : "- No compensation will be paid to <%team#1-short>");
    // Both the league and the club are passed, though the chosen text has a marker for just one of
    // them.
    line.insert_client(1, block.current_league, record_link);
    line.insert_client(1, block.current_team, record_link);
    line.insert_cash(1, CASH(amount));
    lines.push_back(line);
}

// Speaks only of start options 1 to 3. With option 0, or any other value, no line is added.
void move_lines(const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &offer, std::vector<RAW_STRING> &lines)
{
    const bool league_contract_offer = offer.kind == league_contract;
    if (offer.start_option == 1) {
        RAW_STRING line = translated("- Player will move at the end of his contract on <%date#1-long>");
        line.insert_client(1, &block.current_end_date, plain);
        lines.push_back(line);
        // A league contract brings no compensation line, here or in the branch below.
        if (!league_contract_offer)
            compensation_line(block, block.free_transfer_compensation, false, lines);
    } else if (offer.start_option == 2 || offer.start_option == 3) {
        // Year and day of the year must both match, since day 200 of one year is not day 200 of
        // the next. If they do, the transfer is immediate; if not, the signing date is named as
        // the start of the next window.
        const bool at_once = block.signing_date.get_year() == block.offer_date.get_year() &&
                             block.signing_date.get_day_of_year() == block.offer_date.get_day_of_year();
        RAW_STRING line = translated(at_once ? "- <%person#1-surname> will be transferred immediately after acceptance of the contract"
                                             : "- The transfer of <%person#1-surname> will be delayed until the next transfer window starting on <%date#1>.");
        line.insert_client(1, block.person, record_link);
        line.insert_client(1, &block.signing_date, plain);
        lines.push_back(line);
        // The signing compensation applies here, not the free transfer one. The flag is set, so a
        // free agent who costs nothing gets no compensation line.
        if (!league_contract_offer)
            compensation_line(block, block.signing_compensation, true, lines);
    }
}

} // namespace

void contract_advice_lines(const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &offer,
                           std::vector<RAW_STRING> &lines)
{
    // Emptied first so that the caller can pass the same list on each refresh without old lines
    // piling up.
    lines.clear();
    // Squad status and the assistant's opinion make sense only for a playing job, so staff get
    // neither the average wage line nor the assistant's.
    const bool playing = job_is_player(offer.job);
    if (playing)
        team_wages_line(block, offer.squad_status, lines);
    contract_line(block, lines);
    if (playing)
        assistant_line(block, offer, lines);
    move_lines(block, offer, lines);
    for (int32_t i = 0; i < block.rule_terms.get_count(); ++i) {
        const CONTRACT_RULE_TERM term = block.rule_terms.get(i);
        // A selection rule is filled from the term just to borrow its description, so the wording
        // matches the rule's own. It is made anew for each term, which keeps one term's fields out
        // of the next.
        SQUAD_SELECTION_RULE rule;
        rule.kind = term.kind;
        rule.direction = int8_t(term.code);
        rule.limit = term.value;
        RAW_STRING description;
        rule.get_description(description, nullptr, -1);
        RAW_STRING line = translated("- <%string#1>");
        line.insert_string(1, description);
        lines.push_back(line);
    }
    // Room of exactly 0 is neither under nor over the budget and adds no line.
    if (block.wage_room != 0) {
        RAW_STRING line = translated(block.wage_room > 0 ? "- You are currently <%cash#1-long-roundsmall> under your overall wage budget."
                                                         : "- You are currently <%cash#1-long-roundsmall> over your overall wage budget.");
        // The wording already says under or over, so the sign is dropped: a room of -2,500 reads
        // as 2,500 over.
        line.insert_cash(1, CASH(block.wage_room > 0 ? block.wage_room : -block.wage_room));
        lines.push_back(line);
    }
}
