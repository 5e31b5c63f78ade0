#include "news/kinds/comp_prize_money_news.h"

#include "competitions/actual_comp.h"
#include "competitions/stage.h"

void COMP_PRIZE_MONEY_NEWS::setup(TEAM_BASE *for_team, int32_t paid, const ACTUAL_COMP *comp,
                                  const STAGE *stage, uint8_t kind_code, TEAM_BASE *other)
{
    team = for_team;
    opponent = other;
    amount = paid;
    prize_kind = kind_code;
    fixture_name = FIXTURE_NAME(comp, stage ? stage->get_stage_name() : nullptr, nullptr, nullptr);
}
