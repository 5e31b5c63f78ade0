/*
 * Checks how classify_awards() fills an award's kind, period, age limit, voters, formation, voting
 * scope and its links to a nation, competition or continent from the award's long name. Each test
 * builds an AWARD_WORLD, adds awards to its database, runs the classification over the whole
 * database and reads the results back through the record pointers it kept. Awards must therefore
 * be added before the call. The world deliberately mixes records that have texts with records that
 * have none, so a lookup that accepts an empty text shows up as a wrong link.
 */
#include "database/award_classification.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nations "" (no nationality text), "Norvalian" and "Ostrian"; a continent "Meridian"
// and one without a text; the competitions "Crown League" of Norvalia, "Ostrian Shield" of
// Ostria, "Grand Cup" of the continent, "World Cup" of none, and one of Norvalia without a text.
class AWARD_WORLD
{
public:
    AWARD_WORLD()
    {
        // The nation without a nationality goes in before the named ones, so a search in table
        // order meets the empty text first. The textless continent and competition below also
        // precede their named neighbours.
        unnamed = add<NATION>(table_ids::nations);
        norvalia = add<NATION>(table_ids::nations);
        norvalia->nationality = "Norvalian";
        ostria = add<NATION>(table_ids::nations);
        ostria->nationality = "Ostrian";
        add<CONTINENT>(table_ids::continents);
        meridian = add<CONTINENT>(table_ids::continents);
        meridian->continentality = "Meridian";
        // This competition belongs to Norvalia but has no long name: a search among Norvalia's
        // competitions must pass over it and go on to Crown League.
        add<COMP>(table_ids::competitions)->set_nation(norvalia);
        crown_league = comp("Crown League", norvalia, nullptr);
        ostrian_shield = comp("Ostrian Shield", ostria, nullptr);
        grand_cup = comp("Grand Cup", nullptr, meridian);
        world_cup = comp("World Cup", nullptr, nullptr);
    }

    AWARD *award(const char *name, uint8_t kind = 0, uint8_t age_limit = 0, bool dated = true)
    {
        AWARD *award = add<AWARD>(table_ids::awards);
        award->long_name = name;
        award->kind = kind;
        award->age_limit = age_limit;
        // The date decides the kind of an award with neither nation nor competition: "Meridian
        // Player of the Year" gets kind 6 when dated and 255 when not.
        if (dated)
            award->date = QV_SHORT_DATE(45, 2003);
        return award;
    }

    DATABASE database;
    NATION *unnamed;
    NATION *norvalia;
    NATION *ostria;
    CONTINENT *meridian;
    COMP *crown_league;
    COMP *ostrian_shield;
    COMP *grand_cup;
    COMP *world_cup;

private:
    template <class T> T *add(int32_t table_id)
    {
        // The fixture keeps plain pointers and deletes nothing itself; the record is handed to the
        // table of the given id.
        T *record = new T;
        record->set_unique_id(next_id++);
        database.get_table(table_id)->add_record(record);
        return record;
    }
    COMP *comp(const char *text, NATION *nation, CONTINENT *continent)
    {
        COMP *comp = add<COMP>(table_ids::competitions);
        comp->set_long_name(text);
        comp->set_nation(nation);
        comp->set_continent(continent);
        return comp;
    }

    // Declared last, yet its initializer runs before the constructor body, so the first record
    // added there gets id 1.
    int32_t next_id = 1;
};

std::string codes_of(const AWARD &award)
{
    // std::to_string writes the byte-sized codes as numbers, not characters, so a failure prints
    // something readable such as "6/3/255/0/0/1".
    return std::to_string(award.kind) + "/" + std::to_string(award.period) + "/" + std::to_string(award.age_limit) +
           "/" + std::to_string(award.voters) + "/" + std::to_string(award.formation) + "/" +
           std::to_string(award.voting_scope);
}

} // namespace

TEST(ClassifyAwards, ReadsKindPeriodAgeLimitAndVotersFromTheName)
{
    const struct
    {
        const char *name;
        // The kind stored before the run. 0 lets the name decide, and stays 0 when the name tells
        // nothing, as for "Sportsman Award".
        uint8_t kind;
        // The age limit stored before the run. For a youth award 18 is kept, while 0 and 41 both
        // become 21; the other awards here go from 0 to 255.
        uint8_t age_limit;
        const char *codes; // kind/period/age limit/voters/formation/voting scope
    } cases[] = {
        {"Player of the Year", 0, 0, "6/3/255/0/0/1"},
        {"Manager of the Match", 0, 0, "5/5/255/0/0/1"},
        {"Fair Play Team", 0, 0, "2/5/255/0/0/1"},
        {"Young Player of the Month", 0, 0, "6/2/21/0/0/1"},
        {"Young Player of the Month", 0, 18, "6/2/18/0/0/1"},
        {"Youth Award", 0, 41, "6/5/21/0/0/1"},
        {"Goalkeeper of the Season", 0, 0, "7/3/255/0/0/1"},
        {"Midfielder of the Week", 0, 0, "11/1/255/0/0/1"},
        {"Golden Boot", 0, 0, "4/5/255/0/0/1"},
        {"All-Star Team of the Year", 0, 0, "1/3/255/0/3/1"},
        {"Players Player of the Year", 0, 0, "6/3/255/3/0/1"},
        {"The People's Player", 0, 0, "6/5/255/2/0/1"},
        {"Sportsman Award", 0, 0, "0/5/255/0/0/1"},
        // A stored kind is kept; the awards the game does not run are switched off whatever
        // they held.
        {"Player of the Year", 9, 0, "9/3/255/0/0/1"},
        {"Referee of the Year", 9, 0, "255/3/255/0/0/1"},
        {"People's Choice", 0, 0, "255/5/255/2/0/1"},
        {"Goal of the Year", 0, 0, "255/3/255/0/0/1"},
    };
    AWARD_WORLD world;
    std::vector<AWARD *> awards;
    for (const auto &c : cases)
        awards.push_back(world.award(c.name, c.kind, c.age_limit));
    world.database.classify_awards();
    for (size_t i = 0; i < awards.size(); ++i)
        EXPECT_EQ(codes_of(*awards[i]), cases[i].codes) << cases[i].name;
}

TEST(ClassifyAwards, FindsTheNationCompetitionOrContinentTheNameBelongsTo)
{
    AWARD_WORLD world;
    const NATION *none_nation = nullptr;
    const COMP *none_comp = nullptr;
    const CONTINENT *none_continent = nullptr;
    // Filling this table already adds the awards to the world, so they are in place when
    // classify_awards() runs below.
    const struct
    {
        AWARD *award;
        const NATION *nation;
        const COMP *comp;
        const CONTINENT *continent;
        uint8_t kind;
        uint8_t period;
    } cases[] = {
        // The nation only: none of its competitions is named.
        {world.award("Norvalian Player of the Year", 0, 0, false), world.norvalia, none_comp, none_continent, 6, 3},
        {world.award("Norvalian Crown League Top Scorer", 0, 0, false), world.norvalia, world.crown_league,
         none_continent, 4, 4},
        // Only the first nation found is looked at, so the other's competition is never taken.
        {world.award("Norvalian Ostrian Shield Player", 0, 0, false), world.norvalia, none_comp, none_continent, 6,
         5},
        {world.award("Meridian Player of the Year", 0, 0, false), none_nation, none_comp, world.meridian, 255, 3},
        {world.award("Meridian Player of the Year", 0, 0, true), none_nation, none_comp, world.meridian, 6, 3},
        {world.award("World Cup Player of the Year", 0, 0, false), none_nation, world.world_cup, none_continent, 6, 3},
        // A world award never takes a continent's competition.
        {world.award("World Grand Cup Award", 0, 0, true), none_nation, none_comp, none_continent, 0, 5},
        {world.award("FIFA Grand Cup Award", 0, 0, true), none_nation, none_comp, none_continent, 0, 5},
        {world.award("World Goalkeeper", 0, 0, false), none_nation, none_comp, none_continent, 255, 5},
    };
    // The stored nation disagrees with the name on purpose. Ostria must stay, yet the competition
    // is still found from the name, so the award ends with Ostria and a league of Norvalia.
    AWARD *kept_nation = world.award("Norvalian Crown League Player", 0, 0, false);
    kept_nation->nation = world.ostria;

    world.database.classify_awards();
    for (const auto &c : cases) {
        const char *name = c.award->long_name.get_text();
        EXPECT_EQ(c.award->nation, c.nation) << name;
        EXPECT_EQ(c.award->comp, c.comp) << name;
        EXPECT_EQ(c.award->continent, c.continent) << name;
        EXPECT_EQ(c.award->kind, c.kind) << name;
        EXPECT_EQ(c.award->period, c.period) << name;
    }
    EXPECT_EQ(kept_nation->nation, world.ostria);
    EXPECT_EQ(kept_nation->comp, world.crown_league);
}

TEST(ClassifyAwards, AnEmptyTextOfANationContinentOrCompetitionMatchesNothing)
{
    AWARD_WORLD world;
    // An empty text is contained in every name, so a plain substring search would link this award
    // to the nation, continent or competition without a text. With no link and no date its kind
    // becomes 255.
    AWARD *nameless = world.award("Golden Boot", 0, 0, false);
    AWARD *world_wide = world.award("World Golden Boot", 0, 0, false);
    // Norvalia is found by its nationality, and that link alone gives the undated award its kind
    // 4. The competition must stay null although Norvalia owns one with an empty name.
    AWARD *national = world.award("Norvalian Golden Boot", 0, 0, false);
    world.database.classify_awards();
    for (const AWARD *award : {nameless, world_wide}) {
        EXPECT_EQ(award->nation, nullptr) << award->long_name.get_text();
        EXPECT_EQ(award->comp, nullptr) << award->long_name.get_text();
        EXPECT_EQ(award->continent, nullptr) << award->long_name.get_text();
        EXPECT_EQ(award->kind, 255) << award->long_name.get_text();
    }
    EXPECT_EQ(national->nation, world.norvalia);
    EXPECT_EQ(national->comp, nullptr);
    EXPECT_EQ(national->kind, 4);
}

TEST(ClassifyAwards, RunningTwiceGivesWhatRunningOnceGives)
{
    AWARD_WORLD world;
    // The first pass leaves stored values behind, such as kind 255, age limit 21 and links that
    // are set. The second pass meets them as input and must neither replace them nor read them
    // differently.
    const char *names[] = {"Player of the Year", "Young Player of the Month", "Norvalian Crown League Top Scorer",
                           "Team of the Week", "Meridian Player of the Year", "World Cup Player",
                           "People's Choice"};
    std::vector<AWARD *> awards;
    for (const char *name : names)
        awards.push_back(world.award(name, 0, 0, false));
    world.database.classify_awards();
    std::vector<std::string> once;
    for (const AWARD *award : awards)
        once.push_back(codes_of(*award));
    // Three entries per award, in the order nation, competition, continent, so award i starts at 3
    // * i: the third award uses entries 6, 7 and 8. Void pointers let the three record types share
    // one list.
    std::vector<const void *> links;
    for (const AWARD *award : awards)
        links.insert(links.end(), {award->nation, award->comp, award->continent});
    world.database.classify_awards();
    for (size_t i = 0; i < awards.size(); ++i) {
        EXPECT_EQ(codes_of(*awards[i]), once[i]) << names[i];
        EXPECT_EQ(awards[i]->nation, links[3 * i]) << names[i];
        EXPECT_EQ(awards[i]->comp, links[3 * i + 1]) << names[i];
        EXPECT_EQ(awards[i]->continent, links[3 * i + 2]) << names[i];
    }
}
