// The regeneration process's retirement plans and the answers of players asked to
// reconsider retiring.
#include "managers/people/regeneration_manager.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "managers/morale/morale_values.h"
#include "managers/people/regeneration_records.h"
#include "news/kinds/regeneration_news.h"
#include "news/news.h"

#include <memory>

namespace {

// A player's playing attribute that, with his character, decides whether he can be
// talked out of retiring.
constexpr int32_t reconsideration_attribute = 63;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_retiring(const PERSON *person)
{
    return person && (person->get_flags() & person_flags::retirement_announced);
}

template <class RECORD, int32_t STEP>
RECORD *find_first(const DEL_STEP_ARRAY<RECORD *, int16_t, STEP> &list, int32_t person)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i)->person == person)
            return list.get(i);
    return nullptr;
}

template <class RECORD, int32_t STEP>
void remove_first(DEL_STEP_ARRAY<RECORD *, int16_t, STEP> &list, int32_t person)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i)->person == person) {
            list.remove(i, true, true);
            return;
        }
}

// How likely a player past the thresholds is to carry on: one in n, by his squad status at
// a first team.
int32_t carry_on_odds(uint8_t squad_status)
{
    switch (squad_status) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 10;
    default:
        return 100;
    }
}

} // namespace

void REGENERATION_MANAGER::plan_injury_retirement(PERSON *person, int16_t days)
{
    seed_random();
    if (!person || days < 0 || !PERSON::as_actual_person(person))
        return;
    auto plan = std::make_unique<RETIREMENT>();
    // A new plan replaces the old ones.
    if (is_retiring(person))
        cancel_retirement_plans(person);
    plan->person = person->get_index();
    const TEAM_BASE *team = person->get_club_team();
    plan->team = team ? team->get_index() : -1;
    const int32_t n = random.get_number(days / 2);
    plan->plan_date = plan->retirement_date = today().add_days(int16_t(n));
    plan->reason = RETIREMENT::after_serious_injury;
    person->set_flags(uint8_t(person->get_flags() | person_flags::retirement_announced));
    retirements.add(plan.release());
}

void REGENERATION_MANAGER::cancel_retirement_plans(PERSON *person)
{
    if (!person)
        return;
    remove_first(retirements, person->get_index());
    remove_first(second_retirements, person->get_index());
    person->set_flags(uint8_t(person->get_flags() & ~person_flags::retirement_announced));
}

RETIREMENT *REGENERATION_MANAGER::find_retirement_plan(const PERSON *person) const
{
    if (!person)
        return nullptr;
    RETIREMENT *plan = find_first(retirements, person->get_index());
    return plan ? plan : find_first(second_retirements, person->get_index());
}

RETIREMENT_CONSIDERATION *REGENERATION_MANAGER::find_reconsideration(const PERSON *person) const
{
    if (!person)
        return nullptr;
    RETIREMENT_CONSIDERATION *answer = find_first(reconsiderations, person->get_index());
    return answer ? answer : find_first(second_reconsiderations, person->get_index());
}

uint8_t REGENERATION_MANAGER::ask_to_reconsider_retirement(PERSON *person)
{
    seed_random();
    TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!is_retiring(person) || !team || !player)
        return cannot_be_asked;
    // The searches only ever find his first answer: asking again gives that answer and
    // keeps the list from growing with every request.
    if (const RETIREMENT_CONSIDERATION *kept = find_reconsideration(person))
        return kept->answer;

    auto consideration = std::make_unique<RETIREMENT_CONSIDERATION>();
    // Seeded from his character, so that he always answers the same questions the same way.
    RANDOM g(RANDOM_SEED(uint32_t(professionalism(person)), uint32_t(loyalty(person))));
    uint8_t answer = RETIREMENT_CONSIDERATION::retires;
    const bool stays_retiring =
        player->get_home_reputation() < 7500 + g.get_number(500) || loyalty(person) < 13 + g.get_number(2) ||
        professionalism(person) < 13 + g.get_number(2) || ambition(person) < 13 + g.get_number(2) ||
        player->get_data_value(reconsideration_attribute) < 13 + g.get_number(2);
    if (!stays_retiring) {
        const int32_t odds =
            team->get_kind() != TEAM_BASE::first_team ? 10 : carry_on_odds(person->get_squad_status_at(team));
        if (g.get_number(odds) == 0)
            answer = RETIREMENT_CONSIDERATION::carries_on;
    }

    const QV_SHORT_DATE now = today();
    QV_SHORT_DATE answer_date = now.add_days(int16_t(5 + g.get_number(16)));
    const RETIREMENT *plan = find_retirement_plan(person);
    // He answers before the plan's day comes.
    if (plan && !answer_date.is_before(plan->plan_date))
        answer_date = plan->plan_date.subtract_days(1);
    consideration->answer = answer;
    consideration->answer_date = answer_date;
    consideration->person = person->get_index();
    const RETIREMENT_CONSIDERATION &kept = *consideration;
    reconsiderations.add(consideration.release());

    NEWS *news = get_news();
    if (news && news->is_human_team(team)) {
        REGENERATION_CONSIDERING_NEWS item;
        item.setup(kept, random);
        news->send_news_to_team(item, team);
    }
    // A retiring flag without a plan (a damaged save) counts as no plan.
    if (news && team->get_club() && plan && !plan->retirement_date.is_after(now) && g.get_number(10) != 0) {
        REGENERATION_DESPERATE_NEWS item;
        item.setup(kept, random);
        news->send_news_to_interested_humans(item, person, 3);
    }
    return answer;
}
