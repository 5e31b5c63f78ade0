// A new game's world: the clubs the database size keeps, the staff the world lacks, the
// persons' own set-ups and the names generated persons are given.
#include "database/new_game_world.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"
#include "foundation/del_array.h"
#include "foundation/exact_cast.h"
#include "foundation/random.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Rows by standing: above 16, 15-16, 11-14, 7-10, 6 or below; columns by size.
constexpr int32_t keep_counts_elsewhere[5][3] = {{5, 5, 5}, {3, 5, 5}, {1, 3, 5}, {0, 3, 3}, {0, 1, 3}};
constexpr int32_t keep_counts_playable[5][3] = {{10, 15, 20}, {8, 10, 15}, {5, 8, 10}, {3, 5, 8}, {0, 2, 3}};

// The continents whose clubs count as playable when the other of the pair is.
constexpr int32_t paired_continent_a = 4;
constexpr int32_t paired_continent_b = 6;

// The nation whose weakest semi-professional clubs a reduced world leaves out.
constexpr int32_t thinned_nation_id = 765;
constexpr uint8_t thinned_status = 3;
// The limit is inclusive: a club at exactly 500 counts among the weakest, both in the choice of
// clubs and in the staffing test.
constexpr int16_t thinned_reputation = 500;

// Above this reputation a club wants a manager even outside a running league.
constexpr int16_t manager_reputation = 7500;

// A relationship level of 255 moves a person into the club or nation proper.
constexpr uint8_t joins_proper = 255;

// By a nation's first language (unique id 1-32), the nation whose names stand for it; 0
// marks the language whose names come from one of two nations.
constexpr int32_t language_nations[32] = {752, 133, 791, 110, 761, 763, 784, 765, 768, 769, 771,
                                          772, 775, 773, 776, 116, 0,   787, 788, 790, 791, 786,
                                          761, 796, 799, 102720, 125, 1656, 794, 797, 774, 764};
// One of the two is drawn anew for each name, so persons of that language get a mixture of both
// nations' names.
constexpr int32_t shared_language_nations[2] = {135, 129};

// The tests run from the highest standing down, so each needs only its lower bound. A standing of
// 15 gives row 1, 7 gives row 3, and zero or a negative standing falls through to row 4.
int32_t standing_row(int8_t standing)
{
    if (standing > 16)
        return 0;
    if (standing >= 15)
        return 1;
    if (standing >= 11)
        return 2;
    if (standing >= 7)
        return 3;
    return 4;
}

// The clubs a nation has chosen by reputation so far.
struct NATION_CHOICE
{
    // Only the first count entries are in use, in no order of strength.
    CLUB *clubs[max_clubs_chosen_per_nation];
    int32_t count;
    // Position in clubs of the lowest reputation, the one a stronger club replaces; it means
    // something only while count is above zero.
    int32_t weakest;
};

// Needed after a replacement, when the newcomer may no longer be the weakest. Among equals the
// earliest position stays.
void find_weakest(NATION_CHOICE &choice)
{
    choice.weakest = 0;
    for (int32_t i = 1; i < choice.count; ++i)
        if (choice.clubs[i]->get_reputation() < choice.clubs[choice.weakest]->get_reputation())
            choice.weakest = i;
}

// Goes through every slot, so it does not depend on the table being in id order.
CONTINENT *find_continent(const DATABASE_TABLE &continents, int32_t unique_id)
{
    for (int32_t i = 0; i < continents.get_count(); ++i) {
        CONTINENT *continent = dynamic_cast<CONTINENT *>(continents.get_record(i));
        if (continent && continent->get_unique_id() == unique_id)
            return continent;
    }
    return nullptr;
}

bool is_playable(const CONTINENT *continent)
{
    return continent && continent->holds_playable_nation();
}

// Takes every record out of the table, which is left empty; the caller owns them.
std::vector<DATABASE_RECORD *> take_records(DATABASE_TABLE &table)
{
    std::vector<DATABASE_RECORD *> records;
    records.reserve(table.get_count());
    for (int32_t i = 0; i < table.get_count(); ++i) {
        // Empty slots are carried over as null, which put_back_kept passes over.
        records.push_back(table.get_record(i));
        // The slot is emptied as its record is taken, so the table no longer points at any record
        // when it is cleared.
        table.set_record(nullptr, i, false);
    }
    table.clear();
    return records;
}

// Each record at the slot its new index names; the rest are answered for deletion.
std::vector<DATABASE_RECORD *> put_back_kept(DATABASE_TABLE &table, const std::vector<DATABASE_RECORD *> &records)
{
    std::vector<DATABASE_RECORD *> dropped;
    for (DATABASE_RECORD *record : records) {
        if (!record)
            continue;
        // The indexes must already have been renumbered by select_clubs. If the second and fourth
        // of five records are dropped, the indexes read 0, -1, 1, -1, 2, and the kept ones close
        // up in their old order.
        if (record->get_index() >= 0)
            table.set_record(record, record->get_index(), false);
        else
            dropped.push_back(record);
    }
    return dropped;
}

// Empty slots and records of another type are passed over, so the action can take its record by
// reference.
template <class T, class F> void for_each_record(const DATABASE_TABLE &table, F action)
{
    for (int32_t i = 0; i < table.get_count(); ++i)
        if (T *record = dynamic_cast<T *>(table.get_record(i)))
            action(*record);
}

// A club without a first team, or whose team has no division, counts as not running.
bool division_is_running(const CLUB &club)
{
    const TEAM *team = dynamic_cast<const TEAM *>(club.get_first_team());
    const COMP *division = team ? team->get_division() : nullptr;
    return division && division->is_active(false);
}

// The clubs the staff generator looks at: real clubs of a nation on a continent, and not
// the weakest of the thinned nation.
bool wants_generated_staff(const CLUB &club)
{
    if (club.is_league_body())
        return false;
    const NATION *nation = club.get_nation();
    if (!nation || !nation->get_continent())
        return false;
    return !(nation->get_unique_id() == thinned_nation_id && club.get_reputation() <= thinned_reputation);
}

} // namespace

// A size above 2 is read as 2, which keeps the column inside the tables. A standing of 12 at size
// 1 takes row 2, column 1: 8 clubs on a playable continent, 3 elsewhere.
int32_t club_keep_count(int8_t standing, uint8_t database_size, bool playable_continent)
{
    const int32_t size = std::min<int32_t>(database_size, 2);
    const int32_t row = standing_row(standing);
    return playable_continent ? keep_counts_playable[row][size] : keep_counts_elsewhere[row][size];
}

// Replaces the table's count for clubs on a playable or paired continent; -1 means there is no
// fixed number and the caller keeps the count it has.
int32_t fixed_club_keep_count(int32_t continent_id)
{
    switch (continent_id) {
    case 1:
    case 2:
        return 5;
    case 3:
        return 10;
    case 4:
        return 7;
    case 5:
        return 4;
    case 6:
        return 9;
    default:
        return -1;
    }
}

// The number wanted in each role, not in all. A reputation of 5000 gives 5500 * 6 / 10000 = 3,
// 9500 gives 6, and 0 would give 0 but is raised to 1. The sum is done in 32 bits, as the product
// does not fit in 16.
int32_t staff_target(int16_t reputation)
{
    const int32_t target = ((int32_t(reputation) + 500) * 6) / 10000;
    return std::clamp(target, 1, 6);
}

// Decides which clubs stay and writes the answer into the records' indexes: kept ones are numbered
// from 0 in table order, the others get -1. No record is moved or deleted here;
// drop_unselected_clubs does that from the indexes. Answers the number of clubs kept and, through
// team_count, of teams. If the working arrays cannot be allocated, the indexes stay as they were
// and both numbers are 0.
int32_t DATABASE::select_clubs(int32_t &team_count)
{
    const DATABASE_TABLE &clubs = *get_table(table_ids::clubs);
    const DATABASE_TABLE &teams = *get_table(table_ids::teams);
    const DATABASE_TABLE &nations = *get_table(table_ids::nations);
    const int32_t club_slots = clubs.get_count();
    const int32_t nation_slots = nations.get_count();
    team_count = 0;

    const CONTINENT *continent_a = find_continent(*get_table(table_ids::continents), paired_continent_a);
    const CONTINENT *continent_b = find_continent(*get_table(table_ids::continents), paired_continent_b);
    // The empty brackets zero both arrays, so no club starts marked and each nation's choice
    // starts with a count of 0.
    uint8_t *marks = new (std::nothrow) uint8_t[club_slots + 1]();
    NATION_CHOICE *choices = new (std::nothrow) NATION_CHOICE[nation_slots + 1]();
    if (!marks || !choices) {
        // Deleting null does nothing, so both can be released whichever allocation failed.
        delete[] marks;
        delete[] choices;
        return 0;
    }
    // Marks are written by a club's index and read by its slot further down, so the two must still
    // agree here. All marking therefore comes before the loop that renumbers the clubs.
    const auto mark = [&](const CLUB *club) {
        if (club && club->get_index() >= 0 && club->get_index() < club_slots)
            marks[club->get_index()] = 1;
    };
    const auto mark_team = [&](const TEAM_BASE *team) {
        if (team)
            mark(team->get_club());
    };

    // The strongest clubs of every nation, as many as its standing and continent allow.
    for (int32_t i = 0; i < club_slots; ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs.get_record(i));
        const NATION *nation = club ? club->get_nation() : nullptr;
        // The nation's index picks its entry in choices, so a club whose nation has none in range
        // is left out of this round; it can still be kept for other reasons below.
        if (!nation || nation->get_index() < 0 || nation->get_index() >= nation_slots)
            continue;
        const CONTINENT *continent = nation->get_continent();
        int32_t count = club_keep_count(nation->get_standing(), database_size, is_playable(continent));
        // Both continents must exist, which also means that a paired club's continent is not null
        // when its id is read below.
        const bool paired = continent_a && continent_b &&
                            ((continent == continent_b && is_playable(continent_a)) ||
                             (continent == continent_a && is_playable(continent_b)));
        if (is_playable(continent) || paired) {
            const int32_t fixed = fixed_club_keep_count(continent->get_unique_id());
            if (fixed >= 0)
                count = fixed;
        }
        // The choice's array has room for no more than this, whatever the tables say.
        count = std::min(count, max_clubs_chosen_per_nation);
        NATION_CHOICE &choice = choices[nation->get_index()];
        // The first clubs met fill the places and later ones must beat the weakest. With one place
        // and reputations 400, 700 and 600, the 400 is taken, the 700 replaces it and the 600 is
        // refused. An equal reputation replaces nobody.
        if (choice.count < count) {
            choice.clubs[choice.count] = club;
            if (choice.count == 0 || club->get_reputation() < choice.clubs[choice.weakest]->get_reputation())
                choice.weakest = choice.count;
            ++choice.count;
        } else if (choice.count > 0 && club->get_reputation() > choice.clubs[choice.weakest]->get_reputation()) {
            choice.clubs[choice.weakest] = club;
            find_weakest(choice);
        }
    }
    for (int32_t n = 0; n < nation_slots; ++n)
        for (int32_t c = 0; c < choices[n].count; ++c)
            mark(choices[n].clubs[c]);

    // Clubs the world's people and histories name stay with them.
    for_each_record<PERSON>(*get_table(table_ids::persons), [&](PERSON &person) { mark_team(person.get_club_team()); });
    // Histories of a competition without a nation still mark their teams; only those of a nation
    // that is not playable are passed over.
    for_each_record<COMP_HISTORY>(*get_table(table_ids::competition_histories), [&](COMP_HISTORY &history) {
        const NATION *nation = history.comp ? history.comp->get_nation() : nullptr;
        if (nation && !nation->is_playable())
            return;
        for (const TEAM_BASE *team : history.teams)
            mark_team(team);
    });
    // Playing careers hold on to clubs only at size 2, and only those of persons with a playable
    // nationality.
    if (database_size == 2)
        for_each_record<PLAYING_HISTORY>(*get_table(table_ids::playing_histories), [&](PLAYING_HISTORY &history) {
            const NATION *nationality = history.person ? history.person->get_nationality() : nullptr;
            if (nationality && nationality->is_playable())
                mark_team(history.team);
        });

    int32_t kept = 0;
    // Counts only the clubs that the last case below lets in, so those kept for a stronger reason
    // use up none of the limit.
    int32_t extra = 0;
    for (int32_t i = 0; i < club_slots; ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs.get_record(i));
        if (!club)
            continue;
        const NATION *nation = club->get_nation();
        bool keep = false;
        // The first case that fits decides. The reasons here hold whatever the nation, so they
        // come before the test that drops clubs of no nation or of one not playable. A division's
        // places are claimed only for clubs that got past both, and what remains is kept at size 2
        // or while the extra limit lasts.
        if (club->plays_continental_comp() || club->get_continental_cup() || marks[i] || club->is_league_body() ||
            club->is_outside_own_association())
            keep = true;
        else if (!nation || !nation->is_playable())
            keep = false;
        else if (division_min_counts && division_min_counts->claim_division_places(club))
            keep = true;
        else if (database_size == 2 || (extra < max_extra_clubs &&
                                        !(nation->get_unique_id() == thinned_nation_id &&
                                          club->get_status() == thinned_status &&
                                          club->get_reputation() <= thinned_reputation))) {
            keep = true;
            ++extra;
        }
        // Every club record gets a new index, so an old one cannot be mistaken for a place in the
        // smaller table.
        club->set_index(keep ? kept++ : -1);
    }

    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM_BASE *team = dynamic_cast<TEAM_BASE *>(teams.get_record(i));
        if (!team)
            continue;
        const CLUB *club = team->get_club();
        // Runs after the clubs are numbered, since a team follows its club's new index. A team
        // without a club is kept.
        team->set_index(!club || club->get_index() >= 0 ? team_count++ : -1);
    }
    delete[] marks;
    delete[] choices;
    return kept;
}

// The steps depend on their order: the choice sets the indexes, the tables are rebuilt from them,
// the other records let go of what was dropped, and the deletion comes last. Until then the
// dropped records still exist, so links to them can be followed.
void DATABASE::drop_unselected_clubs()
{
    int32_t team_count = 0;
    select_clubs(team_count);

    DATABASE_TABLE &club_table = *get_table(table_ids::clubs);
    DATABASE_TABLE &team_table = *get_table(table_ids::teams);
    // The loop below adds one for each kept club, so the old counts must be cleared first.
    for_each_record<NATION>(*get_table(table_ids::nations), [](NATION &nation) { nation.set_club_count(0); });
    // Held in a variable because the count below goes through these records again after they are
    // put back.
    const std::vector<DATABASE_RECORD *> old_clubs = take_records(club_table);
    const std::vector<DATABASE_RECORD *> dropped_clubs = put_back_kept(club_table, old_clubs);
    for (DATABASE_RECORD *record : old_clubs) {
        const CLUB *club = dynamic_cast<const CLUB *>(record);
        // A league body whose competition is missing has no nation to count it in.
        if (club && club->get_index() >= 0 && club->get_nation())
            club->get_nation()->set_club_count(int16_t(club->get_nation()->get_club_count() + 1));
    }
    const std::vector<DATABASE_RECORD *> dropped_teams = put_back_kept(team_table, take_records(team_table));

    // Every record that names a club or a team forgets the dropped ones before they go.
    for_each_record<CLUB>(club_table, [](CLUB &club) { club.drop_removed_clubs_and_teams(); });
    for_each_record<NATION>(*get_table(table_ids::nations), [](NATION &nation) { nation.drop_removed_clubs_and_teams(); });
    for_each_record<PERSON>(*get_table(table_ids::persons), [](PERSON &person) { person.purge_removed_links(); });
    // A person removed from an earlier world points at records that went with it.
    for (int32_t i = first_removed_of_world; i < removed_persons->get_count(); ++i)
        if (PERSON *person = removed_persons->get(i))
            person->purge_removed_links();
    for_each_record<PLAYING_HISTORY>(*get_table(table_ids::playing_histories),
                                     [](PLAYING_HISTORY &history) { history.drop_removed_references(); });
    for_each_record<STADIUM>(*get_table(table_ids::stadiums), [](STADIUM &stadium) { stadium.drop_removed_owner(); });
    for_each_record<STADIUM_CHANGE>(*get_table(table_ids::stadium_changes),
                                    [](STADIUM_CHANGE &change) { change.drop_removed_references(); });
    for_each_record<COMP_HISTORY>(*get_table(table_ids::competition_histories),
                                  [](COMP_HISTORY &history) { history.forget_removed_teams(); });
    for_each_record<STARTING_LOAN>(*get_table(table_ids::starting_loans),
                                   [](STARTING_LOAN &loan) { loan.drop_removed_team(); });
    for_each_record<STARTING_FUTURE_TRANSFER>(*get_table(table_ids::starting_future_transfers),
                                              [](STARTING_FUTURE_TRANSFER &transfer) { transfer.drop_removed_team(); });
    for_each_record<STARTING_CLUB_DEBT>(*get_table(table_ids::starting_club_debts),
                                        [](STARTING_CLUB_DEBT &debt) { debt.purge_removed_team(); });

    // The tables gave these records up and did not get them back, so they are released here.
    for (DATABASE_RECORD *record : dropped_teams)
        delete record;
    for (DATABASE_RECORD *record : dropped_clubs)
        delete record;
}

// Fills gaps in three passes: coaches, scouts and physiotherapists for clubs in running divisions,
// then managers for clubs, then managers for nations. One generator serves them all, so a change
// in the order of the passes changes who is generated from a seed. A person who cannot be created
// ends the whole method, since that means memory has run out.
void DATABASE::add_missing_staff()
{
    RANDOM random(get_random_seed());
    const DATABASE_TABLE &clubs = *get_table(table_ids::clubs);
    const DATABASE_TABLE &nations = *get_table(table_ids::nations);
    static constexpr uint8_t staff_roles[] = {job_codes::coach, job_codes::scout, job_codes::physiotherapist};

    for (int32_t i = 0; i < clubs.get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs.get_record(i));
        if (!club || !wants_generated_staff(*club) || !division_is_running(*club))
            continue;
        // Applies to each role by itself: a target of 3 brings a club up to three coaching staff,
        // three scouts and three physiotherapists. A role already above it loses nobody.
        const int32_t target = staff_target(club->get_reputation());
        for (const uint8_t role : staff_roles) {
            // What the club's lists hold, the world's staff among them.
            const auto have = [&] {
                return role == job_codes::coach ? club->count_coaching_staff()
                       : role == job_codes::scout ? club->get_scouts().get_count()
                                                  : club->count_physio_staff();
            };
            while (have() < target) {
                // The person is in the database before the club is asked, and stays there if
                // turned away.
                ACTUAL_NON_PLAYER *person = create_staff_member(club->get_nation(), random, club);
                if (!person)
                    return;
                // A club that turns the person away would be asked for ever.
                if (!club->add_person(person, role, nullptr, nullptr, joins_proper))
                    break;
            }
        }
    }
    // A separate pass over all clubs, since the staff pass skips those outside a running division
    // while some of them still want a manager.
    for (int32_t i = 0; i < clubs.get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs.get_record(i));
        if (!club || !wants_generated_staff(*club) || club->get_manager())
            continue;
        // A running division is reason enough at any reputation; elsewhere a club needs more than
        // 7500, so one at exactly 7500 goes without.
        if (!division_is_running(*club) && club->get_reputation() <= manager_reputation)
            continue;
        ACTUAL_NON_PLAYER *person = create_staff_member(club->get_nation(), random, club);
        if (!person)
            return;
        // One attempt is made for each club, so a refusal needs no handling here.
        club->add_person(person, job_codes::manager, nullptr, nullptr, joins_proper);
    }
    // Nations are asked only for a continent and an empty manager's post; neither reputation nor a
    // running league matters.
    for (int32_t i = 0; i < nations.get_count(); ++i) {
        NATION *nation = dynamic_cast<NATION *>(nations.get_record(i));
        if (!nation || !nation->get_continent() || nation->get_manager())
            continue;
        ACTUAL_NON_PLAYER *person = create_staff_member(nation, random, nation);
        if (!person)
            return;
        nation->add_person(person, job_codes::manager, nullptr, nullptr, joins_proper);
    }
}

// Builds a person with names, a birth date, both data records and a contract, and enters the
// person in the database. The contract names the employer, but the caller must still add the
// person to that employer's staff.
ACTUAL_NON_PLAYER *DATABASE::create_staff_member(NATION *nation, RANDOM &random, TEAM_CONTAINER *employer)
{
    ACTUAL_NON_PLAYER *person = new (std::nothrow) ACTUAL_NON_PLAYER;
    if (!person)
        return nullptr;
    person->set_unique_id(next_unique_id++);
    person->set_nationality(nation);
    // Passing the caller's generator keeps these draws in its sequence and leaves the database's
    // own name generator untouched.
    person->set_first_name(pick_random_name(nation, table_ids::first_names, true, &random));
    person->set_second_name(pick_random_name(nation, table_ids::second_names, true, &random));

    // Drawn year, month, day; a month drawn from 11 never gives December.
    const int32_t year_part = random.get_number(26);
    const int32_t month = random.get_number(11);
    // Days run from 1 to 27, so the day exists in whatever month was drawn.
    const int32_t day = random.get_number(27) + 1;
    QV_SHORT_DATE birth;
    birth.set_date(day, month, uint16_t(current_date.get_year() - 60 + year_part), 0);
    person->set_date_of_birth(birth);

    PERSON_DATA *data = new (std::nothrow) PERSON_DATA;
    // Both records are allocated before either enters a table, so a failure can still delete
    // everything. The second is null whenever the first is, which lets one test cover both.
    NON_PLAYING_DATA *staff_data = data ? new (std::nothrow) NON_PLAYING_DATA : nullptr;
    if (!staff_data) {
        delete data;
        delete person;
        return nullptr;
    }
    // Person, data and staff data share one unique id, and both data records are in their tables
    // before add_person runs.
    data->set_unique_id(person->get_unique_id());
    get_table(table_ids::person_data)->add_record(data);
    staff_data->set_unique_id(person->get_unique_id());
    get_table(table_ids::non_playing_data)->add_record(staff_data);
    add_person(person);

    FULL_CONTRACT *contract = new (std::nothrow) FULL_CONTRACT;
    if (!contract)
        return nullptr;
    contract->set_employer(employer);
    // 1 stands for a nation as employer, 0 for a club or for no employer.
    contract->employer_kind = employer && employer->is_nation() ? 1 : 0;
    contract->set_squad_status(2);
    contract->happiness = 0;
    contract->status_standing = 25;
    contract->contract_band = 2;
    contract->full_time = 1;
    contract->spare_c = 0;
    contract->spare_d = 0;
    // The contract is handed over only when its fields are filled in.
    person->add_contract(contract);
    return person;
}

// Each person gets the general check first and then the set-up of their own kind. All draw from
// the one generator, so the order of persons and steps decides what each receives.
void DATABASE::prepare_persons(const QV_SHORT_DATE &date, RANDOM &random)
{
    const DATABASE_TABLE &persons = *get_table(table_ids::persons);
    for (int32_t i = 0; i < persons.get_count(); ++i) {
        PERSON *person = persons.get_person(i);
        // The qualified name calls this class's own version even where a derived class overrides
        // it.
        if (ACTUAL_PERSON *actual = PERSON::as_actual_person(person))
            actual->ACTUAL_PERSON::check_after_load(date, random);
        if (ACTUAL_PLAYER *player = PERSON::as_actual_player(person))
            player->complete_for_new_game(date, random);
        if (ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person))
            staff->prepare_for_new_game(date, random);
        if (OFFICIAL *official = PERSON::as_official(person))
            official->check_after_load(date, random);
    }
}

// Without by_nation, a nation with more than 10 names gives a light weighted draw and anything
// else a draw from the whole table. With it, more than 100 names give a heavier weighted draw; a
// smaller nation borrows from one of its first language, and the whole table is the last resort.
// The answer can be null.
PERSON_NAME *DATABASE::pick_random_name(NATION *nation, int32_t table_id, bool by_nation, RANDOM *random)
{
    if (!random) {
        // Made on first need and kept, so later calls carry on its sequence instead of starting
        // again from the seed.
        if (!name_random)
            name_random = new (std::nothrow) RANDOM(get_random_seed());
        if (!name_random)
            return nullptr;
        random = name_random;
    }
    const DATABASE_TABLE &names = *get_name_table(table_id);
    const int32_t kind = names.get_table_id();
    const int32_t name_slots = names.get_count();
    const auto name_at = [&](int32_t position) -> PERSON_NAME * {
        // A nation's block can reach past the table's end, so positions are checked here and not
        // by each caller.
        if (position < 0 || position >= name_slots)
            return nullptr;
        // Dozens of draws for one name: the table's own type is told at once.
        return exact_or_dynamic_cast<PERSON_NAME>(names.get_record(position));
    };
    const auto from_whole_table = [&] { return name_at(random->get_number(name_slots)); };
    const int32_t first = nation ? nation->get_first_name_position(kind) : 0;
    const int32_t count = nation ? nation->get_name_count(kind) : 0;
    // The heaviest of a few draws from the nation's block, so common names come up most.
    // The draws take nothing from the names, so all are drawn first and every name asked
    // for before the first is looked at: each sits anywhere in the table's memory.
    const auto weighted = [&](int32_t draws) {
        // Size of the array below and the largest number any call asks for; the cut to it guards
        // the array if a call asks for more.
        constexpr int32_t most_draws = 40;
        int32_t positions[most_draws];
        draws = std::min(draws, most_draws);
        for (int32_t d = 0; d < draws; ++d) {
            // The same position may come up twice, which does no harm, as an equal weight replaces
            // nothing.
            positions[d] = first + random->get_number(count);
            if (positions[d] >= 0 && positions[d] < name_slots)
                __builtin_prefetch(names.get_record(positions[d]));
        }
        int32_t kept = -1;
        // Starts below zero so that a name of weight 0 can still be chosen. Of weights 3, 9 and 9
        // the first 9 is kept.
        int16_t best = -1;
        for (int32_t d = 0; d < draws; ++d) {
            const int32_t position = positions[d];
            const PERSON_NAME *name = name_at(position);
            // Abbreviated names are refused only as first names.
            if (!name || (kind == table_ids::first_names && name->is_abbreviated()))
                continue;
            if (name->get_weight() > best) {
                best = name->get_weight();
                kept = position;
            }
        }
        // When no draw gave a usable name, the table's first slot answers.
        return name_at(kept < 0 ? 0 : kept);
    };

    if (!by_nation)
        return count > 10 ? weighted(3) : from_whole_table();
    // The more draws, the more the result leans to the heaviest names: 40 for first names, 30 for
    // second names and 20 for any other table.
    if (count > 100)
        return weighted(kind == table_ids::first_names ? 40 : kind == table_ids::second_names ? 30 : 20);
    const LANGUAGE *language = nation ? nation->get_first_language() : nullptr;
    if (!language)
        return from_whole_table();

    // A nation with too few names of its own borrows those of a nation of its language.
    const DATABASE_TABLE &nations = *get_table(table_ids::nations);
    NATION *substitute = nullptr;
    const int32_t language_id = language->get_unique_id();
    // The array has 32 entries and ids start at 1, so other languages go straight to the random
    // search below.
    if (language_id >= 1 && language_id <= 32) {
        // Language 1 reads entry 0, nation 752; language 17 reads the 0 entry and takes nation 135
        // or 129.
        int32_t nation_id = language_nations[language_id - 1];
        if (nation_id == 0)
            nation_id = shared_language_nations[random->get_number(2)];
        NATION *listed = dynamic_cast<NATION *>(nations.find_by_id(nation_id));
        // The bar is drawn between 15 and 34, so a listed nation with fewer than 15 names never
        // serves and one with 34 or more always does. One with 20 passes on draws of 0 to 5.
        if (listed && listed->get_name_count(kind) >= random->get_number(20) + 15)
            substitute = listed;
    }
    // Nations are tried at random, forty at most, so different nations of the language can serve
    // from one call to the next.
    if (!substitute)
        for (int32_t pick = 0; pick < 40; ++pick) {
            substitute = dynamic_cast<NATION *>(nations.get_record(random->get_number(nations.get_count())));
            if (substitute && substitute->get_first_language() == language && substitute->get_name_count(kind) > 5)
                break;
        }
    // A borrowed name is a single even draw from the substitute's block, without regard to weight
    // or abbreviation.
    if (substitute && substitute->get_name_count(kind) >= 5)
        return name_at(substitute->get_first_name_position(kind) + random->get_number(substitute->get_name_count(kind)));
    return from_whole_table();
}
