// The chat manager: the configured chat servers and the chat channels carried by them,
// read from the configuration files "irc_servers" and "irc_channels" at start-up (the
// defaults of "irc_defaults" written in their place when either list is empty). It joins
// and leaves channels for the chat screen and drives every server connection in its idle
// step. Nothing is contacted until a channel is joined.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "kernel/process.h"

#include <cstdint>

class CONFIG_FILE;
class IRCM_SERVER;

// One chat channel and the servers that carry it.
class IRCM_CHANNEL
{
public:
    static constexpr int32_t max_description_length = 1023;

    RAW_STRING description;
    RAW_STRING name;
    RAW_STRING group;
    // The servers of the manager whose group is the channel's, in the manager's order.
    ARRAY<IRCM_SERVER *, int32_t> channel_servers;
    // Index into channel_servers; -1 none.
    int32_t current_server = -1;
    // The channel's window on its current server; -1 none.
    int16_t window = -1;
    // A join was sent and no part since; the chat screen reads it.
    int32_t joined = 0;
};

class IRC_MANAGER : public PROCESS
{
public:
    // More entries than these are not read: the files are the user's, but a list without
    // an end must not be walked for ever.
    static constexpr int32_t max_servers = 100;
    static constexpr int32_t max_channels = 100;

    IRC_MANAGER();
    // Every server (each disconnects) and every channel goes.
    ~IRC_MANAGER() override;

    void setup() override { load_lists(); }
    void clear() override {}
    int32_t tick() override;

    // Reads both lists; when either is empty afterwards, takes the defaults in their place
    // and writes them back.
    void load_lists();
    void save_lists();
    // Joins the channel on its current server, or connects its first server when it has
    // none connected (the join follows once the server has registered). False for an index
    // outside the channels and when the connection cannot be made.
    bool join_channel(int32_t index);
    // -1 parts every channel; the connections stay open.
    void part_channel(int32_t index);
    // Null for an index outside the channels or a channel without a current server.
    IRCM_SERVER *get_channel_server(int32_t index) const;
    // -1 for an index outside the channels or a channel without a window.
    int16_t get_channel_window(int32_t index) const;

    // The channel the chat screen joins and leaves: the first of the lists once they are
    // read, -1 while they hold none.
    int32_t get_current_channel() const { return current_channel; }
    // False, changing nothing, for an index outside the channels.
    bool set_current_channel(int32_t index);
    const RAW_STRING &get_full_name() const { return full_name; }
    int32_t get_server_count() const { return servers.get_count(); }
    IRCM_SERVER *get_server(int32_t index) const { return servers.get(index); }
    int32_t get_channel_count() const { return channels.get_count(); }
    IRCM_CHANNEL *get_channel(int32_t index) const { return channels.get(index); }

private:
    void read_lists(const CONFIG_FILE &server_file, const CONFIG_FILE &channel_file);
    void read_servers(const CONFIG_FILE &file);
    void read_channels(const CONFIG_FILE &file);
    void clear_lists();

    RAW_STRING full_name;
    int32_t current_channel = -1;
    DEL_ARRAY<IRCM_SERVER *, int32_t> servers;
    DEL_ARRAY<IRCM_CHANNEL *, int32_t> channels;
};
