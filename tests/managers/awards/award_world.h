// The small world of the award tests: the person record tests' world on 20 July 2003, a
// running league of value 20 in a nation's rule group, a league fixture of teams 0 and 1,
// the world's award (a player award of the season in competition 0) and players made on
// demand.
#pragma once

#include "person_records_world.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/persons/actual_persons.h"
#include "match/match_stats.h"

// A competition that only carries its value and rule group.
class PAPER_COMP : public ACTUAL_COMP
{
public:
    explicit PAPER_COMP(int32_t unique_id = 9001) : ACTUAL_COMP(unique_id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

class AWARD_WORLD : public PERSON_RECORDS_WORLD
{
protected:
    void SetUp() override
    {
        PERSON_RECORDS_WORLD::SetUp();
        set_date(200, 2003);
        comp.set_reputation_level(20);
        comp.set_rule_group(&nation_group);
        fixture.competition = &comp;
        fixture.home_team = team(0);
        fixture.away_team = team(1);
        fixture.fixture_kind = 2;
        award = world_fixture::record_at<AWARD>(database, table_ids::awards, 0);
        award->kind = 4;
        award->period = 3;
        award->comp = world_fixture::record_at<COMP>(database, table_ids::competitions, 0);
    }

    void TearDown() override
    {
        comp.set_rule_group(nullptr);
        PERSON_RECORDS_WORLD::TearDown();
    }

    // A new actual player of nation 0, of that age (his birthday was yesterday), playing
    // for team 0; answers his index in the person table.
    int32_t add_player(int32_t age = 25)
    {
        PERSON *made = create_person(person_kinds::actual_player);
        world_fixture::put(database, table_ids::persons, made, next_id++);
        made->set_nationality(world_fixture::record_at<NATION>(database, table_ids::nations, 0));
        made->set_date_of_birth(QV_SHORT_DATE(199, uint16_t(2003 - age)));
        made->set_club_team(team(0));
        return made->get_index();
    }

    static MATCH_PLAYER_STATS line_of(int32_t index, uint8_t rating)
    {
        MATCH_PLAYER_STATS line;
        line.person = index;
        line.rating = rating;
        return line;
    }

    RULE_GROUP nation_group{rule_group_kinds::nation, nullptr, nullptr};
    PAPER_COMP comp;
    RESULT fixture;
    AWARD *award = nullptr;
    int32_t next_id = 300;
};
