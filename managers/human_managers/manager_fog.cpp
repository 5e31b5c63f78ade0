/*
 * Keeps one manager's knowledge of persons as a list of levels, built by a survey of the person
 * table and changed later by the daily pass, by screen questions and by scouting. Two rules judge
 * a person from the same set of ties: one gives the level a new record starts at, the other the
 * floor the daily pass holds it to. Records name their person by table index, so lookups depend on
 * those indexes staying the same. A level of 0 and a missing record answer a question alike.
 */
#include "managers/human_managers/manager_fog.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "game/deferred_command.h"
#include "game/game.h"

#include <algorithm>
#include <memory>

namespace {

// Knowledge that nothing refreshes fades by a level after this many days.
constexpr int32_t fading_days = 540;
// Reputations above these make a person known to everyone, or well known locally.
constexpr int32_t famous_reputation = 5250;
constexpr int32_t locally_known_reputation = 4250;

QV_SHORT_DATE today()
{
    // Without a database this is a default date, so the callers need no null test of their own.
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

PERSON *mutable_person(const PERSON *person)
{
    // The lookups for a role are given a non-const pointer. Code here only reads reputations
    // through the result and must keep to that, since the person came in as const.
    return const_cast<PERSON *>(person);
}

// None for a person without a club team and for a national side.
CLUB *club_of(const PERSON *person)
{
    const TEAM_BASE *team = person->get_club_team();
    return team ? team->get_club() : nullptr;
}

const NATION *club_nation(const CLUB *club)
{
    return club ? club->get_nation() : nullptr;
}

// Both have clubs and the first's league is the second's.
bool in_same_league(const CLUB *first, const CLUB *second)
{
    const COMP *league = first && second ? first->get_division() : nullptr;
    // Two clubs without a division share no league, because the null test comes before the
    // comparison.
    return league && league == second->get_division();
}

bool share_national_team(const PERSON *manager, const PERSON *person)
{
    const TEAM_BASE *team = manager->get_national_team();
    return team && team == person->get_national_team();
}

bool is_native_in(const PERSON *person, const NATION *nation)
{
    // An unknown nation makes nobody a native, which lets TIES pass on the nation of a missing
    // club.
    return nation && !person->is_foreign_to_nation(nation, true);
}

// The reputation a viewer with no tie sees: as a player, else as staff.
int32_t world_reputation(const PERSON *person, bool as_player)
{
    // A person without the role asked for scores 0, so is_famous can ask for both roles of anyone.
    if (as_player) {
        const PLAYER *player = PERSON::as_player(mutable_person(person));
        return player ? player->get_world_reputation() : 0;
    }
    const NON_PLAYER *staff = PERSON::as_non_player(mutable_person(person));
    return staff ? staff->get_world_reputation() : 0;
}

// The reputation a viewer of the same club or league sees; a player who is also staff is
// judged as a player.
int32_t local_reputation(const PERSON *person)
{
    if (const PLAYER *player = PERSON::as_player(mutable_person(person)))
        return player->get_home_reputation();
    const NON_PLAYER *staff = PERSON::as_non_player(mutable_person(person));
    return staff ? staff->get_home_reputation() : 0;
}

// Caps for a strong nation, or a name the whole world knows.
bool is_famous(const PERSON *person)
{
    const NATION *nationality = person->get_nationality();
    if (!nationality)
        return false;
    // The division drops the remainder: a nation at 100 weighs 5, so two caps (10) are enough and
    // one (5) is not. A nation below 20 weighs 0, and then no number of caps counts.
    const int32_t weight = nationality->get_nation_reputation() / 20;
    // More than 8.5 in whole numbers.
    if (int32_t(person->get_international_caps()) * weight >= 9)
        return true;
    // Either role is enough, but the limit itself is not: 5250 does not make a person famous, 5251
    // does.
    return world_reputation(person, true) > famous_reputation || world_reputation(person, false) > famous_reputation;
}

// The ties of the manager to the person that the two level rules share.
struct TIES
{
    // Both people must exist, as they are asked without a null test; the two level rules return
    // earlier when either is null.
    TIES(const PERSON *manager, const PERSON *person)
        : manager_club(club_of(manager)), person_club(club_of(person)),
          same_league(in_same_league(manager_club, person_club)),
          national(share_national_team(manager, person)),
          same_club_nation(manager_club && person_club && club_nation(manager_club) &&
                           club_nation(manager_club) == club_nation(person_club)),
          person_native(is_native_in(person, manager->get_nationality())),
          manager_native_in_person_club_nation(is_native_in(manager, club_nation(person_club))),
          club_nation_is_nationality(club_nation(manager_club) &&
                                     club_nation(manager_club) == person->get_nationality()),
          local(local_reputation(person)), age(person->get_age(nullptr))
    {
        // This tie needs no call-up: the person only has to have the nationality of the side the
        // manager runs, while national needs him in that team.
        const TEAM_BASE *managed_nation = manager->get_national_team();
        manages_nationality = managed_nation && person->get_nationality() &&
                              managed_nation->get_nation() == person->get_nationality();
    }

    // The clubs stand first because members are set up in the order they are declared, and the
    // ones after them read both pointers.
    CLUB *manager_club;
    CLUB *person_club;
    bool same_league;
    bool national;
    bool same_club_nation;
    bool person_native;
    bool manager_native_in_person_club_nation;
    bool club_nation_is_nationality;
    bool manages_nationality = false;
    int32_t local;
    int32_t age;
};

} // namespace

MANAGER_FOG::MANAGER_FOG(PERSON *manager) : manager(manager)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t total = persons ? persons->get_count() : 0;
    reserve(total, true);
    GAME *game = get_game();
    if (game) {
        RAW_STRING text("<%person#1>");
        if (manager)
            text.insert_client(1, manager);
        game->send_progress_text(progress_kinds::adding_manager, text, 0, total);
    }
    // With 1000 records the steps fall at 100, then every 50 up to 950, and last at 999, where the
    // mark cannot move on. With fewer than 10 there is a single step, at record 0.
    int32_t mark = total / 10;
    for (int32_t i = 0; i < total; ++i) {
        if (i == mark) {
            if (game)
                game->send_progress_step();
            mark = std::min(mark + total / 20, total - 1);
            // A mark that cannot move on is not reported again.
            if (mark == i)
                mark = -1;
        }
        // An empty place or a record of another type gives null from the cast and is passed over.
        if (const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i)))
            add_person(person);
    }
    if (get_count() == 0)
        clear(true, true);
    else
        reserve(get_count(), false);
    if (game)
        game->end_progress();
}

bool MANAGER_FOG::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The reference, the count and the three fields of each record must keep the order in which
    // read() takes them.
    if (!database || !database->write_person_reference(manager, stream, 0) || !stream.write_long(get_count()))
        return false;
    for (int32_t i = 0; i < get_count(); ++i) {
        const FOG_DATA *data = get(i);
        if (!stream.write_char(uint8_t(data->level)) || !data->date.pack(stream) ||
            !stream.write_long(data->person_index))
            return false;
    }
    return true;
}

bool MANAGER_FOG::read(DATA_STREAM &stream, int32_t most)
{
    DATABASE *database = get_database();
    int32_t count = 0;
    if (!database || !database->read_person_reference(manager, stream) || !stream.read_long(count) || count < 0 ||
        count > most)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto data = std::make_unique<FOG_DATA>();
        // Level 0 is accepted although add_person makes no such record; the next daily pass raises
        // it to the floor or removes it, if its index finds a person.
        if (!stream.read_char(data->level) || data->level < 0 || data->level > fully_known ||
            !data->date.unpack(stream) || !stream.read_long(data->person_index))
            return false;
        add(data.release());
    }
    return true;
}

// The first rule that fits decides, so their order matters. A manager without a nationality starts
// with no knowledge even of famous people, because that test comes before is_famous.
int8_t MANAGER_FOG::initial_knowledge_level(const PERSON *manager, const PERSON *person)
{
    if (!person)
        return fully_known;
    if (!manager || !manager->get_nationality())
        return 0;
    if (is_famous(person))
        return 3;
    const TIES ties(manager, person);
    if (ties.same_league && ties.age > 20)
        return 3;
    if (ties.national || ties.same_club_nation) {
        if (ties.local > locally_known_reputation)
            return 3;
        // A 19-year-old of modest reputation at another club of the same nation gets 2 inside the
        // manager's league and 1 outside it; from 24 on he gets 2 either way.
        return ties.age > 23 || ties.same_league ? 2 : 1;
    }
    if (ties.manager_native_in_person_club_nation || ties.person_native || ties.club_nation_is_nationality ||
        ties.manages_nationality) {
        if (ties.local > locally_known_reputation)
            return 3;
        return ties.age > 23 ? 2 : 1;
    }
    // Reached only when no tie of nation held, so it serves leagues whose clubs belong to
    // different nations: an 18-year-old gets 1 here, a 17-year-old only with a home reputation
    // above 4250.
    if (ties.same_league && ties.age > 17)
        return 1;
    return ties.local > locally_known_reputation ? 1 : 0;
}

// The floor can lie below the starting level, which is what lets knowledge fade out. A
// little-known 19-year-old at another club of the same nation, outside the league and the national
// team, starts at 1 with a floor of 0, and his record goes once it is more than 540 days old.
int8_t MANAGER_FOG::minimum_knowledge_level(const PERSON *manager, const PERSON *person)
{
    if (!person)
        return fully_known;
    if (!manager || !manager->get_nationality())
        return 0;
    if (is_famous(person))
        return 3;
    const TIES ties(manager, person);
    // Two men without a club count as being at the same one.
    if (ties.manager_club == ties.person_club)
        return 3;
    if (ties.national) {
        // Eight days or more in the team give 3, three to seven give 2, one or two give 1. On the
        // day itself nothing is decided here, which is why national is tested again further down.
        const int32_t days = today().get_days_since(person->get_national_team_date());
        if (days > 7)
            return 3;
        if (days > 2)
            return 2;
        if (days != 0)
            return 1;
    }
    if (ties.same_league)
        return 2;
    if (ties.national || ties.same_club_nation) {
        if (ties.local > locally_known_reputation)
            return 2;
        if (ties.age > 21)
            return 1;
    }
    if (ties.person_native || ties.club_nation_is_nationality) {
        if (ties.local > locally_known_reputation)
            return 2;
        if (ties.age > 22)
            return 1;
    }
    if (ties.manager_native_in_person_club_nation && ties.local > locally_known_reputation)
        return 1;
    return 0;
}

// No search is made for an existing record, so this must run once for a person, as in the
// constructor's single walk. A second record would stay hidden behind the first in every lookup.
FOG_DATA *MANAGER_FOG::add_person(const PERSON *person)
{
    const int8_t level = initial_knowledge_level(manager, person);
    // A null person scores fully_known, so the level test alone would let him through to
    // get_index.
    if (level <= 0 || !person)
        return nullptr;
    auto *data = new FOG_DATA;
    data->level = level;
    data->date = today();
    data->person_index = person->get_index();
    add(data);
    return data;
}

void MANAGER_FOG::update_daily()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    const QV_SHORT_DATE now = today();
    // Each record is judged on its own, so one walk decides them all and a second keeps
    // the survivors in their order.
    for (int32_t i = get_count() - 1; i >= 0; --i) {
        FOG_DATA *data = get(i);
        // read() takes the index as it stands, so its range is tested here before the table is
        // asked.
        if (data->person_index < 0 || data->person_index >= persons->get_count())
            continue;
        const auto *person = dynamic_cast<const PERSON *>(persons->get_record(data->person_index));
        if (!person)
            continue;
        // Each fade restarts the count of days. With no floor, a 3 last dated 541 days ago becomes
        // 2 today and needs more than 540 further days to become 1.
        if (data->level > 0 && now.get_approx_days_since(data->date) > fading_days) {
            data->date = now;
            --data->level;
        }
        // The floor is applied after the fading: with a floor of 2, a 2 that fades to 1 is back at
        // 2 in the same pass, now dated today.
        const int8_t floor = minimum_knowledge_level(manager, person);
        if (data->level < floor)
            data->level = floor;
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < get_count(); ++i) {
        FOG_DATA *data = get(i);
        // Only a 0 whose index still finds a record is deleted; a record that finds nothing is
        // kept unchanged.
        if (data->level == 0 && data->person_index >= 0 && data->person_index < persons->get_count() &&
            persons->get_record(data->person_index)) {
            delete data;
            continue;
        }
        // kept never passes i, so a survivor is written only over a place already read.
        items[kept++] = data;
    }
    // The places past the survivors still hold pointers to moved or deleted records, so they are
    // emptied before the count shrinks.
    for (int32_t i = kept; i < count; ++i)
        items[i] = nullptr;
    count = kept;
}

// Asking can write: a level below what today's ties give is raised and stays raised.
// get_stored_level answers without that.
int8_t MANAGER_FOG::get_knowledge_level(const PERSON *person)
{
    if (!person || !manager)
        return 0;
    if (person->is_virtual())
        return fully_known;
    int8_t derived = 0;
    const CLUB *own_club = club_of(manager);
    const TEAM_BASE *contract_team = person->get_contract_first_team();
    // Either the person's present club or that of his contract's first team will do, so a man
    // under contract here counts as the manager's own even while his club team is another's.
    if (own_club && (club_of(person) == own_club || (contract_team && contract_team->get_club() == own_club))) {
        derived = 3;
    } else if (share_national_team(manager, person)) {
        const int32_t days = today().get_approx_days_since(person->get_national_team_date());
        if (days >= 8)
            derived = 3;
        else if (days >= 3)
            derived = 2;
        else if (days != 0)
            derived = 1;
    }
    // The null date leaves an existing record's date alone, so a raise made by a question does not
    // put off its fading.
    if (get_stored_level(person) < derived)
        set_knowledge_level(person, derived, nullptr);
    return get_stored_level(person);
}

int8_t MANAGER_FOG::get_stored_level(const PERSON *person) const
{
    int32_t position = -1;
    const FOG_DATA *data = find_fog_data(person, position);
    return data ? data->level : 0;
}

FOG_DATA *MANAGER_FOG::set_knowledge_level(const PERSON *person, int32_t level, const QV_SHORT_DATE *date)
{
    if (!person)
        return nullptr;
    // The cap comes before the narrowing to int8_t, so a caller may pass a level plus one or two
    // without minding the limit.
    level = std::min<int32_t>(level, fully_known);
    int32_t position = -1;
    FOG_DATA *data = find_fog_data(person, position);
    if (data) {
        if (level <= 0) {
            remove(position, true, true);
            return nullptr;
        }
        data->level = int8_t(level);
        if (date)
            data->date = *date;
        return data;
    }
    if (level <= 0)
        return nullptr;
    data = new FOG_DATA;
    data->level = int8_t(level);
    data->date = today();
    data->person_index = person->get_index();
    add(data);
    return data;
}

FOG_DATA *MANAGER_FOG::find_fog_data(const PERSON *person, int32_t &position) const
{
    position = -1;
    if (!person)
        return nullptr;
    const int32_t index = person->get_index();
    for (int32_t i = 0; i < get_count(); ++i)
        if (get(i)->person_index == index) {
            position = i;
            return get(i);
        }
    return nullptr;
}

void MANAGER_FOG::scout_person(const PERSON *person, const PERSON *club_manager)
{
    if (!person || person->is_virtual())
        return;
    const QV_SHORT_DATE now = today();
    int32_t position = -1;
    FOG_DATA *data = find_fog_data(person, position);
    // The date moves before the draw, so even a report that leaves the level alone restarts the
    // days to fading.
    if (data)
        data->date = now;
    if (!club_manager) {
        set_knowledge_level(person, fully_known, &now);
        return;
    }
    if (data && data->level == fully_known)
        return;
    RANDOM random;
    // A person at level 1 goes to 2 on a draw of 0 and to 3 on any other. A stranger gains nothing
    // from 0 to 5, but above that gets a new record at 3.
    const int32_t draw = random.get_number(10);
    if (draw == 0) {
        if (data)
            set_knowledge_level(person, data->level + 1, &now);
    } else if (draw <= 5) {
        // A stranger's report is too thin to go on.
        if (data)
            set_knowledge_level(person, data->level > 0 ? fully_known : data->level + 2, &now);
    } else {
        set_knowledge_level(person, fully_known, &now);
    }
}

void MANAGER_FOG::process_retirement(const PERSON *person)
{
    // The record is found through the person's index, so this must run while he still has it. A
    // stranger changes nothing.
    int32_t position = -1;
    if (find_fog_data(person, position))
        remove(position, true, true);
}
