/*
 * Builds, saves and loads the news items about expiring contracts, job offers to a manager and
 * activated clauses, and handles the answers they allow. Each setup fills the fields and, where an
 * answer is possible, gives the item a waiting status; build_text turns fields and status into a
 * headline (part 0) or a body (part 1). Buttons and recheck then move that status on: recheck
 * compares the item with the current contracts and offers and closes it once it no longer applies.
 * Contract changes go through the transfer manager, while the items keep just the status that the
 * text reports. Write and read methods must stay in step field by field, and fields added later
 * are read only from streams new enough to hold them.
 */
#include "news/kinds/contract_expiry_news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/contract_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_buttons.h"
#include "news/news_screens.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

using namespace contract_texts;
using transfer_news::read_comp;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::set_item_status;
using transfer_news::write_comp;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;
// The contract offer screen's modes: answering a decision, or offering anew.
constexpr int32_t new_offer_mode = 0;
// An offer the person has not answered yet.
constexpr uint8_t open_offer_state = 1;
// These are states of the contract offer, not of the news item. The job offer item translates
// between the two: state 2 matches its status 11 (accepted) and state 3 its status 7 (rejected).
constexpr uint8_t offer_agreed = 2;
constexpr uint8_t offer_rejected = 3;

// Gives null both for a missing contract and for a contract without an employer, so callers can
// pass what they have and test just the result.
TEAM_BASE *first_team_of(const CONTRACT *contract)
{
    const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    return employer ? employer->get_first_team() : nullptr;
}

// Lets a missing record be used as a search key: null becomes -1 instead of being dereferenced.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

} // namespace

// ---- contracts running out soon

void CONTRACT_EXPIRES_SOON_NEWS::setup(PERSON *new_person, const CONTRACT *contract, uint8_t new_when)
{
    person = new_person;
    // The team comes from the contract's employer, so it is the employer's first team even if he
    // plays for another of its sides.
    team = first_team_of(contract);
    when = new_when;
    set_item_status(*this, response_optional);
}

// Must be called before the players of that side are added: the current player_count is stored as
// the start of its group. With 3 players already listed, the new side starts at index 3. The cast
// to a byte loses nothing, as player_count never exceeds 101.
bool CONTRACT_EXPIRES_SOON_NEWS::add_team(TEAM_BASE *listed_team)
{
    if (team_count >= most_teams)
        return false;
    teams[team_count++] = listed_team;
    first_players[first_count++] = static_cast<uint8_t>(player_count);
    return true;
}

bool CONTRACT_EXPIRES_SOON_NEWS::add_player(PERSON *player)
{
    // Added while 100 or fewer are listed.
    if (player_count >= most_listed)
        return false;
    players[player_count++] = player;
    return true;
}

bool CONTRACT_EXPIRES_SOON_NEWS::setup_club_list(TEAM_CONTAINER *club)
{
    person = nullptr;
    when = club_list;
    team = club ? club->get_first_team() : nullptr;
    // All three counts restart together, since the group starts are indices into the player list
    // and mean nothing against another list.
    player_count = team_count = first_count = 0;
    if (!club)
        return false;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    // This is 364 days, not a calendar year, and the test below is strict: a contract that ends
    // exactly 364 days from today is not listed, one that ends after 363 days is.
    const QV_SHORT_DATE year_ahead = today.add_days(52 * 7);
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        TEAM_BASE *side = club->get_team(t);
        // The side is added before its players are looked at, so a side with no expiring contract
        // still gets an entry. Such an empty group is skipped when the text is built.
        if (!add_team(side))
            break;
        // A side that is not a TEAM has no squad to go through here; its entry stays as an empty
        // group.
        TEAM *squad = dynamic_cast<TEAM *>(side);
        if (!squad)
            continue;
        auto &squad_players = squad->get_players();
        for (int32_t p = 0; p < squad_players.get_count(); ++p) {
            PERSON *player = squad_players.get(p).get();
            // The contract must be with this very side. A squad member whose contract is with
            // another side yields none here and is passed over, as are contracts that are not of
            // the full kind.
            const CONTRACT *contract = player ? player->get_contract_with(side) : nullptr;
            if (!contract || contract->get_kind() != contract_kinds::full)
                continue;
            // The result is ignored on purpose of the limit: once 101 players are listed, further
            // ones are dropped and the remaining sides become empty groups that start at 101.
            if (contract->get_end_date().is_before(year_ahead))
                add_player(player);
        }
    }
    return player_count > 0;
}

void CONTRACT_EXPIRES_SOON_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("Offer Contract", 0);
}

SCREEN *CONTRACT_EXPIRES_SOON_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().contract_offer, team, person, new_offer_mode);
}

DATABASE_RECORD *CONTRACT_EXPIRES_SOON_NEWS::related_record() const
{
    return team;
}

// Closes the reminder as soon as one reason is found: the human no longer manages the club, the
// person no longer works for it, an offer is already open, or one has been committed in an edit
// session. The tests run in that order because the later ones use pointers that the first has
// checked. The method can close an item but never reopens one.
void CONTRACT_EXPIRES_SOON_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    bool closes = !human || !person || !club || club->get_manager() != human || !PERSON::as_actual_person(person);
    if (!closes) {
        // For a national side, the club of his national team.
        const TEAM_BASE *national = team->is_national() ? person->get_national_team() : nullptr;
        const TEAM_CONTAINER *works_for = national ? national->get_owner() : person->get_contract_club();
        closes = works_for != club;
    }
    if (!closes) {
        // An offer in another state, such as a rejected one, does not close the item, so the
        // manager can still use the reminder to make a new offer.
        const CONTRACT_OFFER *offer = person->find_contract_offer(team, false);
        closes = offer && offer->get_state() == open_offer_state;
    }
    // Catches an offer that the manager has committed in an edit session but that does not yet
    // show up as an open offer on the person.
    if (!closes)
        closes = human->find_committed_session(CONTRACT_OFFER_EDIT_SESSION::type, index_of(team), index_of(person)) != nullptr;
    if (closes)
        set_item_status(*this, no_response);
}

void CONTRACT_EXPIRES_SOON_NEWS::append_club_list(RAW_STRING &output) const
{
    // The two lists are stored separately in the stream, so their lengths may differ; just the
    // sides that have both a team and a start index are shown.
    const int32_t groups = team_count < first_count ? team_count : first_count;
    for (int32_t t = 0; t < groups; ++t) {
        const int32_t first = first_players[t];
        // A group runs up to the start of the next one, and the last group up to the end of the
        // player list. With starts 0, 3, 3 and 5 players, the first side has players 0 to 2, the
        // second has none and the third has players 3 and 4.
        const int32_t next = t + 1 < groups ? first_players[t + 1] : player_count;
        // A side's first index past the list, or before its own, is no group: the
        // grouping ends there rather than read beyond the players.
        if (first > player_count || next > player_count || next < first)
            return;
        if (next == first)
            continue;
        // The team name is put into the heading before it is appended. Every heading uses team
        // number 1, so inserting after joining could not tell one side's tag from another's.
        RAW_STRING heading("\n\n<%team#1>\n");
        heading.insert_client(1, teams[t], link_variant);
        output.append(heading);
        // A single player is put into the person tag of the text already in output rather than
        // appended as a name after the heading.
        if (player_count == 1) {
            output.insert_client(1, players[0], link_variant);
            continue;
        }
        for (int32_t p = first; p < next; ++p) {
            // Each name is completed in its own string for the same reason as the headings. The
            // last name of a group ends in a full stop, the others in a comma.
            RAW_STRING name(p + 1 == next ? "<%person#1>." : "<%person#1>, ");
            name.insert_client(1, players[p], link_variant);
            output.append(name);
        }
    }
}

bool CONTRACT_EXPIRES_SOON_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const bool listed = when == club_list;
    if (part == 0) {
        // The list headline needs at least two players. A club list with one player shares the
        // headline of a single reminder, and his name comes from players because person is null
        // for a list.
        translate_row(output, listed && player_count > 1 ? expires_soon_list_headline : expires_soon_headline);
        if (team)
            output.insert_client(1, team, link_variant);
        if (listed && player_count == 1)
            output.insert_client(1, players[0], link_variant);
    } else if (part == 1) {
        if (listed) {
            translate_row(output, player_count < 2 ? expires_list_one : expires_list);
            if (team)
                output.insert_client(1, team, link_variant);
            append_club_list(output);
        } else {
            const int32_t rows[] = {expires_next_week, expires_next_month, expires_three_months,
                                    expires_six_months, expires_twelve_months};
            // Codes count from 1 and the array from 0, so code 3 takes rows[2], the three-month
            // text. Code 0 and codes above 6 have no row and leave an empty body; code 6 was
            // handled above as the club list.
            if (when >= 1 && when <= 5)
                translate_row(output, rows[when - 1]);
            else
                output.clear();
        }
    } else {
        return false;
    }
    if (person)
        output.insert_client(1, person, link_variant);
    return true;
}

bool CONTRACT_EXPIRES_SOON_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    if (!write_person(stream, person) || !write_team(stream, team) || !stream.write_char(when))
        return false;
    // A single reminder ends here. The reader makes the same test on the same byte, so when must
    // be written before the lists.
    if (when != club_list)
        return true;
    for (int32_t i = 0; i < player_count; ++i)
        if (!write_person(stream, players[i]))
            return false;
    // The player list carries no count: this empty reference marks its end. That works because
    // setup_club_list adds a player only if he has a contract, so it never lists a null one.
    if (!write_person(stream, nullptr))
        return false;
    for (int32_t i = 0; i < team_count; ++i)
        if (!write_team(stream, teams[i]))
            return false;
    // The group starts are plain numbers with no value free to mark an end, so they get a count
    // instead. At most 255 sides are listed, which just fits in the byte.
    if (!write_team(stream, nullptr) || !stream.write_char(static_cast<uint8_t>(first_count)))
        return false;
    for (int32_t i = 0; i < first_count; ++i)
        if (!stream.write_char(first_players[i]))
            return false;
    return true;
}

bool CONTRACT_EXPIRES_SOON_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Reset before anything can fail or return early, so the loops below fill empty lists rather
    // than append to old ones.
    player_count = team_count = first_count = 0;
    if (!read_person(stream, person) || !read_team(stream, team) || !stream.read_char(when))
        return false;
    if (when != club_list)
        return true;
    // Both lists end with an empty reference; a list longer than any the game writes
    // is refused rather than read on.
    for (;;) {
        PERSON *player = nullptr;
        if (!read_person(stream, player))
            return false;
        if (!player)
            break;
        // The list is full at 101 players, so a 102nd makes the whole read fail.
        if (!add_player(player))
            return false;
    }
    // Streams before version 22 end after the players. The sides and group starts then stay empty,
    // and append_club_list finds no groups to print.
    if (news_stream_version < team_list_version)
        return true;
    for (;;) {
        TEAM_BASE *listed_team = nullptr;
        if (!read_team(stream, listed_team))
            return false;
        if (!listed_team)
            break;
        // The limit is tested before storing, so a stream with too many sides fails here instead
        // of writing past the end of the array.
        if (team_count >= most_teams)
            return false;
        teams[team_count++] = listed_team;
    }
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    // The indices are checked against the player list when the body is built.
    for (int32_t i = 0; i < count; ++i) {
        uint8_t first = 0;
        if (!stream.read_char(first))
            return false;
        if (first_count < most_teams)
            first_players[first_count++] = first;
    }
    return true;
}

// ---- a contract has run out

void CONTRACT_EXPIRES_NEWS::setup(PERSON *new_person, const CONTRACT *contract, uint8_t player_leaves,
                                  uint8_t club_decided)
{
    person = new_person;
    team = nullptr;
    // A league contract is not tied to a club through its employer in the way the others are
    // handled here: the side is the team the player was allocated to. The static cast relies on
    // the kind just tested.
    if (contract && contract->get_kind() == contract_kinds::league)
        team = static_cast<const LEAGUE_CONTRACT *>(contract)->get_allocated_team();
    else
        team = first_team_of(contract);
    leaves = player_leaves;
    club_decision = club_decided;
    const auto *full = dynamic_cast<const FULL_CONTRACT *>(contract);
    // Needs all of these: a known person, a full contract, no full-time flag on it, and an age of
    // exactly 17. At 16 or 18, or with a contract of another class, the ordinary texts are used.
    youth = person && full && !full->is_full_time() && person->get_age(nullptr) == 17 ? 1 : 0;
    // There is something to decide only while the player stays. If he leaves, the status is not
    // touched and the item merely reports it.
    if (!leaves)
        set_item_status(*this, response_optional);
}

void CONTRACT_EXPIRES_NEWS::add_action_buttons(CONTAINER &container)
{
    if (!news_buttons::is_waiting(status()))
        return;
    news_buttons::add_button(container, "Release From Club", ACTION_EVENT(release_action));
    news_buttons::add_button(container, "Offer Contract", ACTION_EVENT(offer_contract_action));
}

// Releasing takes two passes through this method. The button's action opens a yes/no dialog, and a
// yes comes back as confirm_release_action, which does the work. Actions not known here go to the
// base class, while events of another type are answered with false straight away.
bool CONTRACT_EXPIRES_NEWS::handle_action(CONTAINER &container, const EVENT &event)
{
    if (event.get_type() != ACTION_EVENT::action_type)
        return false;
    const uint32_t action = event.get_value(ACTION_EVENT::action_key).get_unsigned_long();
    if (action == release_action) {
        RAW_STRING title;
        RAW_STRING text;
        translate_row(title, expires_release_title);
        translate_row(text, expires_release_question);
        if (person) {
            title.insert_client(1, person, -1);
            text.insert_client(1, person, -1);
        }
        show_yes_no_dialog(title, text, confirm_release_action, 0);
        return true;
    }
    if (action == confirm_release_action) {
        if (TRANSFER_MANAGER *market = get_transfer_manager())
            market->release_on_free_transfer(person);
        // build_text reads this status and adds the sentence about the release, so the item shows
        // the decision afterwards.
        set_item_status(*this, released);
        return true;
    }
    if (action == offer_contract_action) {
        // Opening the offer screen is not an answer yet: the status stays as it is, and the
        // manager can come back and still release the player.
        container.goto_screen(
            make_news_screen(get_news_screens().contract_offer, team, person, new_offer_mode));
        return true;
    }
    return NEWS_ITEM::handle_action(container, event);
}

DATABASE_RECORD *CONTRACT_EXPIRES_NEWS::related_record() const
{
    return team;
}

void CONTRACT_EXPIRES_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    // The manager is asked of the side itself, so a team that is not a TEAM gives null here and
    // the item closes.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    const CONTRACT *contract = person && team ? person->get_contract_with(team) : nullptr;
    // A month-to-month contract has no end date: day 1 of 1900.
    const bool month_to_month = contract && contract->get_end_date().get_year() == 1900 &&
                                contract->get_end_date().get_day_of_year() == 1;
    // The choice stands only while this human manages the side and the player is on a
    // month-to-month contract with it. A new contract with a real end date, or no contract at all,
    // closes the item.
    if (!human || !side || side->get_manager() != human || !month_to_month)
        set_item_status(*this, no_response);
}

bool CONTRACT_EXPIRES_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    // Setting the item aside changes nothing about the player's contract; it just stops waiting
    // for an answer.
    set_item_status(*this, no_response);
    return true;
}

void CONTRACT_EXPIRES_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, link_variant);
    if (person)
        text.insert_client(1, person, link_variant);
}

bool CONTRACT_EXPIRES_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, leaves ? expires_leaves_headline : expires_headline);
    } else if (part == 1) {
        // Three cases, each with a youth version. If he does not leave, club_decision plays no
        // part; if he leaves, it separates a player the club did not retain from one who chose to
        // go. For example, leaves 1, club_decision 0 and youth 1 give expires_youth_leaves.
        int32_t row = youth ? expires_youth_seventeen : expires_out_of_contract;
        if (leaves && club_decision)
            row = youth ? expires_youth_released : expires_not_retained;
        else if (leaves)
            row = youth ? expires_youth_leaves : expires_leaves;
        translate_row(output, row);
        const uint8_t shown = status();
        RAW_STRING sentence;
        // The month-to-month sentence appears while the choice is open and stays once it has been
        // made. The second sentence, on the outcome, follows only after an answer. With
        // no_response neither is added.
        if (shown == response_optional || shown == kept || shown == released) {
            output.append_text("\n\n");
            translate_row(sentence, expires_month_to_month);
            output.append(sentence);
        }
        if (shown == kept || shown == released) {
            output.append_text("\n\n");
            translate_row(sentence, shown == kept ? expires_kept : expires_released);
            output.append(sentence);
        }
    } else {
        return false;
    }
    // Runs after the extra sentences are appended, so that name tags in them are filled as well as
    // those in the main row.
    fill_text(output);
    return true;
}

bool CONTRACT_EXPIRES_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && write_team(stream, team) && stream.write_char(leaves) &&
           stream.write_char(club_decision) && stream.write_char(youth);
}

bool CONTRACT_EXPIRES_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams before version 9 have no youth byte. The 0 set here then stands, and the item uses
    // the ordinary texts.
    youth = 0;
    return read_person(stream, person) && read_team(stream, team) && stream.read_char(leaves) &&
           stream.read_char(club_decision) && (news_stream_version < youth_version || stream.read_char(youth));
}

// ---- a job offered to a human manager

void HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::setup(PERSON *manager, const CONTRACT *contract, uint8_t to_him)
{
    person = manager;
    team = first_team_of(contract);
    addressed = to_him;
    // Only the copy addressed to the manager waits for an answer; other copies keep their status
    // and so get no buttons from setup alone.
    if (addressed)
        set_item_status(*this, needs_response);
}

void HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::add_action_buttons(CONTAINER &container)
{
    if (!news_buttons::is_waiting(status()))
        return;
    // The codes 7 and 11 given to the buttons are the same values that respond expects and that
    // the item later stores as its status.
    news_buttons::add_answer_button(container, "Reject Offer", rejected);
    news_buttons::add_answer_button(container, "Accept Offer", accepted);
}

void HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::respond(uint8_t response, bool for_real)
{
    // The offer is looked up again at the moment of the answer instead of being kept in the item,
    // so a withdrawn offer is noticed. Without one nothing happens, and the status stays
    // unchanged.
    CONTRACT_OFFER *offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    if (!offer)
        return;
    set_item_status(*this, response);
    // Anything but accepted counts as a rejection for the offer, whereas the item's status takes
    // the response as given.
    offer->set_state(response == accepted ? offer_agreed : offer_rejected);
    // Up to here only the item and the offer's state have changed. The transfer manager, which
    // carries out the decision, is called just when the answer is applied for real.
    if (!for_real)
        return;
    if (TRANSFER_MANAGER *market = get_transfer_manager()) {
        if (response == accepted)
            market->accept_contract_offer(person, offer);
        else
            market->reject_contract_offer(person, offer);
    }
}

void HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    respond(session.response, for_real);
}

void HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    const CONTRACT_OFFER *offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    const uint8_t state = offer ? offer->get_state() : 0;
    // An open offer is still waiting for the manager, so the status must stay as it is or the
    // buttons would disappear.
    if (offer && state == open_offer_state)
        return;
    // The offer was settled without this item taking part, so its status follows the offer: state
    // 3 becomes rejected and state 2 accepted. If the offer has gone or is in another state, the
    // item closes with no_response and shows no outcome.
    if (offer && state == offer_rejected)
        set_item_status(*this, rejected);
    else if (offer && state == offer_agreed)
        set_item_status(*this, accepted);
    else
        set_item_status(*this, no_response);
}

// Setting a job offer aside turns it down, unlike the expired contract item, which simply closes.
// The offer is marked and the transfer manager told, as with a rejection by button. False means
// there was no offer to turn down, and the status is then unchanged.
bool HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    CONTRACT_OFFER *offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    if (!offer)
        return false;
    offer->set_state(offer_rejected);
    if (TRANSFER_MANAGER *market = get_transfer_manager())
        market->reject_contract_offer(person, offer);
    set_item_status(*this, rejected);
    return true;
}

void HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, link_variant);
    if (person)
        text.insert_client(1, person, link_variant);
}

bool HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                      int32_t part) const
{
    if (part == 0) {
        translate_row(output, job_offer_headline);
    } else if (part == 1) {
        translate_row(output, addressed ? job_offer_addressed : job_offer);
        // The outcome is joined on before fill_text runs, so its name tags are filled together
        // with those of the main text.
        if (status() == accepted || status() == rejected) {
            RAW_STRING outcome;
            translate_row(outcome, status() == accepted ? job_offer_accepted : job_offer_rejected);
            output.append(outcome);
        }
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && write_team(stream, team) && stream.write_char(addressed);
}

bool HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && read_team(stream, team) && stream.read_char(addressed);
}

// ---- contract clauses take effect

void CONTRACT_CLAUSE_ACTIVATED_NEWS::setup(TEAM_BASE *new_team, uint8_t new_clause_type, COMP *new_comp)
{
    team = new_team;
    clause_type = new_clause_type;
    comp = new_comp;
    // Emptying the list matters for the value range too: add_player_value starts a new range only
    // when the count is 0.
    player_count = 0;
    lowest_value = highest_value = 0;
}

void CONTRACT_CLAUSE_ACTIVATED_NEWS::add_player(PERSON *player, const CONTRACT_CLAUSE *clause)
{
    // A missing clause counts as value 0, and the player is still listed.
    add_player_value(player, clause ? clause->value : 0);
}

void CONTRACT_CLAUSE_ACTIVATED_NEWS::add_player_value(PERSON *player, int32_t value)
{
    // A player beyond the 40th is ignored before the range is touched, so the lowest and highest
    // values cover just the players listed.
    if (player_count >= most_listed)
        return;
    if (player_count == 0) {
        // The first value sets both ends. With 500 and then 200 the range becomes 200 to 500; if
        // the first were compared with the initial 0 instead, the lowest would stay 0.
        lowest_value = highest_value = value;
    } else {
        if (value < lowest_value)
            lowest_value = value;
        if (value > highest_value)
            highest_value = value;
    }
    players[player_count++] = player;
}

void CONTRACT_CLAUSE_ACTIVATED_NEWS::fill_text(RAW_STRING &text) const
{
    if (comp)
        text.insert_client(1, comp, link_variant);
    if (team)
        text.insert_client(1, team, link_variant);
    // Only the first player is inserted here. In a list text the names have already been completed
    // one by one, so this serves the texts about a single player.
    if (player_count > 0 && players[0])
        text.insert_client(1, players[0], link_variant);
}

bool CONTRACT_CLAUSE_ACTIVATED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const bool release = clause_type == relegation_release || clause_type == no_promotion_release;
    const bool changes = clause_type == pay_rise || clause_type == pay_cut;
    if (part != 0 && part != 1)
        return false;
    // Must come before the row arrays are indexed. Clause type 3, for instance, has no text and
    // would otherwise give index 1, the wrong row; it yields empty text but still counts as
    // success.
    if (!release && !changes) {
        output.clear();
        return true;
    }
    // An empty list is not one player, so it takes the plural rows and simply shows no names.
    const bool one = player_count == 1;
    if (part == 0) {
        if (one)
            translate_row(output, release            ? clause_release_headline
                                  : clause_type == pay_rise ? clause_rise_headline
                                                            : clause_cut_headline);
        else
            translate_row(output, release ? clauses_release_headline : clauses_changes_headline);
        fill_text(output);
        return true;
    }
    const int32_t one_rows[] = {clause_relegation_release, clause_no_promotion_release, clause_pay_rise,
                                clause_pay_cut};
    const int32_t list_rows[] = {clauses_relegation_release, clauses_no_promotion_release, clauses_pay_rise,
                                 clauses_pay_cut};
    // The type codes skip 3, so codes above it shift down by one more: types 1 and 2 give indices
    // 0 and 1, types 4 and 5 give 2 and 3. Both arrays must keep this order.
    const int32_t which = clause_type <= no_promotion_release ? clause_type - 1 : clause_type - 2;
    if (one) {
        translate_row(output, one_rows[which]);
        // One player: the lowest and the highest value are his. A release clause's value
        // is its fee, a pay clause's its percentage.
        output.insert_cash(1, CASH(lowest_value));
        output.insert_number(1, highest_value);
    } else {
        translate_row(output, list_rows[which]);
        for (int32_t i = 0; i < player_count; ++i) {
            RAW_STRING name(i + 1 == player_count ? "<%person#1>." : "<%person#1>, ");
            if (players[i])
                name.insert_client(1, players[i], link_variant);
            output.append(name);
        }
    }
    fill_text(output);
    return true;
}

bool CONTRACT_CLAUSE_ACTIVATED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The value range is saved along with the players because their individual values are not kept
    // and it could not be worked out again after loading. The count comes before the players and,
    // at 40 at most, fits in a byte.
    if (!write_team(stream, team) || !write_comp(stream, comp) || !stream.write_char(clause_type) ||
        !stream.write_long(lowest_value) || !stream.write_long(highest_value) ||
        !stream.write_char(static_cast<uint8_t>(player_count)))
        return false;
    for (int32_t i = 0; i < player_count; ++i)
        if (!write_person(stream, players[i]))
            return false;
    return true;
}

bool CONTRACT_CLAUSE_ACTIVATED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    player_count = 0;
    uint8_t count = 0;
    // The players go straight into the array below instead of through add_player_value, which
    // would replace the range read here with one made from values the stream does not hold.
    if (!read_team(stream, team) || !read_comp(stream, comp) || !stream.read_char(clause_type) ||
        !stream.read_long(lowest_value) || !stream.read_long(highest_value) || !stream.read_char(count))
        return false;
    // Only 40 are kept; the rest are read past so the stream stays in step.
    for (int32_t i = 0; i < count; ++i) {
        PERSON *player = nullptr;
        if (!read_person(stream, player))
            return false;
        if (player_count < most_listed)
            players[player_count++] = player;
    }
    return true;
}

bool CONTRACT_EXPIRES_SOON_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // A club list concerns the sides named in it as well as the club's first team, so a match with
    // a reserve or youth side in the list is enough.
    if (names_team(asked, {team}))
        return true;
    for (const TEAM_BASE *named : teams)
        if (names_team(asked, {named}))
            return true;
    return false;
}

bool CONTRACT_EXPIRES_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

bool HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

bool CONTRACT_CLAUSE_ACTIVATED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
