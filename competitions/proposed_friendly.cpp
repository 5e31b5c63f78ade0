/*
 * Carries a proposed match, tour or tournament from invitation to calendar: it collects answers,
 * lists pending days, saves and loads the proposal, and creates the real fixtures or tournament in
 * make_real. The base class keeps invited sides and answers in parallel lists, so place i of one
 * belongs to place i of the other, and the derived classes add their own dates. An object must be
 * created for its kind before unpack can fill it, and unpack reads fields in the order pack wrote
 * them. The free functions at the end test dates by asking the competition calendar about a trial
 * fixture, one day at a time.
 */
#include "competitions/proposed_friendly.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/friendly_comp.h"
#include "competitions/friendly_actual_comp.h"
#include "competitions/friendly_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"

#include <algorithm>
#include <cstddef>

namespace {

bool write_team(const TEAM_BASE *team, DATA_STREAM &stream)
{
    return DATABASE::write_team_reference(team, stream, 0, false);
}

// Succeeds with a null team when the stream holds an empty reference, so callers that need a side
// must test for it themselves. It fails when there is no database, when the read fails, or when
// the record found is some other TEAM_BASE and not a TEAM.
bool read_team(TEAM *&team, DATA_STREAM &stream)
{
    team = nullptr;
    DATABASE *database = get_database();
    TEAM_BASE *read = nullptr;
    if (!database || !database->read_team_reference(read, stream))
        return false;
    team = dynamic_cast<TEAM *>(read);
    return !read || team;
}

// Both ends count: with a range of the 1st to the 5th, the 5th is 0 days after the end and still
// passes, while the 6th gives 1 and fails.
bool in_range(const QV_SHORT_DATE &date, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to)
{
    return date.get_days_since(from) >= 0 && date.get_days_since(to) <= 0;
}

void add_entry(PENDING_FRIENDLY_LIST &list, const QV_SHORT_DATE &day, const TEAM_BASE *home, TEAM *opponent,
               uint8_t venue, const RAW_STRING &name)
{
    PENDING_FRIENDLY entry;
    entry.date.assign_short_date(day);
    // The kick-off is reached by stepping on from the time assign_short_date leaves: slot 0 keeps
    // that time, slot 2 moves it on twice.
    for (uint8_t slot = get_friendly_kick_off_slot(home, day); slot > 0; --slot)
        entry.date.next_time_slot();
    entry.name = name;
    entry.opponent = opponent;
    entry.venue = venue;
    list.push_back(entry);
}

// A test fixture of the friendly competition on the day: true when the calendar has a
// clash for it.
bool friendly_day_clashes(TEAM *home, STADIUM *venue, const QV_SHORT_DATE &day)
{
    // Without a competition manager there is nothing to clash with, so the day counts as free.
    COMP_MANAGER *calendar = get_comp_manager();
    if (!calendar)
        return false;
    FIXTURE test;
    FRIENDLY_MANAGER *manager = get_friendly_manager();
    test.competition = manager ? manager->get_friendly_comp() : nullptr;
    // Callers fill in one of the two: a side with no venue asks whether the team is busy, a venue
    // with no side asks whether the ground is taken.
    test.home_team = home;
    test.venue = venue;
    test.fixture_kind = 1;
    test.date.assign_short_date(day);
    return calendar->check_clashes(test, nullptr, 3, nullptr, nullptr) != 0;
}

} // namespace

// Gives other files access to the helper above, which the unnamed namespace keeps local to this
// one.
bool is_friendly_day_clash(TEAM *home, STADIUM *venue, const QV_SHORT_DATE &day)
{
    return friendly_day_clashes(home, venue, day);
}

// A league of four needs three rounds for each side to meet the other three, one round a day. Any
// other kind gets 2.
uint8_t get_tournament_days(uint8_t kind)
{
    return kind == friendly_kinds::league ? 3 : 2;
}

// The organiser is included in the count, so a cup or league has 4 sides of which 3 are invited;
// has_full_field relies on this.
uint8_t get_tournament_team_count(uint8_t kind)
{
    return kind == friendly_kinds::cup || kind == friendly_kinds::league ? 4 : 2;
}

// Any non-zero answer counts as acceptance. With no answers stored the loop finds no refusal and
// the result is true.
bool PROPOSED_FRIENDLY::all_accepted() const
{
    for (const uint8_t answer : answers)
        if (answer == 0)
            return false;
    return true;
}

// The first place the side holds decides. A place beyond the end of the answers list counts as not
// accepted.
bool PROPOSED_FRIENDLY::has_accepted(const TEAM_BASE *team) const
{
    for (size_t i = 0; i < invited_teams.size(); ++i)
        if (invited_teams[i] == team)
            return i < answers.size() && answers[i] != 0;
    return false;
}

void PROPOSED_FRIENDLY::set_invited_teams(const std::vector<TEAM *> &teams)
{
    invited_teams = teams;
    answers.assign(teams.size(), 0);
}

void PROPOSED_FRIENDLY::set_invited(int32_t index, TEAM *team)
{
    if (index < 0)
        return;
    // Both lists grow but never shrink, and each is tested on its own because their lengths may
    // differ. Setting index 2 on empty lists gives three places, the first two without a side and
    // all three unanswered.
    if (static_cast<int32_t>(invited_teams.size()) <= index)
        invited_teams.resize(static_cast<size_t>(index) + 1, nullptr);
    if (static_cast<int32_t>(answers.size()) <= index)
        answers.resize(static_cast<size_t>(index) + 1, 0);
    invited_teams[static_cast<size_t>(index)] = team;
}

TEAM *PROPOSED_FRIENDLY::get_invited(int32_t index) const
{
    if (index < 0 || index >= get_invited_count()) {
        report_error(true, "array access out of bounds", 0);
        return nullptr;
    }
    return invited_teams[static_cast<size_t>(index)];
}

// The bound is the length of the answers list, not of the invited list; setup_from_available can
// make answers the longer of the two.
uint8_t PROPOSED_FRIENDLY::get_answer(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(answers.size())) {
        report_error(true, "array access out of bounds", 0);
        return 0;
    }
    return answers[static_cast<size_t>(index)];
}

// Does not grow the list: the place must already exist through set_invited_teams, set_invited,
// setup_from_available or a load.
void PROPOSED_FRIENDLY::set_answer(int32_t index, uint8_t value)
{
    if (index < 0 || index >= static_cast<int32_t>(answers.size())) {
        report_error(true, "array access out of bounds", 0);
        return;
    }
    answers[static_cast<size_t>(index)] = value;
}

bool PROPOSED_FRIENDLY::is_involved(const TEAM *team) const
{
    // Without this test a null team would match a missing organiser or an empty invited place.
    if (!team)
        return false;
    if (team == organiser)
        return true;
    for (const TEAM *invited : invited_teams)
        if (invited == team)
            return true;
    return false;
}

// Layout: organiser, match rules, a one-byte count, that many team references, then that many
// answers. unpack_base depends on this exact order.
bool PROPOSED_FRIENDLY::pack_base(DATA_STREAM &stream) const
{
    if (!write_team(organiser, stream) || !stream.write_unsigned_short(match_rules) ||
        !stream.write_char(static_cast<uint8_t>(invited_teams.size())))
        return false;
    for (const TEAM *team : invited_teams)
        if (!write_team(team, stream))
            return false;
    // One answer is written for each invited side, with 0 where none is stored, because the reader
    // uses the single count for both lists.
    for (size_t i = 0; i < invited_teams.size(); ++i)
        if (!stream.write_char(i < answers.size() ? answers[i] : 0))
            return false;
    return true;
}

bool PROPOSED_FRIENDLY::unpack_base(DATA_STREAM &stream)
{
    uint8_t count = 0;
    // Every answer, news item and date check starts from the organiser.
    if (!read_team(organiser, stream) || !organiser || !stream.read_short(match_rules) || !stream.read_char(count))
        return false;
    // Both lists get their full size first so the loops below can read straight into their places.
    // If a read fails midway, what has been loaded so far stays in the object, so a false result
    // means its contents cannot be used.
    invited_teams.assign(count, nullptr);
    answers.assign(count, 0);
    // An empty reference is accepted here, unlike for the organiser, so an invited place may come
    // back without a side.
    for (uint8_t i = 0; i < count; ++i)
        if (!read_team(invited_teams[i], stream))
            return false;
    for (uint8_t i = 0; i < count; ++i)
        if (!stream.read_char(answers[i]))
            return false;
    return true;
}

bool PROPOSED_FRIENDLY::pack(DATA_STREAM &stream) const
{
    return pack_base(stream);
}

bool PROPOSED_FRIENDLY::unpack(DATA_STREAM &stream)
{
    return unpack_base(stream);
}

void PROPOSED_FRIENDLY_MATCH::set_dates(const std::vector<QV_SHORT_DATE> &dates)
{
    if (!dates.empty())
        date = dates.front();
}

void PROPOSED_FRIENDLY_MATCH::set_opponent(TEAM *team)
{
    set_invited_teams({team});
}

void PROPOSED_FRIENDLY_MATCH::add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from,
                                                  const QV_SHORT_DATE &to, PENDING_FRIENDLY_LIST &list) const
{
    if (!is_involved(team) || !in_range(date, from, to))
        return;
    TEAM *invited = invited_teams.empty() ? nullptr : invited_teams.front();
    // The home side is worked out from the hosting flag, whoever is asking, because add_entry
    // takes the kick-off slot from it. The venue below is seen from the asking side: with
    // organiser_hosts 1 the organiser's entry says 1 and the invited side's says 2, and any other
    // value swaps them.
    const TEAM_BASE *home = organiser_hosts == 1 ? static_cast<TEAM_BASE *>(organiser) : invited;
    if (team == organiser)
        add_entry(list, date, home, invited, organiser_hosts == 1 ? 1 : 2, RAW_STRING());
    else
        add_entry(list, date, home, organiser, organiser_hosts == 1 ? 2 : 1, RAW_STRING());
}

// The hosting side is passed first, as the home team. The last argument is where a tour passes its
// fixture block id; a match creates no block and passes -1.
void PROPOSED_FRIENDLY_MATCH::make_real()
{
    TEAM *invited = invited_teams.empty() ? nullptr : invited_teams.front();
    if (organiser_hosts == 1)
        add_friendly_fixture(date, organiser, invited, match_rules, -1);
    else
        add_friendly_fixture(date, invited, organiser, match_rules, -1);
}

bool PROPOSED_FRIENDLY_MATCH::pack(DATA_STREAM &stream) const
{
    return date.pack(stream) && stream.write_char(organiser_hosts) && pack_base(stream);
}

bool PROPOSED_FRIENDLY_MATCH::unpack(DATA_STREAM &stream)
{
    return date.unpack(stream) && stream.read_char(organiser_hosts) && unpack_base(stream);
}

void PROPOSED_FRIENDLY_TOUR::setup_from_available(const AVAILABLE_FRIENDLY_TEAM &record, int32_t n)
{
    tour_nation = record.tour_nation;
    organiser = record.team;
    match_rules = 0;
    // Only adds places, so answers already there survive. The hosts themselves are not set here;
    // set_invited can fill them in later without disturbing these answers.
    while (static_cast<int32_t>(answers.size()) < n)
        answers.push_back(0);
}

// An answer carries over only when the same host has the same date in both versions, wherever
// either stands in its list. If a host moves from the 10th to the 12th, its old answer is not
// taken over. A proposal that is not a tour leaves everything as it was.
void PROPOSED_FRIENDLY_TOUR::copy_answers(const PROPOSED_FRIENDLY &earlier)
{
    const auto *other = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(&earlier);
    if (!other)
        return;
    for (size_t b = 0; b < invited_teams.size() && b < dates.size() && b < answers.size(); ++b)
        for (size_t i = 0; i < other->invited_teams.size() && i < other->dates.size() && i < other->answers.size();
             ++i)
            if (other->invited_teams[i] == invited_teams[b] &&
                other->dates[i].get_days_since(dates[b]) == 0)
                answers[b] = other->answers[i];
}

QV_SHORT_DATE PROPOSED_FRIENDLY_TOUR::get_first_date() const
{
    return dates.empty() ? QV_SHORT_DATE() : dates.front();
}

QV_SHORT_DATE PROPOSED_FRIENDLY_TOUR::get_last_date() const
{
    return dates.empty() ? QV_SHORT_DATE() : dates.back();
}

void PROPOSED_FRIENDLY_TOUR::add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from,
                                                 const QV_SHORT_DATE &to, PENDING_FRIENDLY_LIST &list) const
{
    if (!team)
        return;
    // Stopping at the shorter list keeps each date paired with a host. The loop runs on after a
    // match is found, so a host visited twice gets two entries.
    for (size_t i = 0; i < dates.size() && i < invited_teams.size(); ++i) {
        if (!in_range(dates[i], from, to))
            continue;
        TEAM *host = invited_teams[i];
        // The touring side is away on each date, with the host as opponent; the host sees the same
        // day as a home match against the organiser.
        if (team == organiser)
            add_entry(list, dates[i], host, host, 2, RAW_STRING());
        else if (team == host)
            add_entry(list, dates[i], host, organiser, 1, RAW_STRING());
    }
}

void PROPOSED_FRIENDLY_TOUR::make_real()
{
    if (dates.empty() || !organiser)
        return;
    // The id is taken first because the block and the tour's fixtures all carry it. The block runs
    // from the day before the first date to the day after the last: dates of the 10th to the 15th
    // give the 9th to the 16th.
    const int16_t block_id = take_next_fixture_block_id();
    add_fixture_block(organiser, get_first_date().subtract_days(1), get_last_date().add_days(1),
                      fixture_block_kinds::friendly_tour, block_id, comp_types::under_21_and_friendly);
    for (size_t i = 0; i < dates.size() && i < invited_teams.size(); ++i)
        add_friendly_fixture(dates[i], invited_teams[i], organiser, match_rules, block_id);
}

// The tour nation, the date count and the dates go ahead of the shared fields, which carry a
// separate count for the hosts; unpack compares the two.
bool PROPOSED_FRIENDLY_TOUR::pack(DATA_STREAM &stream) const
{
    if (!DATABASE::write_record_reference_16(tour_nation, stream) ||
        !stream.write_char(static_cast<uint8_t>(dates.size())))
        return false;
    for (const QV_SHORT_DATE &date : dates)
        if (!date.pack(stream))
            return false;
    return pack_base(stream);
}

bool PROPOSED_FRIENDLY_TOUR::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !database->read_nation_reference(tour_nation, stream) || !stream.read_char(count))
        return false;
    dates.assign(count, QV_SHORT_DATE());
    for (QV_SHORT_DATE &date : dates)
        if (!date.unpack(stream))
            return false;
    // Date i belongs to host i: a tour whose counts differ has no meaning.
    return unpack_base(stream) && invited_teams.size() == dates.size();
}

void PROPOSED_FRIENDLY_COMP::set_dates(const std::vector<QV_SHORT_DATE> &dates)
{
    if (!dates.empty())
        start_date = dates.front();
}

void PROPOSED_FRIENDLY_COMP::set_name(const RAW_STRING &text)
{
    // The cut also keeps the name loadable, since unpack refuses a length above max_name_length.
    const int32_t length = text.get_length() < max_name_length ? text.get_length() : max_name_length;
    name = RAW_STRING(text.get_text(), length);
}

void PROPOSED_FRIENDLY_COMP::copy_answers(const PROPOSED_FRIENDLY &earlier)
{
    const auto *other = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(&earlier);
    // A tournament has one start date for everyone, so a changed date or a different number of
    // sides discards the earlier answers as a whole. Below, a side must also hold the same place
    // in both lists, unlike in a tour.
    if (!other || other->invited_teams.size() != invited_teams.size() ||
        other->start_date.get_days_since(start_date) != 0)
        return;
    for (size_t i = 0; i < invited_teams.size() && i < answers.size() && i < other->answers.size(); ++i)
        if (other->invited_teams[i] == invited_teams[i])
            answers[i] = other->answers[i];
}

QV_SHORT_DATE PROPOSED_FRIENDLY_COMP::get_last_date() const
{
    // The start date is itself the first day, hence the -1: a three-day league starting on the
    // 10th ends on the 12th, a two-day cup on the 11th.
    return start_date.add_days(static_cast<int16_t>(get_tournament_days(kind) - 1));
}

void PROPOSED_FRIENDLY_COMP::add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from,
                                                 const QV_SHORT_DATE &to, PENDING_FRIENDLY_LIST &list) const
{
    if (!is_involved(team))
        return;
    const bool organising = team == organiser;
    // One entry for each tournament day, without an opponent. The organiser is passed as the home
    // side only for its own entries; an invited side's entries go to add_entry with no home side
    // and venue 2.
    for (int32_t d = 0; d < get_tournament_days(kind); ++d)
        add_entry(list, start_date.add_days(static_cast<int16_t>(d)), organising ? organiser : nullptr, nullptr,
                  organising ? 1 : 2, name);
}

bool PROPOSED_FRIENDLY_COMP::has_full_field() const
{
    // The number must match exactly: for a cup or league, 4 - 1 = 3 invited sides. An empty place
    // fails just as a missing one does.
    if (!organiser || invited_teams.size() != static_cast<size_t>(get_tournament_team_count(kind) - 1))
        return false;
    for (const TEAM *side : invited_teams)
        if (!side)
            return false;
    return true;
}

void PROPOSED_FRIENDLY_COMP::make_real()
{
    FRIENDLY_MANAGER *manager = get_friendly_manager();
    if (!manager || !has_full_field())
        return;
    ACTUAL_COMP *made = create_friendly_tournament(kind);
    auto *tournament = dynamic_cast<FRIENDLY_ACTUAL_COMP *>(made);
    // The cast gives null both when nothing was created and when the competition is of another
    // type; delete covers both, as deleting null does nothing.
    if (!tournament) {
        delete made;
        return;
    }
    // The tournament is filled in before the manager receives it, so the manager is never handed
    // an empty one. It is not deleted here after that.
    tournament->setup_from_proposal(*this);
    manager->add_tournament(tournament);
}

RULE_GROUP *PROPOSED_FRIENDLY_COMP::choose_rule_group() const
{
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    if (!groups || !organiser)
        return nullptr;
    // The tests run from narrowest to widest and the first that holds decides. One missing side or
    // one club is enough to rule out the international group.
    bool all_national = organiser->is_national();
    for (const TEAM *side : invited_teams)
        all_national = all_national && side && side->is_national();
    if (all_national)
        return groups->find_by_kind(rule_group_kinds::international);

    NATION *nation = organiser->get_nation();
    bool one_nation = nation != nullptr;
    for (const TEAM *side : invited_teams)
        one_nation = one_nation && side && side->get_nation() == nation;
    if (one_nation && nation->get_rule_group())
        return nation->get_rule_group();

    CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    bool one_continent = continent != nullptr;
    // A side without a nation does not break the common continent, though it does break the common
    // nation tested above. An organiser without a nation rules out both.
    for (const TEAM *side : invited_teams) {
        const NATION *other = side ? side->get_nation() : nullptr;
        one_continent = one_continent && (!other || other->get_continent() == continent);
    }
    if (one_continent && !one_nation && continent->rule_group)
        return continent->rule_group;
    return groups->find_by_kind(rule_group_kinds::worldwide_club);
}

NATION *PROPOSED_FRIENDLY_COMP::get_common_nation() const
{
    // When the organiser has no nation the result is null either way: the loop returns null at the
    // first side that differs, or the null nation is returned at the end.
    NATION *nation = organiser ? organiser->get_nation() : nullptr;
    for (const TEAM *side : invited_teams)
        if (!side || side->get_nation() != nation)
            return nullptr;
    return nation;
}

CONTINENT *PROPOSED_FRIENDLY_COMP::get_common_continent() const
{
    const NATION *nation = organiser ? organiser->get_nation() : nullptr;
    CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    // Sides that are missing or have no nation are passed over instead of ending the search, so
    // this is looser than get_common_nation.
    for (const TEAM *side : invited_teams) {
        const NATION *other = side ? side->get_nation() : nullptr;
        if (other && other->get_continent() != continent)
            return nullptr;
    }
    return continent;
}

bool PROPOSED_FRIENDLY_COMP::pack(DATA_STREAM &stream) const
{
    // The stream's text form: the length, then each character and a closing zero as
    // 16-bit values.
    const int32_t length = name.get_length();
    if (!start_date.pack(stream) || !stream.write_long(length))
        return false;
    const char *text = name.get_text();
    // The loop runs one step past the text to write the closing zero, so a name of 3 characters
    // takes 4 values. An empty name writes its length alone, with no zero, and unpack uses the
    // same condition.
    for (int32_t i = 0; length > 0 && i <= length; ++i)
        if (!stream.write_short(static_cast<int16_t>(i < length ? static_cast<signed char>(text[i]) : 0)))
            return false;
    return stream.write_char(kind) && pack_base(stream);
}

bool PROPOSED_FRIENDLY_COMP::unpack(DATA_STREAM &stream)
{
    int32_t length = 0;
    // The length is checked before anything is read into text, which has room for max_name_length
    // characters and a closing zero.
    if (!start_date.unpack(stream) || !stream.read_long(length) || length < 0 || length > max_name_length)
        return false;
    char text[max_name_length + 1] = {};
    for (int32_t i = 0; length > 0 && i <= length; ++i) {
        uint16_t value = 0;
        if (!stream.read_short(value))
            return false;
        // The closing zero is read to move the stream on but not stored. Keeping the low byte
        // undoes the sign extension done by pack: character 0xE9 is written as 0xFFE9 and comes
        // back as 0xE9.
        if (i < length)
            text[i] = static_cast<char>(value & 0xFF);
    }
    name = RAW_STRING(text, length);
    uint8_t stored_kind = 0;
    if (!stream.read_char(stored_kind) || stored_kind != kind)
        return false;
    return unpack_base(stream);
}

std::unique_ptr<PROPOSED_FRIENDLY> create_proposed_friendly(uint8_t kind)
{
    switch (kind) {
    case friendly_kinds::match:
        return std::make_unique<PROPOSED_FRIENDLY_MATCH>();
    case friendly_kinds::tour:
        return std::make_unique<PROPOSED_FRIENDLY_TOUR>();
    // Cup and league share a class, so the kind is passed on: it sets the number of days and is
    // what unpack compares with the stored kind.
    case friendly_kinds::cup:
    case friendly_kinds::league:
        return std::make_unique<PROPOSED_FRIENDLY_COMP>(kind);
    default:
        return nullptr;
    }
}

bool is_team_free_for_friendly(TEAM *team, const QV_DATE &date, const HUMAN_NON_PLAYER *human)
{
    // A friendly he has confirmed but that is not yet registered holds its days.
    const QV_SHORT_DATE day(date);
    // With no human given the loop is skipped and the calendar alone decides.
    for (int32_t i = 0; human && team && i < human->committed_sessions.get_count(); ++i) {
        const auto *edit = dynamic_cast<const FRIENDLY_EDIT_SESSION *>(human->committed_sessions.get(i));
        if (edit && edit->team == team && edit->covers_date(day))
            return false;
    }
    return !friendly_day_clashes(team, nullptr, date);
}

bool check_friendly_dates(const QV_SHORT_DATE &first, const QV_SHORT_DATE &last, TEAM *organiser,
                          const std::vector<TEAM *> &invited, TEAM *&busy, uint8_t kind, bool host,
                          const HUMAN_NON_PLAYER *human)
{
    // Cleared first, so a false result with busy still null means that no particular side is to
    // blame: the organiser's ground is taken or an invited place is empty.
    busy = nullptr;
    // No side plays itself, and a match or a tournament takes each side once; a tour may
    // visit a host twice.
    for (size_t i = 0; i < invited.size(); ++i) {
        TEAM *side = invited[i];
        const auto earlier = invited.begin() + static_cast<std::ptrdiff_t>(i);
        if (side && (side == organiser ||
                     (kind != friendly_kinds::tour && std::find(invited.begin(), earlier, side) != earlier))) {
            busy = side;
            return false;
        }
    }
    // Every day between the two, whichever comes first; counted, so that no date of a
    // saved game can keep the walk from ending.
    const bool forward = last.get_days_since(first) >= 0;
    const QV_SHORT_DATE from = forward ? first : last;
    const int32_t days = forward ? last.get_days_since(first) : first.get_days_since(last);
    QV_SHORT_DATE day = from;
    // Both ends are included, so equal dates give days = 0 and one pass. A range from the 10th to
    // the 12th gives 2 and three passes.
    for (int32_t n = 0; n <= days; ++n, day = day.add_days(1)) {
        QV_DATE at;
        at.assign_short_date(day);
        STADIUM *ground = organiser ? organiser->get_stadium() : nullptr;
        // The ground is tested without a home side, so this finds other use of the stadium; the
        // organiser's own commitments are tested next.
        if (host && ground && friendly_day_clashes(nullptr, ground, day))
            return false;
        if (!is_team_free_for_friendly(organiser, at, human)) {
            busy = organiser;
            return false;
        }
        // On a tour only the organiser must be free on each of the days, since a host is involved
        // just on its own date.
        if (kind == friendly_kinds::tour)
            continue;
        for (TEAM *side : invited) {
            if (!side)
                return false;
            // The human's sessions are consulted for the organiser only; invited sides are tested
            // against the calendar alone.
            if (!is_team_free_for_friendly(side, at, nullptr)) {
                busy = side;
                return false;
            }
            STADIUM *own_ground = side->get_stadium();
            // When the organiser does not host, the match goes to the invited side's ground, so
            // that ground must be free as well.
            if (!host && own_ground && friendly_day_clashes(nullptr, own_ground, day)) {
                busy = side;
                return false;
            }
        }
    }
    return true;
}

bool check_proposal_dates(const PROPOSED_FRIENDLY &proposal, TEAM *&busy)
{
    const uint8_t kind = proposal.get_kind();
    const bool host = kind != friendly_kinds::tour && proposal.organiser_hosts_matches();
    // A tour's dates may come in any order: the touring side is away from its earliest
    // date to its latest.
    QV_SHORT_DATE first = proposal.get_first_date();
    QV_SHORT_DATE last = proposal.get_last_date();
    if (const auto *tour = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(&proposal)) {
        for (const QV_SHORT_DATE &date : tour->dates) {
            if (date.get_days_since(first) < 0)
                first = date;
            if (date.get_days_since(last) > 0)
                last = date;
        }
    }
    // No human is passed, so committed edit sessions play no part in this check.
    return check_friendly_dates(first, last, proposal.organiser, proposal.get_invited_teams(), busy, kind, host,
                                nullptr);
}
