/*
 * Takes two equal snapshots of a player's asking price, squad status, listing flags and standing
 * answer, and writes the edited one to the player and his contract. The apply step first checks
 * the edit itself, then the manager's right to make it. A provisional run ends once the figures
 * are stored; a real run goes on to the reactions of the player, his team-mates and possible
 * buyers, many of them settled by random draws. The reactions compare the edited state with the
 * opening one, so both travel in the stream with the value and the unhappiness reasons found at
 * opening.
 */
#include "managers/edit_sessions/transfer_status_edit_session.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_parts.h"
#include "database/persons/player_injury.h"
#include "database/persons/squad_statuses.h"
#include "foundation/data_stream.h"
#include "foundation/random.h"
#include "managers/morale/morale_manager.h"
#include "managers/morale/morale_values.h"
#include "managers/shortlists/shortlist_man.h"
#include "news/kinds/morale_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint8_t index_only = 0;

// The reasons the reactions raise or clear.
constexpr uint32_t treated_unfairly = 0x200;
constexpr uint32_t teammate_treated_unfairly = 0x400;
constexpr uint32_t unhappy_with_role = 0x4000;
constexpr uint32_t unhappy_about_finances = 0x800000;
// Passed as the second, high argument of add_reason, whereas the four reasons above it go in the
// first, low one; the two must not be swapped.
constexpr uint32_t finances_unsettle_high = 0x40000;

// Listing flags: 1 and 8 put him on the transfer list, 2 on the loan list.
constexpr uint8_t transfer_listed = 0x01;
constexpr uint8_t loan_listed = 0x02;
constexpr uint8_t listed_on_request = 0x08;

using squad_statuses::first_team;
using squad_statuses::hot_prospect;
using squad_statuses::key_player;
using squad_statuses::not_needed;
using squad_statuses::rotation;
using squad_statuses::youngster;
// Lies above the numbered statuses, so the range check in get_commit_refusal needs an exception
// for it and apply must keep it away from the reactions.
constexpr uint8_t unknown_status = 255;
// The statuses for young players go no further than this age.
constexpr uint8_t young_player_age = 24;

// The media story of a key player pushed out of his role: reason kind 8, asking the
// manager for an answer.
constexpr uint8_t demotion_story = 8;
constexpr uint8_t awaiting_response = 253;

// The order the standing answers are taken in when more than one is set.
constexpr int32_t policy_order[] = {1, 2, 3, 4, 6, 5};
// The order they are kept in a stream.
constexpr int32_t stream_order[] = {1, 3, 2, 4, 5, 6};

// The person's figures the reactions weigh, each 1-20.
int32_t figure_a(const PERSON *p)
{
    return loyalty(p);
}

// Works as a pair with figure_a in the reactions: a random draw is made against each, and a zero
// from either one is what usually raises the complaint.
int32_t figure_b(const PERSON *p)
{
    return professionalism(p);
}

int32_t figure_c(const PERSON *p)
{
    return ambition(p);
}

int32_t figure_d(const PERSON *p)
{
    return temperament(p);
}

int32_t figure_e(const PERSON *p)
{
    return adaptability(p);
}

// How highly his club rates him as a player, 0-100.
int32_t figure_p(const ACTUAL_PLAYER *p)
{
    // Whole-number division, so 101 gives 50: the "above 50" test in unsettle_team_mates is first
    // met at an ability of 102, and the "above 40" test in react_to_listing at 82.
    return p->get_current_ability() / 2;
}

// How steadily he plays and how much he wants to, each 1-20.
int32_t figure_q(const ACTUAL_PLAYER *p)
{
    return p->get_consistency();
}

int32_t playing_attribute_0(const ACTUAL_PLAYER *p)
{
    return determination(p);
}

// The standing of the club's manager, 0-100.
int32_t figure_m(PERSON *manager)
{
    // A person who is no non-player, or no person at all, counts as a manager without standing.
    // The division drops the remainder, so a reputation of 9099 gives 90 and 9100 is the first to
    // pass the "above 90" test.
    const NON_PLAYER *staff = PERSON::as_non_player(manager);
    return staff ? staff->get_current_reputation() / 100 : 0;
}

QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

int32_t age_today(const ACTUAL_PLAYER *p)
{
    const QV_SHORT_DATE today = get_today();
    return p->get_age(&today);
}

// Counts a listing by the club and one at the player's own request alike; a loan listing alone
// does not count here but does in is_listed.
bool is_transfer_listed(uint8_t flags)
{
    return (flags & (transfer_listed | listed_on_request)) != 0;
}

bool is_listed(uint8_t flags)
{
    return (flags & (transfer_listed | loan_listed | listed_on_request)) != 0;
}

bool holds(const CONTRACT *contract, uint32_t low)
{
    return (contract->get_happiness_low() & low) != 0;
}

void add_reason(CONTRACT *contract, uint32_t low, uint32_t high = 0)
{
    contract->add_unhappiness_reasons(low, high);
}

} // namespace

bool SET_TRANSFER_STATUS_STATE::write(DATA_STREAM &stream) const
{
    if (!stream.write_long(asking_price) || !stream.write_char(squad_status) || !stream.write_char(transfer_status))
        return false;
    // The flags go out by answer number in the order 1, 3, 2, 4, 5, 6, not in array order. The
    // read below walks the same array, so changing that order would put the flags of an already
    // written stream on the wrong answers.
    for (const int32_t number : stream_order)
        if (!stream.write_char(policy(number)))
            return false;
    return true;
}

bool SET_TRANSFER_STATUS_STATE::read(DATA_STREAM &stream)
{
    if (!stream.read_long(asking_price) || !stream.read_char(squad_status) || !stream.read_char(transfer_status))
        return false;
    for (const int32_t number : stream_order)
        if (!stream.read_char(policy(number)))
            return false;
    return true;
}

// A form of another kind never compares equal, since the cast then gives null.
bool SET_TRANSFER_STATUS_STATE::compare(const SIMPLE_FORM_STATE &other) const
{
    const auto *state = dynamic_cast<const SET_TRANSFER_STATUS_STATE *>(&other);
    return state && asking_price == state->asking_price && squad_status == state->squad_status &&
           transfer_status == state->transfer_status && std::equal(policies, policies + policy_count, state->policies);
}

// A form of another kind is ignored and leaves this state as it was. Only the figures are copied,
// so a field added to the state must be added here, in compare and in both stream methods.
void SET_TRANSFER_STATUS_STATE::copy(const SIMPLE_FORM_STATE &other)
{
    const auto *state = dynamic_cast<const SET_TRANSFER_STATUS_STATE *>(&other);
    if (!state)
        return;
    asking_price = state->asking_price;
    squad_status = state->squad_status;
    transfer_status = state->transfer_status;
    std::copy(state->policies, state->policies + policy_count, policies);
}

SET_TRANSFER_STATUS_EDIT_SESSION::SET_TRANSFER_STATUS_EDIT_SESSION(TEAM_BASE *team, PERSON *player)
    : player(player), team(team)
{
    if (const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player)) {
        // His asking price and his value are two figures: the price is asked of buyers
        // only while he is listed, and the value stays what the club thinks him worth.
        opening.asking_price = actual->is_transfer_listed() ? actual->get_asking_price() : 0;
        value_at_opening = actual->get_value();
    }
    if (const CONTRACT *contract = player ? player->get_contract_with(team) : nullptr) {
        // Held unsigned here, so a signed status of -1 becomes 255, the unknown status; apply
        // casts it back when it stores the figure.
        opening.squad_status = static_cast<uint8_t>(contract->get_squad_status());
        opening.transfer_status = contract->transfer_status;
        // A snapshot, not a live view: get_commit_refusal judges a requested listing by the
        // reasons he had at opening, even if his contract has gained or lost some since.
        unhappiness_reasons = contract->happiness_reasons;
        // The contract keeps one number, the form one flag for each answer. A number outside 1-6
        // leaves every flag clear, and the check also keeps policy() from indexing outside its
        // array.
        if (contract->automatic_answer >= 1 && contract->automatic_answer <= SET_TRANSFER_STATUS_STATE::policy_count)
            opening.policy(contract->automatic_answer) = 1;
    }
    // Both states start equal, so whatever differs later is the manager's own change.
    edited.copy(opening);
}

const char *SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team,
                                                          const PERSON *player)
{
    if (!human)
        return "There is no manager to make the change.";
    // Owners are compared rather than teams, so a player of another team under the same owner
    // passes too. The test for an owner on his own team matters: without it two teams with no
    // owner would match, null against null.
    const TEAM_BASE *own = human->get_club_team();
    if (!player || !team || !own || !own->get_owner() || team->get_owner() != own->get_owner() ||
        !player->get_contract_with(team))
        return "You can only change the transfer status of a player of your club.";
    return nullptr;
}

const char *SET_TRANSFER_STATUS_EDIT_SESSION::get_commit_refusal() const
{
    // An unknown status may stay as it was found; it is never chosen.
    if (edited.squad_status > not_needed &&
        !(edited.squad_status == unknown_status && opening.squad_status == unknown_status))
        return "The squad status must be one of the seven statuses.";
    // The flags may come straight from a stream as raw bytes, so each must be 0 or 1 before the
    // sum can serve as a count. No flag at all is accepted.
    int32_t policies_set = 0;
    for (const uint8_t flag : edited.policies) {
        if (flag > 1)
            return "Only one answer to offers can be chosen.";
        policies_set += flag;
    }
    if (policies_set > 1)
        return "Only one answer to offers can be chosen.";
    if (edited.asking_price < 0)
        return "The asking price cannot be below nothing.";
    // The statuses for young players are not his once he is 24, unless he still holds one.
    const bool youth_status = edited.squad_status == hot_prospect || edited.squad_status == youngster;
    // Only a change is judged. At 25 he may keep the hot prospect status he opened with, but
    // moving him from it to the other young status is refused as well.
    if (youth_status && edited.squad_status != opening.squad_status && player &&
        player->get_age(nullptr) >= young_player_age)
        return "A player of 24 or over cannot be a hot prospect or a young player.";
    // Listed by request is the player's asking, never the club's.
    if ((edited.transfer_status & listed_on_request) != 0 && (opening.transfer_status & listed_on_request) == 0)
        return "Only the player can ask to be transfer listed.";
    // While he is listed at his request and unhappy, his listing stays as he asked it.
    constexpr uint8_t locked_flags = transfer_listed | listed_on_request | transfer_status_flags::not_for_sale;
    // The exclusive or leaves just the bits that differ. With 0x08 at opening and 0x09 edited the
    // difference is 0x01, a locked bit, so the edit is refused; adding only the loan listing,
    // 0x02, gets through.
    if ((opening.transfer_status & listed_on_request) != 0 && unhappiness_reasons != 0 &&
        ((edited.transfer_status ^ opening.transfer_status) & locked_flags) != 0)
        return "The player's request to be transfer listed cannot be changed while he is unhappy.";
    return nullptr;
}

// With the second key, the player's index, this identifies the session; either one is -1 when its
// object is absent.
int32_t SET_TRANSFER_STATUS_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

int32_t SET_TRANSFER_STATUS_EDIT_SESSION::get_key2() const
{
    return player ? player->get_index() : -1;
}

int32_t SET_TRANSFER_STATUS_EDIT_SESSION::get_price_ratio() const
{
    // Without a value there is nothing to divide by, and 100 stands for a price equal to the
    // value.
    if (value_at_opening <= 0)
        return 100;
    // The product is formed in 64 bits because a price above about 21 million times 100 would
    // overflow 32. A price of 3,000,000 on a value of 2,000,000 gives 150; a tiny value can push
    // the result past the 32-bit range, hence the cap below.
    const int64_t ratio = int64_t(edited.asking_price) * 100 / value_at_opening;
    return static_cast<int32_t>(std::min<int64_t>(ratio, INT32_MAX));
}

// False means the edit itself may not be stored. When the manager no longer has the right to
// change this player the answer is true, yet nothing is written.
bool SET_TRANSFER_STATUS_EDIT_SESSION::apply(bool for_real)
{
    if (get_commit_refusal())
        return false;
    // Checked again as it is applied: the owner may have lost his job, or the player left
    // the club, since the session was committed.
    if (get_refusal(owner, team, player))
        return true;
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (actual)
        actual->set_asking_price(edited.asking_price);
    CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
    if (!contract)
        return true;
    // At most one flag can be set here, as get_commit_refusal has already turned away a second.
    for (const int32_t number : policy_order)
        if (edited.policy(number)) {
            contract->automatic_answer = static_cast<uint8_t>(number);
            break;
        }
    TEAM_CONTAINER *club = player->get_club();
    if (!club)
        return true;
    // The provisional run stops here with the figures stored and no reaction played, so the
    // happiness steps and complaints below are not applied twice.
    if (!for_real || !team || !actual) {
        contract->set_squad_status(static_cast<int8_t>(edited.squad_status));
        contract->set_transfer_status(edited.transfer_status);
        return true;
    }

    RANDOM random;
    if (edited.squad_status == not_needed && opening.squad_status != not_needed)
        contract->status_standing = static_cast<int8_t>(static_cast<uint8_t>(contract->status_standing) - 100);
    // Neither no status nor the unknown one is a role to react to. The unknown 255 would also
    // index far beyond the welcome table in react_to_status.
    if (edited.squad_status != 0 && edited.squad_status != unknown_status)
        react_to_status(actual, contract, club, random);

    const int32_t ratio = get_price_ratio();
    int32_t change = 0;
    // Bit 1 says he is on the club's transfer list after the edit; bit 2 says he was at opening
    // and no longer is. A listing at his own request sets neither.
    if (edited.transfer_status & transfer_listed)
        change |= 1;
    else if (opening.transfer_status & transfer_listed)
        change |= 2;
    if (edited.transfer_status & loan_listed)
        change |= 4;
    else if (opening.transfer_status & loan_listed)
        change |= 8;

    // Stored before the morale manager is called, so the contract it receives already carries the
    // new status and listing.
    contract->set_squad_status(static_cast<int8_t>(edited.squad_status));
    contract->set_transfer_status(edited.transfer_status);
    if (MORALE_MANAGER *morale = get_morale_manager())
        morale->react_to_transfer_status(actual, contract, team, ratio, 0);
    if (change & 1)
        react_to_listing(actual, contract, club, random);
    if (change & 2)
        MORALE_MANAGER::step_happiness(contract, 10);
    return true;
}

// Expects an edited status from 1 to 7, which apply ensures. Works from the opening status because
// the contract may already hold the edited one from the provisional run.
void SET_TRANSFER_STATUS_EDIT_SESSION::react_to_status(ACTUAL_PLAYER *actual, CONTRACT *contract,
                                                       TEAM_CONTAINER *club, RANDOM &random)
{
    const uint8_t status = edited.squad_status;
    const uint8_t before = opening.squad_status;
    if (before == 0) {
        // His first status: a bigger role pleases him, unless he has been put up for sale.
        const CONTRACT *main = actual->get_main_contract();
        // The main contract's listing counts when he has one, otherwise that of the contract being
        // edited.
        const uint8_t listing = (main ? main : contract)->transfer_status;
        static const int32_t welcome[] = {0, 100, 50, 25, 0, 0, -20, -100};
        // Status 2 gives a step of 50 to a player not listed, but -100 to one on a transfer or
        // loan list. A hot prospect gets -50 if listed for transfer and otherwise 0, whatever the
        // table says.
        int32_t step = welcome[status];
        if (status <= 4 && is_listed(listing))
            step = -100;
        else if (status == hot_prospect)
            step = is_transfer_listed(listing) ? -50 : 0;
        if (step)
            MORALE_MANAGER::step_happiness(contract, step);
    }
    auto reaction_roll = [&] {
        if (random.get_number(figure_b(actual)) == 0 || random.get_number(figure_a(actual)) == 0)
            add_reason(contract, treated_unfairly);
    };
    // Becoming a key player removes the complaint about his role, but the roll may still leave him
    // feeling unfairly treated.
    if (status == key_player && holds(contract, unhappy_with_role)) {
        contract->clear_unhappiness_reasons(unhappy_with_role, 0);
        reaction_roll();
    }
    // A higher number is a lesser role, so 2 to 4 is a demotion and 4 to 2 is not. A first status,
    // with 0 before, is excluded, and an unknown 255 before is never below the new one.
    if (status != key_player && before != 0 && before < status)
        react_to_demotion(actual, contract, club, random);
}

// Works out an age limit first. A key player below it is dealt with completely in his own branch;
// everyone else passes the exceptions for club size and new contracts before the former role
// decides.
void SET_TRANSFER_STATUS_EDIT_SESSION::react_to_demotion(ACTUAL_PLAYER *actual, CONTRACT *contract,
                                                         TEAM_CONTAINER *club, RANDOM &random)
{
    const int32_t a = figure_a(actual);
    const int32_t b = figure_b(actual);
    const int32_t c = figure_c(actual);
    // The age up to which he minds: the settled and the professional mind less, the
    // driven more, and a long injury leaves him little to argue with.
    int32_t limit = 32;
    if (a > random.get_number(3) + 15)
        limit = 31;
    else if (a < random.get_number(3) + 5)
        limit = 33;
    if (b > random.get_number(3) + 15)
        --limit;
    else if (b < random.get_number(3) + 5)
        ++limit;
    // Before any injury the limit can run from 29 to 35: 32, moved by one either way for loyalty
    // and for professionalism, up one for determination and down one for consistency.
    if (playing_attribute_0(actual) >= 15)
        ++limit;
    if (figure_q(actual) >= 15)
        --limit;
    if (const PLAYER_INJURY *injury = actual->get_injury(0)) {
        const QV_SHORT_DATE today = get_today();
        const int32_t days = injury->get_days_left(&today);
        // The last test adds to the first two. With 200 days left the limit drops by 8 and then 2,
        // from 32 to 22; with 100 days it drops by 7, or only by 2 when professionalism is 5 or
        // less.
        if (days > 180)
            limit -= 8;
        else if (days > 90 && b > 5)
            limit -= 5;
        if (days > 30)
            limit -= 2;
    }
    auto reaction_roll = [&] {
        if (random.get_number(b) == 0 || random.get_number(a) == 0)
            add_reason(contract, treated_unfairly);
    };
    const uint8_t status = edited.squad_status;
    const uint8_t before = opening.squad_status;
    const int32_t age = age_today(actual);
    // Each path inside returns, so the key player case of the switch below is reached only by
    // those at or above the limit.
    if (before == key_player && age < limit) {
        auto unfair_on_first_team = [&] {
            if (random.get_number(5) == 0 && random.get_number(c) != 0)
                add_reason(contract, treated_unfairly);
        };
        if (status == first_team) {
            unfair_on_first_team();
            return;
        }
        // He keeps quiet only if he passes the first test and no draw comes up zero. With
        // professionalism 5 and loyalty 9 the first test fails, so he always goes to the press.
        if ((b >= 6 || a >= 10) && random.get_number(b) != 0 && random.get_number(a) != 0 &&
            random.get_number(5) != 0) {
            unfair_on_first_team();
            return;
        }
        // He goes to the press, and his manager is asked to answer.
        if (NEWS *news = get_news()) {
            // Status and response window are set after setup and before sending, so that the item
            // goes out already waiting for the manager's answer.
            MEDIA_PLAYER_MORALE_NEWS item;
            item.setup(dynamic_cast<CLUB *>(club), club->get_manager(), player, nullptr, nullptr, nullptr, nullptr, 0,
                       demotion_story, 0, 0, nullptr);
            item.mark_changed();
            item.set_status(awaiting_response);
            item.set_response_window(2);
            news->send_news_to_club(item, club);
        }
        // Outside the news check on purpose of effect: the complaint and the loss of happiness
        // follow even when there is no news system to carry the story.
        add_reason(contract, unhappy_with_role);
        MORALE_MANAGER::step_happiness(contract, -5);
        return;
    }
    // At a club of this reputation, stepping down from the first team to rotation is accepted
    // without any reaction.
    if (status == rotation && before == first_team && club->get_reputation() >= 5750)
        return;
    const QV_SHORT_DATE today = get_today();
    // The more ambitious he is, the longer a contract counts as new: ambition 10 gives (10 + 6) *
    // 5 = 80 days, ambition 20 gives 130. Within that time he always feels unfairly treated, with
    // no step in happiness, and the switch is skipped.
    if (contract->days_since_start(&today) < (c + 6) * 5) {
        add_reason(contract, treated_unfairly);
        return;
    }
    switch (before) {
    case key_player:
        // The condition is negated as a whole, so a single zero among the three draws is enough
        // for the complaint.
        if (!(random.get_number(b) != 0 && random.get_number(a) != 0 && random.get_number(3) != 0)) {
            add_reason(contract, treated_unfairly);
            MORALE_MANAGER::step_happiness(contract, -10);
        }
        break;
    case first_team:
        if (random.get_number(10) != 0 && (random.get_number(b) == 0 || random.get_number(a) == 0)) {
            add_reason(contract, treated_unfairly);
            MORALE_MANAGER::step_happiness(contract, -5);
        }
        break;
    case 3:
    case 4:
        // Only here does the age limit count again, and only for ambition above 10. A hot prospect
        // below needs ambition above 15 and is not tested for age.
        if (age < limit && random.get_number(5) != 0 && c > 10)
            reaction_roll();
        break;
    case hot_prospect:
        if (c > 15 && random.get_number(3) != 0)
            reaction_roll();
        break;
    default:
        break;
    }
}

void SET_TRANSFER_STATUS_EDIT_SESSION::react_to_listing(ACTUAL_PLAYER *actual, CONTRACT *contract,
                                                        TEAM_CONTAINER *club, RANDOM &random)
{
    // The more loyal he is, the more being listed hurts: loyalty 15 asks for a step of -15.
    MORALE_MANAGER::step_happiness(contract, -figure_a(actual));
    if (figure_d(actual) < 6) {
        MORALE_MANAGER::step_happiness(contract, -25);
        // After both steps a bad-tempered player is left with no happiness above 0, however
        // content he was.
        contract->happiness = std::min<int8_t>(contract->happiness, 0);
    } else if (contract->happiness > 0 && figure_p(actual) > 40) {
        MORALE_MANAGER::step_happiness(contract, -10);
    }
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    // Either his own reputation or the club's is enough to start the search for buyers.
    if (shortlists && (actual->get_current_reputation() > 5000 || club->get_reputation() > 6000))
        shortlists->find_buyers_for_person(actual, nullptr, -1);
    unsettle_team_mates(actual, club, random);
}

// Passes through a series of gates before looking at the squad: he must be well known, good enough
// and prominent for this club, and the club must have a manager. A failed gate ends it with nobody
// affected.
void SET_TRANSFER_STATUS_EDIT_SESSION::unsettle_team_mates(ACTUAL_PLAYER *actual, TEAM_CONTAINER *club,
                                                           RANDOM &random)
{
    const int32_t r1 = actual->get_current_reputation();
    const int32_t r2 = actual->get_home_reputation();
    const int32_t r3 = actual->get_world_reputation();
    PERSON *manager = club->get_manager();
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    if (r1 <= 3250 || r3 <= 100 || !manager || !shortlists || shortlists->is_exempt_from_unrest(actual))
        return;
    if (!((figure_m(manager) > 90 || r2 > 7250) && figure_p(actual) > 50))
        return;
    // The second bound follows the club: at a club reputation of 6000 he needs more than 5250,
    // while above 7750 he counts at any club.
    if (!(r1 > 7750 || r1 > club->get_reputation() - 750))
        return;
    const int32_t count = club->count_players(true);
    if (count <= 0)
        return;
    std::vector<PERSON *> players(static_cast<size_t>(count));
    // The buffer is sized by the count, but the loop runs only over the number actually collected.
    const int32_t taken = club->collect_players(count, players.data());
    const auto *finance_club = dynamic_cast<const CLUB *>(club);
    const CLUB_FINANCE_BASE *finance = finance_club ? finance_club->get_finance() : nullptr;
    const int8_t finance_state = finance ? finance->get_financial_state() : 0;
    for (int32_t i = 0; i < taken; ++i) {
        ACTUAL_PLAYER *mate = PERSON::as_actual_player(players[static_cast<size_t>(i)]);
        // Friendship is asked in both directions, since one may hold the other as a friend without
        // the reverse.
        if (!mate || mate == actual || mate->is_friend_of(actual) || actual->is_friend_of(mate))
            continue;
        if (club->get_disliked_person_level(actual) != 0 && figure_a(mate) > 10)
            continue;
        bool reacts = figure_a(mate) > 15;
        // Loyalty above 15 is enough by itself. Others need one of the three highest statuses,
        // ambition above 10 and a favourable pair of draws.
        if (!reacts) {
            const uint8_t status = mate->get_squad_status(club);
            reacts = status >= 1 && status <= 3 && figure_c(mate) > 10 &&
                     random.get_number(figure_b(mate)) < random.get_number(6) + 1;
        }
        CONTRACT *contract = reacts ? mate->get_main_contract() : nullptr;
        if (!contract)
            continue;
        // A club without finance data has state 0 and so takes the second branch.
        if (finance_state == -1 || finance_state == -2)
            add_reason(contract, 0, finances_unsettle_high);
        else
            add_reason(contract, teammate_treated_unfairly);
        if (random.get_number(figure_e(mate)) == 0)
            add_reason(contract, unhappy_about_finances);
    }
}

bool SET_TRANSFER_STATUS_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The chain stops at the first write that fails. The reasons are cast to signed for the stream
    // and back again in read, which keeps all 64 bits.
    return database && database->write_person_reference(player, stream, index_only) &&
           DATABASE::write_team_reference(team, stream, index_only, false) && stream.write_long(value_at_opening) &&
           stream.write_int64(static_cast<int64_t>(unhappiness_reasons)) && opening.write(stream) &&
           edited.write(stream);
}

// Takes the fields in the order write puts them. Fields are filled as they arrive, so a false
// answer can leave the session partly loaded.
bool SET_TRANSFER_STATUS_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    int64_t reasons = 0;
    if (!database || !database->read_person_reference(player, stream) || !database->read_team_reference(team, stream) ||
        !stream.read_long(value_at_opening) || !stream.read_int64(reasons))
        return false;
    unhappiness_reasons = static_cast<uint64_t>(reasons);
    return opening.read(stream) && edited.read(stream);
}
