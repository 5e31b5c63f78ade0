/*
 * Fills, words, stores and closes the news items about friendlies, plus a message between managers
 * and an appointment. A setup copies what the item needs out of a proposal or fixture; build_text
 * then picks a friendly_texts row by that state and fills its numbered placeholders, part 0 being
 * the headline and part 1 the body. Invitations and decisions hold no pointer to the proposal:
 * they look it up again by organiser and first date, and finding none is a normal case. Each
 * write_kind_data has a read_kind_data that takes the same fields in the same order, so the two
 * must change together.
 */
#include "news/kinds/friendly_news.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/fixture.h"
#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/typed_value.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/kinds/friendly_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_buttons.h"
#include "news/news_references.h"
#include "news/news_screens.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <algorithm>

using namespace friendly_texts;
using transfer_news::read_comp;
using transfer_news::read_nation;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_comp;
using transfer_news::write_nation;
using transfer_news::write_person;
using transfer_news::write_team;
using news_references::read_stadium;
using news_references::write_stadium;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;


// The link-markup bytes a text from a client may not carry.
constexpr char link_start_byte = 1;
constexpr char link_end_byte = 2;

// A null team inserts nothing, so callers can pass every side they hold without testing it first;
// the cancellation relies on this for its empty places.
void fill_team(RAW_STRING &text, int16_t index, const TEAM_BASE *team)
{
    if (team)
        text.insert_client(index, team, link_variant);
}

// No template here has more than one date, so the index is fixed at 1.
void fill_date(RAW_STRING &text, const QV_SHORT_DATE &date)
{
    text.insert_client(1, &date, plain_variant);
}

// Run for every invitation and for a decision on a tour or tournament; a decision on a single
// match skips it.
void start_waiting(NEWS_ITEM &item)
{
    item.mark_changed();
    item.set_status(NEWS_ITEM::needs_response);
    item.set_response_window(2);
}

// The proposal the organiser filed under the date, or none.
PROPOSED_FRIENDLY *find_friendly_proposal(const TEAM_BASE *organiser, const QV_SHORT_DATE &date)
{
    // The date is part of the key, so callers must pass first_date, under which the proposal is
    // filed, and not the date of one side's match.
    const FRIENDLY_MANAGER *friendlies = organiser ? get_friendly_manager() : nullptr;
    return friendlies ? friendlies->find_proposal(organiser, date) : nullptr;
}

// The text with the link-markup bytes removed.
RAW_STRING without_link_bytes(const RAW_STRING &text)
{
    // Builds a new string: the bytes a, 1, b, 2, c come out as abc. A second pass changes nothing,
    // so a stored message can go through it again.
    RAW_STRING cleaned;
    for (int32_t i = 0; i < text.get_length(); ++i) {
        const char c = static_cast<char>(text.get_char(i));
        if (c != link_start_byte && c != link_end_byte)
            cleaned.append_char(c);
    }
    return cleaned;
}

} // namespace

// ---- the invitation

void FRIENDLY_INVITATION_NEWS::setup(const PROPOSED_FRIENDLY &proposal, int32_t invited_index)
{
    // The place is kept in one byte and later tells the friendly manager which invited side is
    // answering.
    index = static_cast<uint8_t>(invited_index);
    organiser = proposal.organiser;
    kind = proposal.get_kind();
    invited = proposal.get_invited(invited_index);
    // For a tour filed under 1 July whose second date is 5 July, place 1 ends with date 5 July and
    // first_date 1 July. The text shows date, while find_proposal needs first_date.
    first_date = proposal.get_first_date();
    date = first_date;
    name.clear();
    if (const auto *tour = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(&proposal)) {
        // Must come before the is_tournament() test below, which reads this kind: a tour goes on
        // to the branch that works out the host and the ground.
        kind = friendly_kinds::match;
        if (invited_index >= 0 && invited_index < static_cast<int32_t>(tour->dates.size()))
            date = tour->dates[static_cast<size_t>(invited_index)];
    }
    if (is_tournament()) {
        hosts = 1;
        venue = nullptr;
    } else {
        // hosting_team() reads hosts, organiser and invited, so all three must be set before it is
        // called. The cast gives null for a side that is not a TEAM, and the item then has no
        // ground.
        hosts = proposal.organiser_hosts_matches() ? 1 : 0;
        const auto *host = dynamic_cast<const TEAM *>(hosting_team());
        venue = host ? host->get_stadium() : nullptr;
    }
    if (const auto *comp = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(&proposal))
        name = comp->get_name();
    start_waiting(*this);
}

TEAM_BASE *FRIENDLY_INVITATION_NEWS::hosting_team() const
{
    return hosts ? organiser : invited;
}

// A part other than 0 and 1 returns false before the output is touched. The viewer has no effect
// on the wording.
bool FRIENDLY_INVITATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        if (is_tournament()) {
            translate_row(output, tournament_invitation_headline);
            fill_team(output, 1, organiser);
        } else {
            translate_row(output, match_invitation_headline);
            fill_team(output, 1, hosting_team());
            // The home side is named first: with hosts 1 the headline reads organiser - invited,
            // with hosts 0 invited - organiser. The body numbers its teams differently, with the
            // organiser always as team 1.
            fill_team(output, 2, hosts ? invited : organiser);
        }
        return true;
    }
    if (part != 1)
        return false;
    // The rows ending in "at" name the stadium, so they are picked only when there is one to fill
    // in.
    if (is_tournament())
        translate_row(output, tournament_invitation);
    else if (hosts)
        translate_row(output, venue ? offered_at : offered);
    else
        translate_row(output, venue ? challenged_at : challenged);
    // An answered item gains a second paragraph. It is appended before the fills because its own
    // template names team 2, the invited side, and needs the same values as the rest.
    if (status() == accept_response || status() == reject_response) {
        RAW_STRING answer;
        translate_row(answer, status() == accept_response ? invitation_accepted : invitation_declined);
        output.append_text("\n\n");
        output.append(answer);
    }
    fill_team(output, 1, organiser);
    fill_team(output, 2, invited);
    if (venue)
        output.insert_client(1, venue, plain_variant);
    fill_date(output, date);
    // The name goes in after the other fills, so they cannot act on anything inside it that looks
    // like a placeholder.
    output.insert_string(1, name);
    return true;
}

// The chain stops at the first write that fails. The fields carry no labels, so position alone
// tells the reader which is which.
bool FRIENDLY_INVITATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, organiser) && write_team(stream, invited) && stream.write_char(kind) &&
           date.pack(stream) && first_date.pack(stream) && stream.write_char(hosts) && name.pack(stream) &&
           stream.write_char(index) && write_stadium(stream, venue);
}

// A failure part-way returns false with the earlier fields already overwritten.
bool FRIENDLY_INVITATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_team(stream, organiser) && read_team(stream, invited) && stream.read_char(kind) &&
           date.unpack(stream) && first_date.unpack(stream) && stream.read_char(hosts) && name.unpack(stream) &&
           stream.read_char(index) && read_stadium(stream, venue);
}

void FRIENDLY_INVITATION_NEWS::add_action_buttons(CONTAINER &container)
{
    // The base call runs for an answered item too; only the two answer buttons depend on the item
    // still waiting.
    NEWS_ITEM::add_action_buttons(container);
    if (!news_buttons::is_waiting(status()))
        return;
    const struct
    {
        int32_t row;
        uint8_t response;
    } buttons[] = {{reject_button, reject_response}, {accept_button, accept_response}};
    for (const auto &entry : buttons) {
        RAW_STRING label;
        translate_row(label, entry.row);
        ACTION_EVENT click(news_buttons::answer_action);
        click.set_value(news_buttons::answer_key, TYPED_VALUE::construct_char(static_cast<int8_t>(entry.response)));
        news_buttons::add_button(container, label, click);
    }
}

PROPOSED_FRIENDLY *FRIENDLY_INVITATION_NEWS::find_proposal() const
{
    return find_friendly_proposal(organiser, first_date);
}

void FRIENDLY_INVITATION_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    const uint8_t response = session.response;
    // The status changes on a trial run as well; only a real one goes on to the friendly manager.
    transfer_news::set_item_status(*this, response);
    if (!for_real)
        return;
    FRIENDLY_MANAGER *friendlies = get_friendly_manager();
    PROPOSED_FRIENDLY *proposal = find_proposal();
    // When the proposal has gone, the item keeps the answer just given and nothing else happens.
    if (!friendlies || !proposal)
        return;
    // Every response but accept_response is passed on as a decline.
    if (response == accept_response)
        friendlies->accept_invitation(proposal, index);
    else
        friendlies->decline_invitation(proposal, index);
}

bool FRIENDLY_INVITATION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    FRIENDLY_MANAGER *friendlies = get_friendly_manager();
    PROPOSED_FRIENDLY *proposal = find_proposal();
    // A missing manager or proposal ends the chain early and counts as a rejection, so the item
    // gets an answer in every case.
    const bool accepted = friendlies && proposal && friendlies->decide_invitation(proposal, index);
    transfer_news::set_item_status(*this, accepted ? accept_response : reject_response);
    return true;
}

void FRIENDLY_INVITATION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    if (!news_buttons::is_waiting(status()))
        return;
    const PROPOSED_FRIENDLY *proposal = find_proposal();
    // The conditional yields a vector of its own, which the const reference keeps alive to the end
    // of the function. Without a proposal it is empty and the search below fails.
    const auto &sides = proposal ? proposal->get_invited_teams() : std::vector<TEAM *>();
    const auto found = std::find(sides.begin(), sides.end(), invited);
    // A null side is tested separately, because the search could match it to an empty place in the
    // list.
    if (!invited || found == sides.end()) {
        transfer_news::set_item_status(*this, no_response);
        return;
    }
    // The answer is read where the side stands now, not at the stored index. With sides A, B, C
    // and answers 0, 1, 0, the item for B closes as accepted and the one for A goes on waiting.
    if (proposal->get_answer(static_cast<int32_t>(found - sides.begin())) != 0)
        transfer_news::set_item_status(*this, accept_response);
}

DATABASE_RECORD *FRIENDLY_INVITATION_NEWS::related_record() const
{
    return invited;
}

// ---- the answer to an invitation

void FRIENDLY_INVITATION_DECISION_NEWS::setup(const PROPOSED_FRIENDLY &proposal, int32_t answer_index,
                                              bool was_accepted)
{
    index = static_cast<uint8_t>(answer_index);
    // Unlike the invitation, a decision keeps a tour's own kind, and its is_tournament() starts at
    // 2 instead of 1.
    kind = proposal.get_kind();
    organiser = proposal.organiser;
    answering = proposal.get_invited(answer_index);
    first_date = proposal.get_first_date();
    date = first_date;
    accepted = was_accepted ? 1 : 0;
    name.clear();
    // A single match takes neither branch: it keeps the first date, has no name and is not set
    // waiting.
    if (const auto *comp = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(&proposal)) {
        name = comp->get_name();
        start_waiting(*this);
    } else if (const auto *tour = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(&proposal)) {
        if (answer_index >= 0 && answer_index < static_cast<int32_t>(tour->dates.size()))
            date = tour->dates[static_cast<size_t>(answer_index)];
        start_waiting(*this);
    }
}

bool FRIENDLY_INVITATION_DECISION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Two yes-or-no choices pick one of four rows: a rejected match gets match_rejected_headline
    // and then match_rejected.
    if (part == 0)
        translate_row(output, is_tournament() ? (accepted ? tournament_accepted_headline : tournament_rejected_headline)
                                              : (accepted ? match_accepted_headline : match_rejected_headline));
    else if (part == 1)
        translate_row(output, is_tournament() ? (accepted ? tournament_accepted : tournament_rejected)
                                              : (accepted ? match_accepted : match_rejected));
    else
        return false;
    // The reverse of the invitation's body: team 1 is the side that answered and team 2 the
    // organiser.
    fill_team(output, 1, answering);
    fill_team(output, 2, organiser);
    output.insert_string(1, name);
    fill_date(output, date);
    return true;
}

bool FRIENDLY_INVITATION_DECISION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, organiser) && write_team(stream, answering) && stream.write_char(kind) &&
           date.pack(stream) && first_date.pack(stream) && stream.write_char(accepted) && name.pack(stream) &&
           stream.write_char(index);
}

bool FRIENDLY_INVITATION_DECISION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_team(stream, organiser) && read_team(stream, answering) && stream.read_char(kind) &&
           date.unpack(stream) && first_date.unpack(stream) && stream.read_char(accepted) && name.unpack(stream) &&
           stream.read_char(index);
}

void FRIENDLY_INVITATION_DECISION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    if (!news_buttons::is_waiting(status()))
        return;
    const PROPOSED_FRIENDLY *proposal = find_friendly_proposal(organiser, first_date);
    // The range test must come before get_invited. With three places, a stored index of 3 closes
    // the item, while 2 keeps it waiting as long as that place holds a side.
    if (proposal && index < proposal->get_invited_count() && proposal->get_invited(index))
        return;
    transfer_news::set_item_status(*this, no_response);
}

bool FRIENDLY_INVITATION_DECISION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    // Closes the item without going to the proposal, whose places stay as they are.
    transfer_news::set_item_status(*this, no_response);
    return true;
}

DATABASE_RECORD *FRIENDLY_INVITATION_DECISION_NEWS::related_record() const
{
    return organiser;
}

SCREEN *FRIENDLY_INVITATION_DECISION_NEWS::screen_to_open()
{
    // Passes date, which for a tour is the day of this side's match, and not the date the proposal
    // is filed under.
    return make_news_screen(get_news_screens().friendly, organiser, date, get_serial_id());
}

// ---- the cancellation

void FRIENDLY_CANCELLATION_NEWS::setup(uint8_t friendly_kind, const FIXTURE *clashing, NATION *nation,
                                       TEAM_BASE *first, TEAM_BASE *second, ACTUAL_COMP *comp)
{
    kind = friendly_kind;
    // Places 0 and 1 are the friendly's own sides, 2 and 3 those of the clashing fixture. Without
    // a fixture the last two are null, which is how build_text tells that there is no clash to
    // name.
    teams[0] = first;
    teams[1] = second;
    teams[2] = clashing ? clashing->home_team : nullptr;
    teams[3] = clashing ? clashing->away_team : nullptr;
    tour_nation = nation;
    tournament = comp;
}

bool FRIENDLY_CANCELLATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const bool organised = kind == friendly_kinds::cup || kind == friendly_kinds::league;
    // Both sides must be known: a fixture with only one falls back to the wording that names no
    // fixture.
    const bool clash = teams[2] && teams[3];
    if (part == 0) {
        // The first case that holds wins: a tour nation outranks a tournament, and both outrank
        // the kind. The body tests in the same order, so it always fits its headline.
        translate_row(output, tour_nation  ? tour_cancelled_headline
                              : tournament ? comp_cancelled_headline
                              : organised  ? organised_cancelled_headline
                                           : match_cancelled_headline);
    } else if (part == 1) {
        // An organised friendly has a single body row, clash or not. A single match without a
        // clash gets a notice that gives no reason.
        if (tour_nation)
            translate_row(output, clash ? tour_clash : tour_other_fixtures);
        else if (tournament)
            translate_row(output, clash ? comp_clash : comp_other_fixtures);
        else if (organised)
            translate_row(output, organised_other_fixtures);
        else
            translate_row(output, clash ? match_clash : match_cancelled);
    } else {
        return false;
    }
    // Array place i fills team placeholder i + 1, so teams[2] and teams[3] become teams 3 and 4 of
    // the clash rows.
    for (int16_t i = 0; i < 4; ++i)
        fill_team(output, static_cast<int16_t>(i + 1), teams[i]);
    if (tour_nation)
        output.insert_client(1, tour_nation, link_variant);
    if (tournament)
        output.insert_client(1, tournament, link_variant);
    return true;
}

bool FRIENDLY_CANCELLATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    for (const TEAM_BASE *team : teams)
        if (!write_team(stream, team))
            return false;
    return write_nation(stream, tour_nation) && write_comp(stream, tournament) && stream.write_char(kind);
}

bool FRIENDLY_CANCELLATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // The loop variable is a reference to the pointer, so each read lands in the array itself.
    for (TEAM_BASE *&team : teams)
        if (!read_team(stream, team))
            return false;
    return read_nation(stream, tour_nation) && read_comp(stream, tournament) && stream.read_char(kind);
}

// ---- a message between human managers

void HUMAN_MESSAGE_NEWS::setup(PERSON *from, const RAW_STRING &new_subject, const RAW_STRING &new_body)
{
    sender = from;
    subject = without_link_bytes(new_subject);
    body = without_link_bytes(new_body);
}

bool HUMAN_MESSAGE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, message_headline);
        if (sender)
            output.insert_client(1, sender, link_variant);
        // Last, so that nothing in the sender's words is taken for a placeholder.
        output.insert_string(1, subject);
        return true;
    }
    if (part != 1)
        return false;
    // Neither translated nor filled, so anything in the body that looks like a placeholder stays
    // as typed.
    output = body;
    return true;
}

bool HUMAN_MESSAGE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, sender) && subject.pack(stream) && body.pack(stream);
}

bool HUMAN_MESSAGE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    if (!read_person(stream, sender) || !subject.unpack(stream) || !body.unpack(stream))
        return false;
    // A stored item is held to what a new one may carry.
    subject = without_link_bytes(subject);
    body = without_link_bytes(body);
    return true;
}

// ---- a manager's appointment

bool MANAGER_APPOINTMENT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, appointment_headline);
    else if (part == 1)
        translate_row(output, appointment);
    else
        return false;
    // Both rows use team 1 and person 1, so one set of fills serves the headline and the body.
    fill_team(output, 1, team);
    if (manager)
        output.insert_client(1, manager, link_variant);
    return true;
}

bool MANAGER_APPOINTMENT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, manager) && write_team(stream, team);
}

bool MANAGER_APPOINTMENT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, manager) && read_team(stream, team);
}

bool FRIENDLY_CANCELLATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The clashing fixture's sides count as well, so the item also concerns teams that had no part
    // in the friendly.
    for (const TEAM_BASE *named : teams)
        if (names_team(asked, {named}))
            return true;
    return false;
}

bool FRIENDLY_INVITATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {organiser, invited});
}

bool FRIENDLY_INVITATION_DECISION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {organiser, answering});
}

bool MANAGER_APPOINTMENT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
