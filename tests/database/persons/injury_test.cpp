#include "database/persons/injury.h"

#include "../record_fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "named_person.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using record_fixture::load_after_code;
using record_fixture::saved_bytes;

namespace {

std::unique_ptr<INJURY> make_injury(int8_t type, int32_t unique_id,
                                    const char *description = "Torn Hamstring")
{
    auto injury = std::make_unique<INJURY>();
    injury->name = "Hamstring strain";
    injury->description = description;
    injury->type = type;
    injury->set_unique_id(unique_id);
    return injury;
}

std::string text(const RAW_STRING &value)
{
    return value.get_text();
}

// A text as streams hold it: a 32-bit length, then each character in 16 bits and a 16-bit
// zero after them.
void put_text(std::vector<uint8_t> &bytes, const char *value)
{
    const std::string characters(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(characters.size() >> (8 * i)));
    for (const char c : characters)
        bytes.insert(bytes.end(), {uint8_t(c), 0});
    if (!characters.empty())
        bytes.insert(bytes.end(), {0, 0});
}

std::string absence(const INJURY *injury, bool full, uint8_t cause, int32_t days, const QV_SHORT_DATE *date,
                    int32_t first_goals = 0, int32_t second_goals = 0)
{
    RAW_STRING output("stale");
    get_injury_absence_text(output, injury, full, cause, date, days, nullptr, nullptr, first_goals,
                            second_goals);
    return text(output);
}

} // namespace

TEST(InjuryTexts, TheFitnessEstimateFollowsTheTreatmentSentence)
{
    const struct
    {
        int32_t days;
        const char *estimate;
    } cases[] = {
        {0, "He will be fully fit in around a week."},
        {6, "He will be fully fit in around a week."},
        {7, "He is not expected to be fully fit for 2 weeks"},
        {20, "He is not expected to be fully fit for 3 weeks"},
        {21, "He is not expected to be fully fit for around a month."},
        {48, "He is not expected to be fully fit for around a month."},
        {49, "He is not expected to be fully fit for at least 2 months."},
        {140, "He is not expected to be fully fit for at least 5 months."},
    };
    const auto injury = make_injury(3, 10);
    for (const auto &c : cases) {
        RAW_STRING output;
        injury->get_treatment_text(nullptr, output, c.days);
        EXPECT_EQ(text(output),
                  std::string("<%person#1> is currently receiving treatment for a knee injury.") + c.estimate)
            << c.days;
    }
}

TEST(InjuryTexts, TheTreatmentSentenceGoesByTypeAndForRehabilitationByUniqueId)
{
    const struct
    {
        int8_t type;
        int32_t unique_id;
        const char *sentence;
    } cases[] = {
        {0, 78, " is currently receiving treatment for an internal injury."},
        {11, 5, " is currently receiving treatment for a head injury."},
        {12, 78, " is currently receiving treatment from a faith healer."},
        {12, 79, " is currently attending physiotherapy."},
        {12, 80, " is currently recuperating from surgery."},
        {12, 81, " is currently attending chemotherapy sessions."},
        {12, 82, " is currently resting while on holiday."},
        {12, 83, " is currently recovering from injury."},
        {12, 77, " is currently recovering from injury."},
        {13, 78,
         " is currently not in training. He came in with a note from his Mum excusing him from any physical "
         "exertion today."},
        {-1, 78,
         " is currently not in training. He came in with a note from his Mum excusing him from any physical "
         "exertion today."},
    };
    NAMED_PERSON person("Tamsin", "Okoro", nullptr);
    for (const auto &c : cases) {
        RAW_STRING output;
        make_injury(c.type, c.unique_id)->get_treatment_text(&person, output, 0);
        EXPECT_EQ(text(output),
                  std::string("Tamsin Okoro") + c.sentence + "He will be fully fit in around a week.")
            << int(c.type) << " " << c.unique_id;
    }
}

TEST(InjuryTexts, TypeNamesCoverTheBodyPartsAndAnythingElseIsAnInjury)
{
    const struct
    {
        int32_t type;
        const char *name;
    } cases[] = {{0, "Internal injury"},
                 {6, "Upper body injury"},
                 {12, "Rehabilitation"},
                 {13, "Injury"},
                 {-1, "Injury"}};
    for (const auto &c : cases) {
        RAW_STRING output;
        get_injury_type_text(c.type, output);
        EXPECT_EQ(text(output), c.name) << c.type;
    }
    RAW_STRING name;
    EXPECT_EQ(make_injury(4, 1)->get_text(name, "anything"), 0);
    EXPECT_EQ(text(name), "Hamstring strain");
}

TEST(InjuryTexts, TheAbsenceLineByKindAndCause)
{
    const QV_SHORT_DATE date(35, 2003);
    const auto knee = make_injury(3, 10);
    const auto internal = make_injury(0, 11, "A Ruptured Spleen");
    const auto holiday = make_injury(12, 82);
    const auto event = make_injury(12, 83, "Arrested For Speeding");
    const auto unknown_rest = make_injury(12, 90);
    const struct
    {
        const INJURY *injury;
        bool full;
        uint8_t cause;
        int32_t days;
        const char *line;
    } cases[] = {
        {knee.get(), false, 1, 14, "3 weeks"},
        {knee.get(), false, 0, 1, "a day"},
        {nullptr, true, 0, 14, ""},
        {knee.get(), true, 2, 14,
         "Out for about 3 weeks with a torn hamstring. Injured in training on 5.2.2003."},
        {knee.get(), true, 0, 6, "Out for about 6 days with a torn hamstring. Injured on 5.2.2003."},
        {knee.get(), true, 3, 6, "Out for about 6 days with a torn hamstring. Injured on 5.2.2003."},
        {knee.get(), true, 4, 6, ""},
        {internal.get(), true, 2, 40, "Out for about 2 months with a ruptured spleen."},
        // The holiday line has no date to bind.
        {holiday.get(), true, 0, 14, "On a holiday for about 3 weeks."},
        {event.get(), true, 0, 14, "Out for about 3 weeks after being arrested for speeding."},
        {unknown_rest.get(), true, 0, 14, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(absence(c.injury, c.full, c.cause, c.days, &date), c.line)
            << (c.injury ? int(c.injury->type) : -1) << " cause " << int(c.cause);

    // Without a date the line names 1 January 1900.
    EXPECT_EQ(absence(knee.get(), true, 2, 14, nullptr),
              "Out for about 3 weeks with a torn hamstring. Injured in training on 1.1.1900.");
}

TEST(InjuryTexts, AMatchInjuryNamesTheResultFromTheFirstTeamsSide)
{
    const QV_SHORT_DATE date(35, 2003);
    const auto knee = make_injury(3, 10);
    const struct
    {
        int32_t first_goals, second_goals;
        const char *middle;
    } cases[] = {{2, 2, " 2-2 draw against "}, {3, 1, " 3-1 win over "}, {0, 1, " 0-1 defeat by "}};
    for (const auto &c : cases) {
        const std::string line = absence(knee.get(), true, 1, 14, &date, c.first_goals, c.second_goals);
        EXPECT_EQ(line.rfind("Out for about 3 weeks with a torn hamstring. Injured during ", 0), 0u) << line;
        EXPECT_NE(line.find(c.middle), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 13), " on 5.2.2003.") << line;
    }
}

TEST(InjuryRecords, StreamTheHostsFiguresOnlyWithTheHostFlagAndTheDescriptionFromVersion47)
{
    auto injury = make_injury(5, 0x0102);
    injury->name = "Ab";
    injury->description = "C";
    injury->name_grammar_code = 2;
    injury->description_grammar_code = 3;
    injury->rarity = 9;
    injury->base_days = 300;
    injury->extra_days = -2;
    injury->light_training_percent = 80;
    injury->can_recur = 1;
    injury->occasion = 4;
    injury->set_index(6);
    std::vector<uint8_t> texts = {0};
    put_text(texts, "Ab");
    texts.insert(texts.end(), {2, 5});
    put_text(texts, "C");
    texts.push_back(3);
    const std::vector<uint8_t> common = {6, 0, 0, 0, 2, 1, 0, 0};
    std::vector<uint8_t> client = texts;
    client.insert(client.end(), common.begin(), common.end());
    std::vector<uint8_t> host = texts;
    host.insert(host.end(), {9, 0x2C, 1, 0xFE, 0xFF, 80, 1, 4});
    host.insert(host.end(), common.begin(), common.end());
    EXPECT_EQ(saved_bytes(*injury, false), client);
    EXPECT_EQ(saved_bytes(*injury, true), host);

    // Loaded back, each form gives the same record again; a client's has no figures.
    for (const bool with_host : {true, false}) {
        DATABASE database;
        BYTE_STREAM stream(1, with_host ? host : client);
        auto *loaded = new INJURY;
        loaded->rarity = 50;
        ASSERT_TRUE(load_after_code(*loaded, stream, database, table_ids::injuries, 2, with_host));
        EXPECT_EQ(database.get_table(table_ids::injuries)->get_record(2), loaded);
        EXPECT_EQ(text(loaded->description), "C");
        EXPECT_EQ(loaded->rarity, with_host ? 9 : 0);
        EXPECT_EQ(loaded->base_days, with_host ? 300 : 0);
        loaded->set_index(6);
        EXPECT_EQ(saved_bytes(*loaded, with_host), with_host ? host : client);
    }

    // An older file has no description; what it loads saves in the newest layout, which
    // loads again at any version from 47 on.
    std::vector<uint8_t> old_file = {0};
    put_text(old_file, "Ab");
    old_file.insert(old_file.end(), {2, 5, 9, 0x2C, 1, 0xFE, 0xFF, 80, 1, 4});
    old_file.insert(old_file.end(), common.begin(), common.end());
    DATABASE old_database;
    old_database.set_version(46);
    BYTE_STREAM old_stream(1, old_file);
    auto *old = new INJURY;
    old->description = "left over";
    ASSERT_TRUE(load_after_code(*old, old_stream, old_database, table_ids::injuries, 0, true));
    EXPECT_EQ(text(old->description), "");
    EXPECT_EQ(old->extra_days, -2);
    const std::vector<uint8_t> resaved = saved_bytes(*old, true);
    for (const int16_t version : {int16_t(47), int16_t(105)}) {
        DATABASE database;
        database.set_version(version);
        BYTE_STREAM stream(1, resaved);
        auto *again = new INJURY;
        ASSERT_TRUE(load_after_code(*again, stream, database, table_ids::injuries, 0, true)) << version;
        EXPECT_EQ(saved_bytes(*again, true), resaved) << version;
    }

    // A cut record fails its load and files nothing.
    for (size_t keep = 1; keep < host.size(); ++keep) {
        DATABASE database;
        BYTE_STREAM stream(1, std::vector<uint8_t>(host.begin(), host.begin() + keep));
        INJURY cut;
        EXPECT_FALSE(load_after_code(cut, stream, database, table_ids::injuries, 0, true)) << keep;
        EXPECT_EQ(database.get_table(table_ids::injuries)->get_count(), 0) << keep;
    }
    // A write that fails fails the save.
    for (int32_t limit = 0; limit < int32_t(host.size()); ++limit) {
        BYTE_STREAM stream;
        stream.write_limit = limit;
        EXPECT_FALSE(injury->save(stream, true, true)) << limit;
    }
}

TEST(InjuryRecords, ALanguageEntryReplacesTheTextsOfTheInjuryWithItsIdAndOthersAreDropped)
{
    DATABASE database;
    DATABASE_TABLE *table = database.get_table(table_ids::injuries);
    table->set_record(make_injury(3, 20).release(), 0, true);
    table->set_record(make_injury(3, 30).release(), 1, true);
    const auto entry = [](int32_t unique_id, const char *name, const char *description) {
        BYTE_STREAM out;
        out.write_long(unique_id);
        RAW_STRING(name).pack(out);
        out.write_char(4);
        RAW_STRING(description).pack(out);
        out.write_char(5);
        return out.bytes;
    };
    std::vector<uint8_t> bytes = entry(99, "Nobody's", "Nothing");
    const std::vector<uint8_t> known = entry(30, "Kniebeschwerden", "Kreuzbandriss");
    bytes.insert(bytes.end(), known.begin(), known.end());
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(INJURY::read_language_entry(database, stream));
    ASSERT_TRUE(INJURY::read_language_entry(database, stream));
    EXPECT_EQ(stream.position, int32_t(bytes.size()));
    const INJURY *changed = dynamic_cast<INJURY *>(table->get_record(1));
    EXPECT_EQ(text(changed->name), "Kniebeschwerden");
    EXPECT_EQ(changed->name_grammar_code, 4);
    EXPECT_EQ(text(changed->description), "Kreuzbandriss");
    EXPECT_EQ(changed->description_grammar_code, 5);
    EXPECT_EQ(text(dynamic_cast<INJURY *>(table->get_record(0))->name), "Hamstring strain");

    // A cut entry answers false and changes nothing.
    const std::vector<uint8_t> other = entry(30, "Other", "Other");
    for (size_t keep = 0; keep < other.size(); ++keep) {
        BYTE_STREAM cut(1, std::vector<uint8_t>(other.begin(), other.begin() + keep));
        EXPECT_FALSE(INJURY::read_language_entry(database, cut)) << keep;
        EXPECT_EQ(text(changed->name), "Kniebeschwerden") << keep;
        EXPECT_EQ(text(changed->description), "Kreuzbandriss") << keep;
    }
}
