// Each nation's names and persons: first, second and common names in its first language
// with weights, the squads and staff of its clubs, its national side's manager and pool,
// its officials, the contracts of its clubs' players and staff, and the players' career
// lines. A nation's persons follow each other, so the people file holds them grouped by
// nationality.
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/light_persons.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"
#include "foundation/random.h"
#include "managers/shortlists/shortlist_man.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_contracts.h"
#include "tools/world_builder/world_names.h"
#include "tools/world_builder/world_squads.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t name_tables[] = {table_ids::first_names, table_ids::second_names, table_ids::common_names};

// The place of the heaviest of three draws from the nation's names, so that common names
// come up most; the names are not empty.
size_t draw_name(const std::vector<PERSON_NAME *> &names, RANDOM &random)
{
    size_t best = 0;
    for (int32_t draw = 0; draw < 3; ++draw) {
        const size_t at = static_cast<size_t>(random.get_number(static_cast<int32_t>(names.size())));
        if (draw == 0 || names[at]->get_weight() > names[best]->get_weight())
            best = at;
    }
    return best;
}

// Redraws of a person's two names while another of his nation bears both: with the
// nation's names several times more pairs than persons, a pair taken by every redraw is
// rare.
constexpr int32_t full_name_draws = 12;
// Mixed into the world's seed for the generator of the persons' names.
constexpr uint32_t name_seed_mix = 0x4A3E5Du;

// Of a hundred squad players, how many are of each age from 17 on: most between 21 and
// 31, few past 33, as real squads are, so that no club's side grows old all at once.
constexpr int32_t squad_age_shares[] = {1, 2, 3, 4, 5, 6, 7, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr int32_t youngest_squad_age = 17;
// The span that asks birth_date() for a squad player's age.
constexpr int32_t squad_ages = 0;

// A member of staff's age: 32 to 61 in a post at a club of 2,500 or more, or managing any
// side. Below that, where the men working beside the manager are coaches starting out,
// often just past their playing days, an assistant, coach, physiotherapist or scout is 27
// to 46: young and little known enough that a small club can interest him once he is out
// of work, as it cannot a man of 55 who is known further than itself.
constexpr int32_t staff_youngest = 32;
constexpr int32_t staff_ages = 30;
constexpr int32_t young_staff_below = 2500;
constexpr int32_t young_staff_youngest = 27;
constexpr int32_t young_staff_ages = 20;

// The years past the youngest age that a draw of 0..99 gives.
int32_t squad_age_offset(int32_t draw)
{
    int32_t offset = 0;
    for (const int32_t share : squad_age_shares) {
        if (draw < share)
            return offset;
        draw -= share;
        ++offset;
    }
    return offset - 1;
}

// Born youngest to youngest + span - 1 years before the year of today; a squad player (a
// span of 0) by the squads' shares of ages.
QV_SHORT_DATE birth_date(const QV_SHORT_DATE &today, int32_t youngest, int32_t span, RANDOM &random)
{
    const int32_t offset = span > 0 ? random.get_number(span) : squad_age_offset(random.get_number(100));
    const int32_t year = today.get_year() - youngest - offset;
    const int32_t month = random.get_number(12);
    QV_SHORT_DATE date;
    date.set_date(random.get_number(28) + 1, month, static_cast<uint16_t>(year), 0);
    return date;
}

// The people file holds a member of staff's reputations in fifties, and a new game
// multiplies them out: a reputation written as it stands would come back out of range,
// and the game would give him his team's reputation in its place. Never 0, which the game
// reads as none given.
int16_t in_fifties(int32_t reputation)
{
    return static_cast<int16_t>(std::max(reputation / ACTUAL_NON_PLAYER::people_file_reputation_scale, 1));
}

} // namespace

std::pair<PERSON_NAME *, PERSON_NAME *> PLANNED_NATION::draw_full_name()
{
    RANDOM &random = *name_random;
    if (names[0].empty() || names[1].empty()) {
        PERSON_NAME *first = names[0].empty() ? nullptr : names[0][draw_name(names[0], random)];
        PERSON_NAME *second = names[1].empty() ? nullptr : names[1][draw_name(names[1], random)];
        return {first, second};
    }
    std::pair<size_t, size_t> pair;
    for (int32_t draw = 0; draw < full_name_draws; ++draw) {
        pair.first = draw_name(names[0], random);
        pair.second = draw_name(names[1], random);
        if (!full_names.count(pair))
            break;
    }
    full_names.insert(pair);
    return {names[0][pair.first], names[1][pair.second]};
}

PERSON_NAME *PLANNED_NATION::draw_common_name()
{
    // One player in forty.
    if (name_random->get_number(40) != 0 || names[2].empty())
        return nullptr;
    return names[2][draw_name(names[2], *name_random)];
}

bool WORLD_BUILD_STATE::build_names(PLANNED_NATION &planned)
{
    planned.name_random = std::make_unique<RANDOM>(nation_seed(options.seed ^ name_seed_mix, planned.id));
    RANDOM &random = *planned.random;
    const bool tiny = options.preset == WORLD_BUILDER::PRESET::tiny;
    // The largest nations hold some 20,000 persons: 100 first and 700 second names give
    // them three or four pairs for each, which the syllables can spell in every language.
    const int32_t counts[3] = {tiny ? 30 : 100, tiny ? 60 : 700, 6};
    const world_names::NAME_KIND kinds[3] = {world_names::NAME_KIND::first_name, world_names::NAME_KIND::second_name,
                                             world_names::NAME_KIND::first_name};
    for (int32_t kind = 0; kind < 3; ++kind) {
        std::set<std::string> taken;
        for (int32_t i = 0; i < counts[kind]; ++i) {
            std::string text;
            // A short syllable table repeats itself; the nation then has fewer names.
            for (int32_t attempt = 0; attempt < 20 && (text.empty() || taken.count(text)); ++attempt)
                text = world_names::make_name(planned.row.language, kinds[kind], random);
            if (taken.count(text))
                continue;
            taken.insert(text);
            PERSON_NAME *name = new PERSON_NAME;
            name->set_text(text.c_str());
            name->set_weight(static_cast<int16_t>(1 + random.get_number(100)));
            name->set_nation(planned.record);
            if (!file(name_tables[kind], name, next_id(name_tables[kind])))
                return false;
            planned.names[kind].push_back(name);
        }
    }
    return true;
}

namespace {

// Of so many players one has a second nationality.
constexpr int32_t second_nationality_share = 12;
// Mixed into the world's seed for the squads' own generator.
constexpr uint32_t squad_seed_mix = 0x51A4D5u;
// Mixed into the world's seed for the players' attributes.
constexpr uint32_t attribute_seed_mix = 0xA77B1Eu;

// Mixed into the world's seed for the contracts' lengths.
constexpr uint32_t contract_seed_mix = 0xC047AC7u;

struct PERSON_MAKER
{
    WORLD_BUILD_STATE &state;
    PLANNED_NATION &planned;
    // The lengths of the contracts, so that every other draw stays as it was without them.
    RANDOM &contract_random;
    // Every other draw: the nation's own generator, or one of a step's own.
    RANDOM &random;

    // The next nation of the plan on the same continent, round to the first; none when
    // the nation is alone there.
    NATION *neighbour_of(const PLANNED_NATION &own) const
    {
        const size_t count = state.nations.size();
        const size_t at = static_cast<size_t>(&own - state.nations.data());
        for (size_t step = 1; at < count && step < count; ++step) {
            const PLANNED_NATION &other = state.nations[(at + step) % count];
            if (other.row.continent == own.row.continent && other.record)
                return other.record;
        }
        return nullptr;
    }

    // Names, birth, nationality and personal data of a new person, filed in the table.
    bool fill(ACTUAL_PERSON *person, int32_t youngest, int32_t span)
    {
        const int32_t id = state.next_id(table_ids::persons);
        person->set_nationality(planned.record);
        const auto [first, second] = planned.draw_full_name();
        person->set_first_name(first);
        person->set_second_name(second);
        // A few players are known by one name only; staff go by their two.
        if (person->is_player())
            person->set_common_name(planned.draw_common_name());
        person->set_date_of_birth(birth_date(state.today, youngest, span, random));
        if (!state.file(table_ids::persons, person, id))
            return false;
        PERSON_DATA *data = new PERSON_DATA;
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data->set_attribute(a, static_cast<int8_t>(1 + random.get_number(20)));
        if (!state.file(table_ids::person_data, data, id))
            return false;
        person->set_person_data(data);
        return true;
    }

    ACTUAL_PLAYER *make_player(TEAM *team)
    {
        ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
        if (!fill(player, youngest_squad_age, squad_ages))
            return nullptr;
        // One player in twelve also holds the nationality of a neighbour on his continent.
        NATION *other = player->get_unique_id() % second_nationality_share == 0 ? neighbour_of(planned) : nullptr;
        if (other) {
            player->set_nationality(other);
            player->change_nationality(planned.record);
        }
        if (team) {
            player->set_club_team(team);
            player->set_club_job(job_codes::player);
            player->set_club_team_date(QV_SHORT_DATE(0, static_cast<uint16_t>(state.today.get_year() - 1)));
            // The club whose squad he is made in may regenerate him.
            state.note_origin(*player, team->get_club());
            STORED_REFERENCE<PLAYER> reference;
            reference.set(player);
            team->get_players().add(reference);
        }
        planned.players.push_back(player);
        return player;
    }

    // A member of staff of that job and his figures, for a side of that reputation: the
    // better known the side, the abler and better known its staff. Filed without a side.
    // A little-known one is known no further than his side: his reputations stay between
    // half and all of its own (a quarter and half of it abroad). At home no one is known
    // more than 2,000 beyond half of it, nor, at a small side, beyond all of it: a small
    // club looks for its staff among men no better known than itself. Known as a side of
    // the other reputation when one is given, as able as one of his own.
    ACTUAL_NON_PLAYER *make_staff_member(int32_t reputation, uint8_t job, bool little_known = false,
                                         int32_t known_as = -1)
    {
        ACTUAL_NON_PLAYER *staff = new ACTUAL_NON_PLAYER;
        const bool young = job != job_codes::manager && reputation < young_staff_below;
        if (!fill(staff, young ? young_staff_youngest : staff_youngest, young ? young_staff_ages : staff_ages))
            return nullptr;
        const int16_t ability = static_cast<int16_t>(20 + reputation / 70 + random.get_number(40));
        staff->set_current_ability(ability);
        staff->set_potential_ability(static_cast<int16_t>(ability + random.get_number(30)));
        if (known_as >= 0)
            reputation = known_as;
        const int32_t spread = little_known ? reputation / 2 + 1 : std::min(reputation / 2 + 1, 2000);
        staff->set_current_reputation(in_fifties(reputation / 2 + random.get_number(spread)));
        staff->set_home_reputation(in_fifties(reputation / 2 + random.get_number(spread)));
        staff->set_world_reputation(in_fifties(reputation / 4 + random.get_number(little_known ? spread / 2 + 1 : 1000)));
        NON_PLAYING_DATA *data = new NON_PLAYING_DATA;
        for (int8_t &attribute : data->attributes)
            attribute = static_cast<int8_t>(1 + random.get_number(20));
        if (!state.file(table_ids::non_playing_data, data, staff->get_unique_id()))
            return nullptr;
        staff->set_staff_data(data);
        staff->set_club_job(job);
        return staff;
    }

    ACTUAL_NON_PLAYER *make_staff(TEAM *team, uint8_t job, bool little_known = false)
    {
        ACTUAL_NON_PLAYER *staff = make_staff_member(team->get_reputation(), job, little_known);
        if (!staff)
            return nullptr;
        TEAM_CONTAINER *employer = team->get_owner();
        if (employer->is_nation()) {
            staff->set_club_job(0);
            staff->set_national_team(team);
            staff->set_national_job(job);
        } else {
            staff->set_club_team(team);
            staff->set_club_job(job);
        }
        // The employer lists him with his side's staff.
        employer->add_person(staff, job, team, nullptr, 0);
        world_contracts::sign_staff(*staff, *employer, job, state.today, contract_random);
        return staff;
    }

    // A club's player-coach: one person in the squad and on the coaching staff.
    ACTUAL_PLAYER_AND_NON_PLAYER *make_player_coach(TEAM *team)
    {
        auto *person = new ACTUAL_PLAYER_AND_NON_PLAYER;
        if (!fill(person, 30, 6))
            return nullptr;
        ACTUAL_NON_PLAYER &staff = *person;
        staff.set_current_ability(static_cast<int16_t>(40 + random.get_number(60)));
        staff.set_potential_ability(static_cast<int16_t>(staff.get_current_ability() + random.get_number(30)));
        staff.set_current_reputation(in_fifties(team->get_reputation() / 3 + random.get_number(1000)));
        staff.set_home_reputation(in_fifties(team->get_reputation() / 3 + random.get_number(1000)));
        staff.set_world_reputation(in_fifties(team->get_reputation() / 6 + random.get_number(500)));
        NON_PLAYING_DATA *data = new NON_PLAYING_DATA;
        for (int8_t &attribute : data->attributes)
            attribute = static_cast<int8_t>(1 + random.get_number(20));
        if (!state.file(table_ids::non_playing_data, data, person->get_unique_id()))
            return nullptr;
        staff.set_staff_data(data);
        person->set_club_team(team);
        person->set_club_job(job_codes::coach | job_codes::player);
        person->set_club_team_date(QV_SHORT_DATE(0, static_cast<uint16_t>(state.today.get_year() - 1)));
        state.note_origin(*person, team->get_club());
        STORED_REFERENCE<PLAYER> as_player;
        as_player.set(person);
        team->get_players().add(as_player);
        STORED_REFERENCE<NON_PLAYER> as_staff;
        as_staff.set(person);
        team->get_coaching_staff().add(as_staff);
        planned.players.push_back(person);
        return person;
    }

    // A former player the histories still name: his two name texts and his last job.
    bool make_retired()
    {
        const auto [first, second] = planned.draw_full_name();
        const int32_t id = state.next_id(table_ids::persons);
        auto *retired = new RETIRED_PERSON(id, first ? first->get_text() : RAW_STRING(),
                                           second ? second->get_text() : RAW_STRING());
        retired->set_last_club_job(job_codes::player);
        return state.file(table_ids::persons, retired, id);
    }

    // Every player keeps a line for each of his last few seasons.
    bool add_career(ACTUAL_PLAYER *player, TEAM *team)
    {
        const int32_t seasons = 1 + random.get_number(3);
        for (int32_t s = 0; s < seasons; ++s) {
            PLAYING_HISTORY *line = new PLAYING_HISTORY;
            line->person = player;
            line->team = team;
            line->year = static_cast<int16_t>(state.today.get_year() - 1 - s);
            line->appearances = static_cast<uint8_t>(random.get_number(40));
            line->goals = static_cast<uint8_t>(random.get_number(line->appearances / 3 + 1));
            if (!state.file(table_ids::playing_histories, line, state.next_id(table_ids::playing_histories)))
                return false;
        }
        return true;
    }
};

} // namespace

bool WORLD_BUILD_STATE::build_persons(PLANNED_NATION &planned)
{
    RANDOM &random = *planned.random;
    RANDOM contract_random(nation_seed(options.seed ^ contract_seed_mix, planned.id));
    PERSON_MAKER maker{*this, planned, contract_random, random};
    // The squads' abilities and positions draw from a generator of their own, so that
    // every other draw of the nation stays as it was.
    RANDOM squad_random(nation_seed(options.seed ^ squad_seed_mix, planned.id));
    RANDOM attribute_random(nation_seed(options.seed ^ attribute_seed_mix, planned.id));
    for (CLUB *club : planned.clubs) {
        TEAM *team = dynamic_cast<TEAM *>(club->get_first_team());
        const bool in_league = club->get_status() != 3;
        const int32_t squad = in_league ? 22 + random.get_number(7) : 16 + random.get_number(5);
        // Each place's rank in the squad's order of ability, shuffled over its positions.
        std::vector<int32_t> ranks(static_cast<size_t>(squad));
        for (int32_t i = 0; i < squad; ++i)
            ranks[static_cast<size_t>(i)] = i;
        for (int32_t i = squad - 1; i > 0; --i)
            std::swap(ranks[static_cast<size_t>(i)], ranks[static_cast<size_t>(squad_random.get_number(i + 1))]);
        for (int32_t i = 0; i < squad; ++i) {
            ACTUAL_PLAYER *player = maker.make_player(team);
            if (!player || !maker.add_career(player, team) ||
                !world_squads::give_playing_profile(*this, *player, *team, i, squad, ranks[static_cast<size_t>(i)],
                                                  squad_random, attribute_random))
                return false;
        }
        if (!maker.make_staff(team, job_codes::manager))
            return false;
        if (in_league) {
            // The staff a club of its reputation looks for: an assistant manager and its
            // coaches, physiotherapists and scouts. The smallest league clubs have a
            // player-coach as one of their coaches, and a coach of staff besides once
            // every nation stands (build_second_coaches).
            const STAFF_QUOTAS quotas = SHORTLIST_MAN::get_staff_quotas(team->get_reputation());
            const bool player_coach = team->get_reputation() < 2500;
            if (player_coach && !maker.make_player_coach(team))
                return false;
            const std::pair<uint8_t, int32_t> roles[] = {
                {job_codes::assistant_manager, quotas.assistants},
                {job_codes::coach, quotas.coaches - (player_coach ? 1 : 0)},
                {job_codes::physiotherapist, quotas.physios},
                {job_codes::scout, quotas.scouts},
            };
            for (const auto &[job, count] : roles)
                for (int32_t i = 0; i < count; ++i)
                    if (!maker.make_staff(team, job))
                        return false;
        }
        // Once the squad is complete, so that each player's status is his rank in it.
        world_contracts::sign_squad(*team, in_league, today, contract_random);
    }

    // The national side: its manager, and a pool drawn from the nation's club players or,
    // for a nation without clubs, players of its own.
    NATIONAL_TEAM *national = planned.national_team;
    if (!maker.make_staff(national, job_codes::manager))
        return false;
    const bool tiny = options.preset == WORLD_BUILDER::PRESET::tiny;
    if (planned.players.empty()) {
        const int32_t pool = tiny ? 8 : 16 + 8 * options.size;
        for (int32_t i = 0; i < pool; ++i)
            if (!maker.make_player(nullptr))
                return false;
    }
    const int32_t called = static_cast<int32_t>(planned.players.size()) < 22 ? static_cast<int32_t>(planned.players.size()) : 22;
    for (int32_t i = 0; i < called; ++i) {
        const size_t pick = static_cast<size_t>(random.get_number(static_cast<int32_t>(planned.players.size())));
        PLAYER *player = planned.players[pick];
        if (player->get_national_team())
            continue;
        player->set_national_team(national);
        player->set_national_job(job_codes::player);
        player->set_international_caps(static_cast<uint8_t>(1 + random.get_number(60)));
        player->set_international_goals(static_cast<uint8_t>(random.get_number(10)));
    }

    for (int32_t i = 0; i < (tiny ? 1 : 3); ++i)
        if (!maker.make_retired())
            return false;

    if (planned.association) {
        const int32_t officials = tiny ? 2 : 4 + 2 * options.size;
        for (int32_t i = 0; i < officials; ++i) {
            OFFICIAL *official = new OFFICIAL;
            // The figures are drawn again at every new game; the file's only seed them.
            official->set_official_figure_1(static_cast<int16_t>(1 + random.get_number(200)));
            official->set_official_figure_2(static_cast<int16_t>(1 + random.get_number(200)));
            official->set_official_figure_3(static_cast<int16_t>(50 + random.get_number(2950)));
            for (int32_t a = 0; a < OFFICIAL::attribute_count; ++a)
                official->set_official_attribute(a, static_cast<uint8_t>(1 + random.get_number(20)));
            if (!planned.clubs.empty()) {
                const CLUB *club = planned.clubs[static_cast<size_t>(random.get_number(static_cast<int32_t>(planned.clubs.size())))];
                const TEAM *team = dynamic_cast<const TEAM *>(club->get_first_team());
                official->set_home_city(team ? team->get_city() : nullptr);
            }
            if (!maker.fill(official, 28, 20))
                return false;
        }
    }
    return true;
}

namespace {

// Mixed into the world's seed for the generator of the staff out of work.
constexpr uint32_t free_staff_seed_mix = 0x57AFF0u;
// A man out of work left his last post up to so many days less one before the world's
// date: over the last season's second half, so that few of them are yet so long without a
// post that a club would pass them over once the game has run a few weeks.
constexpr int32_t free_staff_day_span = 180;

// The jobs men out of work hold, in the order the pool is made.
constexpr uint8_t free_staff_jobs[] = {job_codes::manager, job_codes::assistant_manager, job_codes::coach,
                                       job_codes::physiotherapist, job_codes::scout};
constexpr size_t free_staff_job_count = std::size(free_staff_jobs);

// How many men out of work of each job a league club's level brings the nation, in
// hundredths of a man, by the least reputation of the level. The smaller the club the
// more often it loses its staff (an assistant made manager, a coach at his contract's
// end) and the fewer men in posts elsewhere it can reach, so the lower levels bring the
// most.
struct FREE_STAFF_LEVEL
{
    int32_t from;
    int32_t per_job[free_staff_job_count];
};
constexpr FREE_STAFF_LEVEL free_staff_levels[] = {
    {6000, {25, 20, 35, 12, 12}},
    {4000, {25, 30, 40, 12, 12}},
    {2500, {30, 45, 50, 15, 15}},
    {0, {35, 60, 60, 20, 20}},
};

const FREE_STAFF_LEVEL &free_staff_level(int32_t reputation)
{
    for (const FREE_STAFF_LEVEL &level : free_staff_levels)
        if (reputation >= level.from)
            return level;
    return free_staff_levels[std::size(free_staff_levels) - 1];
}

} // namespace

bool WORLD_BUILD_STATE::build_free_staff(PLANNED_NATION &planned)
{
    RANDOM random(nation_seed(options.seed ^ free_staff_seed_mix, planned.id));
    PERSON_MAKER maker{*this, planned, random, random};
    std::vector<int32_t> levels;
    for (const CLUB *club : planned.clubs)
        if (const TEAM *team = dynamic_cast<const TEAM *>(club->get_first_team()); team && club->get_status() != 3)
            levels.push_back(team->get_reputation());
    // Each is of the level of the league club whose share made him up, known as a quarter
    // to a half of it, so that a club of that level would have him and he it; a nation
    // without leagues keeps a manager and a coach of half its national side's level.
    int32_t shares[free_staff_job_count] = {};
    int32_t made[free_staff_job_count] = {};
    std::vector<std::pair<uint8_t, int32_t>> wanted;
    for (const int32_t reputation : levels) {
        const FREE_STAFF_LEVEL &level = free_staff_level(reputation);
        for (size_t j = 0; j < free_staff_job_count; ++j)
            for (shares[j] += level.per_job[j]; shares[j] >= 100; shares[j] -= 100, ++made[j])
                wanted.emplace_back(free_staff_jobs[j], reputation);
    }
    // Every job the nation's leagues have at least one man for.
    for (size_t j = 0; j < free_staff_job_count; ++j)
        if (made[j] == 0 && !levels.empty())
            wanted.emplace_back(free_staff_jobs[j],
                                levels[static_cast<size_t>(random.get_number(static_cast<int32_t>(levels.size())))]);
    if (levels.empty())
        for (const uint8_t job : {job_codes::manager, job_codes::coach})
            wanted.emplace_back(job, planned.national_team->get_reputation() / 2);
    for (const auto &[job, reputation] : wanted) {
        ACTUAL_NON_PLAYER *staff = maker.make_staff_member(reputation, job, true, reputation / 2);
        if (!staff)
            return false;
        // Free to take a post at once.
        staff->set_club_team_date(today.subtract_days(static_cast<int16_t>(random.get_number(free_staff_day_span))));
    }
    return true;
}

namespace {

// Mixed into the world's seed for the generator of the staff of the clubs outside the
// leagues.
constexpr uint32_t outside_staff_seed_mix = 0x0B75AFu;

} // namespace

bool WORLD_BUILD_STATE::build_outside_staff(PLANNED_NATION &planned)
{
    RANDOM random(nation_seed(options.seed ^ outside_staff_seed_mix, planned.id));
    PERSON_MAKER maker{*this, planned, random, random};
    for (CLUB *club : planned.clubs) {
        TEAM *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
        if (!team || club->get_status() != 3)
            continue;
        // The least staff a league club looks for: an assistant manager, a coach, a
        // physiotherapist and a scout, as little known as the club.
        for (const uint8_t job : {job_codes::assistant_manager, job_codes::coach, job_codes::physiotherapist,
                                  job_codes::scout})
            if (!maker.make_staff(team, job, true))
                return false;
    }
    return true;
}

namespace {

// Mixed into the world's seed for the generator of the coaches who work beside a
// player-coach, and of a small club's second coach.
constexpr uint32_t second_coach_seed_mix = 0xC0AC4Eu;
// The coaches of staff (no player-coach among them) of a club below 2,500, in the leagues
// or outside them, at the least.
constexpr int32_t small_club_staff_coaches = 2;

} // namespace

bool WORLD_BUILD_STATE::build_second_coaches(PLANNED_NATION &planned)
{
    RANDOM random(nation_seed(options.seed ^ second_coach_seed_mix, planned.id));
    PERSON_MAKER maker{*this, planned, random, random};
    for (CLUB *club : planned.clubs) {
        TEAM *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
        if (!team)
            continue;
        const bool outside = club->get_status() == 3;
        auto &staff = team->get_coaching_staff();
        bool player_coach = false;
        for (int32_t i = 0; i < staff.get_count(); ++i)
            if (const PERSON *member = staff.get(i).get(); member && member->is_player())
                player_coach = true;
        // A player-coach leaves as a player does, most often past 34 at his contract's
        // end; a club whose one coach he was kept nobody who could stand in for its
        // manager once its assistant had.
        if (player_coach && !maker.make_staff(team, job_codes::coach))
            return false;
        // A club kept without a manager keeps no staff either.
        if (team->get_reputation() >= young_staff_below || !team->get_appointed_manager())
            continue;
        // A small club's caretaker who is made its manager leaves his post empty, and
        // nobody out of work a season or more, nor anyone known far beyond the club, will
        // take it: the clubs that sacked most went through their assistant and their coach
        // within three seasons and had nobody to stand in. Two coaches of staff keep
        // someone there.
        int32_t coaches = 0;
        for (int32_t i = 0; i < staff.get_count(); ++i)
            if (const PERSON *member = staff.get(i).get();
                member && !member->is_player() && member->get_club_job() == job_codes::coach)
                ++coaches;
        for (; coaches < small_club_staff_coaches; ++coaches)
            if (!maker.make_staff(team, job_codes::coach, outside))
                return false;
    }
    return true;
}

namespace {

// Mixed into the world's seed for the days the clubs' staff have been in their posts.
constexpr uint32_t staff_tenure_seed_mix = 0x7E1A5Eu;
// A club's manager has been in his post from two months to four years, its other staff
// up to seven: a world whose every manager had come on the same day six years before
// judged each of them a long-settled man, its boards expected the more of him and its
// supporters three places more, and most boards sacked in the first season.
constexpr int32_t least_tenure_days = 60;
constexpr int32_t manager_tenure_span = 1400;
constexpr int32_t staff_tenure_span = 2500;

} // namespace

void WORLD_BUILD_STATE::build_staff_tenures()
{
    for (PLANNED_NATION &planned : nations)
        for (CLUB *club : planned.clubs) {
            TEAM *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
            if (!team)
                continue;
            RANDOM random(nation_seed(options.seed ^ staff_tenure_seed_mix, club->get_unique_id()));
            const auto settle = [&](PERSON *person, int32_t span) {
                // A player-coach joined as the players did.
                if (person && !person->is_player())
                    person->set_club_team_date(
                        today.subtract_days(static_cast<int16_t>(least_tenure_days + random.get_number(span))));
            };
            settle(team->get_appointed_manager(), manager_tenure_span);
            for (auto *list : {&team->get_coaching_staff(), &team->get_physio_staff(), &club->get_scouts()})
                for (int32_t i = 0; i < list->get_count(); ++i)
                    settle(list->get(i).get(), staff_tenure_span);
        }
}

bool WORLD_BUILD_STATE::build_starting_tables(PLANNED_NATION &planned)
{
    // Each association begins with one of its players on loan at a neighbouring club, his
    // confidence, and that club's debt.
    if (!planned.association || planned.clubs.size() < 2)
        return true;
    const TEAM_BASE *home = planned.clubs[0]->get_first_team();
    TEAM_BASE *host = planned.clubs[1]->get_first_team();
    PLAYER *loaned = nullptr;
    for (PLAYER *player : planned.players)
        if (home && player->get_club_team() == home && !player->is_retired()) {
            loaned = player;
            break;
        }
    if (!loaned || !host)
        return true;
    RANDOM &random = *planned.random;
    STARTING_LOAN *loan = new STARTING_LOAN;
    loan->person.set(loaned);
    loan->team.set(host);
    // Until the end of the world's first season.
    loan->end_date = QV_SHORT_DATE(150, static_cast<uint16_t>(today.get_year() + 1));
    if (!file(table_ids::starting_loans, loan, next_id(table_ids::starting_loans)))
        return false;
    STARTING_CONFIDENCE *confidence = new STARTING_CONFIDENCE;
    confidence->person.set(loaned);
    confidence->confidence_a = static_cast<uint16_t>(random.get_number(201));
    confidence->confidence_b = static_cast<uint16_t>(random.get_number(201));
    if (!file(table_ids::starting_confidence, confidence, next_id(table_ids::starting_confidence)))
        return false;
    STARTING_CLUB_DEBT *debt = new STARTING_CLUB_DEBT;
    debt->team.set(host);
    debt->debt_amount = 250000 * (1 + random.get_number(40));
    debt->repayment_months = static_cast<int16_t>(12 + random.get_number(49));
    debt->starting_transfer_budget = 50000 * random.get_number(20);
    return file(table_ids::starting_club_debts, debt, next_id(table_ids::starting_club_debts));
}
