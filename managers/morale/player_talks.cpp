// Talks between a human manager and an unhappy player of his club: the answers he may
// give for the player's reason, their texts, the complaint and reply texts the screens
// show, and what an answer does to the player. Also the player's reaction to a refused
// transfer request and the personality kind shown on a person's profile.
#include "managers/morale/morale_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"
#include "managers/morale/morale_values.h"
#include "managers/morale/person_links.h"
#include "news/kinds/morale_news.h"
#include "news/news.h"

namespace {

// Finds the answers a manager may give an unhappy player, puts them and the player's complaint
// into words, and carries out the answer chosen. The one reason on the player's contract selects a
// bit mask of answers, the mask is read out one text at a time, and the chosen bit goes to
// apply_talks_answer. There reason and answer together pick a row of talks_outcomes, which decides
// whether he can refuse, what he remembers and which news goes out. Reason bits, answer bits and
// texts live in separate tables that have to agree.
constexpr int8_t link_variant = 0;

// The reasons talks are about.
namespace talks_reasons {
// These are bits of the contract's low happiness word. A further reason needs a branch in
// get_talks_answers_for_reasons, rows in talks_outcomes and a place in the search list of
// apply_talks_answer before answering it has any effect.
constexpr uint32_t bigger_club = 0x001;
constexpr uint32_t improved_contract = 0x002;
constexpr uint32_t first_team_place = 0x004;
constexpr uint32_t first_team_football = 0x010;
constexpr uint32_t new_challenge = 0x100;
} // namespace talks_reasons

// "Refused transfer listing".
constexpr uint32_t refused_listing = 0x00010000;

// The reasons a public answer suits: the club's under-achievement, and the squad's
// signings, sales and rumours.
constexpr uint32_t answerable_low = 0x40000000;
// The bits 0x01, 0x02, 0x04, 0x10, 0x20, 0x40 and 0x80, without 0x08. With answerable_low this
// covers exactly the reasons reply_texts has rows for, so the two must change together.
constexpr uint32_t answerable_high = 0x000000F7;

// Below this happiness a player is past talking to.
constexpr int32_t least_talks_happiness = -40;

const char *const filler_line = "No answer\n";

struct TALKS_ANSWER_TEXT
{
    uint32_t bit;
    const char *text;
};

// Table order is the order in which get_next_talks_answer_text hands the answers out. The bits
// must equal the answer column of talks_outcomes, because the bit returned with a text is what
// identifies the choice later.
const TALKS_ANSWER_TEXT talks_answer_texts[] = {
    {0x01, "Tell him he's staying at the club\n"},
    {0x04, "Promise to sell him at the end of the season\n"},
    {0x08, "Tell him he's not getting a new contract\n"},
    {0x10, "Promise to offer him an improved contract if he plays well within the next month\n"},
    {0x20, "Promise to offer him an improved contract at the end of the season\n"},
    {0x40, "Tell him he'll be selected for the first team when the time is right\n"},
    {0x80, "Promise him regular first team football before the end of the season\n"},
};

// A row fits when either of its masks shares a bit with the reasons asked about. The mask a row
// leaves at 0 can't match, so each row tests one word only.
struct MASK_TEXT
{
    uint32_t low;
    uint32_t high;
    const char *text;
};

// The first fitting row wins, so the order is a priority when several reasons stand together: a
// low word of 0x03 gives the contract line, since 0x02 is listed before 0x01.
const MASK_TEXT complaint_texts[] = {
    {0x00000002, 0, "<%person#1> thinks the terms of his current contract don't justify his position at the club."},
    {0x00000001, 0, "<%person#1> feels that it is the right time to move onto a bigger stage."},
    {0x00000004, 0, "<%person#1> can't believe he is not a regular part of the team."},
    {0x00000010, 0, "<%person#1> wants to play first team football."},
    {0x00000100, 0, "<%person#1> feels that he has been here for too long and needs a fresh challenge."},
    {0x40000000, 0, "<%person#1> thinks the club is underachieving."},
    {0, 0x01, "<%person#1> is concerned about the recent arrival of a player who can play in his position."},
    {0, 0x02, "<%person#1> is unsettled over the rumours he's heard that he might be replaced."},
    {0, 0x04, "<%person#1> feels there are too many rival players at the club."},
    {0, 0x10, "<%person#1> doesn't feel there is enough competition for places at the club."},
    {0, 0x20,
     "<%person#1> is concerned over the sale of a player whom he considered to be a key first team player at the "
     "club."},
    {0, 0x40, "<%person#1> is concerned over the sale of a player whom he considered to be the club's future."},
    {0, 0x80, "<%person#1> is getting concerned after the recent transfer speculation."},
};

struct REPLY_TEXT
{
    uint32_t low;
    uint32_t high;
    const char *apologised;
    const char *angry;
};

// Searched like complaint_texts, but the reply state then chooses between the two wordings of the
// row found.
const REPLY_TEXT reply_texts[] = {
    {0x40000000, 0,
     "<%person#1> has apologised for making public his concerns over the club's current underachievement.",
     "<%person#1> is angry at your response to his concerns over the club's current underachievement."},
    {0, 0x01,
     "<%person#1> has apologised for making public his concerns over the recent arrival of a player who can play in "
     "his position.",
     "<%person#1> is angry at your response to his concerns over the recent arrival of a player who can play in his "
     "position."},
    {0, 0x02,
     "<%person#1> has apologised for making public his concerns over the rumours he's heard that he might be "
     "replaced.",
     "<%person#1> is angry at your response to his concerns over the rumours he's heard that he might be replaced."},
    {0, 0x04,
     "<%person#1> has apologised for making public his concerns that there were too many rival players at the club.",
     "<%person#1> is angry at your response to his concerns that there are too many rival players at the club."},
    {0, 0x10,
     "<%person#1> has apologised for making public his concerns at the lack of competition for places at the club.",
     "<%person#1> is angry at your response to his concerns at the lack of competition for places at the club."},
    {0, 0x20,
     "<%person#1> has apologised for making public his concerns over the sale of a player whom he considered to be a "
     "key first team player at the club.",
     "<%person#1> is angry at your response to his concerns over the sale of a player whom he considered to be a key "
     "first team player at the club."},
    {0, 0x40,
     "<%person#1> has apologised for making public his concerns over the sale of a player whom he considered to be the "
     "club's future",
     "<%person#1> is angry at your response to his concerns over the sale of a player he considered to be an integral "
     "part of the club's future"},
    {0, 0x80,
     "<%person#1> has apologised for making public his concerns over the recent transfer speculation surrounding him.",
     "<%person#1> is angry at your response to his concerns over the recent transfer speculation surrounding him."},
};

// The reply state's bits: the player hit back, or apologised.
constexpr uint16_t reply_angry = 0x80;
// Tested after reply_angry, so a state of 0x180 with both bits set shows the angry wording.
constexpr uint16_t reply_apologised = 0x100;

// A name's position is its personality code minus one: code 5 is the fifth entry, "Model
// Professional". Inserting or reordering names shifts what get_personality's codes mean.
const char *const personality_names[] = {
    "Professional",   "Determined",     "Temperamental",      "Normal",            "Model Professional",
    "Driven",         "Slack",          "Casual",             "Very Ambitious",    "Ambitious",
    "Unambitious",    "Honest",         "Sporting",           "Unsporting",        "Realist",
    "Easily Discouraged", "Low Determination", "Very Loyal",   "Loyal",             "Mercenary",
    "Fickle",         "Iron Willed",    "Resilient",          "Spineless",         "Low Self Belief",
};

// What a talks answer does, for one reason and one answer.
enum class TALKS_CHECK : uint8_t
{
    // The answer can't be refused; the three improved contract rows use this.
    none,
    bigger_club,
    first_team_place,
    first_team_football,
    new_challenge,
};

// A reason and an answer must occur together in one row at most, because the search in
// apply_talks_answer runs to the end and keeps the last match.
struct TALKS_OUTCOME
{
    uint32_t reason;
    uint32_t answer;
    TALKS_CHECK check;
    // The weight the check is asked with, before the player's pressure is taken off.
    double weight;
    // Refused: the story of the 409 item and the refusal's reason (high word).
    uint8_t refused_story;
    // In rows whose check is none, the weight, the refused story and this value are 0 and go
    // unread.
    uint32_t refusal;
    // Accepted: 410 ends the complaint, 409 leaves it in place beside the promise.
    uint16_t accepted_kind;
    uint8_t accepted_story;
    uint8_t promise;
    // The value of the memory he keeps of his manager; 0 none.
    uint8_t memory;
};

// There is a row for each answer get_talks_answers_for_reasons can offer for each reason. A pair
// without a row makes apply_talks_answer return without doing anything, so a new answer has to be
// added in both places.
const TALKS_OUTCOME talks_outcomes[] = {
    {talks_reasons::improved_contract, 0x08, TALKS_CHECK::none, 0, 0, 0, 410, 1, 65, 17},
    {talks_reasons::improved_contract, 0x10, TALKS_CHECK::none, 0, 0, 0, 409, 26, 61, 13},
    {talks_reasons::improved_contract, 0x20, TALKS_CHECK::none, 0, 0, 0, 409, 27, 62, 14},
    {talks_reasons::bigger_club, 0x01, TALKS_CHECK::bigger_club, 1.4, 28, 1u << 11, 410, 2, 64, 16},
    {talks_reasons::bigger_club, 0x04, TALKS_CHECK::bigger_club, 1.7, 30, 1u << 12, 409, 29, 60, 12},
    {talks_reasons::first_team_place, 0x40, TALKS_CHECK::first_team_place, 1.4, 34, 1u << 15, 410, 3, 66, 18},
    {talks_reasons::first_team_place, 0x80, TALKS_CHECK::first_team_place, 1.7, 35, 1u << 16, 409, 36, 63, 15},
    {talks_reasons::first_team_football, 0x40, TALKS_CHECK::first_team_football, 1.4, 34, 1u << 15, 410, 3, 66, 18},
    {talks_reasons::first_team_football, 0x80, TALKS_CHECK::first_team_football, 1.7, 35, 1u << 16, 409, 36, 63, 0},
    {talks_reasons::new_challenge, 0x01, TALKS_CHECK::new_challenge, 1.4, 32, 1u << 13, 410, 6, 64, 16},
    {talks_reasons::new_challenge, 0x04, TALKS_CHECK::bigger_club, 1.7, 33, 1u << 14, 409, 31, 60, 12},
};

// The promise's strength: a count of good matches for the contract after a month's
// form, a fixed standing for what he was told, nothing for the rest.
int8_t promise_strength(uint8_t promise, RANDOM &random)
{
    // Kinds 64 to 66 are the promises of the rows that end the complaint. A random draw is made
    // for the form contract alone: a draw of 3 there gives a strength of 9.
    switch (promise) {
    case promise_kinds::form_contract:
        return static_cast<int8_t>(6 + random.get_number(5));
    case 64:
    case 65:
    case 66:
        return 30;
    default:
        return 0;
    }
}

void add_promise(ACTUAL_PLAYER *player, TEAM_BASE *side, uint8_t kind, int8_t strength)
{
    RELATIONSHIP entry;
    entry.kind = kind;
    // The promise points at the side, while the memory added beside it points at the manager.
    entry.target_type = relationship_targets::team;
    entry.level = strength;
    entry.set_target(side);
    player->add_relationship(entry);
}

// The memory of what his manager told him.
constexpr uint8_t memory_kind = 86;
constexpr int8_t memory_sub_kind = 10;

void add_memory(ACTUAL_PLAYER *player, PERSON *manager, uint8_t value)
{
    // A club without a manager, or an outcome row with memory 0, leaves no link.
    if (!manager || value == 0)
        return;
    add_person_link(player, manager, memory_kind, memory_sub_kind, value);
}

// The news of the outcome, for the club's human manager only.
void send_talks_news(uint16_t kind, CLUB *club, PERSON *manager, PERSON *player, uint8_t story)
{
    NEWS *news = get_news();
    if (!news || !club)
        return;
    // The item's class carries the news kind, so both branches pass the same arguments and differ
    // only in the type they build. A kind other than the removal one goes out as the ordinary
    // morale item.
    if (kind == MEDIA_REMOVE_PLAYER_MORALE_NEWS::kind) {
        MEDIA_REMOVE_PLAYER_MORALE_NEWS item;
        item.setup(club, manager, player, nullptr, nullptr, nullptr, nullptr, 0, story, 0, 0, nullptr);
        news->send_news_to_club(item, club);
        return;
    }
    MEDIA_PLAYER_MORALE_NEWS item;
    item.setup(club, manager, player, nullptr, nullptr, nullptr, nullptr, 0, story, 0, 0, nullptr);
    news->send_news_to_club(item, club);
}

} // namespace

uint32_t MORALE_MANAGER::get_talks_answers(PERSON *person, TEAM_BASE *side)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const CONTRACT *contract = player && side ? player->get_contract_with(side) : nullptr;
    // A happiness of exactly -40 still allows talks; -41 does not.
    if (!contract || contract->happiness < least_talks_happiness)
        return 0;
    const uint32_t low = contract->get_happiness_low();
    const uint32_t high = contract->get_happiness_high();
    // Talks deal with a single grievance. With two or more reasons standing, or none, no answers
    // are offered, which also means the branches for the reasons below needn't weigh one against
    // another.
    if (CONTRACT::count_happiness_reasons(low, high) != 1)
        return 0;
    return get_talks_answers_for_reasons(low, high, side);
}

// Returns a mask of answer bits, 0 for no talks. The branches run in a fixed order, so a caller
// passing several reasons gets the answers of the first group that fits. A reason in the high word
// alone passes the first test but ends in 0.
uint32_t MORALE_MANAGER::get_talks_answers_for_reasons(uint32_t low, uint32_t high, TEAM_BASE *side)
{
    const CLUB *club = side ? side->get_club() : nullptr;
    if ((low == 0 && high == 0) || !club)
        return 0;
    const int32_t days = club->get_days_to_season_end(false);
    // Promises that fall due at the end of the season are dropped when it is 60 days away or less:
    // at 61 days the mask is 0x05, at 60 it is 0x01. The contract branch drops 0x20 in the same
    // way.
    if (low & (talks_reasons::bigger_club | talks_reasons::new_challenge))
        return days <= 60 ? 0x01 : 0x01 | 0x04;
    if (low & talks_reasons::improved_contract)
        return days <= 60 ? 0x08 | 0x10 : 0x08 | 0x10 | 0x20;
    // Both first team answers disappear together: 31 days before the end the mask is 0xC0, at 30
    // days it is 0.
    if (low & (talks_reasons::first_team_place | talks_reasons::first_team_football))
        return days > 30 ? 0x40 | 0x80 : 0;
    return 0;
}

uint32_t MORALE_MANAGER::get_answer_options(uint8_t complaint_kind, uint32_t low, uint32_t high)
{
    if (complaint_kind == 0)
        return 0;
    // At least one publicly answerable reason is needed. A high word of 0x08 alone, for example,
    // lies outside the mask and gives 0 whatever the complaint kind.
    if ((low & answerable_low) == 0 && (high & answerable_high) == 0)
        return 0;
    return complaint_kind == 1 ? 13 : complaint_kind == 3 ? 112 : 0;
}

// Meant to be called repeatedly on the same mask: the bit handed out is removed from answers, so
// 0x05 gives 0x01 first and leaves 0x04. A bit with no text stays in the mask, so the end is shown
// by the returned 0, not by the mask becoming empty.
uint32_t MORALE_MANAGER::get_next_talks_answer_text(uint32_t &answers, RAW_STRING &text)
{
    for (const TALKS_ANSWER_TEXT &entry : talks_answer_texts) {
        if ((answers & entry.bit) == 0)
            continue;
        answers &= ~entry.bit;
        text.translate(entry.text, 0);
        return entry.bit;
    }
    text.translate(filler_line, 0);
    return 0;
}

void MORALE_MANAGER::get_complaint_text(uint32_t low, uint32_t high, RAW_STRING &text, PERSON *person,
                                        uint8_t reply_flag, uint16_t reply_state)
{
    text.clear();
    // Either argument being non-zero means a reply is wanted instead of the complaint. If the
    // state then has neither the angry nor the apologised bit, or no row fits, the text stays
    // empty.
    if (reply_flag != 0 || reply_state != 0) {
        for (const REPLY_TEXT &entry : reply_texts) {
            if ((low & entry.low) == 0 && (high & entry.high) == 0)
                continue;
            if (reply_state & reply_angry)
                text.translate(entry.angry, 0);
            else if (reply_state & reply_apologised)
                text.translate(entry.apologised, 0);
            break;
        }
    } else {
        for (const MASK_TEXT &entry : complaint_texts) {
            if ((low & entry.low) != 0 || (high & entry.high) != 0) {
                text.translate(entry.text, 0);
                break;
            }
        }
    }
    // Fills the <%person#1> placeholder, so it has to come after the text has been chosen.
    if (person)
        text.insert_client(1, person, link_variant);
}

void MORALE_MANAGER::apply_talks_answer(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t answer)
{
    if (!player || !contract || !side)
        return;
    // The talks may have been left open while he moved on: an answer to a player no
    // longer under this contract with the side changes nothing.
    if (player->get_contract_with(side) != contract)
        return;
    const uint32_t low = contract->get_happiness_low();
    uint32_t reason = 0;
    // The list order decides which reason is answered if several are set by now. If none is set,
    // reason stays 0, no outcome row matches and nothing changes.
    for (const uint32_t bit : {talks_reasons::improved_contract, talks_reasons::bigger_club,
                               talks_reasons::first_team_place, talks_reasons::first_team_football,
                               talks_reasons::new_challenge})
        if (low & bit) {
            reason = bit;
            break;
        }
    const TALKS_OUTCOME *outcome = nullptr;
    for (const TALKS_OUTCOME &entry : talks_outcomes)
        if (entry.reason == reason && entry.answer == answer)
            outcome = &entry;
    if (!outcome)
        return;

    // A player under pressure to go, whose reason would arise now, may refuse what he
    // is told; one who keeps calm under pressure never does.
    bool refused = false;
    if (outcome->check != TALKS_CHECK::none) {
        // A pressure rating of 12 turns a weight of 1.4 into 1.28. The check only asks whether the
        // reason would arise; its last argument keeps it from changing the contract.
        const double weight = outcome->weight - pressure(player) / 100.0;
        bool would = false;
        switch (outcome->check) {
        case TALKS_CHECK::bigger_club:
            would = check_bigger_club(player, contract, side, weight, true);
            break;
        case TALKS_CHECK::first_team_place:
            would = check_first_team_place(player, contract, side, weight, true);
            break;
        case TALKS_CHECK::first_team_football:
            would = check_first_team_football(player, contract, side, weight, true);
            break;
        case TALKS_CHECK::new_challenge:
            would = check_new_challenge(player, contract, side, weight, true);
            break;
        case TALKS_CHECK::none:
            break;
        }
        // The draw is made only when the check says the reason would arise. A draw of 3 sets the
        // bar at 11, so a rating of 12 refuses and 11 does not.
        refused = would && draws().get_number(5) + 8 < pressure(player);
    }

    CLUB *club = side->get_club();
    PERSON *manager = club ? club->get_manager() : nullptr;
    if (refused) {
        // The refusal is added in the high word and the original reason stays in place. Returning
        // here means no promise and no memory are recorded.
        contract->add_unhappiness_reasons(0, outcome->refusal);
        write_morale_trace(player, side, 0, outcome->refusal, true);
        send_talks_news(MEDIA_PLAYER_MORALE_NEWS::kind, club, manager, player, outcome->refused_story);
        return;
    }
    // When the complaint ends, its reason bit is cleared and happiness goes up by 15. Otherwise
    // the reason stays on the contract and he holds the promise beside it.
    const bool ends_complaint = outcome->accepted_kind == MEDIA_REMOVE_PLAYER_MORALE_NEWS::kind;
    if (ends_complaint) {
        contract->clear_unhappiness_reasons(reason, 0);
        step_happiness(contract, 15);
    }
    add_promise(player, side, outcome->promise, promise_strength(outcome->promise, draws()));
    add_memory(player, manager, outcome->memory);
    if (ends_complaint)
        write_morale_trace(player, side, reason, 0, false);
    send_talks_news(outcome->accepted_kind, club, manager, player, outcome->accepted_story);
}

// Returns 0 only when there is no player or no main contract. A 1 doesn't tell whether he took
// offence: it also comes back when the reason was already there or when he let the matter go.
int32_t MORALE_MANAGER::react_to_refused_listing(PERSON *person)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    CONTRACT *contract = player ? player->get_main_contract() : nullptr;
    if (!contract)
        return 0;
    if (contract->get_happiness_low() & refused_listing)
        return 1;
    const int32_t a = draws().get_number(6);
    // Two hurdles, each with its own draw. With a first draw of 3, professionalism of 13 or more
    // ends it. Otherwise a second draw of 2 asks for loyalty of 12, and a player with 11 gets the
    // reason.
    if (professionalism(player) >= a + 10)
        return 1;
    const int32_t b = draws().get_number(6);
    if (loyalty(player) < b + 10)
        contract->add_unhappiness_reasons(refused_listing, 0);
    return 1;
}

// The rules are tried from top to bottom and the first that fits decides, so moving one changes
// the result for people who meet several. Someone with professionalism 20, temperament 10 and
// determination 20 is code 5, because the professionalism rule precedes the determination rule.
int32_t MORALE_MANAGER::get_personality(const PERSON *person)
{
    if (!person)
        return 0;
    const int32_t ambitious = ambition(person);
    const int32_t determined = determination(person);
    const int32_t loyal = loyalty(person);
    const int32_t calm = pressure(person);
    const int32_t professional = professionalism(person);
    const int32_t sporting = sportsmanship(person);
    const int32_t temper = temperament(person);
    // Rules that also ask for f are skipped for a person without this flag, who then falls through
    // to later rules and may end as code 4, "Normal".
    const bool f = (person->get_flags() & person_flags::set_at_new_game) != 0;

    if (temper <= 4 && professional <= 10 && f)
        return 3;
    if (professional >= 18 && temper >= 10)
        return professional == 20 ? 5 : 1;
    if (determined >= 18 && ambitious >= 10)
        return determined == 20 ? 6 : 2;
    if (professional < 5 && determined < 10 && f)
        return professional == 1 ? 7 : 8;
    if (ambitious > 15 && loyal < 10)
        return ambitious == 20 ? 9 : 10;
    if (ambitious < 6 && loyal > 10 && f)
        return 11;
    if (sporting > 17 && determined < 10)
        return sporting == 20 ? 12 : 13;
    if (sporting < 5 && determined > 10 && f)
        return sporting == 1 ? 14 : 15;
    if (determined < 6 && ambitious < 10 && f)
        return determined == 1 ? 16 : 17;
    if (loyal > 17 && ambitious < 8)
        return loyal == 20 ? 18 : 19;
    if (loyal < 4 && ambitious > 15 && f)
        return determined == 1 ? 20 : 21;
    if (calm > 16 && determined >= 15)
        return calm == 20 ? 22 : 23;
    if (calm < 4 && determined < 10 && f)
        return calm == 1 ? 24 : 25;
    return 4;
}

void MORALE_MANAGER::get_personality_name(int32_t code, RAW_STRING &text)
{
    text.clear();
    constexpr int32_t count = sizeof(personality_names) / sizeof(personality_names[0]);
    // Code 0, which get_personality returns for no person, falls outside the range and reads
    // "Unknown", as does anything above the table's size.
    text.translate(code >= 1 && code <= count ? personality_names[code - 1] : "Unknown", 0);
}
