// Schedule training: the weeks a player spends on his schedule become changes of his
// training category levels, coached (at a human's club) by the staff given his schedule;
// retraining for a new position; and whether a player trains on a given day.
#include "managers/training/training_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "database/persons/training_info.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"

#include <algorithm>
#include <cmath>

namespace {

// How hard each category is to move: a rise needs the schedule and coach figure above
// it, a fall happens below it plus 10.
constexpr int32_t category_weights[TRAINING_CATEGORIES::count] = {70, 35, 35, 35, 10, 60, 15, 10, 35, 0, 0};
// Index into the category weights and figures; coach_rating() and the weekly loop treat this
// category and reflexes differently from the rest.
constexpr int32_t shot_stopping = 5;
constexpr int32_t reflexes = 8;
// Missed weeks beyond this are not made up.
constexpr int32_t most_weeks = 30;
// Position progress rises in steps of 2, so ten successful weeks take a new course from 0 to this
// cap.
constexpr int16_t most_progress = 20;
// is_training_day() judges a whole day by this slot.
constexpr int32_t first_day_slot = 0;

// A staff member's coaching of one category, 1-20; 0 for anyone who is no real staff
// member.
int32_t coach_rating(NON_PLAYER *person, int32_t category)
{
    const ACTUAL_NON_PLAYER *staff = person ? person->get_actual_non_player() : nullptr;
    if (!staff)
        return 0;
    const int32_t a = staff->get_coaching_outfield();
    const int32_t b = staff->get_coaching_style();
    const int32_t c = staff->get_tactical_knowledge();
    const int32_t d = staff->get_staff_attribute_0();
    const int32_t e = staff->get_coaching_goalkeepers();
    const int32_t f = staff->get_motivating();
    int32_t rating = 1;
    switch (category) {
    case 0:
        // The style figure counts inverted here, as 21 - b, so a low one helps: f = 15, a = 12, b
        // = 5 gives 43 / 3 = 14.
        rating = (f + a - b + 21) / 3;
        break;
    case 1:
        rating = (b + f + a) / 3;
        break;
    case 3:
        rating = (c + b + a + f) / 4;
        break;
    case shot_stopping:
    case reflexes:
        // Both keeper categories rest on goalkeeper coaching alone; no outfield figure enters.
        rating = e;
        break;
    case 7:
        rating = (b + d + a) / 3;
        break;
    case 2:
    case 4:
    case 6:
        rating = (c + b + a) / 3;
        break;
    // Categories 9 and 10 have no formula and keep the rating of 1.
    default:
        break;
    }
    // The floor of 1 keeps a real but poor coach apart from the 0 of a missing one, which
    // get_coach_term() leaves out of its count.
    return std::clamp(rating, 1, 20);
}

int32_t happiness_with(const PERSON &player, const TEAM_BASE *team)
{
    // Without a team or a contract the player counts as content: 100 never meets the negative test
    // in update_player().
    const CONTRACT *contract = team ? player.get_contract_with(team) : nullptr;
    return contract ? contract->happiness : 100;
}

// Shared by the size of a group: n contributions count as ln(n) x 1.542 + 1 of them.
double group_share(int32_t n)
{
    // n must be at least 1, since the logarithm of 0 has no finite value; both uses in
    // get_coach_term() ensure it. One counts as 1.0, two as about 2.07, four as about 3.14.
    return std::log(double(n)) * 1.542 + 1.0;
}

// The suitability scale of a 1-20 attribute, as the position course judges it.
int32_t converted(int32_t value, int32_t modifier)
{
    // The factor grows with v, so the scale is curved: value 10 with modifier 100 gives v = 16 and
    // a result of 14, while value 20 with modifier 0 gives v = 12 and only 9.
    const double v = (2.0 * value + modifier) * 0.05 + 10.0;
    return std::clamp(int32_t(v * (v * 0.1 + 1.0) / 3.0 + 0.5), 1, 20);
}

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    // Day of year alone would match the same day of another season, so the year is compared too.
    return a.get_day_of_year() == b.get_day_of_year() && a.get_year() == b.get_year();
}

} // namespace

int32_t TRAINING_MANAGER::resolve_schedule_reference(int32_t reference, const CLUB *club) const
{
    // References within the group range stand for whatever schedule the club has set for that
    // group; others are already schedule ids. Without a club a group reference comes back
    // unchanged.
    if (reference >= TRAINING_SCHEDULE::goalkeepers_group && reference <= TRAINING_SCHEDULE::first_team_group)
        return club ? club->get_training_code(reference) : reference;
    return reference;
}

int32_t TRAINING_MANAGER::get_coach_term(int32_t category, int32_t schedule_id, const CLUB *club) const
{
    // A club without training info gets a neutral 0. One that has the info but nobody coaching
    // this schedule ends at 0 - 10 = -10, so unstaffed schedules are penalised at human clubs
    // only.
    const TRAINING_HUMAN_INFO *info = find_club_training_info(club);
    if (!info)
        return 0;
    double sum = 0.0;
    int32_t contributions = 0;
    for (int32_t i = 0; i < info->coaches.get_count(); ++i) {
        const TRAINING_COACH *coach = info->coaches.get(i);
        const int32_t n = coach ? coach->schedules.get_count() : 0;
        for (int32_t j = 0; j < n; ++j) {
            // Both sides must be resolved ids, so the caller passes schedule_id already resolved.
            // n still counts all the coach's schedules, matching or not, because his effort is
            // divided among them.
            if (resolve_schedule_reference(coach->schedules.get(j), club) != schedule_id)
                continue;
            if (const int32_t rating = coach_rating(coach->staff, category); rating != 0) {
                sum += rating / group_share(n);
                ++contributions;
            }
        }
    }
    // More coaches help less than their sum suggests: two rated 15 with one schedule each give 30
    // / 2.07 = 14.5, which becomes a term of 4, while one alone gives 5.
    if (contributions > 0)
        sum /= group_share(contributions);
    return int32_t(std::trunc(sum - 10.0));
}

void TRAINING_MANAGER::update_fixture(const FIXTURE &fixture)
{
    // Each side is handled on its own, so a missing home team does not keep the away team from its
    // update.
    if (!fixture.home_team)
        report_error(true, "TRAINING_MANAGER::update_fixture() - No home team present", 0);
    else
        update_team(fixture.home_team);
    if (!fixture.away_team)
        report_error(true, "TRAINING_MANAGER::update_fixture() - No away team present", 0);
    else
        update_team(fixture.away_team);
}

void TRAINING_MANAGER::update_team(TEAM_BASE *team)
{
    if (!team) {
        report_error(true, "TRAINING_MANAGER::update_team() - No team present", 0);
        return;
    }
    const TEAM_CONTAINER *owner = team->get_owner();
    auto *side = dynamic_cast<TEAM *>(team);
    if ((owner && owner->is_league_body()) || !side)
        return;
    auto &players = side->get_players();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER *player = players.get(i).get();
        if (!player) {
            report_error(true, "TRAINING_MANAGER::update_team() - NULL player found in array", 0);
            // An empty entry ends the pass: players before it are already updated, those after it
            // are not.
            return;
        }
        // Passing no position flags makes a repeated call within the same week end early in
        // update_player().
        if (!player->is_virtual())
            update_player(player, 0);
    }
}

void TRAINING_MANAGER::update_player(PERSON *person, uint16_t position_flags)
{
    if (!person) {
        report_error(true, "TRAINING_MANAGER::update_player() : NULL person", 0);
        return;
    }
    if (person->is_virtual())
        return;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "TRAINING_MANAGER::update_player() : Not a player", 0);
        return;
    }
    PLAYER_TRAINING_INFO &record = player->get_training_info();
    // Read once and used for every week of the catch-up, as are the schedule and coach figures
    // below.
    const int32_t happiness = happiness_with(*player, player->get_club_team());
    const CLUB *club = dynamic_cast<const CLUB *>(player->get_club());
    const int32_t schedule_id = resolve_schedule_reference(record.schedule_code, club);
    const TRAINING_SCHEDULE *schedule = find_schedule(schedule_id);
    // Leaving before the week stamp is written means weeks without a schedule stay owed and are
    // trained once one is found, up to the limit.
    if (!schedule)
        return;
    // At zero weeks a call with position flags still goes on: the weekly loop does not run, but
    // the two closing calls do.
    int32_t weeks = int32_t(week_counter) - record.last_training_day;
    if (weeks == 0 && position_flags == 0)
        return;
    weeks = std::min(weeks, most_weeks);
    record.last_training_day = int32_t(week_counter);

    RANDOM random;
    TRAINING_CATEGORIES changes;
    int32_t figures[TRAINING_CATEGORIES::count];
    // A schedule total of 15.7 with a coach term of 4 gives 4 x 15 + 4 = 64; the total is
    // truncated before it is multiplied.
    for (int32_t i = 0; i < TRAINING_CATEGORIES::count; ++i)
        figures[i] = 4 * int32_t(std::trunc(schedule->get_category_total(i))) + get_coach_term(i, schedule_id, club);
    // The lowest level a category may fall to: an attribute of 20 gives 0, 10 gives -3 and 1 gives
    // -6.
    const int32_t lower = player->get_attribute_4() / 3 - 6;
    const int32_t upper = player->get_data_value(64) / 3;
    const bool goalkeeper = player->get_goalkeeper_rating() >= 15;
    for (int32_t week = 0; week < weeks; ++week) {
        for (int32_t i = 0; i < TRAINING_CATEGORIES::count; ++i) {
            const int32_t e = figures[i];
            // The limits apply to the level already accumulated plus this call's changes, so a
            // long catch-up cannot step past them.
            const int32_t reached = changes.values[i] + record.accumulated.values[i];
            // A keeper's own skills are not on every week's programme.
            if ((i == shot_stopping || i == reflexes) &&
                (goalkeeper ? random.get_number(3) == 1 : random.get_number(5) == 1))
                continue;
            int32_t base = category_weights[i];
            // Taken before unhappiness can raise base, so an unhappy player needs a higher figure
            // to rise while his fall limit stays put. With a weight of 35 a rise needs more than
            // 35, or more than 40 when raised; a fall needs less than 45 either way.
            const int32_t high = base + 10;
            if (happiness < 0 && random.get_number(player->get_attribute_4() / 2) == 0)
                base += 5;
            // A higher figure shrinks the bound of the draw against a fixed threshold: at weight
            // 35 the threshold is 8, and the bound is 50 for a figure of 55 but 20 for 85.
            if (e > base && random.get_number(3 * base - e) < base / 4 && reached < upper) {
                // Steps get rarer the further the level is from zero: the bound is 14 at level 0
                // and 34 at level 10 or -10.
                if (random.get_number(2 * std::abs(reached) + 14) < 10)
                    changes.values[i] = int8_t(changes.values[i] + 1);
                // Figures between base and high satisfy both directions. Having won the first
                // draw, the category is done for the week even if the second draw failed, so it
                // cannot fall as well.
                continue;
            }
            // The mirror of the rise: a lower figure gives a smaller bound and a likelier fall. At
            // weight 35 the bound is 75 for a figure of 30 and 45 for 0.
            if (e < high && random.get_number(e + high) < base / 4 && reached > lower &&
                random.get_number(2 * std::abs(reached) + 14) < 10)
                changes.values[i] = int8_t(changes.values[i] - 1);
        }
        // Read afresh each week, because the decline below can set it to 0 partway through the
        // catch-up.
        const int16_t rate = record.position_rate;
        // A positive rate is a running course and gains without any flags; flags that overlap the
        // target gain whatever the sign of the rate.
        if ((position_flags & record.position_target.get_flags()) != 0 || rate > 0) {
            if (random.get_number(rate) < 5) {
                record.position_progress = std::min<int16_t>(int16_t(record.position_progress + 2), most_progress);
                record.position_changed = 1;
            }
        } else if (rate < 0 && random.get_number(-rate) < 5) {
            // A negative rate loses progress 2 at a time and ends at 1, never 0: 5 goes to 3, then
            // 1, and the next success sets the rate to 0, which stops the decline.
            record.position_changed = 1;
            if (record.position_progress < 3) {
                record.position_rate = 0;
                record.position_progress = 1;
            } else {
                record.position_progress = int16_t(record.position_progress - 2);
            }
        }
    }
    // The loop only gathers changes; they are handed over once, after the last week, and position
    // training is applied after them.
    get_modified_player_data(player, changes);
    apply_position_training(player);
}

bool TRAINING_MANAGER::is_training_day(PERSON *person) const
{
    const DATABASE *database = get_database();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    // Anyone who is not an actual player, or a call without a database, counts as training.
    if (!player || !database)
        return true;
    const QV_SHORT_DATE today(database->get_current_date());
    auto *team = dynamic_cast<TEAM *>(player->get_club_team());
    PERSON *manager = nullptr;
    const TRAINING_HUMAN_INFO *info = nullptr;
    // For other teams info stays null, so the break and match rules are skipped and the schedule
    // alone decides.
    if (team && team->is_human_managed(false, manager))
        info = find_human_training_info(PERSON::as_human_non_player(manager));
    if (info) {
        const TRAINING_OPTIONS &options = info->options;
        // Both the first and the last day of the break are days off.
        if (options.break_flag && !today.is_before(options.break_start) && !today.is_after(options.break_end))
            return false;
        COMP_MANAGER *fixtures = (options.day_after_match || options.day_before_match) ? get_comp_manager() : nullptr;
        if (fixtures && options.day_after_match) {
            // The rest day follows the team's last played match: a match of yesterday.
            const QV_SHORT_DATE yesterday = today.subtract_days(1);
            const FIXTURE *last = fixtures->find_fixture(yesterday, yesterday, team, nullptr, nullptr, false);
            // A fixture of yesterday without a result earns no day off.
            if (last && last->is_result() && same_day(QV_SHORT_DATE(last->date), yesterday))
                return false;
        }
        if (fixtures && options.day_before_match) {
            const FIXTURE *next = fixtures->find_fixture(today, today.add_days(200), team, nullptr, nullptr, true);
            // Only a match dated exactly tomorrow gives the day off; the wide search window does
            // not extend the rest.
            if (next && same_day(QV_SHORT_DATE(next->date), today.add_days(1)))
                return false;
        }
    }
    const CLUB *club = dynamic_cast<const CLUB *>(player->get_club());
    const TRAINING_SCHEDULE *schedule =
        find_schedule(resolve_schedule_reference(player->get_training_info().schedule_code, club));
    const TRAINING_ACTIVITY *activity = schedule ? schedule->get_activity(today.get_day_of_week(), first_day_slot) : nullptr;
    // The displayed name is compared, not the type, so renaming an activity can change the answer.
    // A missing schedule or activity counts as training.
    return !activity || activity->display_name.compare(RAW_STRING("None")) != 0;
}

bool TRAINING_MANAGER::start_position_training(PERSON *person, const POSITION_MASK &target)
{
    ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
    if (!player)
        return false;
    PLAYER_TRAINING_INFO &record = player->get_training_info();
    record.position_changed = 1;
    record.position_target = target;
    // The weeks form is positive, between 5 and 80, which puts update_player() on its gaining
    // branch. Starting again replaces any earlier target and loses its progress.
    record.position_rate = int16_t(get_position_learning_rate(player, target.get_flags(), true));
    record.position_progress = 0;
    return true;
}

POSITION_MASK TRAINING_MANAGER::get_position_training(PERSON *person) const
{
    ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
    // Anyone who is not an actual player gets a default mask.
    return player ? player->get_training_info().position_target : POSITION_MASK();
}

int32_t TRAINING_MANAGER::get_position_learning_rate(PERSON *person, uint16_t target, bool as_weeks) const
{
    using namespace position_flags;
    ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
    if (!player)
        return 0;
    const PLAYING_DATA *data = player->get_playing_data();
    // Without playing data no position is held, so the scores below are those of a player new to
    // every role.
    const uint16_t now = data ? data->get_positions().get_flags() : 0;
    const auto has = [](uint16_t flags, uint16_t flag) { return (flags & flag) != 0; };
    const bool no_attacker = !has(now, attacker);
    // The tests run in a fixed order and the first match decides, so a target with several flags
    // is scored by one of them. A pure defender retraining as a midfielder gets 40; one who
    // already plays defensive midfielder gets 130.
    int32_t c = 0;
    if (has(target, goalkeeper) || has(now, goalkeeper))
        c = 0;
    else if (has(target, attacker))
        c = 20;
    else if (has(target, attacking_midfielder))
        c = has(now, midfielder | attacker) ? 100 : 30;
    else if (has(target, midfielder))
        c = no_attacker ? (has(now, defensive_midfielder | midfielder | attacking_midfielder) ? 130 : 40) : 80;
    else if (has(target, defensive_midfielder))
        c = no_attacker ? (has(now, attacking_midfielder) ? 70 : has(now, defensive_midfielder | midfielder) ? 130 : 50)
                        : 50;
    else if (has(target, defender))
        c = (!no_attacker || has(now, attacking_midfielder)) ? 40
            : has(now, midfielder)                            ? 60
            : has(now, defensive_midfielder)                  ? 100
                                                              : 120;
    else if (!has(target, sweeper))
        c = 60;
    else
        c = !no_attacker                          ? 30
            : has(now, attacking_midfielder)      ? 50
            : has(now, midfielder)                ? 60
            : has(now, defensive_midfielder)      ? 120
                                                  : 130;

    const int32_t age = player->get_age(nullptr);
    // Youth weighs heavily: 17 adds 40, 22 takes off 20 and 23 or more takes off 60, a gap of 100
    // points between 17 and 23.
    c += age <= 16 ? 50 : age <= 18 ? 40 : age <= 21 ? 30 : age == 22 ? -20 : -60;

    const int32_t m = player->get_ability_modifier();
    const int32_t adaptability = player->get_attribute_1();
    // Stays plain adaptability if the target names no role or side handled below; the side flags
    // count only when no role flag is set.
    int32_t suitability = adaptability;
    if (has(target, goalkeeper))
        suitability = (converted(player->get_positioning(), m) + converted(player->get_handling(), m) +
                       converted(player->get_one_on_ones(), m) + adaptability) / 4;
    else if (has(target, sweeper | defender))
        suitability = (converted(player->get_positioning(), m) + converted(player->get_tackling(), m) +
                       converted(player->get_marking(), m) + adaptability) / 4;
    else if (has(target, defensive_midfielder | midfielder | attacking_midfielder))
        suitability = (converted(player->get_marking(), m) + converted(player->get_passing(), m) +
                       player->get_technique() + player->get_teamwork() + adaptability) / 5;
    else if (has(target, attacker))
        suitability = (converted(player->get_finishing(), m) + converted(player->get_movement(), m) +
                       player->get_technique() + player->get_pace() + adaptability) / 5;
    else if (has(target, left))
        suitability = (adaptability + player->get_left_foot()) / 2;
    else if (has(target, right))
        suitability = (adaptability + player->get_right_foot()) / 2;
    // A suitability of 10 is neutral; 1 takes off 18 and 20 adds 20.
    c += 2 * suitability - 20;

    static constexpr int32_t bands[] = {150, 120, 90, 60, 40, 20};
    static constexpr int32_t weeks[] = {5, 7, 10, 20, 30, 40, 80};
    static constexpr int32_t other[] = {-80, -40, -30, -20, -10, -7, -5};
    // The last band holds for scores of 20 or less, which pass none of the limits. Limits are
    // strict: base 40, age 17 and suitability 15 make 40 + 40 + 10 = 90, which misses the 90 band
    // and lands in the next, 20 weeks.
    int32_t band = 6;
    for (int32_t i = 0; i < 6; ++i)
        if (c > bands[i]) {
            band = i;
            break;
        }
    // The other form is negative and drives the decline in update_player(). Its size runs the
    // opposite way: the best learners get 5 for gaining but -80 for losing, so they learn fast and
    // forget slowly.
    return as_weeks ? weeks[band] : other[band];
}
