// One window of a chat connection: the console (window 0) or a channel (1-9), with its
// scrollback of lines and the sorted names of the people in the channel.
#pragma once

#include "foundation/loop_array.h"
#include "foundation/raw_string.h"

#include <cstdint>

// One line of a window or one name of a channel.
class IRC_STRING
{
public:
    static constexpr int32_t max_name_length = 99;

    IRC_STRING(const RAW_STRING &text, int32_t kind, const RAW_STRING &name);

    RAW_STRING text;
    // The event code the line was written for; the chat screen colours by it.
    int32_t kind;
    // The nick the line concerns, when there is one.
    RAW_STRING name;
};

class IRC_WINDOW
{
public:
    static constexpr int32_t max_channel_length = 200;
    static constexpr int32_t max_topic_length = 399;
    static constexpr int32_t max_setter_length = 9;
    static constexpr int16_t max_entries = 800;

    IRC_WINDOW() = default;
    IRC_WINDOW(const IRC_WINDOW &) = delete;
    IRC_WINDOW &operator=(const IRC_WINDOW &) = delete;

    // Appends a line, the oldest dropping out of a full scrollback; sets new_lines.
    void add_line(const RAW_STRING &text, int32_t kind, const RAW_STRING &name);
    // Adds the names of a space-separated list that are not there yet, then sorts: names
    // beginning with "@" first, then those with "+", then the rest, each group by text.
    // A list beyond the room left loses its rest. Sets names_changed.
    void add_names(const RAW_STRING &list);
    void clear_names();
    // True when a name is in the list, with or without its "@" or "+".
    bool has_nick(const RAW_STRING &nick) const;

    RAW_STRING name;
    bool in_use = false;
    bool names_pending = false;
    // A join was sent for the window's name and its echo has not come yet.
    bool joining = false;
    RAW_STRING topic;
    RAW_STRING topic_setter;
    uint32_t topic_time = 0;
    DEL_LOOP_ARRAY<IRC_STRING *, int16_t, max_entries> names;
    DEL_LOOP_ARRAY<IRC_STRING *, int16_t, max_entries> lines;
    bool names_changed = false;
    bool new_lines = false;
};
