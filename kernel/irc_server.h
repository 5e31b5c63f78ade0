// One configured chat server and the client connection to it: ten windows (window 0 the
// server's console, 1-9 channels), the registration, typed lines turned into commands and
// the server's lines, one a pass, turned into window lines. The chat screen reads the
// windows directly; the chat manager owns the servers and drives them.
#pragma once

#include "foundation/raw_string.h"
#include "kernel/irc_window.h"

#include <cstdint>

class IRC_LINE;
class NAME_LOOKUP;
class NETWORK;

// What a typed or a server line comes to: the code of the line written for it (the kinds
// below), its window and the texts the line is made of.
struct IRC_EVENT
{
    int32_t code = 0;
    int16_t window = 0;
    RAW_STRING nick;
    RAW_STRING text;
};

namespace irc_codes {
constexpr int32_t unknown = 0;
constexpr int32_t server_error = 1;
constexpr int32_t information = 2;
constexpr int32_t disconnected = 4;
constexpr int32_t joined = 5;
constexpr int32_t parted = 6;
constexpr int32_t action = 7;
constexpr int32_t private_action = 8;
constexpr int32_t probe_answered = 9;
constexpr int32_t channel_message = 10;
constexpr int32_t private_message = 11;
constexpr int32_t ping = 12;
constexpr int32_t names_first = 13;
constexpr int32_t names_more = 14;
constexpr int32_t names_end = 15;
constexpr int32_t nick_changed = 16;
constexpr int32_t mode = 17;
constexpr int32_t kick = 18;
constexpr int32_t quit = 19;
constexpr int32_t topic = 20;
constexpr int32_t command_error = 21;
constexpr int32_t sent_private = 22;
constexpr int32_t sent_action = 23;
constexpr int32_t sent_probe = 24;
constexpr int32_t sent_private_action = 25;
constexpr int32_t sent_nick = 26;
constexpr int32_t sent_command = 27;
constexpr int32_t sent_message = 28;
} // namespace irc_codes

class IRCM_SERVER
{
public:
    static constexpr int16_t window_count = 10;
    static constexpr int32_t max_line_length = 512;
    // One command and its CR LF.
    static constexpr int32_t send_buffer_size = 513;
    // What one pass takes from the connection at most: a server that never stops sending
    // cannot hold the main loop.
    static constexpr int32_t max_read_per_pass = 4096;
    static constexpr int32_t max_nick_length = 9;
    static constexpr int32_t max_full_name_length = 99;
    static constexpr int32_t max_user_name_length = 19;
    static constexpr int32_t max_host_length = 99;
    static constexpr int32_t max_password_length = 49;
    static constexpr int32_t max_group_length = 203;
    static constexpr uint16_t default_port = 6667;

    // No host until one is set: nothing is contacted before then.
    IRCM_SERVER();
    // Disconnects, then drops every window's lines and names.
    ~IRCM_SERVER();
    IRCM_SERVER(const IRCM_SERVER &) = delete;
    IRCM_SERVER &operator=(const IRCM_SERVER &) = delete;

    // Connects and registers. A host name is looked up away from the main loop first: the
    // answer is then true and the connection follows in a later tick once the address is
    // known. False when the connection cannot be made (the windows then say so).
    bool connect();
    void disconnect();
    // A line typed in window 0-9; other windows are ignored.
    void user_input(int16_t window, const RAW_STRING &text);
    // At most one complete line from the server; answers 0.
    int32_t tick();
    // Takes the bytes that have come (at most max_read_per_pass a pass) up to the end of one
    // line; true when a line was completed, and it is then handled.
    bool read_line();
    // Splits a server line and acts on it (answers, window state); false when the line is
    // ignored. The event then tells what line to write.
    bool handle_server_line(const RAW_STRING &line, IRC_EVENT &result);
    // Writes the event's line into the windows its code gives.
    // For a typed line the event's window is the typing window.
    void write_event(const IRC_EVENT &event);

    // Answer and clear a window's flag; false for a window outside 0-9.
    bool take_names_changed(int16_t window);
    bool take_new_lines(int16_t window);

    // Bytes that came from the connection, as a receive gave them: they wait for
    // read_line. Answers how many were taken (at most the room left in the input).
    int32_t take_arrived_bytes(const uint8_t *bytes, int32_t count);

    // Settings, each cleaned of line ends and zero bytes and cut to its field.
    void set_nick_name(const RAW_STRING &text);
    void set_full_name(const RAW_STRING &text);
    void set_user_name(const RAW_STRING &text);
    void set_host(const RAW_STRING &text);
    void set_password(const RAW_STRING &text);
    void set_group_name(const RAW_STRING &text);
    void set_port(uint16_t value) { port = value; }
    const RAW_STRING &get_nick_name() const { return nick_name; }
    const RAW_STRING &get_full_name() const { return full_name; }
    const RAW_STRING &get_user_name() const { return user_name; }
    const RAW_STRING &get_host() const { return host; }
    const RAW_STRING &get_password() const { return password; }
    const RAW_STRING &get_group_name() const { return group_name; }
    uint16_t get_port() const { return port; }

    IRC_WINDOW &get_window(int16_t window) { return windows[window]; }
    const IRC_WINDOW &get_window(int16_t window) const { return windows[window]; }
    bool is_connected() const { return connected; }
    bool is_registered() const { return registered; }
    bool is_connecting() const { return lookup_pending; }
    int16_t get_current_window() const { return current_window; }
    int16_t get_connection() const { return connection; }

    // A text with CR, LF and zero bytes removed, cut to the length.
    static RAW_STRING clean_value(const RAW_STRING &text, int32_t max_length);

private:
    // Sends the text and CR LF, cut to the send buffer; a failed send disconnects.
    bool send_command(const RAW_STRING &text);
    bool send_command(const char *command, const RAW_STRING &argument);
    bool open_connection(const RAW_STRING &address);
    void finish_lookup();
    // Windows 1-9 by name; -1 when none.
    int16_t find_window(const RAW_STRING &name, bool in_use_only) const;
    int16_t find_free_window() const;
    void leave_window(int16_t window);
    // The status lines: the console, and a copy to the other window when it is not 0.
    void write_line(int16_t other, const RAW_STRING &text, int32_t kind, const RAW_STRING &name);
    bool handle_message(const IRC_LINE &line, IRC_EVENT &event);
    bool handle_channel_reply(const IRC_LINE &line, const RAW_STRING &command, IRC_EVENT &event);
    bool handle_membership(const IRC_LINE &line, const RAW_STRING &command, IRC_EVENT &event);
    bool is_own_nick(const RAW_STRING &nick) const { return nick.equals(nick_name); }
    void handle_typed_command(int16_t window, const RAW_STRING &command, const RAW_STRING &rest);
    void write_typed(int16_t window, int32_t code, const RAW_STRING &nick, const RAW_STRING &text);
    void read_names(const IRC_EVENT &event);

    IRC_WINDOW windows[window_count];
    int16_t current_window = 0;
    NETWORK *network;
    NAME_LOOKUP *lookup = nullptr;
    bool lookup_pending = false;
    int16_t connection = -1;
    bool connected = false;
    bool registered = false;
    int32_t line_length = 0;
    char line_buffer[max_line_length + 1] = {};
    // Bytes received and not yet read into a line.
    uint8_t input[max_read_per_pass] = {};
    int32_t input_start = 0;
    int32_t input_end = 0;
    char send_buffer[send_buffer_size] = {};
    // The event of the line read_line completed last, for tick to write.
    IRC_EVENT read_event;
    bool read_event_ready = false;

    RAW_STRING nick_name;
    RAW_STRING full_name;
    RAW_STRING user_name;
    RAW_STRING host;
    RAW_STRING password;
    uint16_t port = default_port;
    RAW_STRING group_name;
};
