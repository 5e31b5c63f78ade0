// The season's end and the youth intake: on its nation's season start day a club with room
// in its youth team takes in new 17-year-olds, each made from a player who has been without
// a club for 30 days and came from that club, or from a player whose career is over, who
// then leaves the world.
#include "managers/people/regeneration_manager.h"

#include "competitions/player_stats_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "database/persons/playing_data.h"
#include "database/persons/squad_statuses.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "game/game.h"
#include "news/kinds/regeneration_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The new players' age, and the days a player must have been without a club.
constexpr int32_t intake_age = 17;
constexpr int32_t days_without_club = 30;
constexpr int8_t youngster_status = 6;
// A career ends with the season in which a player reaches retirement_age unless he is a
// key player of his club (a player without a club is none), and with the one in which he
// reaches last_playing_age whatever his place. A club with room in its youth team and
// nobody to make an intake from takes the nation's oldest player of earliest_end_age or
// more whom his club does not count on.
constexpr int32_t retirement_age = 32;
constexpr int32_t last_playing_age = 35;
constexpr int32_t earliest_end_age = 30;

// The playing data items the intake redraws.
namespace items {
constexpr int32_t goalkeeper = 0;
constexpr int32_t defender = 2;
constexpr int32_t defensive_midfielder = 3;
constexpr int32_t midfielder = 4;
constexpr int32_t attacking_midfielder = 5;
constexpr int32_t attacker = 6;
constexpr int32_t central = 11;
constexpr int32_t first_relative = 29;
constexpr int32_t second_relative = 30;
constexpr int32_t work_rate = 42;
constexpr int32_t acceleration = 47;
constexpr int32_t balance = 49;
constexpr int32_t stamina = 50;
constexpr int32_t pace = 51;
constexpr int32_t jumping = 52;
constexpr int32_t leadership = 53;
constexpr int32_t agility = 59;
constexpr int32_t strength = 60;
constexpr int32_t natural_fitness = 63;
} // namespace items

int32_t clamp_rating(int32_t value)
{
    return std::clamp(value, 1, 20);
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// value x factor as the 32-bit float factor gives it, truncated toward zero.
int32_t scale(int32_t value, float factor)
{
    return int32_t(double(value) * double(factor));
}

// The attributes of the new player, drawn in their fixed order. An item not yet written
// still holds the old player's value, since the two share one record.
class INTAKE_DRAW
{
public:
    INTAKE_DRAW(RANDOM &random, PLAYING_DATA &data, ACTUAL_PLAYER &player)
        : random(random), data(data), player(player)
    {
    }

    void draw_all()
    {
        draw_acceleration();
        draw_pace();
        draw_agility();
        draw_jumping();
        draw_natural_fitness();
        draw_work_rate();
        draw_stamina();
        draw_balance();
        lower_relative(items::first_relative);
        lower_relative(items::second_relative);
        draw_strength();
        draw_leadership();
    }

private:
    int32_t g(int32_t n) { return random.get_number(n); }
    int32_t at(int32_t item) const { return data.get_item(item); }
    void put(int32_t item, int32_t value) { data.set_item(item, int8_t(value)); }
    bool high(int32_t item) const { return at(item) >= 15; }

    // 1 + g(20), pulled in from the extremes: each band's draw as given, -1 for none.
    int32_t spread(int32_t high_pull, int32_t low_limit, int32_t low_push)
    {
        const int32_t v = 1 + g(20);
        if (v > 15)
            return clamp_rating(v - g(high_pull));
        if (v < low_limit)
            return clamp_rating(v + g(low_push));
        return v;
    }

    void draw_acceleration()
    {
        int32_t v;
        if (player.get_potential_ability() > 100 && (high(items::attacker) || high(items::attacking_midfielder))) {
            if (g(3) != 0)
                v = 10 + g(11);
            else
                v = g(3) == 0 ? 14 + g(7) : 5 + g(16);
        } else {
            v = g(4) != 0 ? 8 + g(10) : 5 + g(16);
        }
        v = clamp_rating(v);
        if (v > 15)
            v = clamp_rating(v - g(5));
        else if (v < 5)
            v = clamp_rating(v + g(10));
        else if (v <= 9)
            v = clamp_rating(v + g(8));
        put(items::acceleration, v);
    }

    void draw_pace()
    {
        const int32_t w = at(items::acceleration);
        int32_t v;
        if (w > 15)
            v = 10 + g(11);
        else if (w >= 11)
            v = 8 + g(10);
        else if (w < 5)
            v = 1 + g(10);
        else
            v = g(4) != 0 ? 5 + g(16) : 5 + g(11);
        put(items::pace, clamp_rating(v));
    }

    void draw_agility()
    {
        if (high(items::goalkeeper) && g(5) != 0) {
            const int32_t v = player.get_potential_ability() > 100 + g(20) ? 10 + g(11) : 5 + g(16);
            put(items::agility, clamp_rating(v));
            return;
        }
        put(items::agility, spread(6, 5, 6));
    }

    void draw_jumping()
    {
        int32_t bonus;
        if (high(items::defender))
            bonus = high(items::central) ? 5 : 0;
        else if (((high(items::midfielder) || high(items::defensive_midfielder)) && high(items::central)) ||
                 high(items::goalkeeper) || high(items::attacker))
            bonus = 0;
        else
            bonus = -5;
        const int32_t first = g(3 * bonus);
        put(items::jumping, clamp_rating(first + g(20)));
    }

    void draw_natural_fitness() { put(items::natural_fitness, spread(6, 8, 10)); }

    void draw_work_rate()
    {
        const int32_t v = 1 + g(20);
        int32_t value = v;
        if (v > 15 && g(3) != 0)
            value = clamp_rating(v - g(5));
        else if (v < 5)
            value = clamp_rating(v + g(10));
        else if (v >= 5 && v <= 9)
            value = clamp_rating(v + g(5));
        put(items::work_rate, value);
    }

    void draw_stamina()
    {
        const int32_t v = 1 + g(20);
        int32_t value = v;
        if (v > 15)
            value = clamp_rating(v - g(8));
        else if (v < 5)
            value = clamp_rating(v + g(8));
        else if (v <= 9)
            value = clamp_rating(v + g(6));
        put(items::stamina, value);
        if (at(items::stamina) < 10 && at(items::work_rate) > 15)
            put(items::stamina, clamp_rating(at(items::stamina) + g(5)));
    }

    void draw_balance()
    {
        put(items::balance, spread(10, 5, 6));
        if ((high(items::defender) || high(items::defensive_midfielder)) && at(items::balance) < 10)
            put(items::balance, clamp_rating(at(items::balance) + g(5)));
        if (at(items::jumping) > 15 && at(items::balance) < 10)
            put(items::balance, clamp_rating(at(items::balance) + g(5)));
    }

    // The reading at the new ability, lowered, kept as the stored relative value.
    void lower_relative(int32_t item)
    {
        const int32_t v = int32_t(player.get_data_value(item)) - g(40);
        put(item, std::clamp(v, -125, 125));
    }

    void draw_strength()
    {
        const int32_t v = at(items::strength);
        if (v > 15)
            put(items::strength, clamp_rating(v - g(8)));
        else if (v >= 11)
            put(items::strength, clamp_rating(v - g(5)));
    }

    void draw_leadership()
    {
        const int32_t v = at(items::leadership);
        if (v > 15)
            put(items::leadership, clamp_rating(v - g(10)));
        else if (v >= 11)
            put(items::leadership, clamp_rating(v - g(8)));
        if (at(items::leadership) > 15)
            put(items::leadership, clamp_rating(at(items::leadership) - g(8)));
    }

    RANDOM &random;
    PLAYING_DATA &data;
    ACTUAL_PLAYER &player;
};

} // namespace

int32_t get_origin_club_id(const ACTUAL_PLAYER &player)
{
    return player.reference_value;
}

void set_origin_club_id(ACTUAL_PLAYER &player, int32_t club_id)
{
    player.reference_value = club_id;
}

QV_SHORT_DATE get_date_left_club(const PERSON &person)
{
    return person.get_club_team() ? QV_SHORT_DATE() : person.get_club_team_date();
}

bool REGENERATION_MANAGER::is_regeneration_candidate(PERSON *player, CLUB *club) const
{
    if (!player || !club)
        return false;
    if (player->get_club_team() || player->is_non_player())
        return false;
    if (today().get_approx_days_since(get_date_left_club(*player)) < days_without_club)
        return false;
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (!actual || get_origin_club_id(*actual) != club->get_unique_id())
        return false;
    const ACTUAL_PERSON *real = PERSON::as_actual_person(player);
    if (real->get_approaching_club_count() > 0 || real->get_contract_offer_count() > 0)
        return false;
    if (player->is_retired() || (player->get_flags() & person_flags::retirement_announced))
        return false;
    return !player->has_agreed_move();
}

PERSON *REGENERATION_MANAGER::regenerate_player(PERSON *old_person, CLUB *club)
{
    ACTUAL_PLAYER *old = PERSON::as_actual_player(old_person);
    DATABASE *database = get_database();
    // The youth team is where he joins and what his contract runs by; a club without one
    // makes no player.
    TEAM *youth = club ? club->get_youth_team() : nullptr;
    if (!old || !club || !youth || !database)
        return nullptr;
    seed_random();
    const QV_SHORT_DATE now = today();

    auto made = std::make_unique<ACTUAL_PLAYER>();
    ACTUAL_PLAYER *p = made.get();
    PLAYING_DATA *data = old->get_playing_data();
    p->set_playing_data(data);
    p->set_person_data(old->get_person_data());
    p->set_international_caps(0);
    p->set_international_goals(0);
    p->set_value(0);
    const QV_SHORT_DATE born(int16_t(random.get_number(365)), uint16_t(now.get_year() - intake_age));
    p->set_date_of_birth(born);

    const int32_t club_reputation = club->get_reputation();
    const int32_t reputation = scale(club_reputation, 0.13f);
    p->set_home_reputation(int16_t(reputation));
    p->set_current_reputation(int16_t(reputation));
    p->set_world_reputation(1);
    const int32_t potential = old->get_potential_ability();
    p->set_potential_ability(int16_t(potential));
    p->set_current_ability(int16_t(std::min(club->youth_rating_a + scale(potential, 0.35f), potential)));
    if (potential >= 150 - club->youth_rating_a - club->youth_rating_b && random.get_number(6) == 0) {
        const int32_t first = random.get_number(club->youth_rating_a + 1);
        const int32_t ability = 100 + first + random.get_number(club->youth_rating_b + 1);
        p->set_current_ability(int16_t(ability));
        const int32_t star_reputation = scale(club_reputation, 0.25f);
        p->set_home_reputation(int16_t(star_reputation));
        p->set_current_reputation(int16_t(star_reputation));
    }

    p->set_unique_id(database->get_next_unique_id());
    database->set_next_unique_id(database->get_next_unique_id() + 1);
    if (!database->add_person(p))
        return nullptr;
    made.release();

    NATION *second = old->get_second_nationality();
    NATION *first = old->get_nationality();
    if (second && second != first) {
        p->set_nationality(second);
        p->change_nationality(first);
    } else {
        p->set_nationality(first);
    }
    // The names come from the intake's own generator: the database's shared one is made on
    // first use and is not kept in a saved game, so a loaded game would name him otherwise.
    p->set_first_name(database->pick_random_name(first, table_ids::first_names, true, &random));
    p->set_second_name(database->pick_random_name(first, table_ids::second_names, true, &random));
    p->set_common_name(nullptr);

    if (data)
        INTAKE_DRAW(random, *data, *p).draw_all();

    club->add_person(p, job_codes::player, youth, &now, 255);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(club);
    contract->set_squad_status(youngster_status);
    contract->set_job(job_codes::player);
    contract->start_date = now;
    contract->setup_for_person(p);
    contract->set_squad_status(youngster_status);
    // He leaves the youth team on his birthday in the year he reaches its age limit: a
    // player still 16 today included, whose end date would otherwise lie before his start.
    QV_SHORT_DATE end;
    end.set_date(born.get_day_of_month(), born.get_month(), uint16_t(born.get_year() + youth->get_age_limit()), 0);
    contract->end_date = end;
    p->add_contract(contract);

    if (data)
        data->fit_attributes_to_ability(*p);
    p->set_flags(uint8_t((p->get_flags() & ~person_flags::retirement_announced) | regenerated_youth_flag));
    set_origin_club_id(*p, club->get_unique_id());

    remove_person(old);
    // The data records are the new player's alone now: the removed record kept by the
    // database must not lead back to them.
    old->set_playing_data(nullptr);
    old->set_person_data(nullptr);

    if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager())
        stats->ensure_player_stats(p);
    database->get_person_language_links().assign_natural_languages(*database, p);
    return p;
}

void REGENERATION_MANAGER::perform_youth_player_regeneration(NATION *nation)
{
    if (!nation)
        return;
    DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons) {
        report_error(true,
                     "REGENERATION_MANAGER::perform_youth_player_regeneration() - Unable to retrieve 'person "
                     "table' from database",
                     0);
        return;
    }
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    if (!clubs) {
        report_error(true,
                     "REGENERATION_MANAGER::perform_youth_player_regeneration() - Unable to get club table pointer",
                     0);
        return;
    }

    const QV_SHORT_DATE now = today();
    const int32_t club_count = clubs->get_count();
    std::unordered_map<int32_t, CLUB *> own_clubs;
    for (int32_t c = 0; c < club_count; ++c)
        if (auto *club = exact_or_dynamic_cast<CLUB>(clubs->get_record(c)); club && club->get_nation() == nation)
            own_clubs[club->get_unique_id()] = club;

    // The free players by the club they came from, in table order, gathered once: each
    // club then walks only its own, and takes them in the order a walk of the whole table
    // would. Beside them, the players of the nation whose careers end with the season,
    // each with the club he played for (none for a free player).
    std::unordered_map<int32_t, std::vector<int32_t>> by_origin;
    std::vector<std::pair<PERSON *, CLUB *>> retiring;
    std::vector<PERSON *> ending_early;
    const int32_t person_count = persons->get_count();
    for (int32_t i = 0; i < person_count; ++i) {
        PERSON *person = persons->get_person(i);
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        if (!player || player->is_virtual())
            continue;
        const TEAM_BASE *team = player->get_club_team();
        if (!team && get_origin_club_id(*player) != -1)
            by_origin[get_origin_club_id(*player)].push_back(i);
        CLUB *club = team ? team->get_club() : nullptr;
        const bool of_nation = team ? club && club->get_nation() == nation
                                    : own_clubs.count(get_origin_club_id(*player)) > 0 ||
                                          (get_origin_club_id(*player) == -1 && player->get_nationality() == nation);
        if (of_nation && is_due_to_retire(person, now))
            retiring.emplace_back(person, club);
        else if (club && of_nation && may_end_career_early(person, now))
            ending_early.push_back(person);
    }

    // The intakes by club, in table order: first the retiring players, then each club's own
    // free players. A retiring player leaves the world as a newcomer takes his data;
    // one left over for want of room plays on another season, so that his data records
    // always have a holder.
    struct INTAKE
    {
        CLUB *club = nullptr;
        int32_t room = 0;
        ARRAY<PERSON *, int32_t> made;
    };
    std::vector<INTAKE> intakes;
    for (int32_t c = 0; c < club_count; ++c) {
        auto *club = exact_or_dynamic_cast<CLUB>(clubs->get_record(c));
        if (!club || club->get_nation() != nation)
            continue;
        const int32_t room = club->get_youth_squad_vacancies();
        if (room > 0)
            intakes.push_back(INTAKE{club, room, {}});
    }
    std::unordered_set<const PERSON *> gone;
    const auto take = [&](INTAKE &intake, PERSON *old) {
        gone.insert(old);
        if (PERSON *player = regenerate_player(old, intake.club))
            intake.made.add(player);
        --intake.room;
    };
    // The retiring players first, one a club with room in turn, so that as many clubs as
    // they can serve take an intake and every career that ends makes room: each club its
    // own next retiring player while it has one, else the nation's next. Taken after the
    // free players, they found the youth teams full where the free players were many, and
    // played on: Ireland's players at clubs retired 1 in 90 a season.
    std::unordered_map<const CLUB *, std::vector<PERSON *>> retiring_from;
    for (const auto &[person, club] : retiring)
        if (club)
            retiring_from[club].push_back(person);
    std::unordered_map<const CLUB *, size_t> next_own;
    size_t next_retiring = 0;
    for (;;) {
        bool took = false;
        for (INTAKE &intake : intakes) {
            if (intake.room <= 0)
                continue;
            PERSON *old = nullptr;
            if (const auto own = retiring_from.find(intake.club); own != retiring_from.end()) {
                size_t &next = next_own[intake.club];
                while (next < own->second.size() && gone.count(own->second[next]))
                    ++next;
                if (next < own->second.size())
                    old = own->second[next];
            }
            while (!old && next_retiring < retiring.size() && gone.count(retiring[next_retiring].first))
                ++next_retiring;
            if (!old && next_retiring < retiring.size())
                old = retiring[next_retiring].first;
            if (!old)
                continue;
            take(intake, old);
            took = true;
        }
        if (!took)
            break;
    }

    // Then each club's own free players fill the room left.
    for (INTAKE &intake : intakes) {
        const auto found = by_origin.find(intake.club->get_unique_id());
        std::vector<int32_t> *candidates = found == by_origin.end() ? nullptr : &found->second;
        size_t next = 0;
        while (intake.room > 0 && candidates) {
            PERSON *chosen = nullptr;
            for (; next < candidates->size() && !chosen; ++next) {
                PERSON *person = persons->get_person((*candidates)[next]);
                if (person && !person->is_virtual() && PERSON::as_actual_player(person) &&
                    is_regeneration_candidate(person, intake.club))
                    chosen = person;
            }
            if (!chosen)
                break;
            take(intake, chosen);
        }
    }
    // A club that still has nobody takes the nation's oldest player his club does not count
    // on, so that every club with room takes an intake: after a first intake that made
    // youth players of every free player, Italy's retiring players of the next season were
    // fewer than its clubs.
    std::stable_sort(ending_early.begin(), ending_early.end(), [&now](const PERSON *a, const PERSON *b) {
        return a->get_age(&now) > b->get_age(&now);
    });
    size_t next_early = 0;
    for (INTAKE &intake : intakes) {
        if (intake.room <= 0 || intake.made.get_count() > 0 || next_early >= ending_early.size())
            continue;
        take(intake, ending_early[next_early++]);
    }

    for (INTAKE &intake : intakes) {
        CLUB *club = intake.club;
        if (club->get_team_count() == 0 || intake.made.get_count() == 0)
            continue;
        TEAM_BASE *last = club->get_team(club->get_team_count() - 1);
        NEWS *news = get_news();
        if (!news || !last)
            continue;
        REGENERATION_YOUTH_PROMOTION_NEWS item;
        item.setup(nullptr, intake.made, last);
        news->send_news_to_team(item, last);
    }
}

bool REGENERATION_MANAGER::may_end_career_early(const PERSON *person, const QV_SHORT_DATE &day)
{
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    const TEAM_BASE *team = player ? player->get_club_team() : nullptr;
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club || !may_retire(*player) || player->get_age(&day) < earliest_end_age)
        return false;
    const uint8_t status = player->get_squad_status(club);
    return status != squad_statuses::key_player && status != squad_statuses::first_team;
}

bool REGENERATION_MANAGER::may_retire(const ACTUAL_PLAYER &player)
{
    if (player.is_virtual() || player.is_retired() || player.is_non_player() || player.has_agreed_move() ||
        player.is_on_loan() || (player.get_flags() & person_flags::retirement_announced))
        return false;
    return player.get_approaching_club_count() == 0 && player.get_contract_offer_count() == 0 &&
           player.get_transfer_offer_count() == 0;
}

bool REGENERATION_MANAGER::is_due_to_retire(const PERSON *person, const QV_SHORT_DATE &day)
{
    // A player another club wants (a bid, an approach or contract terms pending), one on
    // loan or with a move agreed plays on, and so does a player-coach, whose staff post
    // goes on; a retirement planned after an injury takes its own course.
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    if (!player || !may_retire(*player))
        return false;
    const int32_t age = player->get_age(&day);
    if (age >= last_playing_age)
        return true;
    if (age < retirement_age)
        return false;
    // His club's judgement of his form: a key player of its side plays on.
    const TEAM_BASE *team = player->get_club_team();
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return true;
    return player->get_squad_status(club) != squad_statuses::key_player;
}
