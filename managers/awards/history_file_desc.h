// The description of a random-access history file pair, and the chains kept in it.
//
// The index file ("<base>_id") holds one 8-byte slot per chain: the offsets of its first
// and last record in the data file. The data file ("<base>_dt") holds records of the
// history's fixed size, each followed by the 32-bit offset of the next record of its
// chain (-1 at the end). Both begin with the file stream's header, version 1; offsets
// count from its end. A chain whose last is -1 is empty; when its first is still set
// its old records are written over by the next appends.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"

#include <cstdint>

class FILE_STREAM;
class PERSON_HISTORY;
class TC_CUP_HISTORY;
class TC_LEAGUE_HISTORY;
class TCR_RECORDS_HISTORY;
class TEAM_CONTAINER_HISTORY;

// One chain slot: the offsets of a chain's first and last record, -1 none.
class FILE_LLIST_OFFSETS : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int32_t first = -1;
    int32_t last = -1;
};

// The records read back from one chain, in chain order; the list owns them.
using HISTORY_RECORD_LIST = DEL_ARRAY<DATA_STREAM_CLIENT *, int32_t>;
// Builds one empty record of a history's kind for reading into.
using HISTORY_RECORD_MAKER = DATA_STREAM_CLIENT *(*)();
// The entries of one kind read back from a chain, oldest first; the list owns them.
template <class ENTRY> using HISTORY_ENTRY_LIST = DEL_ARRAY<ENTRY *, int32_t>;

class HISTORY_FILE_DESC
{
public:
    static constexpr int16_t file_version = 1;
    static constexpr int32_t slot_size = 8;

    HISTORY_FILE_DESC() = default;
    HISTORY_FILE_DESC(const FOLDER &folder, const FILE_NAME &index_name, const FILE_NAME &data_name,
                      const FILE_TYPE &type, int32_t record_figure)
        : folder(folder), index_name(index_name), data_name(data_name), type(type),
          record_figure(record_figure)
    {
    }
    ~HISTORY_FILE_DESC();
    HISTORY_FILE_DESC(const HISTORY_FILE_DESC &) = delete;
    HISTORY_FILE_DESC &operator=(const HISTORY_FILE_DESC &) = delete;

    // With keep set, append_record and replace_chain leave the two files open for the
    // next of them, each still answering only once every byte it wrote is in the files.
    // A file deleted or replaced since it was opened is opened again by its name; any
    // failure, read_chain, clear_chain, release_files and a setup close them.
    void keep_files_open(bool keep);
    void release_files() const;

    // The pair "<base>_id" and "<base>_dt" of type ".bwt" in the folder. Opens nothing.
    // Each owner sets its pair up at a new game and again after a load.
    void setup(const FOLDER &folder, const char *base_name, int32_t record_size);

    // The bytes one record of a kind takes in a history file, measured once by packing
    // the kind's default record in memory into the kind's own cache (-1 until measured).
    // A record that cannot be packed gives 0, with a warning, and leaves the cache at -1
    // so that the next call measures again.
    static int32_t measure_record_size(const DATA_STREAM_CLIENT &default_record, int32_t &cache);

    // Appends the record to the chain, a new chain when the slot is -1 (the slot is set
    // to it). With offsets given they are used and updated and the index file is left
    // alone. Nothing is written when a file cannot be opened, when the record does not
    // take exactly the record size, or when the slot or its offsets are damaged.
    // With first_read given and the record stored as the first of its chain, first_read
    // is unpacked from the bytes stored, as read_chain would read it back. Answers whether
    // first_read was so read whole (a failed unpack may leave it partly read).
    bool append_record(int32_t &slot, const DATA_STREAM_CLIENT &record, FILE_LLIST_OFFSETS *offsets,
                       DATA_STREAM_CLIENT *first_read = nullptr) const;
    // As clear_chain and then append_record on the slot (a new chain when it is -1), the
    // index file opened once: the chain becomes the record alone. Answers as
    // append_record does for first_read.
    bool replace_chain(int32_t &slot, const DATA_STREAM_CLIENT &record, DATA_STREAM_CLIENT *first_read) const;
    // A new list of the chain's records, each built by make and read through its own
    // unpack; empty when the chain is empty or cannot be read. A damaged chain is read
    // up to the damage, with a warning.
    HISTORY_RECORD_LIST *read_chain(int32_t slot, HISTORY_RECORD_MAKER make) const;
    // The chain becomes empty and keeps its slot; its records are reused by the next
    // appends.
    void clear_chain(int32_t slot) const;

    // The club and nation histories. The entry goes to the end of the chain at the slot,
    // a new chain when the slot is -1 (the slot is set to it); it is dropped when a file
    // cannot be opened, as append_record drops it.
    void append_entry(int32_t &slot, const DATA_STREAM_CLIENT &entry) const;
    // New lists, the caller's to delete, of the chain's entries; none for a slot of -1, an
    // empty chain or one whose files cannot be opened.
    HISTORY_ENTRY_LIST<TEAM_CONTAINER_HISTORY> *read_team_history(int32_t slot) const;
    HISTORY_ENTRY_LIST<TC_LEAGUE_HISTORY> *read_league_history(int32_t slot) const;
    HISTORY_ENTRY_LIST<TC_CUP_HISTORY> *read_cup_history(int32_t slot) const;
    HISTORY_ENTRY_LIST<TCR_RECORDS_HISTORY> *read_records_history(int32_t slot) const;
    // A person's career history, as the club histories.
    HISTORY_ENTRY_LIST<PERSON_HISTORY> *read_person_history(int32_t slot) const;

    const FOLDER &get_folder() const { return folder; }
    const FILE_NAME &get_index_name() const { return index_name; }
    const FILE_NAME &get_data_name() const { return data_name; }
    const FILE_TYPE &get_type() const { return type; }
    int32_t get_record_figure() const { return record_figure; }
    int32_t get_record_size() const { return record_figure; }

private:
    // append_record, or replace_chain with empty_first set.
    bool append(int32_t &slot, const DATA_STREAM_CLIENT &record, FILE_LLIST_OFFSETS *offsets,
                DATA_STREAM_CLIENT *first_read, bool empty_first) const;
    // A record's place in the data file: -1, or the start of a whole record.
    bool is_record_offset(int32_t offset, int32_t data_length) const;
    // The data file is length bytes long before the write and new_length after it.
    bool write_record(FILE_STREAM &data, int32_t length, const FILE_LLIST_OFFSETS &offsets,
                      FILE_LLIST_OFFSETS &updated, const uint8_t *bytes, int32_t &new_length) const;

    // The stream kept in held, made when missing, closed when its file lost its name; its
    // remembered length is forgotten whenever the stream is made or closed.
    FILE_STREAM &get_held_stream(FILE_STREAM *&held, int32_t &held_length) const;
    // The file's length after its header: a kept file's is remembered from one append to
    // the next (only this descriptor writes to it while it is kept open), so that an
    // append need not seek to the end to learn it.
    int32_t get_file_length(FILE_STREAM &stream, int32_t &held_length) const;

    FOLDER folder;
    FILE_NAME index_name;
    FILE_NAME data_name;
    FILE_TYPE type;
    int32_t record_figure = 0;
    bool keep_open = false;
    mutable FILE_STREAM *held_index = nullptr;
    mutable FILE_STREAM *held_data = nullptr;
    // -1 while not known.
    mutable int32_t held_index_length = -1;
    mutable int32_t held_data_length = -1;
};
