// What the training screens show of a player: his level and last improvement in each
// training area, what training has given an attribute, and his coach's comment.
#include "managers/training/training_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "database/persons/training_info.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"

namespace {

constexpr int32_t area_count = 5;
constexpr int32_t area_categories = 9;
// One row per area, in the order of training_areas::codes, and one column per training category.
// area_row finds the row by its position in the codes, so the two tables have to be reordered
// together.
constexpr int8_t area_weights[area_count][area_categories] = {
    {5, 1, 0, 0, 0, 0, 0, 0, 1}, // phys
    {0, 0, 2, 0, 0, 1, 1, 0, 0}, // ment
    {3, 0, 1, 1, 0, 5, 1, 0, 2}, // goal
    {5, 0, 1, 3, 1, 0, 1, 0, 0}, // defn
    {2, 2, 0, 0, 1, 0, 0, 2, 0}, // attk
};
// Half of each row's weight sum, rounded down: the rows add up to 7, 4, 13, 11 and 7, which gives
// 3, 2, 6, 5 and 3. A changed weight needs its entry here worked out again.
constexpr int32_t area_halved_sums[area_count] = {3, 2, 6, 5, 3};
// The level given when there is no training record to judge by. It lies on the 0 to 5 scale of
// get_general_training_level.
constexpr int32_t neutral_level = 3;

// The row of an area code; -1 (all areas) for any other code.
int32_t area_row(uint32_t area)
{
    for (int32_t row = 0; row < area_count; ++row)
        if (area == training_areas::codes[row])
            return row;
    return -1;
}

// One area's figure over the values: the level form divides the weighted sum by half the
// area's weights, the raw form keeps it as a signed byte. All areas: the mean of five.
int32_t area_figure(const TRAINING_CATEGORIES &values, uint32_t area, bool level_form)
{
    const auto row_figure = [&](int32_t row) {
        int32_t sum = 0;
        for (int32_t i = 0; i < area_categories; ++i)
            sum += area_weights[row][i] * values.values[i];
        // Dividing by half the weights makes an even value of 1 in every category read as 2 in
        // every area, for example 7 / 3 or 13 / 6. The division drops the fraction towards zero,
        // so -5 / 3 is -1. The raw form holds sums from -128 to 127.
        return level_form ? sum / area_halved_sums[row] : int32_t(int8_t(sum));
    };
    const int32_t row = area_row(area);
    if (row >= 0)
        return row_figure(row);
    // The total is kept as a signed byte after each row as well. The mean drops its fraction, so
    // row figures of 1, 0, 0, 0 and 2 add up to 3 and give 0.
    int8_t total = 0;
    for (int32_t r = 0; r < area_count; ++r)
        total = int8_t(total + row_figure(r));
    return total / area_count;
}

// Absences are not looked at here: no player counts as missing from training.
bool is_missing_training(const ACTUAL_PLAYER &)
{
    return false;
}

bool is_injured_now(const ACTUAL_PLAYER &player)
{
    // Both checks are needed: a player may have no injury status at all, or have one that holds no
    // last injury.
    const INJURY_STATUS *status = player.find_injury_status();
    return status && status->get_last_injury();
}

// The schedule's emphasis is the goalkeepers' when it mixes all three kinds of session and
// theirs are the most (a tie goes to the later of team, outfield, goalkeeper).
bool has_goalkeeper_emphasis(const TRAINING_SCHEDULE *schedule)
{
    if (!schedule)
        return false;
    int32_t team = 0, outfield = 0, keepers = 0;
    schedule->count_group_emphasis(team, outfield, keepers);
    // A schedule made up of goalkeeping sessions alone does not count, because all three kinds
    // have to be present. Counts of 2, 2 and 4 for team, outfield and goalkeepers do count, and so
    // do 3, 3 and 3.
    return team > 0 && outfield > 0 && keepers > 0 && keepers >= team && keepers >= outfield;
}

} // namespace

int32_t TRAINING_MANAGER::get_general_training_level(PERSON *person, uint32_t area) const
{
    // Virtual persons are expected here and get the neutral level quietly. Null and anyone else
    // who is not an actual player are reported as an error before the same level is returned.
    if (person && person->is_virtual())
        return neutral_level;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "TRAINING_MANAGER::get_general_training_level() : No training info available", 0);
        return neutral_level;
    }
    // The accumulated training, scaled by area_figure, is put into six bands: below -4 is 0, -4
    // and -3 are 1, -2 to 0 are 2, 1 to 3 are 3, 4 to 6 are 4, and 7 or more is 5. A player whose
    // values are all zero therefore stands at level 2, one below the neutral level.
    const int32_t c = area_figure(player->get_training_info().accumulated, area, true);
    if (c < -4)
        return 0;
    if (c <= -3)
        return 1;
    if (c <= 0)
        return 2;
    if (c <= 3)
        return 3;
    if (c <= 6)
        return 4;
    return 5;
}

int32_t TRAINING_MANAGER::get_general_training_improvement(PERSON *person, uint32_t area) const
{
    if (person && person->is_virtual())
        return 0;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "TRAINING_MANAGER::get_general_training_improvement() : No training info available", 0);
        return 0;
    }
    // The result is the raw weighted sum of the last change, not a figure on the level scale, so
    // it is not to be compared with a level. Over all areas a small change can vanish: a lone +1
    // in the second category gives rows of 1, 0, 0, 0 and 2, and 3 / 5 is 0.
    return area_figure(player->get_training_info().last_change, area, false);
}

// Finds what training has given one attribute by taking the training out of the player's data,
// reading the attribute again and putting the training back. An attribute of 14 that reads 12
// without training gives 2; a negative result means training has cost him. The player's data
// really changes during the call, so nothing else may read it meanwhile.
int32_t TRAINING_MANAGER::get_staff_improvement(PERSON *person, int32_t item)
{
    if (!person) {
        report_error(true, "TRAINING_MANAGER::get_staff_improvement() : invalid player", 0);
        return 0;
    }
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    if (!player || !data) {
        report_error(true, "TRAINING_MANAGER::get_staff_improvement() : invalid training info", 0);
        return 0;
    }
    // Training is taken back and given again: what the attribute loses is what it owes.
    const int32_t now = data->get_item(item);
    // Held by value, so that the restoring call below gets the same figures the negation was made
    // from, whatever the first call does to the player's record.
    const TRAINING_CATEGORIES levels = player->get_training_info().accumulated;
    TRAINING_CATEGORIES negated;
    for (int32_t i = 0; i < TRAINING_CATEGORIES::count; ++i)
        negated.values[i] = int8_t(-levels.values[i]);
    // From here to the second call the player is without his training. An early return in between
    // would leave him that way.
    get_modified_player_data(player, negated);
    const int32_t without = data->get_item(item);
    get_modified_player_data(player, levels);
    return now - without;
}

// Works through a chain of steps, from the most pressing remark to the most general, and the first
// one to set the text wins: no coach or an injury, a schedule that does not suit him, laziness,
// then fitness against the load of the schedule. The last step always finds a text. Moving a step
// changes which remarks can be seen, since later steps only run while the text is still null.
void TRAINING_MANAGER::get_general_training_comment(RAW_STRING &out, HUMAN_NON_PLAYER *human, PERSON *person,
                                                    TEAM_BASE *team)
{
    // Cleared first, so that both early returns below leave an empty string, which is how the
    // caller sees that there is no comment.
    out.clear();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!person || !player) {
        report_error(true, "TRAINING_MANAGER::get_general_training_comment(): no player", 0);
        return;
    }
    const int32_t reference = player->get_training_info().schedule_code;
    const CLUB *club = dynamic_cast<const CLUB *>(player->get_club());
    // The schedule can be null. It then counts as having no fitness work and no goalkeeping
    // emphasis, and the remarks go on without it.
    const TRAINING_SCHEDULE *schedule = find_schedule(resolve_schedule_reference(reference, club));

    // His coach is the first whose first schedule is his; without one the head of the
    // list speaks for the staff, and without any staff there is no one to comment.
    const TRAINING_COACH_LIST *coaches = get_human_coach_list(human);
    const TRAINING_COACH *coach = nullptr;
    for (int32_t i = 0; coaches && i < coaches->get_count() && !coach; ++i) {
        const TRAINING_COACH *each = coaches->get(i);
        // Only the first entry of a coach's schedules is compared. A coach who has the first team
        // first and the goalkeepers second is not found for a player on the goalkeepers' schedule.
        if (each && each->schedules.get_count() > 0 && each->schedules.get(0) == reference)
            coach = each;
    }
    // The speaker and the coach are kept apart on purpose: coach stays null when someone else
    // speaks, and that is what selects the remarks about training alone further down.
    const TRAINING_COACH *speaker = coach ? coach : (coaches && coaches->get_count() > 0 ? coaches->get(0) : nullptr);
    NON_PLAYER *commenter = speaker ? speaker->staff : nullptr;
    if (!commenter)
        return;

    RANDOM random;
    const double fitness_total = schedule ? schedule->get_category_total(0) : 0.0;
    const bool keeper_emphasis = has_goalkeeper_emphasis(schedule);
    const int32_t level = get_general_training_level(player, training_areas::overall);
    const int32_t improvement = get_general_training_improvement(player, training_areas::overall);
    // A rating of 16 or more makes him a goalkeeper here. This decides which coaching attribute of
    // the commenter counts and which schedules are thought to suit the player.
    const bool goalkeeper = player->get_goalkeeper_rating() > 15;
    const CONTRACT *contract = team ? player->get_contract_with(team) : nullptr;
    // Without a team, or without a contract with it, happiness is taken as 100. Such a player
    // passes the tests for a happy player and never those for low morale.
    const int32_t happiness = contract ? contract->happiness : 100;
    const int32_t fitness = player->get_average_fitness(true);
    const int32_t work_rate = player->get_work_rate();
    const int32_t determination = player->get_data_value(64);
    const int32_t p4 = player->get_attribute_4();
    const int32_t p2 = player->get_attribute_2();
    const ACTUAL_NON_PLAYER *staff = commenter->get_actual_non_player();
    // A commenter without attribute data counts as 0 in everything, which puts him among the weak
    // coaches in the tests below.
    const int32_t man_management = staff ? staff->get_man_management() : 0;
    const int32_t discipline = staff ? staff->get_discipline() : 0;
    const int32_t coaching =
        staff ? (goalkeeper ? staff->get_coaching_goalkeepers() : staff->get_coaching_outfield()) : 0;
    // Drawn once and kept, so that all steps agree on whether he is lazy. It takes a commenter
    // with 11 or less in both skills, and even then it comes up one time in twenty. The random
    // number is only drawn when the other conditions hold.
    const bool lazy =
        man_management <= 11 && coaching <= 11 && (p4 < 10 || happiness < 0) && random.get_number(20) == 0;
    // The whole schedule's fitness total is measured, and 24 itself already counts as tough.
    // Without a schedule the total is 0.
    const bool tough = fitness_total >= 24;

    const char *text = nullptr;
    if (is_missing_training(*player)) {
        if (!tough)
            text = lazy ? (p4 > 9 ? "<%person#1> believes <%person#2-surname> should be dropped because of his "
                                    "completely unprofessional approach to training."
                                  : "<%person#1> is fed-up with <%person#2-first>{s} unprofessional attitude to "
                                    "training and we should consider getting rid of him if he ever returns to training.")
                        : (fitness < 0 ? "<%person#1> is concerned that <%person#2-first>{s} condition is "
                                         "deteriorating because he keeps missing training sessions."
                                       : "<%person#1> is concerned that <%person#2-first>{s} condition could "
                                         "deteriorating because he keeps missing training sessions.");
        else
            text = lazy ? "<%person#1> wonders if <%person#2-surname> is missing from training because he finds the "
                          "schedule too tough."
                        : "<%person#1> wonders if <%person#2-first> is missing from training because the schedule "
                          "is too tough.";
    } else if (!coach) {
        // The order matters because the conditions overlap: morale is looked at before work rate,
        // and work rate before fitness. With happiness 80, level 4 and improvement 2 he enjoys
        // training alone, even if his work rate is 18. The final else makes sure that a player
        // without a coach always gets his text here, so the later steps are for coached players
        // only.
        if (happiness >= 76 && level >= 3 && improvement > 0)
            text = "<%person#2-first> appears to be enjoying the challenge of training alone, although it might be "
                   "wise to assign someone to him sooner rather than later.";
        else if (happiness < 0 && level <= 3 && improvement < 0)
            text = "<%person#2-first> is struggling to find the motivation to train alone and it is recommended "
                   "that you assign a coach to help him.";
        else if (work_rate <= 9 && level <= 3 && improvement < 0)
            text = "<%person#2-first> appears to be unmotivated in training without an assigned coach";
        else if (work_rate > 16 && level >= 3 && improvement > 0)
            text = "<%person#2-first> appears to be working harder than ever without an assigned coach and his "
                   "professional attitude is an inspiration to the youngsters at the club.";
        else if (fitness < 70 && level <= 3 && improvement < 0)
            text = "<%person#2-first>{s} general fitness appears to be adversely affected by not having a coach "
                   "assigned to him.";
        else if (p4 <= 14 && level <= 3 && improvement <= 0)
            text = "<%person#2-first>{s} general condition could eventually suffer from a lack of supervision "
                   "during training as he is not considered professional enough to train alone.";
        else if (determination > 14 || level > 3 || improvement > 0)
            text = random.get_number(2) == 1 ? "<%person#2-first> is continuing with his unmonitored training."
                                             : "<%person#2-first> continues to train without coaching supervision.";
        else
            text = "<%person#2-first>{s} general condition could well become affected by a lack of supervision "
                   "during training and it is not believed he has the motivation to train alone.";
    } else if (is_injured_now(*player)) {
        // An injured player with a coach always gets one of these two, so his schedule and his
        // effort are not criticised. One without a coach has already been dealt with above.
        text = random.get_number(2) == 1 ? "<%person#1> does not believe that <%person#2-first> should be "
                                           "undertaking such intensive training so soon after his injury."
                                         : "<%person#1> believes you should be patient with <%person#2-first> and "
                                           "not expect too much too soon.";
    }

    // The schedule's fit is remarked on at most one time in three.
    if (!text && random.get_number(3) == 0) {
        if (goalkeeper) {
            // For the two team groups the emphasis of the schedule is not considered: a goalkeeper
            // there is out of place in any case. On another schedule, session counts of 2, 2 and 4
            // with goalkeeping last are accepted and 4, 2 and 2 are not. The goalkeepers' group
            // never draws a remark.
            const bool group = reference == TRAINING_SCHEDULE::reserve_team_group ||
                               reference == TRAINING_SCHEDULE::first_team_group;
            if (reference != TRAINING_SCHEDULE::goalkeepers_group && (group || !keeper_emphasis)) {
                // Half the time the general remark is used; otherwise the text names the group he
                // is in, and the last one covers schedules outside the two team groups.
                if (random.get_number(2) == 1)
                    text = "<%person#1> sees little point in <%person#2-first> continuing with his current schedule.";
                else if (reference == TRAINING_SCHEDULE::first_team_group)
                    text = "<%person#1> feels training with the first team is inappropriate for <%person#2-first>, "
                           "who should concentrate on improving his goalkeeping skills.";
                else if (reference == TRAINING_SCHEDULE::reserve_team_group)
                    text = "<%person#1> feels training with the reserve team is inappropriate for "
                           "<%person#2-first>, who should concentrate on improving his goalkeeping skills.";
                else
                    text = "<%person#1> believes <%person#2-first> needs to concentrate on improving his "
                           "goalkeeping ability and should not be wasting his time on outfield exercises.";
            }
        } else if (reference == TRAINING_SCHEDULE::goalkeepers_group || keeper_emphasis) {
            // The reverse case: an outfield player in the goalkeepers' group, or on a schedule
            // that leans towards goalkeeping.
            text = "<%person#1> feels that <%person#2-first> could use his time more productively by concentrating "
                   "on exercises which have a direct effect on his game.";
        } else {
            // The two tests split at status 3. A player aged 17 with status 4 draws the first
            // remark on any schedule but the reserves', and one with status 3 draws the second
            // only when he trains with the reserves. Other combinations leave the text null for
            // the steps below.
            const int32_t status = player->get_squad_status_at(team);
            if (status > 3 && reference != TRAINING_SCHEDULE::reserve_team_group && player->get_age(nullptr) <= 17)
                text = "<%person#1> feels you should keep a close eye on <%person#2-first> as he might be finding "
                       "the step up to first team training too arduous.";
            else if (status <= 3 && reference == TRAINING_SCHEDULE::reserve_team_group)
                text = "<%person#1> believes making <%person#2-first> train with the reserves could have a negative "
                       "effect on his morale.";
        }
    }

    // Laziness is only brought up when the results bear it out. A lazy player at level 4, or one
    // who has just improved, goes on to the fitness step.
    if (!text && level <= 3 && improvement <= 0 && lazy) {
        if (p4 <= 9 && p2 <= 11) {
            static const char *const mild[] = {
                "<%person#1> has spoken to <%person#2-first> about his laziness in training but doesn't want to "
                "press the issue.",
                "<%person#1> has spoken to <%person#2-first> about his laziness in training but doesn't want to "
                "take the matter any further",
                "<%person#1> has had a word with <%person#2-first> about his unprofessional approach to training "
                "but doesn't want to take the matter any further.",
                "<%person#1> feels <%person#2-first> has a tendency to be lazy in training, but doesn't believe "
                "it's a problem worth bothering about.",
            };
            static const char *const fed_up[] = {
                "<%person#1> is sick and tired of trying to motivate <%person#2-first>. If the player doesn't "
                "improve his attitude, we should think about getting rid of him.",
                "<%person#1> is fed-up with <%person#2-first>{s} unprofessional, slack attitude to training. We "
                "should consider giving him a high intensity, individual training programme.",
                "<%person#1> believes that <%person#2-first> is one of the laziest players he has ever had to work "
                "with and would not be sorry to see him leave the club.",
                "<%person#1> feels <%person#2-first>{s} is perhaps having a disruptive influence on the rest of the "
                "players in training.",
            };
            static const char *const firm[] = {
                "<%person#1> believes <%person#2-first> is not training as hard as he should do.",
                "<%person#1> reports that <%person#2-first> has not been working hard enough in training this week.",
                "<%person#1> wants <%person#2-first> to be more disciplined in his approach to training.",
                "<%person#1> feels <%person#2-first> could work much harder in training given his talent.",
            };
            // One draw serves whichever table is chosen, so each of the three needs exactly as
            // many entries as the number given here.
            const int32_t d = random.get_number(4);
            // Discipline is asked first: a commenter with 12 is mild whatever his man management,
            // and only from 13 does that come into it.
            text = discipline < 13 ? mild[d] : man_management < 13 ? fed_up[d] : firm[d];
        } else if (man_management <= 9) {
            static const char *const told[] = {
                "<%person#1> has told <%person#2-surname> that he is lazy and needs to train harder.",
                "<%person#1> has told <%person#2-surname> his grandmother runs the 100m faster than he does.",
                "<%person#1> has warned <%person#2-surname> that his attitude to training will have to improve.",
                "<%person#1> has warned <%person#2-surname> that his attitude to training will have to improve.",
            };
            // The draw has to match the number of entries in the table above.
            text = told[random.get_number(4)];
        }
    }

    if (!text) {
        // The branches divide players by load and fitness before looking at results, so a player
        // who matches a branch but fails the tests inside it is not tried against the next one.
        // With fitness 80, level 2 and a light schedule he falls through to the last step.
        if (!tough && fitness >= 76) {
            if (level >= 3 && improvement >= 0) {
                if (p4 < 16)
                    text = "<%person#1> is delighted with <%person#2-first>{s} dedication in training.";
                else if (happiness < 26)
                    text = "<%person#1> is pleased with <%person#2-first>{s} dedication in training.";
                else if (player->get_home_reputation() > 100 || player->get_age(nullptr) > 28)
                    text = "<%person#1> believes <%person#2-first>{s} professional attitude in training is a shining "
                           "example to the younger squad members.";
                else
                    text = "<%person#1> is happy with <%person#2-first>{s} commitment in training.";
            }
        } else if (!tough && fitness <= 50 && level > 2) {
            // A player of fitness 50 or less whose improvement is negative gets no text here and
            // is left to the last step.
            if (improvement >= 0) {
                static const char *const unresponsive[] = {
                    "<%person#1> believes the <%person#2-first> is not responding well to his training programme.",
                    "<%person#1> feels that <%person#2-first> isn't working hard enough and should perhaps be given "
                    "a more intensive schedule.",
                    "<%person#1> believes <%person#2-first>{s} attitude to training is perhaps affecting the rest of "
                    "the squad and that he should be made to train on his own.",
                    "<%person#1> thinks that although there is room for improvement, <%person#2-first> is showing a "
                    "good level of commitment.",
                };
                // A lazy player can still arrive here, either because his level or improvement
                // kept him out of the laziness step or because that step found no words for him.
                text = lazy ? "<%person#1> wants <%person#2-first> to knuckle down and take more pride in his work."
                            : unresponsive[random.get_number(4)];
            }
        } else if (!tough && fitness < 76) {
            // In effect this is for fitness 51 to 75: those at 50 or less only arrive with a level
            // of 2 or lower, which the next test turns away.
            if (level >= 3 && improvement >= 0)
                text = p4 < 16 ? "<%person#1> feels <%person#2-first> is responding well to training and is showing "
                                 "good commitment to the team's cause."
                               : "<%person#1> is extremely pleased with the way <%person#2-first> is responding to "
                                 "training.";
        } else if (tough && level <= 3 && improvement <= 0) {
            // With a tough schedule and poor results the remark is about the schedule rather than
            // the player. Low morale is named before anything else.
            if (happiness < 0)
                text = "<%person#1> feels <%person#2-first>{s} current training programme is a little too intensive "
                       "given the player's low morale.";
            else if (p4 < 13)
                text = "<%person#1> suggests that the <%person#2-first> be given an alternative training schedule as "
                       "this one is doing nothing for him.";
            else
                text = "<%person#1> is of the opinion that <%person#2-first>{s} intensive training schedule is "
                       "unnecessary given the dedicated and professional attitude he brings to training.";
        }
    }

    // The last step goes by level alone and covers every value, so the text cannot be null when it
    // is translated. Level 2 gives the criticism, 3 the plain approval and 4 the praise.
    if (!text) {
        if (level < 3)
            text = "<%person#1> believes <%person#2-first> is not training as hard as he should do";
        else if (level > 3)
            text = "<%person#1> feels <%person#2-first> is responding well to training and is showing good "
                   "commitment to the team's cause.";
        else
            text = "<%person#1> is happy with <%person#2-first>{s} commitment in training.";
    }
    out.translate(text, 0);
    // The client numbers match the person#1 and person#2 marks in the texts: 1 is the one who
    // speaks and 2 is the player. Every new text has to keep to that.
    out.insert_client(1, commenter);
    out.insert_client(2, player);
}
