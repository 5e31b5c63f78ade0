/*
 * Checks nation records: their file layouts from old to new versions, their ranking sums, the
 * persons who join and leave their sides, and the resolving of stored indices into pointers.
 * NATION_LAYOUT and nation_bytes describe and write a record independently of NATION's own save,
 * so reading and writing are each compared with known bytes. Loading goes in stages that the later
 * tests follow: the record is read with plain indices, its sides are resolved with the world, and
 * its persons only once the people are there. References that name nothing by then are dropped.
 */
#include "database/clubs/nation.h"

#include "../../foundation/byte_stream.h"
#include "../../foundation/file_fixture.h"
#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/starting_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A nation record as a file holds it, after its type code, written field by field.
struct NATION_LAYOUT
{
    // The defaults give the newest layout of a host nation with empty lists, so a case names only
    // the fields in which it differs.
    int16_t version = database_versions::current;
    bool host = true;
    float old_points = 0.0f;
    int16_t points = 0;
    uint8_t wage_level = 0;
    uint8_t history = 0;
    uint8_t results = 0;
    uint8_t coefficients = 0;
    int16_t callups = 0;
    uint8_t pool_entries = 0;
    uint8_t languages = 0;
    uint8_t kits = 0;
    uint8_t teams = 0;
    uint8_t links = 0;
    int32_t unique_id = 700;
};

std::vector<uint8_t> nation_bytes(const NATION_LAYOUT &l)
{
    BYTE_STREAM s;
    // From version 34 on the ranking is stored as shorts with a list of results; before that the
    // points and their history are floats and there are no results.
    const bool ranked = l.version >= 34;
    if (l.host) {
        s.write_short(5);
        s.write_long(6);
        if (l.version >= 51)
            s.write_long(7);
        s.write_short(4200);
        if (ranked) {
            s.write_short(12);
            s.write_short(l.points);
        } else {
            s.write_float(l.old_points);
        }
        // A reference of -1 names no record.
        s.write_long(-1);
        s.write_char(l.wage_level);
        s.write_float(2.5f);
        s.write_short(33);
        // The values 0, 100, 200, 300, 400 and 500 differ, so the number an accessor answers tells
        // which of the six it read.
        for (int32_t i = 0; i < 6; ++i)
            s.write_long(100 * i);
        s.write_char(l.history);
        // Old files get 0.9, 1.9 and so on, so the reader's dropping of the fraction gives the
        // same 0, 1 as the newer layout.
        for (int32_t i = 0; i < l.history; ++i)
            ranked ? s.write_short(static_cast<int16_t>(i)) : s.write_float(i + 0.9f);
        if (ranked) {
            s.write_char(l.results);
            for (int32_t i = 0; i < l.results; ++i) {
                s.write_char(10);
                s.write_char(5);
                s.write_short(2003);
            }
        }
        s.write_char(l.coefficients);
        for (int32_t i = 0; i < l.coefficients; ++i)
            s.write_float(1.5f);
        // This count is a signed short, unlike the one-byte counts around it, and can therefore be
        // negative in a bad file.
        s.write_short(l.callups);
        for (int32_t i = 0; i < l.callups; ++i)
            s.write_long(i);
        // Eight pools are two groups of four lists. Each is a short, an entry count and the
        // persons' indices.
        for (int32_t pool = 0; pool < 8; ++pool) {
            s.write_short(static_cast<int16_t>(pool));
            s.write_char(l.pool_entries);
            for (int32_t i = 0; i < l.pool_entries; ++i)
                s.write_long(pool + i);
        }
    } else {
        // A nation that is no host has only its reputation in place of the whole block above.
        s.write_short(4200);
    }
    for (uint8_t value : {1, 2, 0, 15, 14})
        s.write_char(value);
    // Two bytes belong to host nations alone, the second of them only from version 57 on.
    if (l.host) {
        s.write_char(3);
        if (l.version >= 57)
            s.write_char(4);
    }
    if (l.version >= 65)
        s.write_char(9);
    for (int32_t i = 0; i < 3; ++i)
        s.write_long(-1);
    s.write_char(l.languages);
    for (int32_t i = 0; i < l.languages; ++i)
        s.write_long(i);
    // The container part.
    s.write_char(1);
    s.write_char(2);
    s.write_char(0);
    RAW_STRING("Republic of Valdoria").pack(s);
    RAW_STRING("Valdoria").pack(s);
    s.write_char(l.kits);
    // Kits have three colours from version 90 on and two before that.
    for (int32_t i = 0; i < l.kits; ++i)
        for (int32_t colour = 0; colour < (l.version >= 90 ? 3 : 2); ++colour)
            s.write_short(0x7C00);
    if (l.host) {
        s.write_char(l.teams);
        for (int32_t i = 0; i < l.teams; ++i)
            s.write_long(i);
        // A relationship is its target type, three bytes and the target's index.
        s.write_char(l.links);
        for (int32_t i = 0; i < l.links; ++i) {
            s.write_char(relationship_targets::club);
            s.write_char(5);
            s.write_char(3);
            s.write_char(0);
            s.write_long(i);
        }
    }
    s.write_long(0);
    // The id comes last, so a field read with the wrong size anywhere before it gives a wrong id
    // or runs out of bytes.
    s.write_long(l.unique_id);
    return s.bytes;
}

// Loads one nation into index 0 and hands it to the caller, who learns through loaded whether it
// worked. The database must outlive the use of any of its records by the nation.
std::unique_ptr<NATION> load_nation(DATABASE &database, const NATION_LAYOUT &layout, bool *loaded)
{
    // The layout's version has to be known to the database before the load, as the reader takes it
    // from there.
    database.set_version(layout.version);
    BYTE_STREAM stream(1, nation_bytes(layout));
    auto nation = std::make_unique<NATION>();
    *loaded = nation->load(stream, true, database, table_ids::nations, 0, layout.host);
    if (*loaded) {
        EXPECT_TRUE(stream.at_end());
        // The table owns it now.
        database.get_table(table_ids::nations)->set_record(nullptr, 0, false);
    }
    // After a successful load the table's entry was cleared without deleting the record, so the
    // unique_ptr is its only owner. After a failed load the table never held it.
    return nation;
}

PERSON *put_person(DATABASE &database, int8_t kind, int32_t index)
{
    PERSON *person = create_person(kind);
    // The id follows from the index, so a person can be recognised after being moved: the one made
    // at index 3 has id 13.
    person->set_unique_id(10 + index);
    database.get_table(table_ids::persons)->set_record(person, index, true);
    return person;
}

} // namespace

TEST(NationStream, TheNewestLayoutReadsAndWritesFieldForField)
{
    // The host flag is not in the record itself; the same value must be passed to the load and the
    // save, or the bytes are taken for the other form.
    for (const bool host : {true, false}) {
        NATION_LAYOUT layout;
        layout.host = host;
        layout.points = 611;
        layout.wage_level = 2;
        layout.history = 3;
        layout.results = 2;
        layout.coefficients = 2;
        layout.callups = 3;
        layout.pool_entries = 2;
        layout.languages = 2;
        layout.kits = 2;
        layout.teams = 2;
        layout.links = 1;
        DATABASE database;
        bool loaded = false;
        const std::unique_ptr<NATION> nation = load_nation(database, layout, &loaded);
        ASSERT_TRUE(loaded) << host;
        EXPECT_EQ(nation->get_unique_id(), 700);
        EXPECT_EQ(nation->get_nation_reputation(), 4200);
        EXPECT_EQ(nation->football_standard, 14);
        EXPECT_EQ(nation->extra_byte, 9);
        EXPECT_STREQ(nation->short_name.get_text(), "Valdoria");
        EXPECT_EQ(nation->get_kits().get_count(), 2);
        if (host) {
            EXPECT_EQ(nation->ranking_points, 611);
            EXPECT_EQ(nation->wage_level, 2);
            // Of the six longs, 100 is the second and 500 the sixth. The numbers 17 and 40 are
            // answered from the same one.
            EXPECT_EQ(nation->get_name_table_start(16), 100);
            EXPECT_EQ(nation->get_name_table_count(17), 500);
            EXPECT_EQ(nation->get_name_table_count(40), 500);
            // Group 1 has four lists with 2 entries each, so 8 of the 16 entries in all pools.
            EXPECT_EQ(nation->count_pool_entries(1), 8);
            EXPECT_EQ(nation->get_ranking_results().get_count(), 2);
        }
        BYTE_STREAM saved;
        ASSERT_TRUE(nation->save(saved, true, host));
        // save puts the type code 0 in front, which nation_bytes leaves out and load does not
        // expect.
        EXPECT_EQ(saved.bytes[0], 0);
        EXPECT_EQ(std::vector<uint8_t>(saved.bytes.begin() + 1, saved.bytes.end()), nation_bytes(layout)) << host;

        // A cut anywhere, or a write refused anywhere, fails.
        const std::vector<uint8_t> whole = nation_bytes(layout);
        // Each shorter length must fail, down to an empty stream, so no field may be read without
        // its result being checked.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            BYTE_STREAM part(1, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
            NATION cut_nation;
            ASSERT_FALSE(cut_nation.load(part, true, database, table_ids::nations, 0, host)) << cut;
        }
        // The same for writing: the stream refuses bytes beyond the limit, and save must report
        // that wherever it happens.
        for (int32_t limit = 0; limit < static_cast<int32_t>(saved.bytes.size()); ++limit) {
            BYTE_STREAM limited;
            limited.write_limit = limit;
            ASSERT_FALSE(nation->save(limited, true, host)) << limit;
        }
    }
}

// Loads one nation per case. Old floating-point points must become a short, and a count must be
// refused when it is too large for its list.
TEST(NationStream, OldFilesAndBadCounts)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char *what;
        // Points lose their fraction toward zero, so 12.9 gives 12 and -3.7 gives -3; no number
        // gives 0, and values beyond a short stop at 32767 or -32768. Results, coefficients, kits,
        // teams and relationships allow at most 127 entries, while pools and languages use the
        // full 255.
        NATION_LAYOUT layout;
        bool loads;
        int16_t points;
    } cases[] = {
        {"version 33, 12.9 points", {.version = 33, .old_points = 12.9f, .history = 2}, true, 12},
        {"version 33, -3.7 points", {.version = 33, .old_points = -3.7f}, true, -3},
        {"version 33, no number", {.version = 33, .old_points = nan}, true, 0},
        {"version 33, too many points", {.version = 33, .old_points = 1e9f}, true, 32767},
        {"version 33, too few points", {.version = 33, .old_points = -1e9f}, true, -32768},
        {"version 89 kits", {.version = 89, .kits = 1}, true, 0},
        {"127 ranking results", {.results = 127}, true, 0},
        {"128 ranking results", {.results = 128}, false, 0},
        {"128 coefficients", {.coefficients = 128}, false, 0},
        {"a negative call-up count", {.callups = -1}, false, 0},
        {"255 pool entries", {.pool_entries = 255}, true, 0},
        {"255 languages", {.languages = 255}, true, 0},
        {"128 kits", {.kits = 128}, false, 0},
        {"128 teams", {.teams = 128}, false, 0},
        {"128 relationships", {.links = 128}, false, 0},
    };
    for (const auto &c : cases) {
        DATABASE database;
        bool loaded = false;
        const std::unique_ptr<NATION> nation = load_nation(database, c.layout, &loaded);
        EXPECT_EQ(loaded, c.loads) << c.what;
        if (!loaded) {
            // A refused nation must not stay in the table, where later code would find a half-read
            // record.
            EXPECT_EQ(database.get_table(table_ids::nations)->get_count(), 0) << c.what;
            continue;
        }
        // The newer cases leave points at the layout's 0, so only the version 33 rows test the
        // conversion.
        EXPECT_EQ(nation->ranking_points, c.points) << c.what;
        // Fields that came with later versions have to be zero or empty, not left with whatever
        // the stream holds next.
        if (c.layout.version < 34) {
            EXPECT_EQ(nation->ranking_position, 0) << c.what;
            EXPECT_EQ(nation->get_ranking_results().get_count(), 0) << c.what;
            EXPECT_EQ(nation->host_value_b, 0) << c.what;
            // With two entries the file holds 0.9 and 1.9, and the loaded history is 0 and 1.
            ASSERT_EQ(nation->get_ranking_history().get_count(), c.layout.history) << c.what;
            for (int32_t i = 0; i < c.layout.history; ++i)
                EXPECT_EQ(nation->get_ranking_history().get(i), i) << c.what;
        }
        // A file of version 89 has no third colour, and the first one is used for it.
        if (c.layout.version == 89) {
            EXPECT_EQ(nation->get_third_colour(0), nation->get_first_colour(0));
        }
    }
}

// Nations 797 and 786 get level 3 whether the file says 0 or 1. The neighbouring id 798 and the
// ordinary 700 keep their byte, which shows that the rule goes by single ids and not by a range.
TEST(NationStream, TheLowestWageNationsPayTheLowestWagesWhateverTheirByte)
{
    const struct
    {
        int32_t unique_id;
        uint8_t stored;
        uint8_t loaded;
    } cases[] = {{797, 0, 3}, {786, 1, 3}, {798, 0, 0}, {700, 2, 2}};
    for (const auto &c : cases) {
        DATABASE database;
        NATION_LAYOUT layout;
        layout.unique_id = c.unique_id;
        layout.wage_level = c.stored;
        bool loaded = false;
        const std::unique_ptr<NATION> nation = load_nation(database, layout, &loaded);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(nation->wage_level, c.loaded) << c.unique_id;
    }
}

// The best seven results count in full and the others by half: ten results of 10 give 70 + 30 / 2
// = 85, eight give 70 + 5 = 75, and five simply 50.
TEST(NationRanking, ResultsOfTheLastTwelveMonthsCountTheBestSevenAndHalfOfAll)
{
    const struct
    {
        int32_t recent;
        int32_t expected;
    } cases[] = {{10, 85}, {5, 50}, {7, 70}, {8, 75}, {0, 0}};
    for (const auto &c : cases) {
        NATION nation;
        QV_SHORT_DATE date;
        // Too old: a year and a month back, and two years back.
        date.set_date(1, 5, 2002, 0);
        nation.add_ranking_result(40, date);
        date.set_date(1, 8, 2001, 0);
        nation.add_ranking_result(40, date);
        for (int32_t i = 0; i < c.recent; ++i) {
            // Even entries lie in month 1 of 2003 and odd ones in month 6 of 2002. The latter is
            // exactly twelve months before the date asked about and still counts.
            date.set_date(1, i % 2 ? 6 : 1, i % 2 ? 2002 : 2003, 0);
            nation.add_ranking_result(10, date);
        }
        // Starting at -1 shows that the call writes the number of counted results even when it is
        // 0.
        int32_t count = -1;
        EXPECT_EQ(nation.get_ranking_result_points(count, 6, 2003), c.expected) << c.recent;
        EXPECT_EQ(count, c.recent);
        // Asking for the points also removes results that are too old, so the two added first are
        // gone from the list.
        EXPECT_EQ(nation.get_ranking_results().get_count(), c.recent);
    }

    NATION nation;
    QV_SHORT_DATE date;
    // Added out of order on purpose: after the question the list runs from the highest to the
    // lowest, 30, 12, 3, which picking the best seven relies on.
    for (const uint8_t points : {3, 30, 12}) {
        date.set_date(1, 1, 2003, 0);
        nation.add_ranking_result(points, date);
    }
    int32_t count = 0;
    EXPECT_EQ(nation.get_ranking_result_points(count, 1, 2003), 45);
    EXPECT_EQ(nation.get_ranking_results().get(0)->points, 30);
    EXPECT_EQ(nation.get_ranking_results().get(2)->points, 3);
}

TEST(NationPersons, EveryRefusalComesBeforeAnyChange)
{
    // The nation has a single side. Calls that pass no team use it, and calls that pass no date
    // take effect at once.
    NATION nation;
    NATIONAL_TEAM side(TEAM_BASE::first_team, &nation, 1);
    nation.get_teams().add(&side);
    ACTUAL_NON_PLAYER first_manager;
    ASSERT_TRUE(nation.add_person(&first_manager, job_codes::manager, nullptr, nullptr, 255));
    EXPECT_EQ(side.get_manager(), &first_manager);
    EXPECT_EQ(first_manager.get_national_team(), &side);
    EXPECT_EQ(first_manager.get_national_job(), job_codes::manager);

    NATIONAL_TEAM elsewhere;
    ACTUAL_NON_PLAYER second_manager;
    // He already has a side and a job, so a refusal that first cleared or overwrote them would
    // show below.
    second_manager.set_national_team(&elsewhere);
    second_manager.set_national_job(job_codes::coach);
    ACTUAL_PLAYER player;
    ACTUAL_NON_PLAYER staff;
    const struct
    {
        const char *what;
        PERSON *person;
        uint8_t job;
        uint8_t level;
    } refusals[] = {
        {"a second manager", &second_manager, job_codes::manager, 255},
        {"a player as coach", &player, job_codes::coach, 255},
        {"a staff member as a player", &staff, job_codes::player, 255},
        {"a player as a playing coach", &player, job_codes::coach | job_codes::player, 255},
    };
    // Each refused person is compared with what he had before, and the side's manager and lists
    // must be unchanged too. The rows depend on the first manager still holding the post.
    for (const auto &c : refusals) {
        const TEAM_BASE *team_before = c.person->get_national_team();
        const uint8_t job_before = c.person->get_national_job();
        EXPECT_FALSE(nation.add_person(c.person, c.job, &side, nullptr, c.level)) << c.what;
        EXPECT_EQ(c.person->get_national_team(), team_before) << c.what;
        EXPECT_EQ(c.person->get_national_job(), job_before) << c.what;
        EXPECT_EQ(c.person->get_relationship_count(), 0) << c.what;
        EXPECT_EQ(side.get_manager(), &first_manager) << c.what;
        EXPECT_EQ(side.get_players().get_count(), 0) << c.what;
        EXPECT_EQ(side.get_coaching_staff().get_count(), 0) << c.what;
    }

    // Joining later: no post changes hands now, but he is listed and linked to the side.
    QV_SHORT_DATE date(100, 2003);
    // The date makes him join later: his own national team stays null, while the side lists him
    // and a relationship of kind 11 points to it with the level 40 that was passed.
    ASSERT_TRUE(nation.add_person(&player, job_codes::player, &side, &date, 40));
    EXPECT_EQ(player.get_national_team(), nullptr);
    ASSERT_EQ(player.get_relationship_count(), 1);
    EXPECT_EQ(player.get_relationship(0)->kind, 11);
    EXPECT_EQ(player.get_relationship(0)->level, 40);
    EXPECT_EQ(player.get_relationship(0)->target, &side);
    EXPECT_EQ(side.get_players().get_count(), 1);

    ASSERT_TRUE(nation.add_person(&staff, job_codes::physiotherapist, nullptr, &date, 255));
    // A staff member joining later keeps the day he starts as his national team date and is
    // already in the list for his job.
    EXPECT_EQ(staff.get_national_team_date().get_day_of_year(), 100);
    EXPECT_EQ(side.get_physio_staff().get_count(), 1);

    ASSERT_TRUE(nation.remove_person(&staff, job_codes::physiotherapist, nullptr, false));
    EXPECT_EQ(side.get_physio_staff().get_count(), 0);
    EXPECT_EQ(staff.get_national_team(), nullptr);
    // He was taken off by the call before, so there is nothing left to remove and the answer is
    // false.
    EXPECT_FALSE(nation.remove_person(&staff, job_codes::physiotherapist, nullptr, false));
    ASSERT_TRUE(nation.remove_person(&first_manager, job_codes::manager, nullptr, false));
    EXPECT_EQ(side.get_manager(), nullptr);
    // The same person was refused above; with the post free he is accepted, and his national team
    // changes from the other side to this one.
    ASSERT_TRUE(nation.add_person(&second_manager, job_codes::manager, nullptr, nullptr, 255));
    EXPECT_EQ(second_manager.get_national_team(), &side);
}

TEST(NationPersons, AHumanManagerStartsFromTheSeniorPoolsThenTheSecondSidesWithoutRepeats)
{
    NATION nation;
    NATIONAL_TEAM side(TEAM_BASE::first_team, &nation, 1);
    nation.get_teams().add(&side);
    std::vector<std::unique_ptr<PERSON>> people;
    // Makes persons up to the number asked for. Growing the vector moves the unique_ptrs but not
    // the persons, so pointers handed out before stay valid.
    const auto person = [&people](int32_t n) {
        while (static_cast<int32_t>(people.size()) <= n)
            people.emplace_back(create_person(person_kinds::actual_player));
        return people[n].get();
    };
    // Group 0 holds the senior pools and group 1 those of the second sides, each with four lists.
    const auto pool_add = [&nation](int32_t group, int32_t list, PERSON *who) {
        STORED_REFERENCE<PERSON> entry;
        entry.set(who);
        nation.get_squad_pool(group, list).add(entry);
    };
    // Senior pools of 10 persons each (0-39); second-side pools of 7, the first two of
    // each already in a senior pool's first eight.
    for (int32_t list = 0; list < 4; ++list) {
        // Person numbers tell where an entry came from: list 2 of the seniors holds 20 to 29, and
        // the same list of the second sides 20, 21 and then 122 to 126.
        for (int32_t i = 0; i < 10; ++i)
            pool_add(0, list, person(list * 10 + i));
        for (int32_t i = 0; i < 7; ++i)
            pool_add(1, list, i < 2 ? person(list * 10 + i) : person(100 + list * 10 + i));
    }
    STORED_REFERENCE<PERSON> stale;
    // He is in no pool, so he can only be on the list if the old entries were kept.
    stale.set(person(300));
    nation.get_callup_list().add(stale);

    HUMAN_NON_PLAYER human;
    ASSERT_TRUE(nation.add_person(&human, job_codes::manager, nullptr, nullptr, 255));
    auto &callups = nation.get_callup_list();
    // Eight from each of the four senior lists make 32. Each second-side list then adds four new
    // persons, 102 to 105 from the first, since its first two are on the list already.
    ASSERT_EQ(callups.get_count(), 32 + 16);
    EXPECT_EQ(callups.get(0).get(), person(0));
    EXPECT_EQ(callups.get(7).get(), person(7));
    EXPECT_EQ(callups.get(8).get(), person(10));
    EXPECT_EQ(callups.get(32).get(), person(102));
    EXPECT_EQ(callups.get(35).get(), person(105));
    // Entry 36 is the first from the second list, so person 106 was left out although he was still
    // available.
    EXPECT_EQ(callups.get(36).get(), person(112));
    // The old entry is gone because the list is built anew, and person 8 is missing because he is
    // the ninth of his senior list.
    EXPECT_FALSE(nation.is_on_callup_list(person(300)));
    EXPECT_FALSE(nation.is_on_callup_list(person(8)));
    EXPECT_TRUE(nation.is_on_callup_list(person(105)));
    nation.remove_from_callup_list(person(105));
    EXPECT_FALSE(nation.is_on_callup_list(person(105)));

    // When the human manager leaves, the list made for him is emptied.
    ASSERT_TRUE(nation.remove_person(&human, job_codes::manager, nullptr, true));
    EXPECT_EQ(callups.get_count(), 0);
}

TEST(NationQuestions, LanguagesSearchAndCoefficients)
{
    NATION nation;
    LANGUAGE main_language;
    nation.get_languages().add(&main_language);
    // A missing second or third language is answered with null.
    EXPECT_EQ(nation.get_first_language(), &main_language);
    EXPECT_EQ(nation.get_second_language(), nullptr);
    EXPECT_EQ(nation.get_third_language(), nullptr);

    nation.long_name = "Kingdom of Elmaria";
    nation.short_name = "Elmaria";
    nation.three_letter_code = "ENG";
    nation.nationality = "Elmarian";
    // Case does not matter, and the words of a search may skip others in a name, so "kingdom
    // elmaria" finds "Kingdom of Elmaria". Words from the code and from a name do not combine, and
    // an empty text matches nothing.
    const struct
    {
        const char *text;
        bool matches;
    } cases[] = {{"ENG", true}, {"eng", true}, {"EnG", true}, {"kingdom elmaria", true},
                 {"elmarian", true}, {"ENG elmaria", false}, {"Valdoria", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(nation.matches_search_text(c.text), c.matches) << c.text;

    // With an empty history there is no latest entry to overwrite, and none is created.
    nation.set_latest_coefficient(4.0f);
    EXPECT_EQ(nation.get_coefficient_history().get_count(), 0);
    for (const float value : {1.0f, 2.0f})
        nation.get_coefficient_history().add(value);
    // Shifting drops the oldest value and keeps the length: 1, 2 becomes 2 followed by a slot that
    // the next call fills with 4.
    nation.shift_coefficient_history();
    nation.set_latest_coefficient(4.0f);
    ASSERT_EQ(nation.get_coefficient_history().get_count(), 2);
    EXPECT_EQ(nation.get_coefficient_history().get(0), 2.0f);
    EXPECT_EQ(nation.get_coefficient_history().get(1), 4.0f);
}

TEST(NationQuestions, ForeignAndDomesticByTheNationsIds)
{
    CONTINENT third;
    third.set_unique_id(3);
    CONTINENT other_continent;
    other_continent.set_unique_id(4);
    // Ids, continent and status are all that the two questions look at here, so the nations are
    // otherwise blank.
    const auto nation = [](int32_t id, CONTINENT *continent, uint8_t status) {
        auto made = std::make_unique<NATION>();
        made->set_unique_id(id);
        made->set_continent(continent);
        made->domestic_status = status;
        return made;
    };
    // Nations are not foreign to each other when they share an id or belong to the same special
    // set of ids, as 765 and 789 do. Members of different sets, like 765 and 110, are foreign. A b
    // of -1 stands for no nation, which counts as foreign.
    const struct
    {
        int32_t a;
        int32_t b;
        bool foreign;
    } foreign_cases[] = {{765, 789, false}, {793, 801, false}, {110, 124, false}, {1435, 1438, false},
                         {765, 110, true},  {1435, 1435, false}, {500, 500, false}, {500, 501, true},
                         {110, -1, true}};
    for (const auto &c : foreign_cases) {
        const auto a = nation(c.a, nullptr, 0);
        const auto b = nation(c.b, nullptr, 0);
        EXPECT_EQ(a->is_foreign_nation(c.b < 0 ? nullptr : b.get()), c.foreign) << c.a << " " << c.b;
    }

    // The answer depends on the id of the asking nation. For 771 the other's continent decides,
    // and for 776 its id. For 769 its status 2 refuses even on the third continent, and for an
    // ordinary nation like 700 the same status 2 is what allows it.
    const struct
    {
        int32_t a;
        int32_t b;
        bool on_third;
        uint8_t status;
        bool domestic;
    } domestic_cases[] = {
        {771, 800, true, 0, true},  {771, 800, false, 0, false}, {776, 51, false, 0, true},
        {776, 766, false, 0, true}, {776, 767, false, 0, false}, {764, 786, false, 0, true},
        {769, 5, false, 0, true},   {769, 798, true, 2, false},  {769, 802, false, 2, false},
        {769, 5000, true, 0, true}, {769, 5000, false, 0, false}, {700, 701, false, 2, true},
        {700, 701, true, 1, false},
    };
    for (const auto &c : domestic_cases) {
        const auto a = nation(c.a, nullptr, 0);
        // The continent and the status belong to the nation being judged; the asking one has
        // neither.
        const auto b = nation(c.b, c.on_third ? &third : &other_continent, c.status);
        EXPECT_EQ(a->treats_as_domestic(b.get()), c.domestic) << c.a << " " << c.b;
    }
    // No nation is never domestic, which agrees with its being foreign above.
    EXPECT_FALSE(nation(771, nullptr, 0)->treats_as_domestic(nullptr));
}

TEST(NationResolving, SidesThatNameNothingLeaveInOrderAndPersonsWaitForThePeopleFile)
{
    DATABASE database;
    DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    NATION source;
    for (int32_t i = 0; i < 3; ++i) {
        auto *side = new NATIONAL_TEAM(i, &source, 1);
        // The sides lie at indices 0, 2 and 4, so their place in the nation's list differs from
        // their index in the table.
        teams->set_record(side, i * 2, true);
        source.get_teams().add(side);
    }
    RELATIONSHIP favoured;
    favoured.kind = 1;
    favoured.level = 6;
    favoured.target_type = relationship_targets::person;
    // The link and the two pool entries are given as indices because no person exists yet; indices
    // 1 and 5 are what the saved record holds.
    favoured.target_index = 1;
    source.add_link(favoured);
    STORED_REFERENCE<PERSON> pooled;
    pooled.set_stored_index(1);
    source.get_squad_pool(0, 2).add(pooled);
    pooled.set_stored_index(5);
    source.get_squad_pool(0, 2).add(pooled);
    BYTE_STREAM saved;
    ASSERT_TRUE(source.save(saved, true, true));
    // The sides belong to the table and are used again below, so the source gives up its list
    // without deleting them.
    source.get_teams().clear(false, true);
    // The middle side has gone from the table by the time the file is read.
    teams->set_record(nullptr, 2, true);

    BYTE_STREAM stream(1, saved.bytes);
    auto *nation = new NATION;
    // The saved bytes still begin with the type code, which load_after_code deals with before it
    // loads the rest.
    ASSERT_TRUE(record_fixture::load_after_code(*nation, stream, database, table_ids::nations, 0));
    // Two of the three, in their order.
    database.resolve_tables(1);
    // The first stage settles the sides: index 2 names nothing and is dropped, and 0 and 4 move
    // together in their old order.
    ASSERT_EQ(nation->get_team_count(), 2);
    EXPECT_EQ(nation->get_team(0), teams->get_record(0));
    EXPECT_EQ(nation->get_team(1), teams->get_record(4));
    // Persons are not looked up in this stage, so the link and both pool entries survive although
    // the persons table is still empty.
    EXPECT_EQ(nation->get_link_count(), 1);
    EXPECT_EQ(nation->count_pool_entries(0), 2);

    PERSON *liked = put_person(database, person_kinds::actual_player, 1);
    // The second stage finds the person at index 1 for the link and the first pool entry. Index 5
    // names nobody, so that entry goes.
    database.resolve_tables(2);
    ASSERT_EQ(nation->get_link_count(), 1);
    EXPECT_EQ(nation->get_link(0)->target, liked);
    EXPECT_EQ(nation->get_favoured_person_level(liked), 6);
    ASSERT_EQ(nation->count_pool_entries(0), 1);
    EXPECT_EQ(nation->get_squad_pool(0, 2).get(0).get(), liked);
}

// Adds nothing to the fixture, but gives the test its own suite name.
class NationPools : public FILE_FIXTURE
{
};

// Loading the people file can leave persons out and give the others new indices. References read
// before that hold the old indices, so they must be turned into the right persons and not simply
// looked up at the same place.
TEST_F(NationPools, NameTheSamePersonsAfterThePeopleFileIsCompacted)
{
    fs::create_directories(root / "people");
    const FOLDER folder = folder_at(root / "people");
    DATABASE source;
    DATABASE target;
    source.set_version(database_versions::current);
    target.set_version(database_versions::current);
    // A fixed seed makes any random choice during the load the same in each run.
    target.set_random_seed(4711, 815);
    // The persons get indices 0 to 3 and ids 10 to 13.
    for (int32_t i = 0; i < 4; ++i)
        put_person(source, i == 1 ? person_kinds::actual_non_player : person_kinds::actual_player, i);
    ASSERT_TRUE(source.save_people(folder));

    // The world's nation lists persons 3 and 1 in a pool and 3 on its call-up list.
    NATION world_nation;
    // The person who will be kept comes first here and last in the club's list below, so dropping
    // the other one is tried on both sides of him.
    for (const int32_t index : {3, 1}) {
        STORED_REFERENCE<PERSON> entry;
        entry.set_stored_index(index);
        world_nation.get_squad_pool(1, 3).add(entry);
    }
    STORED_REFERENCE<PERSON> called;
    called.set_stored_index(3);
    world_nation.get_callup_list().add(called);
    BYTE_STREAM world;
    ASSERT_TRUE(world_nation.save(world, true, true));
    BYTE_STREAM stream(1, world.bytes);
    auto *nation = new NATION;
    ASSERT_TRUE(record_fixture::load_after_code(*nation, stream, target, table_ids::nations, 0));
    // A club's approached persons are kept the same way.
    CLUB world_club;
    for (const int32_t index : {1, 3}) {
        STORED_REFERENCE<PERSON> entry;
        entry.set_stored_index(index);
        world_club.get_approached_persons().add(entry);
    }
    BYTE_STREAM club_bytes;
    ASSERT_TRUE(world_club.save(club_bytes, true, true));
    BYTE_STREAM club_stream(1, club_bytes.bytes);
    auto *club = new CLUB;
    // Written in the newest layout, so read as such.
    target.set_version(database_versions::current);
    ASSERT_TRUE(record_fixture::load_after_code(*club, club_stream, target, table_ids::clubs, 0));
    target.set_version(database_versions::current);

    // Only the fourth person is kept, protected by his loan to a playable nation's side.
    NATION playable;
    playable.set_playable(true);
    TEAM lent_to(0, &playable, 1);
    auto *loan = new STARTING_LOAN;
    loan->team.set(&lent_to);
    // The loan names the person by his index in the file, as he is loaded only later. It has to be
    // in the table before load_people, which decides there whom to keep.
    loan->person.set_stored_index(3);
    target.get_table(table_ids::starting_loans)->set_record(loan, 0, true);
    target.set_database_size(1);
    ASSERT_TRUE(target.load_people(folder, true));
    ASSERT_EQ(target.get_table(table_ids::persons)->get_count(), 1);
    PERSON *kept = dynamic_cast<PERSON *>(target.get_table(table_ids::persons)->get_record(0));
    ASSERT_NE(kept, nullptr);
    // Id 13 proves that the one person left is the one from index 3, now at index 0.
    ASSERT_EQ(kept->get_unique_id(), 13);

    // Person 1 was not kept, so his entry leaves the pool. If old indices were used unchanged,
    // index 3 would name nobody and this entry would be lost as well.
    ASSERT_EQ(nation->count_pool_entries(1), 1);
    EXPECT_EQ(nation->get_squad_pool(1, 3).get(0).get(), kept);
    EXPECT_TRUE(nation->is_on_callup_list(kept));
    ASSERT_EQ(club->get_approached_persons().get_count(), 1);
    EXPECT_EQ(club->get_approached_persons().get(0).get(), kept);
    // Written back, they name his new index.
    BYTE_STREAM again;
    ASSERT_TRUE(nation->save(again, true, true));
    BYTE_STREAM reread(1, again.bytes);
    // This database has no persons and resolves nothing, so the stored indices can be read exactly
    // as they were saved.
    DATABASE later;
    auto *reloaded = new NATION;
    ASSERT_TRUE(record_fixture::load_after_code(*reloaded, reread, later, table_ids::nations, 0));
    // The new index 0 is written, not the 3 from the first file; otherwise the next load would
    // look for him in the wrong place.
    EXPECT_EQ(reloaded->get_squad_pool(1, 3).get(0).get_stored_index(), 0);
    EXPECT_EQ(reloaded->get_callup_list().get(0).get_stored_index(), 0);
}
