// The screen side of the client fixture: reading the stream back and the small questions
// the panels ask of the record.

#include "managers/client_records/client_fixture.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/event_codes.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"

namespace {

namespace flags_of = client_fixture_flags;

// Bounds check shared by get_home_team and get_away_team. With one team on a side, 0 answers it,
// while 1 and -1 report the error and give null. The sign has to be tested as well, because n
// comes in as a signed number.
TEAM_BASE *team_at(const CLIENT_FIXTURE::TEAM_ARRAY &side, int32_t n)
{
    if (n < 0 || n >= side.get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return side.get(n)->team;
}

// The first entry's team, none (and no warning) for an empty side.
TEAM_BASE *first_of(const CLIENT_FIXTURE::TEAM_ARRAY &side)
{
    return side.get_count() > 0 ? side.get(0)->team : nullptr;
}

// Joins what the stream sends in separate sections (team, league, place) into one entry. The entry
// is added even when team is null, so a side can have a count of one and still no team; first_of
// then answers null just as it does for an empty side.
void add_team(CLIENT_FIXTURE::TEAM_ARRAY &side, TEAM_BASE *team, COMP *competition, uint8_t position)
{
    auto *entry = new CLIENT_FIXTURE_TEAM;
    entry->team = team;
    entry->competition = competition;
    entry->position = position;
    side.add(entry);
}

// An 8-bit count, read and held to what a match squad can have.
bool read_count(DATA_STREAM &message, uint8_t &count)
{
    // The limit is checked before a loop runs on the count: 23 passes, 24 fails the whole read.
    return message.read_char(count) && count <= CLIENT_FIXTURE::max_line_up;
}

bool read_persons(DATA_STREAM &message, CLIENT_FIXTURE::PERSON_LIST &list)
{
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !read_count(message, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        // A failed read ends the unpacking, while a good read that leaves person null only skips
        // this entry. The reference has been taken from the stream by then, so the next one starts
        // at the right place.
        if (!database->read_person_reference(person, message))
            return false;
        // A person this machine does not know is left out, so the list may be shorter.
        if (person)
            list.add(person);
    }
    return true;
}

// Ratings are 1-10 and goal counts at least 1: a zero is left out so the lists stay aligned
// with their persons.
bool read_values(DATA_STREAM &message, CLIENT_FIXTURE::BYTE_LIST &list)
{
    uint8_t count = 0;
    if (!read_count(message, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // The byte is read as signed, so the test below drops more than zero: 200 arrives as -56
        // and is left out too.
        int8_t value = 0;
        if (!message.read_char(value))
            return false;
        if (value > 0)
            list.add(static_cast<uint8_t>(value));
    }
    return true;
}

} // namespace

CLIENT_FIXTURE::CLIENT_FIXTURE()
{
    // A placeholder until the date section is read. Whether the date is real is told by the date
    // flag, not by this value.
    date.set_date(1, 1, 1900, 0);
}

bool CLIENT_FIXTURE::read_line_up(DATA_STREAM &message, bool home_side)
{
    // Read unsigned and stored signed: 11 stays 11, and 255 becomes -1, the value for no
    // substitutes. No player index equals -1, so get_lineup_text then never starts a substitutes
    // part.
    uint8_t first_sub = 255;
    if (!message.read_char(first_sub))
        return false;
    (home_side ? home_first_sub : away_first_sub) = static_cast<int8_t>(first_sub);
    // The order of these calls is the stream's order. && runs them left to right and stops at the
    // first failure; swapping two would read one list's bytes as another's.
    return read_persons(message, home_side ? home_players : away_players) &&
           read_values(message, home_side ? home_ratings : away_ratings) &&
           read_persons(message, home_side ? home_scorers : away_scorers) &&
           read_values(message, home_side ? home_goal_counts : away_goal_counts) &&
           read_persons(message, home_side ? home_off : away_off);
}

// No section carries a length or a tag, so the order of the reads below is the format itself and
// has to match the writer's step by step. The sides are appended to, not cleared: a second call on
// the same record would put its teams behind the first ones.
bool CLIENT_FIXTURE::unpack(DATA_STREAM &message, TEAM_BASE *extra_team)
{
    DATABASE *database = get_database();
    // The word goes straight into the member, so after a false return flags may name sections that
    // were not read. Callers have to check the result before asking the record for texts.
    if (!database || !message.read_unsigned_long(flags))
        return false;
    // The stream comes from a peer: a word with a bit no writer sets is not a fixture.
    if (flags & ~flags_of::known)
        return false;
    if ((flags & flags_of::date) && !date.unpack(message))
        return false;
    // Teams, places and leagues arrive as three sections, one after another, so they wait in
    // locals until all are read; index 0 is home, 1 is away.
    TEAM_BASE *sides[2] = {nullptr, nullptr};
    if ((flags & flags_of::home_team) && !database->read_team_reference(sides[0], message))
        return false;
    if ((flags & flags_of::away_team) && !database->read_team_reference(sides[1], message))
        return false;
    uint8_t positions[2] = {0, 0};
    if ((flags & flags_of::positions) &&
        (!message.read_char(positions[0]) || !message.read_char(positions[1])))
        return false;
    COMP *leagues[2] = {nullptr, nullptr};
    if ((flags & flags_of::leagues) && (!database->read_comp_reference(leagues[0], message) ||
                                        !database->read_comp_reference(leagues[1], message)))
        return false;
    if (flags & flags_of::home_team)
        add_team(home, sides[0], leagues[0], positions[0]);
    if (flags & flags_of::away_team)
        add_team(away, sides[1], leagues[1], positions[1]);
    // Exactly one of the two forms follows, and neither is optional. A planned friendly leaves
    // order at 0, and SORT_BY_ORDER sorts it by that.
    if (flags & flags_of::planned_friendly) {
        if (!text.unpack(message))
            return false;
    } else if (!name.unpack(message) || !message.read_short(order)) {
        return false;
    }
    // Both result kinds come before both goals. Without this section the goals stay at -1, which
    // tells an unplayed fixture from a 0-0.
    if ((flags & flags_of::played) &&
        (!message.read_char(home_result_kind) || !message.read_char(away_result_kind) ||
         !message.read_char(home_goals) || !message.read_char(away_goals)))
        return false;
    if (flags & flags_of::weather) {
        // The writer always sends the four bytes together; a short stream fails later.
        for (uint8_t &value : weather)
            message.read_char(value);
    }
    if ((flags & flags_of::scouting) && !scouting.unpack(message))
        return false;
    if ((flags & flags_of::squad_rules) && !rules.load(message))
        return false;
    if ((flags & flags_of::aggregate) &&
        (!message.read_char(home_aggregate_result) || !message.read_char(away_aggregate_result) ||
         !message.read_char(home_aggregate) || !message.read_char(away_aggregate)))
        return false;
    if (flags & flags_of::details) {
        // Indexes are checked at both ends before the lookup: in a table of 500, 499 is found,
        // while 500 and -1 give none. A bad index or a record of another type leaves the pointer
        // null and does not fail the read.
        int16_t stadium_index = -1;
        int16_t city_index = -1;
        if (!message.read_short(stadium_index) || !message.read_short(city_index) ||
            !message.read_short(tie_rules) || !message.read_char(tie_rules2) ||
            !message.read_char(home_rank) || !message.read_char(away_rank) || !message.read_char(sub_rule))
            return false;
        const DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
        const DATABASE_TABLE *cities = database->get_table(table_ids::cities);
        stadium = stadiums && stadium_index >= 0 && stadium_index < stadiums->get_count()
                      ? dynamic_cast<STADIUM *>(stadiums->get_record(stadium_index))
                      : nullptr;
        city = cities && city_index >= 0 && city_index < cities->get_count()
                   ? dynamic_cast<CITY *>(cities->get_record(city_index))
                   : nullptr;
        if (!home_availability.read(message) || !away_availability.read(message) ||
            !message.read_float(strength))
            return false;
    }
    if (flags & flags_of::line_ups) {
        // Players pair with ratings, and scorers with goal counts, by index alone, so all ten
        // lists are emptied before any is filled again.
        for (PERSON_LIST *list :
             {&home_players, &home_scorers, &home_off, &away_players, &away_scorers, &away_off})
            list->clear(false, false);
        for (BYTE_LIST *list : {&home_ratings, &home_goal_counts, &away_ratings, &away_goal_counts})
            list->clear(false, false);
        if (!read_line_up(message, true) || !read_line_up(message, false) || !message.read_long(attendance))
            return false;
    }
    // Reached only once every section has been read, so a failed unpack lacks this team. With the
    // home bit set it joins the away side, otherwise the home side, with no league and 255 for its
    // place.
    if (extra_team)
        add_team((flags & flags_of::home_team) ? away : home, extra_team, nullptr, 255);
    return true;
}

TEAM_BASE *CLIENT_FIXTURE::get_home_team(int32_t n) const
{
    return team_at(home, n);
}

TEAM_BASE *CLIENT_FIXTURE::get_away_team(int32_t n) const
{
    return team_at(away, n);
}

// Any team other than the first home team counts as the away side here, so a team that is not in
// the fixture gets the home team as its answer.
TEAM_BASE *CLIENT_FIXTURE::get_opponent(const TEAM_BASE *team) const
{
    return is_home(team) ? first_of(away) : first_of(home);
}

bool CLIENT_FIXTURE::is_home(const TEAM_BASE *team) const
{
    // Without the count test, a null team would match an empty home side, since first_of answers
    // null for it.
    return home.get_count() > 0 && first_of(home) == team;
}

uint8_t CLIENT_FIXTURE::get_venue_code(const TEAM_BASE *team) const
{
    // Tested first, so at a neutral ground even the first home team gets 3.
    if (flags & flags_of::neutral)
        return 3;
    return is_home(team) ? 1 : 2;
}

uint8_t CLIENT_FIXTURE::get_home_position() const
{
    return home.get_count() > 0 ? home.get(0)->position : 0;
}

uint8_t CLIENT_FIXTURE::get_away_position() const
{
    return away.get_count() > 0 ? away.get(0)->position : 0;
}

bool CLIENT_FIXTURE::equal(const CLIENT_FIXTURE &other) const
{
    // Compares the record pointers, so two unset stages count as the same. Teams, date and order
    // play no part.
    for (int32_t i = 0; i < 3; ++i)
        if (name.stage_names[i] != other.name.stage_names[i])
            return false;
    return true;
}

namespace {

constexpr uint32_t view_action = 0x56574658u; // 'VWFX'
constexpr uint32_t date_key = 0x64617465u;    // 'date'
constexpr uint32_t team_key = 0x7465616Du;    // 'team'
constexpr uint32_t object_key = 0x6F626A74u;  // 'objt'

// The date and the home team's index identify the fixture in the event; -1 stands for no home
// team. Testing the flag keeps the constructor's 1900 date from being sent as a real one.
EVENT *make_fixture_event(uint32_t action, const CLIENT_FIXTURE &fixture)
{
    if (!(fixture.flags & flags_of::date))
        return nullptr;
    auto *event = new ACTION_EVENT(action);
    const TEAM_BASE *team = first_of(fixture.home);
    event->set_value(date_key, TYPED_VALUE::construct_unsigned_long(fixture.date.get_value()));
    event->set_value(team_key, TYPED_VALUE::construct_long(team ? team->get_index() : -1));
    return event;
}

} // namespace

EVENT *CLIENT_FIXTURE::link_event() const
{
    return make_fixture_event(event_codes::link_action, *this);
}

EVENT *CLIENT_FIXTURE::view_event()
{
    EVENT *event = make_fixture_event(view_action, *this);
    // Adds the address of this record, not a copy, so the record has to outlive any use of that
    // value.
    if (event)
        event->set_value(object_key, TYPED_VALUE::construct_pointer(this));
    return event;
}

int CLIENT_FIXTURE::SORT_BY_ORDER::compare(const void *a, const void *b)
{
    // The arguments point at array slots that each hold a CLIENT_FIXTURE pointer, hence the double
    // indirection.
    const CLIENT_FIXTURE *first = *static_cast<CLIENT_FIXTURE *const *>(a);
    const CLIENT_FIXTURE *second = *static_cast<CLIENT_FIXTURE *const *>(b);
    if (first->order != second->order)
        return first->order < second->order ? -1 : 1;
    // Reached only on equal orders: 3 against 5 has already answered -1. A fixture without a home
    // team or owner keeps an empty name.
    RAW_STRING names[2];
    const CLIENT_FIXTURE *both[2] = {first, second};
    for (int32_t i = 0; i < 2; ++i) {
        const TEAM_BASE *team = first_of(both[i]->home);
        const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
        if (owner)
            owner->get_text(names[i], nullptr);
    }
    return names[0].compare(names[1]);
}
