// The base of every record of the world: its place in its table and its unique id, and
// the operations through which the world files read, link up and write every record.
#pragma once

#include <cstdint>

class DATA_STREAM;
class DATABASE;
class PERSON;

class DATABASE_RECORD
{
public:
    DATABASE_RECORD() = default;
    DATABASE_RECORD(const DATABASE_RECORD &) = delete;
    DATABASE_RECORD &operator=(const DATABASE_RECORD &) = delete;
    virtual ~DATABASE_RECORD();

    virtual int32_t get_unique_id() const { return unique_id; }
    // The record as a person, or null for a record of another kind: the daily passes over
    // the persons table ask it of every record, where a dynamic cast costs too much.
    virtual PERSON *get_person_record() { return nullptr; }
    // A class's load reads its own fields, then the common part last; it answers false at
    // the first failed read. Only a record that answers true has been filed into its table,
    // so a record whose load failed is still its caller's to delete.
    virtual bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                      bool host);
    // Turns the stored indices a load left into pointers, once every table is loaded.
    virtual bool resolve(bool whole, DATABASE &database, bool host);
    // Writes the type code (with whole set), the class's own fields and the common part.
    virtual bool save(DATA_STREAM &stream, bool whole, bool host) const;

    // The comparisons of a search by unique id; key and element each point at a record
    // pointer. The difference is clamped to 32 bits, so the order never turns round.
    static int compare_unique_ids(const void *key, const void *element);
    // The same through get_unique_id, as a person answers it.
    static int compare_person_unique_ids(const void *key, const void *element);

    // A negative index marks a record removed from its table.
    int32_t get_index() const { return index; }
    void set_index(int32_t new_index)
    {
        if (new_index < 0 ? index >= 0 : named_removed)
            count_named_removed(new_index < 0);
        if (watched && new_index != index)
            log_watched_change();
        index = new_index;
    }
    // Told by a person's link, a contract and a person's club side as they come to name
    // the record. A record named while it has no index is counted, and so is every record
    // that loses its index, until it has one again or goes: while none is counted, nothing
    // of those names a removed record, and the purges after each removal would find
    // nothing to drop.
    void note_named()
    {
        if (index < 0 && !named_removed)
            count_named_removed(true);
    }
    static bool may_name_removed_records();
    void set_unique_id(int32_t id)
    {
        if (watched && id != unique_id)
            log_watched_change();
        unique_id = id;
    }

    // A list kept beside a table that finds its entries by their records' indices and
    // unique ids asks to hear of the record's later changes of either: each such change is
    // logged, in order, and the list catches up from the log before it answers. The mark
    // stays for the record's life.
    void watch_changes() { watched = true; }
    // The changes logged so far, ever; the record of change n, or null once the log has
    // moved too far past it to tell (a list that far behind builds itself anew).
    static uint64_t get_watched_change_count();
    static DATABASE_RECORD *get_watched_change(uint64_t n);

    // Marks a list kept beside a table leaves on a record as it comes to name it (a
    // person's language links: a bit for each language he has a link for), so that the list
    // knows from the record alone, beside the index it reads anyway, what it cannot hold for
    // him. Marks are only ever added and stay for the record's life; held in memory only,
    // never saved.
    void add_list_marks(uint32_t marks) { list_marks |= marks; }
    uint32_t get_list_marks() const { return list_marks; }

protected:
    // The type code that begins a record's save, written only by its outermost part.
    static bool write_type_code(DATA_STREAM &stream, bool whole, int8_t code);
    // The common part, then the record filed at index of its table.
    bool load_and_file(DATA_STREAM &stream, DATABASE &database, int32_t table_id, int32_t index, bool host);
    // Places the record at index of the table of that id, deleting what was there, and
    // takes the index; false, filing nothing, when the table cannot hold it.
    bool file_into_table(DATABASE &database, int32_t table_id, int32_t index);

private:
    void count_named_removed(bool counted);
    void log_watched_change();

    int32_t index = -1;
    int32_t unique_id = -1;
    bool named_removed = false;
    bool watched = false;
    // In the space the flags leave before the record's end.
    uint32_t list_marks = 0;
};

// Whether the stream still holds at least bytes more bytes from its position, which it
// keeps. A count read from a file is checked with it before anything grows by it.
bool stream_holds(DATA_STREAM &stream, int64_t bytes);
