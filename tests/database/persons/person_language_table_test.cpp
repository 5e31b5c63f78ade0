#include "database/persons/person_language_table.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

class PersonLanguageLinks : public testing::Test
{
protected:
    PersonLanguageLinks()
    {
        for (int32_t i = 0; i < 4; ++i)
            database.get_table(table_ids::persons)->set_record(create_person(2), i, true);
        for (int32_t i = 0; i < 2; ++i)
            database.get_table(table_ids::languages)->set_record(new LANGUAGE, i, true);
    }

    PERSON *person(int32_t index) const
    {
        return dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(index));
    }

    LANGUAGE *language(int32_t index) const
    {
        return dynamic_cast<LANGUAGE *>(database.get_table(table_ids::languages)->get_record(index));
    }

    static void add_link(PERSON_LANGUAGE_TABLE &links, PERSON *speaker, LANGUAGE *spoken, int8_t level)
    {
        PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
        link->person = speaker;
        link->language = spoken;
        link->level = level;
        links.add(link);
    }

    DATABASE database;
};

} // namespace

TEST_F(PersonLanguageLinks, SaveThenLoadKeepsPersonLanguageAndLevel)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(3), language(1), 7);
    add_link(links, nullptr, language(0), 2);
    add_link(links, person(1), nullptr, 5);
    BYTE_STREAM stream;
    ASSERT_TRUE(links.write_table(stream));
    EXPECT_EQ(stream.bytes,
              (std::vector<uint8_t>{3,    0, 0, 0, 3, 0, 0, 0, 1, 0, 0,    0,    7,    0xFF, 0xFF, 0xFF,
                                    0xFF, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5}));

    PERSON_LANGUAGE_TABLE loaded;
    ASSERT_TRUE(loaded.read_table(stream));
    ASSERT_TRUE(loaded.resolve_table(database));
    ASSERT_EQ(loaded.get_count(), 3);
    const struct
    {
        PERSON *person;
        LANGUAGE *language;
        int8_t level;
    } expected[] = {{person(3), language(1), 7}, {nullptr, language(0), 2}, {person(1), nullptr, 5}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.get(i)->person, expected[i].person) << i;
        EXPECT_EQ(loaded.get(i)->language, expected[i].language) << i;
        EXPECT_EQ(loaded.get(i)->level, expected[i].level) << i;
    }
}

// A loaded table answers for every person as soon as its links are resolved, before anything
// has built the list beside it: the persons its links name found, the others not.
TEST_F(PersonLanguageLinks, ALoadedTableFindsItsPersonsLinksAtOnce)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(0), language(1), 2);
    add_link(links, person(2), language(0), 4);
    add_link(links, person(2), language(1), 6);
    add_link(links, nullptr, language(0), 3);
    BYTE_STREAM stream;
    ASSERT_TRUE(links.write_table(stream));
    PERSON_LANGUAGE_TABLE loaded;
    ASSERT_TRUE(loaded.read_table(stream));
    ASSERT_TRUE(loaded.resolve_table(database));

    const int8_t levels[4][3] = {{-1, 2, 2}, {-1, -1, -1}, {4, 6, 4}, {-1, -1, -1}};
    for (int32_t p = 0; p < 4; ++p)
        for (int32_t l = 0; l < 3; ++l) {
            const PERSON_LANGUAGE_LINK *link = loaded.find_link(person(p), l < 2 ? language(l) : nullptr);
            EXPECT_EQ(link ? link->level : -1, levels[p][l]) << p << " " << l;
        }
}

TEST_F(PersonLanguageLinks, TidyDropsLinksWithoutAPersonInTheTableAndSortsTheRest)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(2), language(1), 1);
    add_link(links, nullptr, language(0), 2);
    add_link(links, person(0), language(1), 3);
    add_link(links, person(3), language(0), 4);
    add_link(links, person(2), language(0), 5);
    add_link(links, person(0), language(0), 6);
    person(3)->set_index(-1);
    links.purge();
    ASSERT_EQ(links.get_count(), 4);
    EXPECT_EQ(links.get_capacity(), 4);
    const int8_t levels[] = {6, 3, 5, 1};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(links.get(i)->level, levels[i]) << i;
}

// A removed person's links go wherever they lie, with those of any record sharing his
// unique id; the rest, a link without a person among them, keep their order.
TEST_F(PersonLanguageLinks, RemovingAPersonsLinksKeepsTheOthersInOrder)
{
    for (int32_t i = 0; i < 4; ++i)
        person(i)->set_unique_id(100 + i);
    PERSON *twin = create_person(2);
    twin->set_unique_id(101);
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(1), language(0), 1);
    add_link(links, person(0), language(0), 2);
    add_link(links, person(1), language(1), 3);
    add_link(links, nullptr, language(1), 4);
    add_link(links, twin, language(0), 5);
    add_link(links, person(2), language(1), 6);
    add_link(links, person(1), nullptr, 7);
    links.remove_links_of(person(1));
    ASSERT_EQ(links.get_count(), 3);
    EXPECT_EQ(links.get_capacity(), 3);
    const int8_t kept[] = {2, 4, 6};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(links.get(i)->level, kept[i]) << i;
    links.remove_links_of(person(3));
    EXPECT_EQ(links.get_count(), 3);
    links.remove_links_of(person(0));
    links.remove_links_of(person(2));
    ASSERT_EQ(links.get_count(), 1);
    EXPECT_EQ(links.get(0)->person, nullptr);
    delete twin;
}

TEST_F(PersonLanguageLinks, ACountTheStreamCannotHoldIsRefusedBeforeTheListGrows)
{
    const struct
    {
        std::vector<uint8_t> bytes;
        bool loads;
        int32_t count;
        int warnings;
    } cases[] = {
        // A count of 2,000,000,000 with one link behind it.
        {{0x00, 0x94, 0x35, 0x77, 1, 0, 0, 0, 1, 0, 0, 0, 4}, false, 0, 1},
        // Two links announced, one and a half there.
        {{2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4, 2, 0, 0, 0}, false, 0, 1},
        {{0xFF, 0xFF, 0xFF, 0xFF}, false, 0, 0},
        {{0, 0, 0}, false, 0, 0},
        {{0, 0, 0, 0}, true, 0, 0},
        {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4}, true, 1, 0},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        PERSON_LANGUAGE_TABLE links;
        BYTE_STREAM stream(1, c.bytes);
        EXPECT_EQ(links.read_table(stream), c.loads) << c.bytes.size() << " bytes";
        EXPECT_EQ(links.get_count(), c.count) << c.bytes.size() << " bytes";
        EXPECT_EQ(links.get_capacity(), c.count == 0 ? 0 : 100) << c.bytes.size() << " bytes";
        EXPECT_EQ(count_captured_reports("more than the file holds"), c.warnings)
            << c.bytes.size() << " bytes";
    }
}

TEST_F(PersonLanguageLinks, FindLinkSearchesTheTableInLinkOrder)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(3), language(1), 7);
    add_link(links, person(0), language(1), 2);
    add_link(links, person(2), language(0), 4);
    add_link(links, person(2), language(1), 6);
    add_link(links, person(0), language(0), 1);
    links.purge();
    const struct
    {
        int32_t person;
        int32_t language;
        int8_t level;
    } cases[] = {{0, 0, 1}, {0, 1, 2}, {2, 0, 4}, {2, 1, 6}, {3, 1, 7}, {1, 0, -1}, {3, 0, -1}};
    for (const auto &c : cases) {
        const PERSON_LANGUAGE_LINK *link = links.find_link(person(c.person), language(c.language));
        EXPECT_EQ(link ? link->level : -1, c.level) << c.person << " " << c.language;
    }
    EXPECT_EQ(links.find_link(nullptr, language(0)), nullptr);
    // A key without a language finds a link of the person.
    ASSERT_NE(links.find_link(person(0), nullptr), nullptr);
    EXPECT_EQ(links.find_link(person(0), nullptr)->person, person(0));
}

namespace {

class SPEAKER : public PERSON
{
public:
    NATION *get_nationality() const override { return nationality; }
    uint8_t get_attribute_1() const override { return attribute; }
    bool has_other_nationality_id(int32_t id) const override { return id == other_nationality; }
    TEAM_BASE *get_club_team() const override { return club_team; }
    bool is_non_player() const override { return staff; }

    NATION *nationality = nullptr;
    uint8_t attribute = 0;
    int32_t other_nationality = 0;
    TEAM_BASE *club_team = nullptr;
    bool staff = false;
};

class LanguageLearning : public testing::Test
{
protected:
    LanguageLearning()
    {
        for (int32_t i = 0; i < 5; ++i) {
            languages[i].set_unique_id(ids[i]);
            languages[i].set_index(i);
        }
        home.get_languages().add(&languages[0]);
        home.get_languages().add(&languages[1]);
        home.get_languages().add(&languages[2]);
        speaker.nationality = &home;
        speaker.set_index(4);
    }

    // Native, second, third, then Norwegian (22) and Dutch (7).
    const int32_t ids[5] = {60, 61, 62, 22, 7};
    LANGUAGE languages[5];
    NATION home;
    SPEAKER speaker;
    PERSON_LANGUAGE_TABLE links;
};

} // namespace

TEST_F(LanguageLearning, LinksAreMadeAndRaisedUpToTen)
{
    links.add_link(&speaker, &languages[0], 4, true);
    EXPECT_EQ(links.get_count(), 0);
    links.add_link(&speaker, &languages[3], 1, true);
    ASSERT_NE(links.find_link(&speaker, &languages[3]), nullptr);
    EXPECT_EQ(links.find_link(&speaker, &languages[3])->level, 1);
    links.find_link(&speaker, &languages[3])->level = 9;
    links.raise_link(&speaker, &languages[3], 4);
    EXPECT_EQ(links.find_link(&speaker, &languages[3])->level, 10);
    links.raise_link(&speaker, &languages[4], 12);
    EXPECT_EQ(links.find_link(&speaker, &languages[4])->level, 10);
    SPEAKER stateless;
    links.raise_link(&stateless, &languages[4], 1);
    EXPECT_EQ(links.get_count(), 2);

    ARRAY<LANGUAGE *, int32_t> spoken;
    links.find_link(&speaker, &languages[4])->level = 5;
    links.collect_languages(&speaker, spoken, false, false);
    EXPECT_EQ(spoken.get_count(), 3);
    EXPECT_EQ(spoken.get(0), &languages[0]);
    links.collect_languages(&speaker, spoken, false, true);
    ASSERT_EQ(spoken.get_count(), 1);
    EXPECT_EQ(spoken.get(0), &languages[4]);
    links.collect_languages(&speaker, spoken, true, false);
    ASSERT_EQ(spoken.get_count(), 2);
    EXPECT_EQ(spoken.get(1), &languages[3]);

    links.remove_links_of(&speaker);
    EXPECT_EQ(links.get_count(), 0);
}

TEST_F(LanguageLearning, NaturalLanguagesFollowTheAffinities)
{
    const struct
    {
        int32_t nation_id;
        int32_t other_nationality;
        int32_t language;
        int32_t affinity;
    } cases[] = {
        {1, 0, 1, 500},   {1, 0, 2, 300},   {1, 0, 3, 0},     {797, 0, 3, 500}, {786, 0, 3, 0},
        {764, 0, 3, 500}, {757, 0, 4, 1000}, {757, 0, 3, 0},  {1, 797, 3, 300}, {1, 764, 3, 300},
        {1, 786, 3, 0},   {1, 757, 4, 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nation_id << "/" << c.other_nationality << "/" << c.language);
        home.set_unique_id(c.nation_id);
        speaker.other_nationality = c.other_nationality;
        EXPECT_EQ(PERSON_LANGUAGE_TABLE::natural_affinity(&speaker, &languages[c.language]), c.affinity);
    }

    // A manager working where another language is spoken takes to it at once.
    NATION abroad;
    abroad.get_languages().add(&languages[3]);
    NATIONAL_TEAM side(TEAM_BASE::first_team, &abroad, 1);
    side.set_national(true);
    speaker.club_team = &side;
    home.set_unique_id(1);
    EXPECT_EQ(PERSON_LANGUAGE_TABLE::natural_affinity(&speaker, &languages[3]), 0);
    speaker.staff = true;
    EXPECT_EQ(PERSON_LANGUAGE_TABLE::natural_affinity(&speaker, &languages[3]), 1000);
}

TEST_F(LanguageLearning, ANewGameGivesLevelsByAffinityAndAttribute)
{
    DATABASE database;
    DATABASE_TABLE *table = database.get_table(table_ids::languages);
    LANGUAGE *made[5] = {};
    NATION nation;
    nation.set_unique_id(757);
    for (int32_t i = 0; i < 5; ++i) {
        made[i] = new LANGUAGE;
        made[i]->set_unique_id(ids[i]);
        table->set_record(made[i], i, true);
    }
    for (int32_t i = 0; i < 3; ++i)
        nation.get_languages().add(made[i]);
    speaker.nationality = &nation;
    links.assign_natural_languages(database, &speaker);
    const int8_t expected[5] = {-1, 4, 1, -1, 10};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const PERSON_LANGUAGE_LINK *link = links.find_link(&speaker, made[i]);
        EXPECT_EQ(link ? link->level : -1, expected[i]);
    }

    // A higher attribute lifts every level and lets the weak affinities through.
    PERSON_LANGUAGE_TABLE gifted;
    speaker.attribute = 20;
    gifted.assign_natural_languages(database, &speaker);
    ASSERT_NE(gifted.find_link(&speaker, made[2]), nullptr);
    EXPECT_EQ(gifted.find_link(&speaker, made[2])->level, 4);
}

TEST_F(PersonLanguageLinks, LinksWithoutALanguageSortAndSearchCleanly)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(2), language(1), 3);
    add_link(links, person(1), nullptr, 4);
    add_link(links, person(2), nullptr, 5);
    add_link(links, person(1), language(1), 6);
    add_link(links, person(2), language(0), 7);
    add_link(links, person(1), language(0), 8);
    links.sort(PERSON_LANGUAGE_TABLE::compare_links);
    const int8_t order[] = {4, 8, 6, 5, 7, 3};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(links.get(i)->level, order[i]) << i;
    EXPECT_EQ(links.find_link(person(1), language(1))->level, 6);
    EXPECT_EQ(links.find_link(person(2), language(0))->level, 7);
    ASSERT_NE(links.find_link(person(2), nullptr), nullptr);
    EXPECT_EQ(links.find_link(person(2), nullptr)->person, person(2));
    EXPECT_EQ(links.find_link(person(3), nullptr), nullptr);
}

namespace {

// The table as it was kept before the list beside it: every link appended and the whole
// table sorted after it when asked, and a removal reading every link's person.
struct PLAIN_LINKS
{
    std::vector<PERSON_LANGUAGE_LINK> links;

    void sort()
    {
        std::stable_sort(links.begin(), links.end(),
                         [](const PERSON_LANGUAGE_LINK &a, const PERSON_LANGUAGE_LINK &b) {
                             const PERSON_LANGUAGE_LINK *first = &a;
                             const PERSON_LANGUAGE_LINK *second = &b;
                             return PERSON_LANGUAGE_TABLE::compare_links(&second, &first) > 0;
                         });
    }
    void add(PERSON *person, LANGUAGE *language, int8_t level, bool sorted)
    {
        const NATION *nation = person->get_nationality();
        if (!nation || nation->get_first_language() == language)
            return;
        PERSON_LANGUAGE_LINK link;
        link.person = person;
        link.language = language;
        link.level = level > 10 ? 10 : level;
        links.push_back(link);
        if (sorted)
            sort();
    }
    int32_t remove_links_of(const PERSON *person)
    {
        const auto before = links.size();
        std::erase_if(links, [person](const PERSON_LANGUAGE_LINK &link) {
            return link.person && link.person->get_unique_id() == person->get_unique_id();
        });
        return static_cast<int32_t>(before - links.size());
    }
    void purge()
    {
        std::erase_if(links, [](const PERSON_LANGUAGE_LINK &link) {
            return !link.person || link.person->get_index() < 0;
        });
        sort();
    }
};

class KeptLinkOrder : public testing::Test
{
protected:
    KeptLinkOrder()
    {
        // The first is the speakers' own.
        for (int32_t i = 0; i < 3; ++i) {
            languages[i].set_index(i);
            home.get_languages().add(&languages[i]);
        }
        for (int32_t i = 0; i < 6; ++i) {
            speakers[i].nationality = &home;
            speakers[i].set_index(i);
            speakers[i].set_unique_id(500 + i);
        }
    }

    // The same links, person, language and level, in the same order.
    void expect_same(const char *step) const
    {
        ASSERT_EQ(links.get_count(), int32_t(plain.links.size())) << step;
        for (int32_t i = 0; i < links.get_count(); ++i) {
            const PERSON_LANGUAGE_LINK *link = links.get(i);
            EXPECT_EQ(link->person, plain.links[i].person) << step << " at " << i;
            EXPECT_EQ(link->language, plain.links[i].language) << step << " at " << i;
            EXPECT_EQ(link->level, plain.links[i].level) << step << " at " << i;
        }
    }

    LANGUAGE languages[3];
    NATION home;
    SPEAKER speakers[6];
    PERSON_LANGUAGE_TABLE links;
    PLAIN_LINKS plain;
};

} // namespace

// A table that has kept its order takes a new link where the sort would put it, after
// an equal one; a person who moves to another index puts it out of order, and the next
// sorted link sorts the whole table again, so the moved person's links move with him.
TEST_F(KeptLinkOrder, ANewLinkGoesWhereTheSortPutsIt)
{
    for (const int32_t i : {4, 1, 3})
        plain.add(&speakers[i], &languages[1], 3, false),
            links.add_link(&speakers[i], &languages[1], 3, false);
    EXPECT_FALSE(links.is_known_in_order());
    plain.add(&speakers[2], &languages[2], 4, true);
    links.add_link(&speakers[2], &languages[2], 4, true);
    EXPECT_TRUE(links.is_known_in_order());
    plain.add(&speakers[3], &languages[1], 7, true);
    links.add_link(&speakers[3], &languages[1], 7, true);
    expect_same("a twin after its equal");
    EXPECT_EQ(links.get(2)->level, 3);
    EXPECT_EQ(links.get(3)->level, 7);

    speakers[4].set_index(0);
    EXPECT_FALSE(links.is_known_in_order());
    plain.add(&speakers[5], &languages[2], 2, true);
    links.add_link(&speakers[5], &languages[2], 2, true);
    expect_same("after a move");
    EXPECT_EQ(links.get(0)->person, &speakers[4]);
    EXPECT_TRUE(links.is_known_in_order());
}

// A removal finds the links of every person who has the unique id now, as a record that
// has taken another's id or given his own up; one whose id no link's person has removes
// nothing, and the table still shrinks to its links.
TEST_F(KeptLinkOrder, RemovalFollowsTheUniqueIdsAsTheyAreNow)
{
    for (int32_t i = 0; i < 6; ++i) {
        plain.add(&speakers[i], &languages[1], int8_t(i + 1), true);
        links.add_link(&speakers[i], &languages[1], int8_t(i + 1), true);
        plain.add(&speakers[i], &languages[2], int8_t(i + 1), true);
        links.add_link(&speakers[i], &languages[2], int8_t(i + 1), true);
    }
    ASSERT_TRUE(links.is_known_in_order());
    speakers[4].set_unique_id(502);
    speakers[1].set_unique_id(-1);
    speakers[5].set_unique_id(-1);
    SPEAKER stranger;
    stranger.nationality = &home;
    stranger.set_unique_id(900);
    const struct
    {
        const PERSON *person;
        int32_t removed;
    } cases[] = {{&speakers[2], 4}, {&speakers[4], 0}, {&stranger, 0}, {&speakers[1], 4}, {&speakers[0], 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.person->get_unique_id());
        const int32_t before = links.get_count();
        EXPECT_EQ(plain.remove_links_of(c.person), c.removed);
        links.remove_links_of(c.person);
        EXPECT_EQ(before - links.get_count(), c.removed);
        EXPECT_EQ(links.get_capacity(), links.get_count());
        expect_same("removal");
        EXPECT_TRUE(links.is_known_in_order());
    }
    ASSERT_EQ(links.get_count(), 2);
    EXPECT_EQ(links.get(0)->person, &speakers[3]);
}

// Long runs of every change the table meets, against the plain table: links made sorted
// and unsorted, raised, doubled, removed (absent ones too), persons moved and given other
// ids, the array changed through its own operations and purged; the same links in the
// same order after every step, and the kept order in use for most of them.
TEST_F(KeptLinkOrder, RunsOfChangesMatchThePlainTable)
{
    std::mt19937 draw(2005);
    const auto pick = [&draw](int32_t n) { return static_cast<int32_t>(draw() % uint32_t(n)); };
    int32_t in_order = 0;
    int32_t removed = 0;
    for (int32_t step = 0; step < 4000; ++step) {
        SPEAKER &speaker = speakers[pick(6)];
        LANGUAGE *language = &languages[pick(3)];
        const int32_t kind = pick(100);
        if (kind < 40) {
            const bool sorted = pick(8) != 0;
            const int8_t level = int8_t(pick(12));
            plain.add(&speaker, language, level, sorted);
            links.add_link(&speaker, language, level, sorted);
        } else if (kind < 50) {
            const PERSON_LANGUAGE_LINK *found = links.find_link(&speaker, language);
            int32_t slot = -1;
            for (int32_t i = 0; i < links.get_count(); ++i)
                if (links.get(i) == found)
                    slot = i;
            if (slot >= 0)
                plain.links[slot].level = int8_t(std::min(10, plain.links[slot].level + 2));
            else
                plain.add(&speaker, language, 2, true);
            links.raise_link(&speaker, language, 2);
        } else if (kind < 75) {
            removed += plain.remove_links_of(&speaker);
            links.remove_links_of(&speaker);
        } else if (kind < 85) {
            speaker.set_unique_id(pick(3) == 0 ? -1 : 500 + pick(8));
        } else if (kind < 95) {
            speaker.set_index(pick(10) - 1);
        } else if (kind < 98) {
            // Through the array itself, as a load files its links.
            if (links.get_count() > 1) {
                links.swap(0, links.get_count() - 1);
                std::swap(plain.links.front(), plain.links.back());
            }
        } else {
            plain.purge();
            links.purge();
        }
        expect_same("step");
        if (HasFailure())
            FAIL() << "step " << step << " kind " << kind;
        in_order += links.is_known_in_order() ? 1 : 0;
    }
    EXPECT_GT(in_order, 1000);
    EXPECT_GT(removed, 500);
}

namespace {

// The search before a person's record could tell it he has no link: the first link of his
// index found in halves over the table as it stands, in order or not, then his own among
// the links of that index.
const PERSON_LANGUAGE_LINK *searched_link(const PERSON_LANGUAGE_TABLE &links, const PERSON *person,
                                          const LANGUAGE *language)
{
    if (!person)
        return nullptr;
    const int32_t index = person->get_index();
    int32_t low = 0;
    int32_t high = links.get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const PERSON_LANGUAGE_LINK *link = links.get(middle);
        if (link && link->person && link->person->get_index() < index)
            low = middle + 1;
        else
            high = middle;
    }
    for (int32_t i = low; i < links.get_count(); ++i) {
        const PERSON_LANGUAGE_LINK *link = links.get(i);
        if (!link || !link->person || link->person->get_index() != index)
            break;
        if (link->person == person && (!language || link->language == language))
            return link;
    }
    return nullptr;
}

bool holds_link(const PERSON_LANGUAGE_TABLE &links, const PERSON *person, const LANGUAGE *language)
{
    for (int32_t i = 0; i < links.get_count() && person; ++i)
        if (links.get(i)->person == person && (!language || links.get(i)->language == language))
            return true;
    return false;
}

} // namespace

// Runs of changes over two tables naming the same persons, each person (and one who never
// speaks, sharing an index with the others) asked of both for every language and for any
// after each step: the same link as the search in halves gives, in a table in order, out of
// order (where that search misses a link it holds), after a list was dropped or the other
// table's was, with indices shared and ids changed.
TEST_F(KeptLinkOrder, FindingALinkAnswersAsTheSearchInHalves)
{
    SPEAKER silent;
    silent.nationality = &home;
    silent.set_index(2);
    silent.set_unique_id(777);
    std::vector<const PERSON *> asked;
    for (const SPEAKER &speaker : speakers)
        asked.push_back(&speaker);
    asked.push_back(&silent);
    asked.push_back(nullptr);
    const LANGUAGE *spoken[] = {&languages[0], &languages[1], &languages[2], nullptr};
    PERSON_LANGUAGE_TABLE other;

    std::mt19937 draw(1998);
    const auto pick = [&draw](int32_t n) { return static_cast<int32_t>(draw() % uint32_t(n)); };
    int32_t none_in_order = 0;
    int32_t found = 0;
    int32_t missed_out_of_order = 0;
    int32_t found_in_other = 0;
    for (int32_t step = 0; step < 3000; ++step) {
        SPEAKER &speaker = speakers[pick(6)];
        const int32_t kind = pick(100);
        if (kind < 45) {
            links.add_link(&speaker, &languages[pick(3)], int8_t(pick(11)), pick(6) != 0);
        } else if (kind < 65) {
            links.remove_links_of(&speaker);
        } else if (kind < 75) {
            speaker.set_unique_id(pick(3) == 0 ? -1 : 500 + pick(8));
        } else if (kind < 88) {
            speaker.set_index(pick(6) - 1);
        } else if (kind < 94) {
            if (links.get_count() > 1)
                links.swap(pick(links.get_count()), pick(links.get_count()));
        } else if (kind < 97) {
            // Through the array itself, which drops the list beside the table.
            PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
            link->person = &speaker;
            link->language = &languages[1 + pick(2)];
            link->level = 3;
            links.add(link);
        } else {
            links.purge();
        }
        // The other table's own changes, its list dropped now and then.
        const int32_t other_kind = pick(100);
        SPEAKER &another = speakers[pick(6)];
        if (other_kind < 30)
            other.add_link(&another, &languages[pick(3)], 4, true);
        else if (other_kind < 36)
            other.remove_links_of(&another);
        else if (other_kind < 40)
            other.clear(true, false);
        else if (other_kind < 43)
            other.purge();

        for (const PERSON_LANGUAGE_TABLE *table : {&links, &other}) {
            for (const PERSON *person : asked)
                for (const LANGUAGE *language : spoken)
                    ASSERT_EQ(table->find_link(person, language), searched_link(*table, person, language))
                        << "step " << step << " kind " << kind << " other " << other_kind;
        }
        // What the answers went through.
        const bool in_order = links.is_known_in_order();
        for (const PERSON *person : asked)
            for (const LANGUAGE *language : spoken) {
                const PERSON_LANGUAGE_LINK *expected = searched_link(links, person, language);
                if (expected)
                    ++found;
                else if (in_order && person)
                    ++none_in_order;
                if (!expected && !in_order && holds_link(links, person, language))
                    ++missed_out_of_order;
                found_in_other += searched_link(other, person, language) ? 1 : 0;
            }
    }
    EXPECT_GT(found, 5000);
    EXPECT_GT(none_in_order, 5000);
    EXPECT_GT(missed_out_of_order, 50);
    EXPECT_GT(found_in_other, 5000);
}

// Links outlive their persons in a table torn down after them: the list beside it is
// dropped, the table cleared and deleted without a read or a write of a person gone.
TEST_F(KeptLinkOrder, AListDroppedAfterItsPersonsAreGoneTouchesNone)
{
    auto *table = new PERSON_LANGUAGE_TABLE;
    std::vector<SPEAKER *> gone;
    for (int32_t i = 0; i < 4; ++i) {
        auto *speaker = new SPEAKER;
        speaker->nationality = &home;
        speaker->set_index(10 + i);
        speaker->set_unique_id(900 + i);
        table->add_link(speaker, &languages[1 + i % 2], 5, true);
        gone.push_back(speaker);
    }
    table->add_link(&speakers[0], &languages[1], 6, true);
    ASSERT_TRUE(table->is_known_in_order());
    ASSERT_NE(table->find_link(gone[3], &languages[2]), nullptr);
    EXPECT_EQ(table->find_link(&speakers[1], nullptr), nullptr);
    for (SPEAKER *speaker : gone)
        delete speaker;

    PERSON_LANGUAGE_LINK *late = new PERSON_LANGUAGE_LINK;
    late->language = &languages[1];
    table->add(late); // drops the list
    EXPECT_EQ(table->get_count(), 6);
    table->clear(true, true);
    EXPECT_EQ(table->get_count(), 0);
    delete table;
}
