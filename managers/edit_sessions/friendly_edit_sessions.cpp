/*
 * Holds a friendly arrangement while a manager edits it, and cancels a friendly already fixed.
 * Public fields such as kind, venue, dates and opponents are the working state; build_proposal
 * turns them into a proposal, which check_proposal tests for clashes and apply submits. date_state
 * judges a single day and fills free_days, while available_teams and tour_nations are further
 * lists worked out from the state. These lists are refreshed only by certain calls, so code that
 * writes a field directly has to run the matching update or rebuild itself. write and read carry
 * the choices through a saved game in one fixed order and leave the worked-out lists behind.
 */
#include "managers/edit_sessions/friendly_edit_sessions.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"

#include <algorithm>
#include <new>

namespace {

// Teams in a saved game's session are kept by table index.
constexpr uint8_t by_index = 0;
// A computer club further above the team than this would turn the invitation down.
constexpr int32_t invitation_range = 1500;
// Reputations a team needs before it may tour another continent, or another region.
constexpr int32_t other_continent_reputation = 7999;
constexpr int32_t other_region_reputation = 4000;
// The continent whose teams may tour any region of it.
constexpr int32_t open_region_continent_id = 4;
// No proposal holds more opponents or dates than a tour does.
constexpr uint8_t most_listed = 4;

QV_SHORT_DATE today()
{
    // Without a database the default date stands in, so callers need no check of their own.
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_days_since(b) == 0;
}

int32_t reputation_of(const TEAM_BASE *team)
{
    // The cast gives null both for no team and for a side that is not a TEAM, and either counts as
    // reputation 0.
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

bool is_tournament(uint8_t kind)
{
    return kind == friendly_kinds::cup || kind == friendly_kinds::league;
}

const DATABASE_TABLE *table_of(int32_t id)
{
    const DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

} // namespace

// ---- FRIENDLY_EDIT_SESSION

FRIENDLY_EDIT_SESSION::FRIENDLY_EDIT_SESSION(HUMAN_NON_PLAYER *human, TEAM_BASE *team) : team(team)
{
    owner = human;
    update_free_days();
    rebuild_available_teams();
    rebuild_tour_nations();
}

FRIENDLY_EDIT_SESSION::~FRIENDLY_EDIT_SESSION() = default;

int32_t FRIENDLY_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

bool FRIENDLY_EDIT_SESSION::is_new_proposal() const
{
    // The marker is the initial value of edited_date and goes once load_proposal or read replaces
    // it. apply looks for an earlier proposal only when this is false.
    return edited_date.get_year() == 1900 && edited_date.get_day_of_year() == 0;
}

uint8_t FRIENDLY_EDIT_SESSION::get_span() const
{
    // A tour gets 1 here as well; its length comes from its first and last dates, so callers treat
    // tours apart.
    return is_tournament(kind) ? get_tournament_days(kind) : 1;
}

void FRIENDLY_EDIT_SESSION::set_kind(uint8_t new_kind)
{
    // The opposition depends on the kind only through whether it is a tour. Going from a match to
    // a cup leaves the list valid, so the walk over the whole team table is spared.
    const bool tour_change = (kind == friendly_kinds::tour) != (new_kind == friendly_kinds::tour);
    kind = new_kind;
    if (tour_change)
        rebuild_available_teams();
}

void FRIENDLY_EDIT_SESSION::load_proposal(const QV_SHORT_DATE &date)
{
    const FRIENDLY_MANAGER *friendlies = get_friendly_manager();
    const PROPOSED_FRIENDLY *proposal = friendlies ? friendlies->find_proposal(team, date) : nullptr;
    if (!proposal)
        return;
    // Nothing has been changed up to here, so a date without a proposal leaves the session as it
    // was.
    edited_date = date;
    opponents.clear();
    dates.clear();
    kind = proposal->get_kind();
    for (TEAM *invited : proposal->get_invited_teams())
        opponents.push_back(invited);
    match_rules = proposal->match_rules;
    // Each class of proposal keeps its days differently: a match has one date, a tournament its
    // start only, a tour the full list. All end up in dates, which the rest of the session reads.
    if (const auto *match = dynamic_cast<const PROPOSED_FRIENDLY_MATCH *>(proposal)) {
        venue = match->organiser_hosts;
        dates.push_back(match->date);
    } else if (const auto *tournament = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(proposal)) {
        name = tournament->get_name();
        dates.push_back(tournament->start_date);
    } else if (const auto *tour = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(proposal)) {
        tour_nation = tour->tour_nation;
        dates = tour->dates;
    }
    // This has to follow the copying, because date_state reads the kind, venue, dates and
    // opponents just loaded.
    update_free_days();
    rebuild_tour_nations();
}

void FRIENDLY_EDIT_SESSION::update_free_days()
{
    const QV_SHORT_DATE now = today();
    // Entry i is the day i days from today. Entry 0 is never 1, since date_state does not call
    // today free, and a chosen day shows 0 too.
    for (int32_t i = 0; i < free_day_count; ++i)
        free_days[i] = date_state(now.add_days(static_cast<int16_t>(i))) == date_free ? 1 : 0;
}

void FRIENDLY_EDIT_SESSION::rebuild_available_teams()
{
    // The list is built in three groups whose order is the order offered: the club's own sides,
    // teams of other human managers, then computer clubs. Returning early keeps the groups already
    // added.
    available_teams.clear();
    if (!team)
        return;
    // The club's own other sides first.
    if (const TEAM_CONTAINER *club = team->get_club())
        for (int32_t i = 0; i < club->get_team_count(); ++i)
            if (TEAM_BASE *side = club->get_team(i); side && side != team)
                available_teams.push_back(side);
    const bool tour = kind == friendly_kinds::tour;
    // Then the other human managers' teams.
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        if (!human || human == owner)
            continue;
        TEAM_BASE *club_team = human->get_club_team();
        // A club side is offered the other managers' clubs, on a tour only those of the toured
        // nation. A national side is offered their national teams instead, and none of them on a
        // tour.
        if (club_team && !team->is_national()) {
            if (!tour || club_team->get_nation() == tour_nation)
                available_teams.push_back(club_team);
        } else if (!tour && team->is_national() && human->get_national_team()) {
            available_teams.push_back(human->get_national_team());
        }
    }
    // Then the computer's clubs of the nation, the best within reach first.
    const NATION *nation = tour ? tour_nation : team->get_nation();
    const DATABASE_TABLE *teams = table_of(table_ids::teams);
    if (!nation || !teams)
        return;
    // The limit is inclusive: a team of reputation 3000 is offered clubs up to 4500. There is no
    // lower limit, only the cut at the end of the list.
    const int32_t ceiling = reputation_of(team) + invitation_range;
    std::vector<TEAM *> candidates;
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *side = dynamic_cast<TEAM *>(teams->get_record(i));
        // Only first teams of clubs qualify. Sides run by human managers are left out because the
        // group above deals with them.
        if (!side || side == team || side->get_kind() != TEAM_BASE::first_team || side->is_national() ||
            side->get_nation() != nation || !side->get_club() || side->is_human_managed(true) ||
            side->get_reputation() > ceiling)
            continue;
        candidates.push_back(side);
    }
    // Sorted upwards and then read from the back, so the best come first and equals appear in
    // reverse table order: 5000 (A), 4000 (B), 5000 (C) are offered as C, A, B.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() < b->get_reputation(); });
    // The limit of 20 counts the teams added before: with 18 in the list two clubs still fit. The
    // first two groups are not cut by it.
    for (auto it = candidates.rbegin();
         it != candidates.rend() && available_teams.size() < static_cast<size_t>(most_available_teams); ++it)
        available_teams.push_back(*it);
}

void FRIENDLY_EDIT_SESSION::rebuild_tour_nations()
{
    tour_nations.clear();
    const NATION *own = team ? team->get_nation() : nullptr;
    const DATABASE_TABLE *nations = table_of(table_ids::nations);
    if (!team || !nations)
        return;
    const TEAM_CONTAINER *holder = team->get_owner();
    // The club's first team decides, even when the session is for another of its sides. Without an
    // owner the reputation is 0.
    const int32_t reputation = holder ? reputation_of(holder->get_first_team()) : 0;
    const CONTINENT *own_continent = own ? own->get_continent() : nullptr;
    const bool open_regions = own_continent && own_continent->get_unique_id() == open_region_continent_id;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (!nation || nation == own || !nation->get_continent() || nation->get_nation_reputation() <= 1)
            continue;
        // The two limits differ at the edge: 7999 is still too low for another continent, while
        // 4000 is enough for another region. A club at 5000 may thus tour every region of its own
        // continent but not leave it. For a team without a nation each country counts as another
        // continent.
        if (nation->get_continent() != own_continent && reputation <= other_continent_reputation)
            continue;
        if ((!own || nation->get_region() != own->get_region()) && reputation < other_region_reputation &&
            !open_regions)
            continue;
        tour_nations.push_back(nation);
    }
}

int32_t FRIENDLY_EDIT_SESSION::opponents_needed() const
{
    // One opponent slot belongs to each date, so a tour without dates needs none yet.
    if (kind == friendly_kinds::tour)
        return static_cast<int32_t>(dates.size());
    return is_tournament(kind) ? 3 : 1;
}

std::vector<TEAM *> FRIENDLY_EDIT_SESSION::get_chosen_opponents() const
{
    // A slot not filled yet is no side to test.
    std::vector<TEAM *> chosen;
    // Empty slots are dropped, so positions in the result need not match the slot numbers.
    for (TEAM_BASE *opponent : opponents)
        if (auto *side = dynamic_cast<TEAM *>(opponent))
            chosen.push_back(side);
    return chosen;
}

uint8_t FRIENDLY_EDIT_SESSION::date_state(const QV_SHORT_DATE &date) const
{
    // Chosen days are answered first, so they stay marked as chosen even when a later test would
    // refuse them. A tournament stores only its start: with a span of 3 from the 10th, the 10th to
    // 12th are chosen and the 13th is not.
    for (const QV_SHORT_DATE &chosen : dates) {
        const int32_t after = date.get_days_since(chosen);
        if (after == 0 || (is_tournament(kind) && after > 0 && after < get_span()))
            return date_chosen;
    }
    // Today itself is refused; the earliest free day is tomorrow.
    if (date.get_days_since(today()) <= 0)
        return date_not_allowed;
    QV_SHORT_DATE first = date;
    QV_SHORT_DATE last = date;
    bool host = venue != 0;
    if (kind == friendly_kinds::tour) {
        if (dates.size() >= static_cast<size_t>(most_tour_dates))
            return date_not_allowed;
        // A date between the chosen ones keeps the tour as long as it is: only the day
        // itself is tested.
        if (!dates.empty() && date.is_before(dates.front()))
            last = dates.back();
        else if (!dates.empty() && date.is_after(dates.back()))
            first = dates.front();
        if (last.get_days_since(first) + 1 > longest_tour_days)
            return date_not_allowed;
        host = false;
    } else if (is_tournament(kind)) {
        // The last day is part of the range, hence one less than the span: 3 days from the 10th
        // end on the 12th.
        last = date.add_days(static_cast<int16_t>(get_span() - 1));
        // The organiser of a tournament counts as host whatever venue says, just as a touring team
        // above never does.
        host = true;
    }
    // The call wants somewhere to name the busy side, but here only the yes or no matters;
    // check_proposal is what keeps the name.
    TEAM *busy = nullptr;
    return check_friendly_dates(first, last, dynamic_cast<TEAM *>(team), get_chosen_opponents(), busy, kind, host,
                                owner)
               ? date_free
               : date_not_allowed;
}

bool FRIENDLY_EDIT_SESSION::covers_date(const QV_SHORT_DATE &date) const
{
    if (dates.empty())
        return false;
    const int32_t after = date.get_days_since(dates.front());
    if (kind == friendly_kinds::match)
        return after == 0;
    // Unlike date_state, which marks just the tour's own dates as chosen, this takes in the days
    // between them as well.
    if (kind == friendly_kinds::tour)
        return after >= 0 && date.get_days_since(dates.back()) <= 0;
    if (is_tournament(kind))
        return after >= 0 && after < get_span();
    return false;
}

void FRIENDLY_EDIT_SESSION::toggle_date(const QV_SHORT_DATE &date)
{
    // A second call with the same day takes it out again. The day is not tested here and free_days
    // is not refreshed, so callers ask date_state before and run update_free_days after; a fifth
    // tour date would make write fail.
    for (auto it = dates.begin(); it != dates.end(); ++it)
        if (same_day(*it, date)) {
            dates.erase(it);
            return;
        }
    // A match or tournament has a single date, so the new one replaces the old.
    if (kind != friendly_kinds::tour)
        dates.clear();
    // Inserting in order keeps the list ascending, which date_state, covers_date and
    // check_proposal need when they take its front and back as the ends of a tour.
    const auto place = std::lower_bound(dates.begin(), dates.end(), date,
                                        [](const QV_SHORT_DATE &a, const QV_SHORT_DATE &b) { return a.is_before(b); });
    dates.insert(place, date);
}

bool FRIENDLY_EDIT_SESSION::can_choose_team(const TEAM_BASE *candidate) const
{
    if (!candidate || !candidate->get_nation() || candidate == team || choosing_slot == no_slot ||
        candidate->is_national())
        return false;
    // The candidate has a nation by now, so a tour whose nation is not set accepts nobody.
    return kind != friendly_kinds::tour || candidate->get_nation() == tour_nation;
}

void FRIENDLY_EDIT_SESSION::choose_team(TEAM_BASE *candidate)
{
    // No proposal has a slot beyond a tour's fourth, and a saved session keeps no more.
    if (choosing_slot == no_slot || choosing_slot >= most_listed)
        return;
    // Slots may be filled in any order: choosing slot 2 in an empty list makes three entries, the
    // first two null.
    if (opponents.size() <= choosing_slot)
        opponents.resize(choosing_slot + 1u, nullptr);
    opponents[choosing_slot] = candidate;
    // A match or a tournament meets each side once; a tour may visit a host twice.
    if (kind != friendly_kinds::tour)
        for (size_t i = 0; i < opponents.size(); ++i)
            if (i != choosing_slot && opponents[i] == candidate)
                opponents[i] = nullptr;
    choosing_slot = no_slot;
    choosing = 0;
    // date_state also asks whether the chosen opponents are free, so a new opponent can change
    // which days are offered.
    update_free_days();
}

void FRIENDLY_EDIT_SESSION::cancel_choose()
{
    choosing = 0;
}

std::unique_ptr<PROPOSED_FRIENDLY> FRIENDLY_EDIT_SESSION::build_proposal() const
{
    auto *organiser = dynamic_cast<TEAM *>(team);
    std::unique_ptr<PROPOSED_FRIENDLY> proposal = create_proposed_friendly(kind);
    if (!proposal || !organiser)
        return nullptr;
    proposal->organiser = organiser;
    proposal->set_organiser_hosts(venue);
    proposal->match_rules = match_rules;
    proposal->set_dates(dates);
    proposal->set_name(name);
    std::vector<TEAM *> invited;
    // Empty slots go in as null, unlike in get_chosen_opponents, so entry i stays the opponent of
    // slot i.
    for (TEAM_BASE *opponent : opponents)
        invited.push_back(dynamic_cast<TEAM *>(opponent));
    proposal->set_invited_teams(invited);
    proposal->set_tour_nation(tour_nation);
    return proposal;
}

bool FRIENDLY_EDIT_SESSION::check_proposal()
{
    clash_team = nullptr;
    const std::unique_ptr<PROPOSED_FRIENDLY> proposal = build_proposal();
    // With nothing to build there is nothing to clash, so the answer is true and clash_team stays
    // null.
    if (!proposal)
        return true;
    TEAM *busy = nullptr;
    const bool free = check_proposal_dates(*proposal, busy);
    clash_team = busy;
    // Leaving on an empty list also guards the front and back taken below.
    if (!free || dates.empty())
        return free;
    // A friendly the owner has confirmed but that is not yet registered holds its days too:
    // without this a second one could be confirmed on the same day before the first is.
    auto *organiser = dynamic_cast<TEAM *>(team);
    const QV_SHORT_DATE &first = dates.front();
    // This is the distance to the last day, and the loop includes both ends: a tour on the 5th and
    // 10th gives 5 and tests six days, a match gives 0 and tests one. The bound of 366 ends the
    // loop however far apart dates read from a saved game lie.
    const int32_t days = kind == friendly_kinds::tour ? dates.back().get_days_since(first) : get_span() - 1;
    for (int32_t n = 0; n <= days && n <= 366; ++n) {
        QV_DATE at;
        at.assign_short_date(first.add_days(static_cast<int16_t>(n)));
        if (!is_team_free_for_friendly(organiser, at, owner)) {
            clash_team = team;
            return false;
        }
    }
    return true;
}

bool FRIENDLY_EDIT_SESSION::apply(bool for_real)
{
    FRIENDLY_MANAGER *friendlies = get_friendly_manager();
    // Only for a team its owner still manages: a session read back could name any team.
    if (!friendlies || EDIT_SESSION_MANAGER::get_team_refusal(owner, team))
        return true;
    std::unique_ptr<PROPOSED_FRIENDLY> proposal = build_proposal();
    if (!proposal)
        return true;
    // edited_date is the day under which the proposal was registered when it was loaded, so it is
    // found even if the session has since moved to other dates.
    const PROPOSED_FRIENDLY *earlier = is_new_proposal() ? nullptr : friendlies->find_proposal(team, edited_date);
    if (earlier)
        proposal->copy_answers(*earlier);
    // The pointer gives up ownership here, so nothing in this function frees the proposal after
    // this line.
    PROPOSED_FRIENDLY *slot = proposal.release();
    friendlies->submit_proposal(slot, true, true, false, true, earlier);
    // Only the real pass submits a second time, and without the earlier proposal, which the first
    // call was already given.
    if (for_real && slot)
        friendlies->submit_proposal(slot, false, false, true, true, nullptr);
    return true;
}

bool FRIENDLY_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    // Tested before anything is written: read refuses counts above four, so a longer list would
    // make a save that cannot be read back.
    if (dates.size() > most_listed || opponents.size() > most_listed)
        return false;
    // read takes the fields in exactly this order, so a change here needs the same change there.
    // The rules pass through a signed short and are cast back on reading: 40000 is stored as
    // -25536 and returns as 40000.
    if (!DATABASE::write_team_reference(team, stream, by_index, false) || !stream.write_char(kind) ||
        !stream.write_char(venue) || !stream.write_short(static_cast<int16_t>(match_rules)) || !name.pack(stream) ||
        !DATABASE::write_record_reference_16(tour_nation, stream) || !edited_date.pack(stream) ||
        !stream.write_char(static_cast<uint8_t>(dates.size())))
        return false;
    for (const QV_SHORT_DATE &date : dates)
        if (!date.pack(stream))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(opponents.size())))
        return false;
    for (const TEAM_BASE *opponent : opponents)
        if (!DATABASE::write_team_reference(opponent, stream, by_index, false))
            return false;
    return true;
}

bool FRIENDLY_EDIT_SESSION::read(DATA_STREAM &stream)
{
    // Both lists are emptied first, since dates are appended below. A false return leaves the
    // fields read so far in place, so the session is then only partly filled.
    dates.clear();
    opponents.clear();
    DATABASE *database = get_database();
    int16_t rules = 0;
    uint8_t count = 0;
    if (!database || !database->read_team_reference(team, stream) || !stream.read_char(kind) ||
        !stream.read_char(venue) || !stream.read_short(rules) || !name.unpack(stream) ||
        name.get_length() > PROPOSED_FRIENDLY_COMP::max_name_length ||
        !database->read_nation_reference(tour_nation, stream) || !edited_date.unpack(stream) ||
        !stream.read_char(count) || count > most_listed)
        return false;
    match_rules = static_cast<uint16_t>(rules);
    for (uint8_t i = 0; i < count; ++i) {
        QV_SHORT_DATE date;
        if (!date.unpack(stream))
            return false;
        dates.push_back(date);
    }
    if (!stream.read_char(count) || count > most_listed)
        return false;
    // The list gets its full size first, so that each reference is read straight into its slot.
    opponents.resize(count, nullptr);
    for (uint8_t i = 0; i < count; ++i)
        if (!database->read_team_reference(opponents[i], stream))
            return false;
    return true;
}

// ---- CANCEL_FRIENDLY_EDIT_SESSION

bool CANCEL_FRIENDLY_EDIT_SESSION::create_and_commit(HUMAN_NON_PLAYER *human, TEAM_BASE *team,
                                                     const QV_SHORT_DATE &date)
{
    auto *session = new (std::nothrow) CANCEL_FRIENDLY_EDIT_SESSION(team, date);
    if (!session)
        return false;
    session->owner = human;
    // The session is handed to the manager and not touched again here. With no manager nobody
    // would take it, so it is deleted, and the result is still true.
    if (EDIT_SESSION_MANAGER *manager = get_edit_session_manager())
        manager->commit_edit_session(session, false, false, false);
    else
        delete session;
    return true;
}

int32_t CANCEL_FRIENDLY_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

bool CANCEL_FRIENDLY_EDIT_SESSION::apply(bool)
{
    COMP_MANAGER *calendar = get_comp_manager();
    // Only a friendly of a team its owner manages.
    if (!calendar || !team || EDIT_SESSION_MANAGER::get_team_refusal(owner, team))
        return true;
    // Both ends of the search are the same date, so only that one day is looked at.
    const FIXTURE *fixture = calendar->find_fixture(date, date, team, nullptr, nullptr, true);
    const ACTUAL_COMP *comp = fixture ? fixture->competition : nullptr;
    // The search may turn up a match of some other competition, so the type is checked before
    // cancelling; a league match that day stays.
    if (comp && (comp->get_type_code() == comp_types::under_21_and_friendly ||
                 comp->get_type_code() == comp_types::friendly_tournament))
        calendar->cancel_fixture(*fixture);
    return true;
}

bool CANCEL_FRIENDLY_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    // The team comes before the date, and read expects them in that order.
    return DATABASE::write_team_reference(team, stream, by_index, false) && date.pack(stream);
}

bool CANCEL_FRIENDLY_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_team_reference(team, stream) && date.unpack(stream);
}
