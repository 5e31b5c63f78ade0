// The one way into an injury, its way out, and the news on the way.
#include "managers/people/injury_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/national_teams.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/injury.h"
#include "database/persons/player_injury.h"
#include "database/record_lookup.h"
#include "foundation/exact_cast.h"
#include "game/game.h"
#include "managers/media_manager.h"
#include "managers/people/injury_records.h"
#include "managers/people/regeneration_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/training/training_manager.h"
#include "news/kinds/injury_news.h"
#include "news/news.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The contagious illnesses' places in the injury table.
constexpr int32_t first_contagious = 1;
// Both ends of the range count. These are places in the table, as injure_player compares them with
// its index, while get_treatment_index switches on unique ids, which are separate numbers.
constexpr int32_t last_contagious = 3;
// The courses of treatment: a plain course, physiotherapy and surgery.
constexpr int32_t plain_treatment = 78;
constexpr int32_t physiotherapy_treatment = 79;
// The three courses are records of the injury table themselves, so injure_player takes their
// places as its index and a player under treatment simply carries another PLAYER_INJURY.
constexpr int32_t surgery_treatment = 80;
// Light training takes at most two ninths of an injury.
constexpr double light_training_share = 2.0 / 9.0;
// A long injury on a listed player changes what the shortlists make of him.
constexpr int32_t long_listed_injury = 100;
// Either flag is enough: the contract's transfer status is masked with both and tested for
// non-zero.
constexpr uint8_t listed_flags = transfer_status_flags::listed | transfer_status_flags::listed_by_request;
// A treatable injury becomes a player's recurring one once in this many.
constexpr int32_t chronic_chance = 20;
// A recurring injury the scan of the world may send for treatment: a big club's player.
constexpr int32_t treatment_reputation = 4250;
// The scan stops as soon as its best score reaches this, so the injured further down the list are
// neither scored nor checked for fitness that time.
constexpr int32_t good_enough_candidate = 95;
// Shorter injuries are worth no news, longer ones more of it.
constexpr int16_t news_days = 5;
constexpr int16_t important_news_days = 60;
// Measured against the day light training starts, whereas the two limits above are measured
// against the whole absence.
constexpr int32_t injured_news_light_days = 18;

INJURY *injury_at(int32_t index)
{
    return find_record_at<INJURY>(table_ids::injuries, index);
}

// Gives -1 for no type, the same value that marks the absence of a recurring injury.
int32_t index_of(const INJURY *type)
{
    return type ? type->get_index() : -1;
}

// Without a database the result is a default-constructed date, so callers need no test of their
// own.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

TEAM *team_of(const ACTUAL_PLAYER *player)
{
    return exact_or_dynamic_cast<TEAM>(player->get_club_team());
}

// The best physiotherapy among the physios of the club's first team, as each of them
// rates it.
int32_t physiotherapy_of(const TEAM_CONTAINER *club)
{
    auto *first = club ? exact_or_dynamic_cast<TEAM>(club->get_first_team()) : nullptr;
    // No club or no first team counts as no physiotherapy at all, which gives injure_player its
    // longest recovery.
    if (!first)
        return 0;
    int32_t best = 0;
    ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &staff = first->get_physio_staff();
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        NON_PLAYER *member = staff.get_element_address(i)->get();
        auto *person = dynamic_cast<PERSON *>(member);
        if (!person)
            continue;
        const int8_t value = member->get_physiotherapy();
        if (value > best)
            best = person->get_skill_display_value(value);
    }
    return best;
}

} // namespace

int32_t INJURY_MANAGER::get_treatment_index(const INJURY *type)
{
    // The cases are unique ids and the results are table places. A null type becomes -1 and falls
    // through to the plain course.
    switch (type ? type->get_unique_id() : -1) {
    case 12: case 18: case 24: case 31: case 36: case 42:
        return physiotherapy_treatment;
    case 13: case 14: case 19: case 21: case 26: case 27: case 28: case 29: case 32: case 37: case 38: case 45:
    case 46: case 60:
        return surgery_treatment;
    default:
        return plain_treatment;
    }
}

// Draws a score for each type that fits and keeps the lowest; on a tie the earlier record stays. A
// kind of -1 admits all kinds and a severity class of 0 all classes. Returns -1 when nothing fits
// or no score is under 100.
int32_t INJURY_MANAGER::choose_injury(int32_t kind, int32_t severity_class, ACTUAL_PLAYER *player)
{
    int32_t preferred = -1;
    const INJURY_STATUS *status = player ? player->find_injury_status() : nullptr;
    if (status && status->has_recurring_injury()) {
        // The recurring injury is favoured only if it is of the kind asked for, so a call with
        // kind -1 does not look for it in the usual way of matching kinds.
        const INJURY *chronic = injury_at(status->recurring_injury);
        if (chronic && chronic->type == kind)
            preferred = status->recurring_injury;
    }
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::injuries) : nullptr;
    const int32_t count = table ? table->get_count() : 0;
    int32_t best_score = 100;
    int32_t chosen = -1;
    for (int32_t i = 0; i < count; ++i) {
        const auto *type = exact_or_dynamic_cast<const INJURY>(table->get_record(i));
        if (!type)
            continue;
        // A type with occasion 0 suits every class; any other must match the class exactly unless
        // the caller left the class open.
        if (severity_class != 0 && type->occasion != severity_class && type->occasion != 0)
            continue;
        if (severity_class == 4)
            continue;
        if (kind != -1 && type->type != kind)
            continue;
        // A large rarity spreads the draw wider and so tends to lose. The recurring injury ignores
        // its rarity and draws from a tiny range reaching down to -1, which makes it the likely
        // winner without making it certain. One number is drawn per fitting type, so changing the
        // filters also changes every later draw.
        const int32_t score = i == preferred ? random.get_number(3) - 1 : random.get_number(type->rarity);
        if (score < best_score) {
            best_score = score;
            chosen = i;
        }
    }
    return chosen;
}

// Works out the length first, then lets status, shortlists, media and retirement react to it, and
// only at the end hands the injury to the player and schedules the recovery. Returns null if there
// is no player, no such type, or the player does not accept the injury. The result and team are
// optional, but count only together.
PLAYER_INJURY *INJURY_MANAGER::injure_player(ACTUAL_PLAYER *player, int32_t index, const RESULT *result,
                                             const TEAM_BASE *team)
{
    if (!player)
        return nullptr;
    // A negative index asks for a random injury of any kind and class. No player is passed on, so
    // his recurring injury gets no preference here.
    if (index < 0)
        index = choose_injury(-1, 0, nullptr);
    INJURY *type = injury_at(index);
    if (!type)
        return nullptr;
    player->update_condition();
    if (TRAINING_MANAGER *training = get_training_manager())
        training->update_player(player, 0);
    // Used without a null test, unlike the result of find_injury_status, which the other methods
    // check before reading.
    INJURY_STATUS *status = player->get_injury_status();
    status->last_injury = index;

    auto injury = std::make_unique<PLAYER_INJURY>();
    injury->set_injury(type);
    // The fixture is recorded only when both are known. Everything else counts as training,
    // including the courses of treatment, which are started without a result.
    if (result && team) {
        result->get_short_fixture(team, injury->match);
        injury->cause = injury_causes::match;
    } else {
        injury->cause = injury_causes::training;
    }

    TEAM_CONTAINER *club = player->get_club();
    const int32_t d = physiotherapy_of(club);
    // Better physiotherapy shortens the extra days, in whole numbers: with 20 extra days, a d of 0
    // gives 35, a d of 15 gives 20 and a d of 20 gives 15. The base days are not touched.
    int32_t extra = type->extra_days * (35 - d) / 20;
    const int32_t luck = random.get_number(d + 5);
    // A higher d widens the range of luck and so wins this comparison more often. The reward is a
    // random cut from the extra days alone.
    if (luck > random.get_number(20))
        extra -= random.get_number(extra);
    const int32_t age = player->get_age(nullptr);
    const int32_t proneness = player->get_injury_proneness(true);
    // Age and proneness only lengthen the longer injuries.
    if (type->base_days > 10) {
        // The second test keeps the argument of the draw above zero. At age 33 with proneness 8
        // the draw is over 6; at 31 with proneness 4 the sum is 0 and nothing is drawn.
        if (age > 30 && age + proneness - 35 > 0)
            extra += random.get_number(age + proneness - 35);
        if (proneness > 10)
            extra += random.get_number(proneness - 10);
    }
    const int16_t days = int16_t(type->base_days + extra);

    // Each day out risks one point of lasting ability, less often for the naturally fit: a natural
    // fitness of 10 makes it one day in 62, and 20 one in 112.
    const int32_t wear_chance = 5 * player->get_natural_fitness() + 12;
    for (int32_t day = 0; day < days; ++day) {
        // The modifier is not pushed below -100. The test comes before the draw, so no more random
        // numbers are used once the floor is reached.
        if (player->get_ability_modifier() <= -100)
            break;
        if (random.get_number(wear_chance) == 0)
            player->adjust_ability_modifier(-1);
    }

    if (SHORTLIST_MAN *shortlists = get_shortlist_man()) {
        const CONTRACT *contract = player->get_main_contract();
        if (club && club->is_human_managed(false) && days >= long_listed_injury && contract &&
            (contract->transfer_status & listed_flags) != 0)
            shortlists->process_player_injury(player);
        // The limit itself is random, between 30 and 79 days: shorter injuries never pass it and
        // longer ones always do. The number is drawn whatever the length, as long as there is a
        // shortlist manager.
        if (days >= 30 + random.get_number(50))
            shortlists->process_player_injury(player);
    }

    injury->days_out = days;
    int32_t light = int32_t(std::trunc(type->light_training_percent * 0.01 * days));
    // The light day counts from the injury, so raising it shortens the light training. For 100
    // days at 50 percent, light starts as 50, leaving 50 days against a limit of 22.2, and is
    // moved to 78. At 80 percent only 20 days are left and 80 stands.
    if (days - light > days * light_training_share)
        light = days - int32_t(std::trunc(days * light_training_share));
    injury->light_training_day = int16_t(light);
    // Must be set before the danger date and the recovery are made, as both take their dates from
    // it.
    injury->injury_date = today();
    player->update_condition();

    if (player->get_national_team()) {
        COMP_MANAGER *comps = get_comp_manager();
        if (NATIONAL_TEAMS *national = comps ? comps->get_national_teams() : nullptr)
            national->process_player_injury(player);
    }

    status->history_byte = 0;
    // Must precede the level count below, since it may make this very injury the recurring one. It
    // can also injure another player, which runs this whole method again inside the call.
    process_chronic_injury(status, injury.get());

    if (club && !club->is_before_season_start())
        if (MEDIA_MANAGER *media = get_media_manager())
            media->injury_suffered(player, 0, index, injury.get());

    // The level is stored unsigned but read as signed. An injury that has just become recurring
    // goes from 0 to 1 here, so the next occurrence makes it 2, the first level at which
    // retirement is weighed.
    if (index == status->recurring_injury)
        status->recurring_level = uint8_t(int8_t(status->recurring_level) + 1);
    if (REGENERATION_MANAGER *regeneration = get_regeneration_manager()) {
        const int32_t count = int8_t(status->recurring_level);
        if (index == status->recurring_injury && count > 1) {
            // Long injuries shrink this range and make retirement likelier. With 60 base days s is
            // 140, and at level 3 r is at most 2, so the chance stays around one in 140. From 195
            // base days on, s stays at 5.
            const int32_t s = std::max(200 - type->base_days, 5);
            const int32_t r = random.get_number(count);
            if (r > random.get_number(s))
                regeneration->plan_injury_retirement(player, int16_t(light));
        }
        // The old and the injury-prone think of retiring after a long absence; anyone
        // may after a very long one.
        const int32_t a = age;
        // Higher age lowers both the absence needed and the number to beat. At 37 with proneness
        // 10, light must exceed 93 days and the draw must exceed 53. Each later test runs only if
        // the earlier ones planned nothing, so an old player with a long absence gets several
        // chances.
        const int32_t i = player->get_injury_proneness(true);
        bool plan = false;
        if (a > 36 && light > i - a + 120)
            plan = random.get_number(light) > 90 - a;
        if (!plan && a > 33 && light > i - a + 150)
            plan = random.get_number(light) > 90 - a;
        if (!plan && a > 31 && light > i - a + 300)
            plan = random.get_number(light) > 200 - a;
        // Past 500 days age no longer matters, and a high natural fitness makes the thought of
        // retiring rarer: at 15 it is one chance in 20.
        if (!plan && light > 500)
            plan = random.get_number(player->get_natural_fitness() + 5) == 0;
        if (plan)
            regeneration->plan_injury_retirement(player, int16_t(light));
    }

    if (index >= first_contagious && index <= last_contagious && club)
        add_injury_danger_date(injury->injury_date, type, club);

    // The plain pointer is taken before release, because the steps after it still need the injury
    // once the player owns it.
    PLAYER_INJURY *added = injury.get();
    // If the player refuses the injury, the unique_ptr still owns it and destroys it on return.
    // Releasing it before this test would leak it.
    if (!player->add_injury(added))
        return nullptr;
    injury.release();
    note_injured(player);
    // Comes after the injury has joined the player's list, because the recovery copies its place
    // in that list.
    add_recovery(player, added);

    TEAM *side = team_of(player);
    if (light > injured_news_light_days && side && side->is_human_managed(true))
        send_injured_news(player, added);
    return added;
}

// First decides whether this injury becomes the player's recurring one, then picks one injured
// player by score and either treats him or clears his recurring injury. The draw stands last in
// the condition, so it is taken only if the injury could become recurring at all.
void INJURY_MANAGER::process_chronic_injury(INJURY_STATUS *status, const PLAYER_INJURY *injury)
{
    const INJURY *type = injury ? injury->get_injury() : nullptr;
    if (!status || status->has_recurring_injury() || !type || type->can_recur == 0 ||
        random.get_number(chronic_chance) != 0)
        return;
    // Kept as the type's place in the table, as every reader of it takes it.
    status->recurring_injury = index_of(type);
    status->recurring_level = 0;

    // Someone in the world whose own injury cannot recur may be sent for treatment. Only
    // the injured are scored, in table order; those found fit since they joined the
    // injured persons leave them on the way.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t count = persons ? persons->get_count() : 0;
    std::vector<int32_t> &injured = get_injured_persons();
    int32_t best = 0;
    ACTUAL_PLAYER *candidate = nullptr;
    PLAYER_INJURY *chosen = nullptr;
    // The list is compacted during the walk: kept is where the next injured person goes and walked
    // is how far the scan has read, so kept never overtakes it.
    size_t kept = 0;
    size_t walked = 0;
    for (; walked < injured.size() && best < good_enough_candidate; ++walked) {
        const int32_t p = injured[walked];
        // The bound guards against a remembered index that lies beyond the present persons table.
        ACTUAL_PLAYER *player = p < count ? PERSON::as_actual_player(persons->get_person(p)) : nullptr;
        if (!player || !player->is_injured())
            continue;
        injured[kept++] = p;
        // Looks for the first injury that cannot recur, scores the player once for it and leaves
        // the loop, so several injuries do not give a player several draws.
        for (int32_t j = 0; j < player->get_injury_count(); ++j) {
            PLAYER_INJURY *own = player->get_injury(j);
            const INJURY *own_type = own ? own->get_injury() : nullptr;
            if (own_type && own_type->can_recur != 0)
                continue;
            const INJURY_STATUS *own_status = player->find_injury_status();
            const int32_t level = own_status ? int8_t(own_status->recurring_level) : 0;
            // A high level and high proneness count against him: a draw of 90 at level 2 with
            // proneness 8 gives 72. Since best starts at 0, only a positive score can make a
            // candidate.
            const int8_t score = int8_t(random.get_number(101) - 5 * level - player->get_injury_proneness(true));
            if (score > best) {
                best = score;
                candidate = player;
                chosen = own;
            }
            break;
        }
    }
    // Removes just the gap between the kept entries and the unread rest. From 4, 9, 12, 20 with 9
    // fit and a stop after 12, the front becomes 4, 12 and erasing one entry leaves 4, 12, 20.
    // This must be done before injure_player is called below, as that may insert into the same
    // vector.
    injured.erase(injured.begin() + std::ptrdiff_t(kept), injured.begin() + std::ptrdiff_t(walked));
    if (!candidate)
        return;
    TEAM_CONTAINER *club = candidate->get_club();
    // The draw is made only for an injured player at a large enough club that passes the
    // management test. When he is sent for treatment, his recurring injury stays as it was.
    if (candidate->is_injured() && club && club->get_reputation() > treatment_reputation &&
        !club->is_human_managed(false) && random.get_number(3) == 0) {
        injure_player(candidate, get_treatment_index(chosen ? chosen->get_injury() : nullptr));
        return;
    }
    INJURY_STATUS *candidate_status = candidate->get_injury_status();
    // With no recurring injury left, a later call may give him a new one, and the level starts
    // afresh with it.
    candidate_status->recurring_injury = -1;
    candidate_status->recurring_level = 0;
}

// Does nothing until the list has been built, since the first build finds all the injured by
// itself.
void INJURY_MANAGER::note_injured(const ACTUAL_PLAYER *player)
{
    const int32_t index = player ? player->get_index() : -1;
    if (!injured_persons_known || index < 0)
        return;
    // The list is kept in ascending order without duplicates, which this search relies on. A
    // player who is already injured is therefore not entered twice.
    const auto at = std::lower_bound(injured_persons.begin(), injured_persons.end(), index);
    if (at == injured_persons.end() || *at != index)
        injured_persons.insert(at, index);
}

// Built on first use by a walk through all persons and then kept up by note_injured. The caller
// gets the list itself, not a copy, and process_chronic_injury prunes it in place.
std::vector<int32_t> &INJURY_MANAGER::get_injured_persons()
{
    if (injured_persons_known)
        return injured_persons;
    injured_persons.clear();
    injured_persons_known = true;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t count = persons ? persons->get_count() : 0;
    for (int32_t p = 0; p < count; ++p) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_person(p));
        // Pushed in table order, which gives note_injured the sorted list its search needs.
        if (player && player->is_injured())
            injured_persons.push_back(p);
    }
    return injured_persons;
}

bool INJURY_MANAGER::add_recovery(const ACTUAL_PLAYER *player, const PLAYER_INJURY *injury)
{
    if (!player || !injury)
        return false;
    auto *recovery = new RECOVERY;
    recovery->person = player->get_index();
    // The injury is remembered by its place, not by pointer, so recover_player has to shift this
    // number when an earlier injury is removed.
    recovery->injury_slot = injury->list_position;
    // Both dates count from the day of injury, not from each other: a light day of 78 and 100 days
    // out give light training on day 78 and full training on day 100.
    recovery->light_training_date = injury->injury_date.add_days(injury->light_training_day);
    recovery->full_training_date = injury->injury_date.add_days(injury->days_out);
    schedule_recovery(recovery);
    return true;
}

void INJURY_MANAGER::add_injury_danger_date(const QV_SHORT_DATE &date, const INJURY *type, const TEAM_CONTAINER *club)
{
    if (!type || !club)
        return;
    auto *danger = new INJURY_DANGER_DATE;
    danger->date = date;
    danger->injury = index_of(type);
    danger->club = club->get_index();
    danger_dates.add(danger);
    // Sorted again after each addition, so the dates stay in the order of the compare function
    // whatever date comes in.
    danger_dates.sort(INJURY_DANGER_DATE::compare);
}

// Takes a healed injury off the player and files it in his history. Returns false, with nothing
// removed, if the injury or his status is missing or the removal is refused.
bool INJURY_MANAGER::recover_player(ACTUAL_PLAYER *player, PLAYER_INJURY *injury)
{
    INJURY_STATUS *status = player ? player->find_injury_status() : nullptr;
    if (!injury || !status)
        return false;
    status->last_injury = index_of(injury->get_injury());
    // The details are copied before the removal, after which the injury is no longer read.
    INJURY_HISTORY history;
    history.injury = status->last_injury;
    history.cause = injury->cause;
    history.injury_date = injury->injury_date;
    history.days_out = injury->days_out;
    const uint8_t slot = injury->list_position;
    if (!player->remove_injury(slot))
        return false;
    // His later injuries moved down a place, in both lists: one still waiting for light
    // training would otherwise look for a slot he no longer fills and outlast its date.
    for (auto *list : {&light_training, &full_training})
        for (int32_t i = 0; i < list->get_count(); ++i) {
            RECOVERY *recovery = list->get(i);
            if (recovery && recovery->person == player->get_index() && recovery->injury_slot != RECOVERY::no_slot &&
                recovery->injury_slot >= slot)
                --recovery->injury_slot;
        }
    // Without the history files (a load that found no saved file) the healed injury is
    // not recorded.
    if (history_desc)
        history_desc->append_record(status->history_slot, history, nullptr);
    return true;
}

// Ends a recurrable injury and starts its treatment as a new one, which is returned. Without a
// given injury it takes the first of his that can recur; a given one that cannot recur is turned
// down.
PLAYER_INJURY *INJURY_MANAGER::operate_on_player(ACTUAL_PLAYER *player, PLAYER_INJURY *injury)
{
    if (!player)
        return nullptr;
    for (int32_t i = 0; !injury && i < player->get_injury_count(); ++i) {
        PLAYER_INJURY *own = player->get_injury(i);
        if (own && own->get_injury() && own->get_injury()->can_recur != 0)
            injury = own;
    }
    const INJURY *type = injury ? injury->get_injury() : nullptr;
    if (!type || type->can_recur == 0)
        return nullptr;
    const int32_t treatment = get_treatment_index(type);
    // The old injury must be gone before the course begins. From here on only the treatment index
    // is used, not the injury.
    if (!recover_player(player, injury))
        return nullptr;
    // An operation is ordered at any time of the day: its draws come from a generator
    // seeded by the game, the day, the player and the treatment, and the day's generator
    // goes on afterwards as if nothing had been drawn, so that a game loaded that day
    // draws for the rest of it what the unbroken game drew.
    const RANDOM day_random = random;
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    const uint32_t day = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
    const uint32_t game_seed = game ? game->get_random_seed() : 0;
    // The treatment places fit below 256, so shifting the player's index by eight bits keeps the
    // two apart: index 3 with treatment 80 gives 768 and 80, together 848. The same operation on
    // the same day thus repeats its draws.
    random.set_seed(mix_random_seed(game_seed ^ uint32_t(process_ids::injury_manager), day,
                                    (uint32_t(player->get_index()) << 8) ^ uint32_t(treatment)));
    PLAYER_INJURY *course = injure_player(player, treatment);
    // Must follow the call on every path, so no return may be put in between. It also undoes the
    // draws of anyone else injured within that call.
    random = day_random;
    return course;
}

void INJURY_MANAGER::send_injured_news(ACTUAL_PLAYER *player, const PLAYER_INJURY *injury)
{
    NEWS *news = get_news();
    if (!news || !player || !injury)
        return;
    TEAM_CONTAINER *club = player->get_club();
    INJURY_INJURED_NEWS item;
    item.setup(player, exact_or_dynamic_cast<CLUB>(club), injury->get_injury(), injury->days_out, 1);
    // Under 5 days nothing is sent. From 5 to 60 days the news has importance 1, and from 61 days
    // importance 2.
    if (injury->days_out < news_days)
        return;
    const uint8_t importance = injury->days_out > important_news_days ? 2 : 1;
    // The club's copy needs a club, but interested humans are told even about a player without
    // one.
    if (club)
        news->send_news_to_club(item, club);
    news->send_news_to_interested_humans(item, player, importance);
}

// Reads the type from the injury, so it has to be called while that injury still exists. Unlike
// the news of an injury, this goes to interested humans alone, with a fixed importance and no
// minimum length.
void INJURY_MANAGER::send_full_training_news(ACTUAL_PLAYER *player, const PLAYER_INJURY *injury)
{
    NEWS *news = get_news();
    if (!news || !player || !injury || !injury->get_injury() || !player->find_injury_status())
        return;
    INJURY_FULL_TRAINING_NEWS item;
    item.setup(player, injury->get_injury(), 0, 0);
    news->send_news_to_interested_humans(item, player, 1);
}
