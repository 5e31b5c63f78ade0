#include "managers/awards/history_file_desc.h"

#include "../../foundation/byte_stream.h"
#include "../../foundation/file_fixture.h"
#include "database/persons/player_injury.h"
#include "foundation/file_stream.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// A history record of 4 bytes: one value.
class VALUE_RECORD : public DATA_STREAM_CLIENT
{
public:
    explicit VALUE_RECORD(int32_t value = 0) : value(value) {}
    bool pack(DATA_STREAM &stream) const override { return stream.write_long(value); }
    bool unpack(DATA_STREAM &stream) override { return stream.read_long(value); }
    static DATA_STREAM_CLIENT *make() { return new VALUE_RECORD; }
    int32_t value;
};

// A record whose stream form is longer than the history's record size.
class LONG_RECORD : public VALUE_RECORD
{
public:
    bool pack(DATA_STREAM &stream) const override { return stream.write_long(1) && stream.write_long(2); }
};

class HistoryFileDesc : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        desc.setup(FOLDER(FOLDER::temporary_folder), "hist", 4);
    }

    std::vector<int32_t> read(int32_t slot) const
    {
        std::unique_ptr<HISTORY_RECORD_LIST> list(desc.read_chain(slot, VALUE_RECORD::make));
        std::vector<int32_t> values;
        for (int32_t i = 0; i < list->get_count(); ++i)
            values.push_back(static_cast<VALUE_RECORD *>(list->get(i))->value);
        return values;
    }

    int32_t append(int32_t slot, int32_t value) const
    {
        desc.append_record(slot, VALUE_RECORD(value), nullptr);
        return slot;
    }

    // The file's bytes after its header.
    BYTES body(const char *name) const
    {
        FILE_STREAM file;
        BYTES bytes;
        if (!file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name), FILE_TYPE(".bwt"), FILE_STREAM::read_binary, 1, 0))
            return bytes;
        uint8_t byte = 0;
        while (file.read_char(byte))
            bytes.push_back(byte);
        return bytes;
    }

    void write_at(const char *name, int32_t position, int32_t value) const
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name), FILE_TYPE(".bwt"),
                              FILE_STREAM::update_binary, 1, 0));
        file.seek(position);
        ASSERT_TRUE(file.write_long(value));
        ASSERT_TRUE(file.close());
    }

    HISTORY_FILE_DESC desc;
};

TEST_F(HistoryFileDesc, SetupNamesThePairAndOpensNothing)
{
    EXPECT_STREQ(desc.get_index_name().get_text(), "hist_id");
    EXPECT_STREQ(desc.get_data_name().get_text(), "hist_dt");
    EXPECT_STREQ(desc.get_type().get_text(), ".bwt");
    EXPECT_EQ(desc.get_record_size(), 4);
    EXPECT_TRUE(body("hist_id").empty());
    EXPECT_TRUE(read(0).empty());
    EXPECT_TRUE(read(-1).empty());
}

TEST_F(HistoryFileDesc, ChainsAreLaidOutSlotBySlotAndRecordByRecord)
{
    // The first append makes slot 0 and a record at 0 that ends the chain.
    EXPECT_EQ(append(-1, 7), 0);
    EXPECT_EQ(body("hist_id"), (BYTES{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(body("hist_dt"), (BYTES{7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A second owner gets slot 1; the first chain grows at the end of the data file and
    // its first record is linked to the new one.
    EXPECT_EQ(append(-1, 8), 1);
    EXPECT_EQ(append(0, 9), 0);
    EXPECT_EQ(body("hist_id"), (BYTES{0, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0}));
    EXPECT_EQ(body("hist_dt"), (BYTES{7, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0,
                                      0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(read(0), (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(read(1), (std::vector<int32_t>{8}));
    EXPECT_TRUE(get_captured_reports().empty());
}

// Kept open between appends, the files hold every byte after each one, as closed files
// would; a file deleted in between is made again, and one that cannot be opened fails
// the append.
TEST_F(HistoryFileDesc, FilesKeptOpenHoldEveryByteAndFollowTheirNames)
{
    desc.keep_files_open(true);
    const auto path_of = [](const char *name) {
        return std::filesystem::path(
            FOLDER(FOLDER::temporary_folder).build_path(FILE_NAME(name), FILE_TYPE(".bwt")).get_text());
    };
    EXPECT_EQ(append(-1, 7), 0);
    EXPECT_EQ(append(-1, 8), 1);
    EXPECT_EQ(append(0, 9), 0);
    EXPECT_EQ(body("hist_id"), (BYTES{0, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0}));
    EXPECT_EQ(body("hist_dt"), (BYTES{7, 0, 0, 0, 16, 0, 0, 0, 8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0,
                                      0xFF, 0xFF, 0xFF, 0xFF}));
    int32_t slot = 1;
    ASSERT_TRUE(desc.replace_chain(slot, VALUE_RECORD(10), nullptr) == false);
    EXPECT_EQ(body("hist_dt"), (BYTES{7, 0, 0, 0, 16, 0, 0, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0,
                                      0xFF, 0xFF, 0xFF, 0xFF}));

    std::filesystem::remove(path_of("hist_dt"));
    EXPECT_EQ(append(-1, 5), 2);
    EXPECT_EQ(body("hist_dt"), (BYTES{5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(read(2), (std::vector<int32_t>{5}));

    append(2, 6);
    std::filesystem::remove(path_of("hist_id"));
    std::filesystem::create_directories(path_of("hist_id"));
    int32_t lost = -1;
    EXPECT_FALSE(desc.append_record(lost, VALUE_RECORD(11), nullptr));
    EXPECT_EQ(lost, -1);
    // What stood in the way is said, and is no damage of the file.
    EXPECT_EQ(count_captured_reports("the history file could not be written: a folder has that name."), 1);
    clear_captured_reports();
    std::filesystem::remove(path_of("hist_id"));
    EXPECT_EQ(append(-1, 12), 0);
    EXPECT_EQ(body("hist_id").size(), 8u);
    EXPECT_EQ(read(0), (std::vector<int32_t>{12}));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(HistoryFileDesc, AnEmptiedChainReusesItsRecords)
{
    append(append(append(-1, 1), 2), 3);
    ASSERT_EQ(read(0), (std::vector<int32_t>{1, 2, 3}));
    const size_t length = body("hist_dt").size();
    desc.clear_chain(0);
    EXPECT_TRUE(read(0).empty());
    // Refilled with one record: that record alone, over the old first, the file as long.
    append(0, 4);
    EXPECT_EQ(read(0), (std::vector<int32_t>{4}));
    EXPECT_EQ(body("hist_dt").size(), length);
    // Refilled with fewer records than before: only the new ones.
    append(0, 5);
    EXPECT_EQ(read(0), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(body("hist_dt").size(), length);
    // Past the old chain's end the chain grows at the end of the file again.
    append(0, 6);
    append(0, 7);
    EXPECT_EQ(read(0), (std::vector<int32_t>{4, 5, 6, 7}));
    EXPECT_EQ(body("hist_dt").size(), length + 8);
}

// A record stored as the first of its chain is read back from the bytes stored, as the
// chain would read; appended behind another, or not stored at all, it is not.
TEST_F(HistoryFileDesc, ARecordStoredFirstIsReadBackFromItsBytes)
{
    const struct {
        const char *what;
        int32_t slot;
        int32_t value;
        bool clear_first;
        bool read_back;
    } cases[] = {
        {"a new chain", -1, 7, false, true},
        {"behind the first", 0, 8, false, false},
        {"an emptied chain", 0, 9, true, true},
        {"a slot outside the index", 4, 10, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.clear_first)
            desc.clear_chain(c.slot);
        int32_t slot = c.slot;
        VALUE_RECORD read_back(-1);
        EXPECT_EQ(desc.append_record(slot, VALUE_RECORD(c.value), nullptr, &read_back), c.read_back);
        EXPECT_EQ(read_back.value, c.read_back ? read(slot).front() : -1);
    }
    int32_t slot = -1;
    VALUE_RECORD read_back(-1);
    EXPECT_FALSE(desc.append_record(slot, LONG_RECORD(), nullptr, &read_back));
    EXPECT_EQ(read_back.value, -1);
}

// Replacing a chain leaves the files, the slot and the reports as clearing it and then
// appending would.
TEST_F(HistoryFileDesc, ReplacingAChainIsClearingAndAppending)
{
    const struct {
        const char *what;
        int32_t slot;
        bool stored;
    } cases[] = {
        {"a chain of three", 0, true},
        {"a chain of one", 1, true},
        {"no chain yet", -1, true},
        {"a slot outside the index", 6, false},
    };
    int32_t pair = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ++pair;
        std::vector<BYTES> files[2];
        int32_t slots[2] = {c.slot, c.slot};
        int32_t reports[2] = {0, 0};
        for (int32_t way = 0; way < 2; ++way) {
            const std::string base = (way == 0 ? "two_steps" : "one_step") + std::to_string(pair);
            desc.setup(FOLDER(FOLDER::temporary_folder), base.c_str(), 4);
            append(append(append(-1, 1), 2), 3);
            append(-1, 4);
            clear_captured_reports();
            VALUE_RECORD read_back(-1);
            if (way == 0) {
                desc.clear_chain(slots[way]);
                desc.append_record(slots[way], VALUE_RECORD(9), nullptr, &read_back);
            } else {
                desc.replace_chain(slots[way], VALUE_RECORD(9), &read_back);
            }
            reports[way] = count_captured_reports("HISTORY_FILE_DESC::");
            files[way] = {body((base + "_id").c_str()), body((base + "_dt").c_str())};
        }
        EXPECT_EQ(slots[1], slots[0]);
        EXPECT_EQ(files[1], files[0]);
        EXPECT_EQ(reports[1], reports[0]);
        EXPECT_EQ(read(slots[1]), c.stored ? std::vector<int32_t>{9} : std::vector<int32_t>{});
    }
}

// A chain is read from its first record to its last, whatever the links say beyond them.
TEST_F(HistoryFileDesc, AChainIsReadBetweenItsFirstAndLast)
{
    const struct {
        const char *what;
        int32_t first;
        int32_t last;
        std::vector<int32_t> expected;
    } cases[] = {
        {"first is last, its next still set", 0, 0, {1}},
        {"first set, last none", 8, -1, {}},
        {"last before the old end", 0, 8, {1, 2}},
    };
    append(append(append(-1, 1), 2), 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write_at("hist_id", 0, c.first);
        write_at("hist_id", 4, c.last);
        EXPECT_EQ(read(0), c.expected);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// The files kept open between appends end up as closed files would, byte for byte,
// through new chains, growing chains, emptied and replaced ones.
TEST_F(HistoryFileDesc, KeptFilesHoldWhatClosedFilesHold)
{
    std::vector<BYTES> files[2];
    for (int32_t way = 0; way < 2; ++way) {
        const std::string base = way == 0 ? "closed" : "kept";
        desc.setup(FOLDER(FOLDER::temporary_folder), base.c_str(), 4);
        desc.keep_files_open(way == 1);
        int32_t a = append(-1, 1);
        int32_t b = append(-1, 2);
        a = append(a, 3);
        b = append(b, 4);
        desc.replace_chain(a, VALUE_RECORD(5), nullptr);
        a = append(a, 6);
        a = append(a, 7);
        int32_t c = append(-1, 8);
        desc.replace_chain(c, VALUE_RECORD(9), nullptr);
        b = append(b, 10);
        EXPECT_EQ(read(a), (std::vector<int32_t>{5, 6, 7}));
        EXPECT_EQ(read(b), (std::vector<int32_t>{2, 4, 10}));
        EXPECT_EQ(read(c), (std::vector<int32_t>{9}));
        desc.keep_files_open(false);
        files[way] = {body((base + "_id").c_str()), body((base + "_dt").c_str())};
    }
    EXPECT_EQ(files[1], files[0]);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A kind's record size is the width of its default record's stream form, measured once.
TEST(HistoryRecordSize, IsTheWidthOfTheStreamForm)
{
    // Counts its packs, to show the cache answers without one.
    class COUNTED : public VALUE_RECORD
    {
    public:
        bool pack(DATA_STREAM &stream) const override
        {
            ++packs;
            return VALUE_RECORD::pack(stream);
        }
        mutable int32_t packs = 0;
    };
    class UNWRITABLE : public VALUE_RECORD
    {
    public:
        bool pack(DATA_STREAM &) const override { return false; }
    };
    const struct {
        const char *what;
        const DATA_STREAM_CLIENT &record;
        int32_t size;
    } cases[] = {
        {"a value", VALUE_RECORD(), 4},
        {"a chain slot", FILE_LLIST_OFFSETS(), 8},
        {"a healed injury", INJURY_HISTORY(), 11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t cache = -1;
        EXPECT_EQ(HISTORY_FILE_DESC::measure_record_size(c.record, cache), c.size);
        EXPECT_EQ(cache, c.size);
    }
    COUNTED counted;
    int32_t cache = -1;
    HISTORY_FILE_DESC::measure_record_size(counted, cache);
    EXPECT_EQ(HISTORY_FILE_DESC::measure_record_size(counted, cache), 4);
    EXPECT_EQ(counted.packs, 1);

    // One that cannot be written has no size yet; the next call tries again.
    clear_captured_reports();
    int32_t failed = -1;
    EXPECT_EQ(HISTORY_FILE_DESC::measure_record_size(UNWRITABLE(), failed), 0);
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(count_captured_reports(" TEAM_AWARD_DATA::get_size - unable to write file."), 1);
    EXPECT_EQ(HISTORY_FILE_DESC::measure_record_size(counted, failed), 4);
}

TEST_F(HistoryFileDesc, OffsetsHeldByTheCallerLeaveTheIndexFileAlone)
{
    FILE_LLIST_OFFSETS offsets;
    int32_t slot = 5;
    desc.append_record(slot, VALUE_RECORD(1), &offsets);
    desc.append_record(slot, VALUE_RECORD(2), &offsets);
    EXPECT_EQ(slot, 5);
    EXPECT_EQ(offsets.first, 0);
    EXPECT_EQ(offsets.last, 8);
    EXPECT_TRUE(body("hist_id").empty());
}

TEST_F(HistoryFileDesc, ADamagedChainIsReadUpToTheDamage)
{
    const struct {
        const char *what;
        const char *base;
        int32_t next_of_second;
        std::vector<int32_t> expected;
    } cases[] = {
        {"points back to the first", "back", 0, {1, 2}},
        {"points past the end", "past", 800, {1, 2}},
        {"points into a record", "into", 4, {1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        desc.setup(FOLDER(FOLDER::temporary_folder), c.base, 4);
        append(append(append(-1, 1), 2), 3);
        write_at((std::string(c.base) + "_dt").c_str(), 8 + 4, c.next_of_second);
        clear_captured_reports();
        EXPECT_EQ(read(0), c.expected);
        EXPECT_EQ(count_captured_reports("HISTORY_FILE_DESC::read_chain() - the history file is damaged."), 1);
    }
}

TEST_F(HistoryFileDesc, RecordsOfTheWrongSizeAreRefused)
{
    int32_t slot = -1;
    desc.append_record(slot, LONG_RECORD(), nullptr);
    EXPECT_EQ(slot, -1);
    EXPECT_TRUE(body("hist_dt").empty());
    EXPECT_EQ(count_captured_reports("the record does not take the record size"), 1);

    // An unmeasured size stores nothing and says so once in the run.
    for (const int32_t size : {0, -1}) {
        HISTORY_FILE_DESC unmeasured;
        unmeasured.setup(FOLDER(FOLDER::temporary_folder), "none", size);
        unmeasured.append_record(slot, VALUE_RECORD(1), nullptr);
        EXPECT_EQ(slot, -1);
    }
    EXPECT_LE(count_captured_reports("the record size is not known"), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(FOLDER(FOLDER::temporary_folder).get_path()) / "none_dt.bwt"));
}

TEST_F(HistoryFileDesc, ASlotOutsideTheIndexFileChangesNothing)
{
    append(-1, 1);
    const BYTES index = body("hist_id");
    const BYTES data = body("hist_dt");
    int32_t slot = 3;
    desc.append_record(slot, VALUE_RECORD(2), nullptr);
    desc.clear_chain(3);
    EXPECT_TRUE(read(3).empty());
    EXPECT_EQ(body("hist_id"), index);
    EXPECT_EQ(body("hist_dt"), data);
    EXPECT_EQ(count_captured_reports("the history file is damaged"), 3);
}

TEST(FileLlistOffsets, PackAndUnpackAnswerTheStream)
{
    FILE_LLIST_OFFSETS offsets;
    offsets.first = 16;
    offsets.last = 40;
    BYTE_STREAM full;
    ASSERT_TRUE(offsets.pack(full));
    EXPECT_EQ(full.bytes, (BYTES{16, 0, 0, 0, 40, 0, 0, 0}));
    BYTE_STREAM cut;
    cut.write_limit = 6;
    EXPECT_FALSE(offsets.pack(cut));
    BYTE_STREAM short_input(1, {1, 0, 0, 0, 2, 0});
    EXPECT_FALSE(offsets.unpack(short_input));
}

} // namespace

TEST_F(HistoryFileDesc, AFullDiskIsToldAsSuchAndTheNextAppendWritesOverWhatItCut)
{
    struct CLEAR_FAULT
    {
        ~CLEAR_FAULT() { host::clear_write_fault(); }
    } clear_fault;
    append(append(-1, 1), 2);
    const BYTES index = body("hist_id");
    // Room for the record's first three bytes only: the data file ends in a cut record.
    host::set_write_fault({3, ENOSPC});
    int32_t slot = 0;
    EXPECT_FALSE(desc.append_record(slot, VALUE_RECORD(3), nullptr));
    host::clear_write_fault();
    EXPECT_EQ(count_captured_reports("the history file could not be written: the disk is full."), 1);
    EXPECT_EQ(count_captured_reports("damaged"), 0);
    EXPECT_EQ(body("hist_id"), index);
    EXPECT_EQ(body("hist_dt").size(), 16u + 3u);
    EXPECT_EQ(read(0), (std::vector<int32_t>{1, 2}));

    // With room again the chain grows as if the cut record had never been.
    EXPECT_EQ(append(0, 4), 0);
    EXPECT_EQ(read(0), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(body("hist_dt").size(), 24u);
    EXPECT_EQ(count_captured_reports("damaged"), 0);
}
