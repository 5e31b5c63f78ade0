// A handle on the one entry of a name text in the process-wide name table: handles
// made from equal texts hold the same entry, so two names compare in one step.
// Entries are never freed. Intern the program's own constant names only, never texts
// that arrive from files or peers (look those up with find_name), or a long-running
// server would grow without bound.
#pragma once

#include <cstdint>

class RAW_STRING;
struct INTERNED_NAME_ENTRY;

class INTERNED_NAME
{
public:
    static constexpr int32_t bucket_count = 15393;

    // The empty name.
    INTERNED_NAME();
    explicit INTERNED_NAME(const char *text);
    explicit INTERNED_NAME(const RAW_STRING &text);

    // The name's text; it lives as long as the process.
    const RAW_STRING &get_name() const;
    bool is_empty() const;
    bool operator==(const INTERNED_NAME &other) const { return entry == other.entry; }
    bool operator!=(const INTERNED_NAME &other) const { return entry != other.entry; }

    // The handle of a text already in the table, without adding it; false (and the
    // handle left alone) when the text has never been interned.
    static bool find_name(const RAW_STRING &text, INTERNED_NAME &name);

    // The table is built on first use and kept to the end of the process, so a static
    // destructor running after any other can still release it; the holder count
    // records who holds it.
    static void acquire_table();
    static void release_table();
    static int32_t get_table_holder_count();

private:
    INTERNED_NAME_ENTRY *entry;
};

// The standard colour names, in their fixed order: "white", "black", "red", "green",
// "blue", "purple", "grey", "yellow", "cyan", "orange", "bw4lightblue", "bw4darkblue",
// "selection", "hilight", "control", "text", "title", "background", "disabled", "menu".
constexpr int32_t standard_colour_name_count = 20;
// The empty name for an index outside 0..19.
INTERNED_NAME get_standard_colour_name(int32_t index);
