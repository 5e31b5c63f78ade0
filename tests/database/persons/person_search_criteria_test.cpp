// Person search criteria: choosing options, testing persons against them and the list and
// filter file layout.
#include "database/persons/person_search_criteria.h"

#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace so = search_options;

namespace {

// A player of a set name, age and value.
class SEARCHED_PLAYER : public ACTUAL_PLAYER
{
public:
    SEARCHED_PLAYER(const char *name, uint8_t age) : name(name), age(age) {}
    // The format is ignored, so whichever form of the name the criteria ask for, the whole name is
    // appended and the word test reads the same text.
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text(name);
        return 0;
    }
    // The date is ignored, so the age bounds are tested against the number given to the
    // constructor and the database's current date plays no part.
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    int32_t get_value() const override { return value; }

    const char *name;
    uint8_t age;
    int32_t value = 0;
};

// The person of a human manager: only a nationality.
class SEARCHING_HUMAN : public PERSON
{
public:
    explicit SEARCHING_HUMAN(NATION *nation) : nation(nation) {}
    NATION *get_nationality() const override { return nation; }
    NATION *nation;
};

// Criteria with one group narrowed.
PERSON_SEARCH_CRITERIA narrowed(uint64_t option)
{
    // The criteria start from the defaults, which let both test players through, so a refusal in
    // the tests below comes from the one option set here. No nation is passed because the age,
    // value and word options do not need one.
    PERSON_SEARCH_CRITERIA criteria;
    criteria.set_criterion(option, nullptr);
    return criteria;
}

class SearchCriteria : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.long_name = "Porvenia";
        home.short_name = "Porvenia";
        club.long_name = "Athletic Velmoor";
        club.short_name = "Velmoor";
        // The player only knows his team, so the club's names can be found by a word search only
        // through this owner link. The word "athletic" depends on it, since it stands in the
        // club's long name alone.
        team.set_owner(&club);
    }

    // Declared first, so it is constructed before the records below and destroyed after them.
    DATABASE database;
    NATION home;
    CLUB club;
    TEAM team;
    SEARCHING_HUMAN human{&home};
};

} // namespace

TEST_F(SearchCriteria, DefaultsMatchEveryone)
{
    PERSON_SEARCH_CRITERIA criteria;
    // The whole default word is pinned as a literal because it is also what gets saved: the same
    // value appears in FileLayout as the bytes 02 05 25 A2 AA 2A 20 00, lowest byte first.
    EXPECT_EQ(criteria.criteria, 0x00202AAA'A2250502ull);
    SEARCHED_PLAYER bare("Oslan Vreet", 19);
    SEARCHED_PLAYER placed("Oslan Vreet", 19);
    placed.set_nationality(&home);
    placed.set_club_team(&team);
    for (PERSON *human_or_none : {static_cast<PERSON *>(nullptr), static_cast<PERSON *>(&human)}) {
        EXPECT_TRUE(criteria.matches(&bare, human_or_none));
        EXPECT_TRUE(criteria.matches(&placed, human_or_none));
    }
    // The defaults accept any player tried here, even without a human, but a null person still has
    // to be turned away.
    EXPECT_FALSE(criteria.matches(nullptr, &human));
    // Once narrowed, a search needs a human with a reference nation.
    PERSON_SEARCH_CRITERIA aged = narrowed(so::age_range);
    EXPECT_FALSE(aged.matches(&bare, nullptr));
    SEARCHING_HUMAN stateless(nullptr);
    EXPECT_FALSE(aged.matches(&bare, &stateless));
}

TEST_F(SearchCriteria, ChoosingOptions)
{
    NATION other;
    REGION region;
    other.set_region(&region);

    // The recorded nationality option is 32 until another is chosen.
    PERSON_SEARCH_CRITERIA criteria;
    EXPECT_TRUE(criteria.set_criterion(so::nationality_last, &other));
    // The mask 0x7E cuts out the nationality group. Asking for the last option never leaves that
    // request itself in the word: it is replaced by the recorded option, here the nation one.
    EXPECT_EQ(criteria.criteria & 0x7E, so::nationality_nation);
    EXPECT_EQ(criteria.nationality_nation, &other);
    EXPECT_TRUE(criteria.set_criterion(so::nationality_region, &other));
    EXPECT_EQ(criteria.criteria & 0x7E, so::nationality_region);
    // The caller passes a nation even for the region option. What is stored is that nation's
    // region, so a nation without a region would leave nothing to compare with.
    EXPECT_EQ(criteria.nationality_region, &region);
    EXPECT_TRUE(criteria.set_criterion(so::nationality_any, nullptr));
    EXPECT_TRUE(criteria.set_criterion(so::nationality_last, nullptr));
    // Choosing "any" in between did not overwrite the recorded option, so the last choice brings
    // back the region and not "any".
    EXPECT_EQ(criteria.criteria & 0x7E, so::nationality_region);

    // Several side positions at once, then back to any.
    EXPECT_TRUE(criteria.set_criterion(so::side_left | so::side_centre, nullptr));
    EXPECT_EQ(criteria.criteria & 0x1E000000, so::side_left | so::side_centre);
    EXPECT_TRUE(criteria.set_criterion(so::side_any, nullptr));
    EXPECT_EQ(criteria.criteria & 0x1E000000, so::side_any);

    // The injured players' two options are one group across the words.
    EXPECT_TRUE(criteria.set_criterion(so::exclude_injured, nullptr));
    EXPECT_EQ(criteria.criteria & (so::include_injured | so::exclude_injured), so::exclude_injured);
    // Choosing an option that is already set returns false, so a caller can tell a real change
    // from a repeated choice.
    EXPECT_FALSE(criteria.set_criterion(so::exclude_injured, nullptr));

    // Choosing the defaults restores them.
    EXPECT_TRUE(criteria.set_criterion(so::defaults, nullptr));
    EXPECT_EQ(criteria.criteria, so::defaults);
}

TEST_F(SearchCriteria, AgeAndValueBounds)
{
    const struct {
        uint8_t age_min, age_max, age;
        bool match;
    } ages[] = {
        {30, 25, 24, false}, {30, 25, 25, true}, {30, 25, 26, false},
        // A maximum of 0 is no bound and keeps the minimum.
        {30, 0, 29, false},  {30, 0, 31, true},  {0, 20, 21, false}, {0, 20, 18, true},
    };
    // With bounds 30 and 25 the minimum is brought down to 25, so only age 25 passes and 24 and 26
    // fail. With 30 and 0 there is no upper bound, so 31 passes while 29 still fails.
    for (const auto &c : ages) {
        PERSON_SEARCH_CRITERIA criteria = narrowed(so::age_range);
        criteria.age_min = c.age_min;
        criteria.age_max = c.age_max;
        SEARCHED_PLAYER player("Oslan Vreet", c.age);
        EXPECT_EQ(criteria.matches(&player, &human), c.match) << int(c.age_min) << ".." << int(c.age_max) << " "
                                                               << int(c.age);
    }
    PERSON_SEARCH_CRITERIA lowered = narrowed(so::age_range);
    lowered.age_min = 30;
    lowered.age_max = 25;
    SEARCHED_PLAYER player("Oslan Vreet", 25);
    // The result is dropped because the call is made for its side effect: matching corrects
    // reversed bounds in the criteria object itself. A search that has been run may therefore hold
    // other bounds than the ones typed in.
    lowered.matches(&player, &human);
    EXPECT_EQ(lowered.age_min, 25);

    const struct {
        uint8_t band_min, band_max;
        int32_t value;
        bool match;
    } values[] = {
        {3, 1, 249999, false}, {3, 1, 250000, true}, {3, 1, 1000000, true}, {3, 1, 1000001, false},
        {9, 99, 90000000, true}, {0, 9, 99999, false},
    };
    // Bands 3 and 1 are read as 1 to 3, which run from 250000 to 1000000 with both ends included,
    // so 249999 and 1000001 just miss. A value of 99999 lies below the lowest band and fails even
    // for 0 to 9.
    for (const auto &c : values) {
        PERSON_SEARCH_CRITERIA criteria = narrowed(so::value_bands);
        criteria.set_value_bands(c.band_min, c.band_max);
        SEARCHED_PLAYER valued("Oslan Vreet", 25);
        valued.value = c.value;
        EXPECT_EQ(criteria.matches(&valued, &human), c.match) << int(c.band_min) << " " << c.value;
    }
    PERSON_SEARCH_CRITERIA ordered = narrowed(so::value_bands);
    ordered.set_value_bands(3, 1);
    ordered.matches(&player, &human);
    // Reversed bands are swapped, giving 1 and 3. This differs from the ages, where the minimum is
    // lowered to the maximum and the larger number is lost.
    EXPECT_EQ(ordered.value_band_min, 1);
    EXPECT_EQ(ordered.value_band_max, 3);
}

TEST_F(SearchCriteria, WordsFoundInAnyPlace)
{
    // The accented letters are single bytes. A hex escape takes in every hex digit that follows
    // it, so these two work because a space and an "r" come next; a name going on with a letter
    // from a to f would need the string split.
    SEARCHED_PLAYER player("Jos\xE9 M\xFCrren", 25);
    player.set_nationality(&home);
    player.set_club_team(&team);
    const struct {
        const char *text;
        bool match;
    } cases[] = {
        {"murren velmoor", true}, {"jose athletic", true}, {"porvenia", true},
        {"murren kestrel", false}, {"  ", true},
    };
    // Each word must be found somewhere, but not all in one place: "murren" comes from the name
    // and "velmoor" from the club. One unknown word such as "kestrel" fails the whole text, and
    // blank text holds no words and passes. Case and accents do not count.
    for (const auto &c : cases) {
        PERSON_SEARCH_CRITERIA criteria = narrowed(so::text_words);
        criteria.text = c.text;
        EXPECT_EQ(criteria.matches(&player, &human), c.match) << c.text;
    }
}

TEST_F(SearchCriteria, FileLayout)
{
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::regions)->add_record(new REGION);
    // Two nations are stored so that the saved one has index 1. Index 0 could not be told apart
    // from a field that was simply left at zero.
    NATION *second = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(1));

    PERSON_SEARCH_CRITERIA criteria;
    criteria.set_nationality_nation(second);
    criteria.text = "Ab";
    criteria.attribute_min[0] = 5;
    criteria.skill_max[11] = 9;
    BYTE_STREAM out;
    ASSERT_TRUE(criteria.write(out));

    // The first two bytes are the version, then comes the 64-bit option word and the recorded
    // nationality option, 32, also in 64 bits. Offset 26 holds nation index 1 and offset 28 holds
    // FF FF, the index written for no region. Setting the nation directly left the option word at
    // its defaults.
    std::vector<uint8_t> expected = {0x01, 0x00, 0x02, 0x05, 0x25, 0xA2, 0xAA, 0x2A, 0x20, 0x00,
                                     0x20, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0, 0, 0, 0, 0, 0,
                                     0x01, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x63, 0x04};
    for (int i = 0; i < 42; ++i) {
        expected.push_back(i == 0 ? 5 : 1);
        expected.push_back(20);
    }
    expected.insert(expected.end(), {0, 0});
    for (int j = 0; j < 12; ++j) {
        expected.push_back(1);
        expected.push_back(j == 11 ? 9 : 20);
    }
    expected.insert(expected.end(), {0, 0});
    BYTE_STREAM text_bytes;
    // The text is packed by its own method and appended, so this test fixes where the text stands
    // in the file and not how a string is encoded.
    criteria.text.pack(text_bytes);
    expected.insert(expected.end(), text_bytes.bytes.begin(), text_bytes.bytes.end());
    expected.insert(expected.end(), {0, 0});
    EXPECT_EQ(out.bytes, expected);

    PERSON_SEARCH_CRITERIA back;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.nationality_nation, second);
    EXPECT_EQ(back.text.to_c_string(), std::string("Ab"));
    EXPECT_EQ(back.skill_max[11], 9);

    // An index past the table names nothing; so does a negative one, with a warning.
    std::vector<uint8_t> odd = out.bytes;
    odd[26] = 0x07; // nationality nation 7
    odd[28] = 0xFE; // nationality region -2
    odd[29] = 0xFF;
    BYTE_STREAM odd_in(1, odd);
    ASSERT_TRUE(back.read(odd_in));
    EXPECT_EQ(back.nationality_nation, nullptr);
    EXPECT_EQ(back.nationality_region, nullptr);
    // Only one warning is expected from two bad indices: -2 is reported, while 7, past the two
    // nations, gives null silently.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);

    // Another version, or a file cut short, is refused and leaves the criteria as they were.
    for (size_t cut : {size_t(0), size_t(1), out.bytes.size() - 1}) {
        std::vector<uint8_t> bytes(out.bytes.begin(), out.bytes.begin() + cut);
        BYTE_STREAM short_in(1, bytes);
        EXPECT_FALSE(back.read(short_in)) << cut;
    }
    std::vector<uint8_t> newer = out.bytes;
    newer[0] = 2;
    BYTE_STREAM newer_in(1, newer);
    EXPECT_FALSE(back.read(newer_in));
    EXPECT_EQ(count_captured_reports("unknown version"), 1);
    EXPECT_EQ(back.skill_max[11], 9);
}
