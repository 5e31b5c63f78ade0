/*
 * Runs one chat connection: it looks up the host, logs in, turns server lines into events and
 * typed text into commands, and writes both to a fixed set of windows. tick drives the incoming
 * side: read_line gathers a line, handle_server_line updates the windows and fills read_event, and
 * write_event draws it. user_input is the outgoing side and draws its echo through write_event
 * too. Window 0 is the console; the others carry channels, and a window goes from joining to
 * in_use when the server confirms the join. A failed look-up, connect or send ends in disconnect,
 * which resets this shared state.
 */
#include "kernel/irc_server.h"

#include "kernel/irc_line.h"
#include "kernel/name_lookup.h"
#include "kernel/socks5.h"
#include "platform/host/host.h"

#include <cstring>

namespace {

// The system's own socket buffers.
constexpr int16_t socket_buffer_size = 0;
// Room for the command itself: the send buffer less CR LF and the terminating zero.
constexpr int32_t max_command_length = IRCM_SERVER::send_buffer_size - 3;
const char console_name[] = "Console Window";
const char first_channel_name[] = "#gafwick";
const char quit_command[] = "QUIT :BW4 IRC client has disconnected from server";
const char request_byte = 1;

// Lowers the text but not the word, so the word passed in must be in lower case already.
bool same_word(const RAW_STRING &text, const char *word)
{
    RAW_STRING lower(text);
    lower.make_lower(-1);
    return lower.equals(RAW_STRING(word));
}

// The first word of a text and what follows it after the blanks.
void split_word(const RAW_STRING &text, RAW_STRING &word, RAW_STRING &rest)
{
    // "  /msg bob  hi" gives "/msg" and "bob  hi": blanks before the word and right after it go,
    // later ones stay.
    int32_t start = 0;
    while (start < text.get_length() && text.get_char(start) == ' ')
        ++start;
    const int32_t end = text.find_char(start, ' ');
    word = text.get_substring(start, end - 1);
    int32_t after = end;
    while (after < text.get_length() && text.get_char(after) == ' ')
        ++after;
    rest = text.get_substring(after, text.get_length() - 1);
}

// What a window may show: control bytes (a client request's byte 1 among them) become "?",
// so nothing a server sends can steer the screen that draws the line.
RAW_STRING shown(const RAW_STRING &text)
{
    RAW_STRING out(text);
    for (int32_t i = 0; i < out.get_length(); ++i)
        if (out.get_char(i) < 32)
            out.set_char(i, '?');
    return out;
}

RAW_STRING concat(std::initializer_list<RAW_STRING> parts)
{
    RAW_STRING text;
    for (const RAW_STRING &part : parts)
        text.append(part);
    return text;
}

bool is_number_in(int32_t number, std::initializer_list<std::pair<int32_t, int32_t>> ranges)
{
    for (const auto &range : ranges)
        if (number >= range.first && number <= range.second)
            return true;
    return false;
}

// The three-digit replies; -1 for any other command.
int32_t reply_number(const RAW_STRING &command)
{
    // "001" gives 1. A word such as "JOIN" gives -1, which lies in none of the ranges below, so it
    // counts as neither information nor error.
    if (command.get_length() != 3)
        return -1;
    int32_t number = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const uint8_t c = command.get_char(i);
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Topic and names replies (331 to 333, 353, 366) are absent because handle_server_line deals with
// them before it asks here. A number in neither table, such as 5, is shown as an unknown message.
bool is_information_reply(int32_t number)
{
    return is_number_in(number, {{1, 4},     {200, 206}, {208, 208}, {211, 216}, {218, 219}, {221, 221},
                                 {241, 244}, {251, 259}, {261, 261}, {265, 266}, {300, 303}, {305, 306},
                                 {311, 315}, {317, 319}, {321, 324}, {341, 342}, {351, 352}, {364, 365},
                                 {367, 369}, {371, 372}, {374, 376}, {381, 382}, {391, 395}});
}

bool is_error_reply(int32_t number)
{
    return is_number_in(number, {{401, 407}, {409, 409}, {411, 414}, {421, 424}, {431, 433}, {436, 436},
                                 {441, 446}, {451, 451}, {461, 465}, {467, 467}, {471, 475}, {481, 482},
                                 {491, 491}, {501, 502}});
}

// A decimal number of seconds, its digits only; a longer one saturates.
uint32_t seconds_of(const RAW_STRING &text)
{
    // The 64-bit value has room for one more digit past the 32-bit limit, so the test comes before
    // any overflow: "4294967296" gives 4294967295, "12x" gives 12 and an empty text 0.
    uint64_t value = 0;
    for (int32_t i = 0; i < text.get_length(); ++i) {
        const uint8_t c = text.get_char(i);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > UINT32_MAX)
            return UINT32_MAX;
    }
    return static_cast<uint32_t>(value);
}

} // namespace

IRCM_SERVER::IRCM_SERVER()
    : network(new NETWORK(1, 1, 0, socket_buffer_size)), nick_name("BW4_NICK"), full_name("BW4 User"),
      user_name("Guest")
{
    windows[0].name = console_name;
    windows[0].in_use = true;
    windows[0].topic_setter = "System";
    windows[0].topic_time = host::get_time_seconds();
    // The starting name has an effect: an own JOIN that no window asked for is matched by name
    // against unused windows too.
    for (int16_t i = 1; i < window_count; ++i)
        windows[i].name = first_channel_name;
}

IRCM_SERVER::~IRCM_SERVER()
{
    // Must come first, as it still sends on the network object and adds lines to the windows
    // emptied below.
    disconnect();
    for (IRC_WINDOW &window : windows) {
        window.lines.clear(true, true);
        window.names.clear(true, true);
    }
    delete lookup;
    delete network;
}

// Carriage return, line feed and zero are dropped, because the first two would end a protocol line
// and let the rest pass as a new command. The limit counts the bytes kept: "ab", CR, LF, "cd" with
// a limit of 3 gives "abc".
RAW_STRING IRCM_SERVER::clean_value(const RAW_STRING &text, int32_t max_length)
{
    RAW_STRING out;
    for (int32_t i = 0; i < text.get_length() && out.get_length() < max_length; ++i) {
        const uint8_t c = text.get_char(i);
        if (c != '\r' && c != '\n' && c != 0)
            out.append_char(static_cast<char>(c));
    }
    return out;
}

void IRCM_SERVER::set_nick_name(const RAW_STRING &text)
{
    nick_name = clean_value(text, max_nick_length);
}

void IRCM_SERVER::set_full_name(const RAW_STRING &text)
{
    full_name = clean_value(text, max_full_name_length);
}

void IRCM_SERVER::set_user_name(const RAW_STRING &text)
{
    user_name = clean_value(text, max_user_name_length);
}

void IRCM_SERVER::set_host(const RAW_STRING &text)
{
    const RAW_STRING cleaned = clean_value(text, max_host_length);
    if (cleaned.equals(host))
        return;
    host = cleaned;
    // A look-up of the old name answers for the old name only.
    delete lookup;
    lookup = nullptr;
    lookup_pending = false;
}

void IRCM_SERVER::set_password(const RAW_STRING &text)
{
    password = clean_value(text, max_password_length);
}

void IRCM_SERVER::set_group_name(const RAW_STRING &text)
{
    group_name = clean_value(text, max_group_length);
}

// True means open or under way, not yet usable. A host written as a numeric address is opened at
// once; a name goes through lookup, and when its answer is not there yet the work is left to
// finish_lookup, called from tick. A look-up that succeeded is kept, so a later connect to the
// same host can use its address.
bool IRCM_SERVER::connect()
{
    if (connection != -1 || lookup_pending)
        return true;
    if (parse_address(host) != 0)
        return open_connection(host);
    if (!lookup)
        lookup = new NAME_LOOKUP(host.get_text());
    const RAW_STRING address = lookup->get_address();
    if (!address.is_empty())
        return open_connection(address);
    if (lookup->is_finished()) {
        // A name that did not resolve may resolve on a later try.
        delete lookup;
        lookup = nullptr;
        disconnect();
        return false;
    }
    lookup_pending = true;
    return true;
}

void IRCM_SERVER::finish_lookup()
{
    if (!lookup_pending || !lookup || !lookup->is_finished())
        return;
    // Cleared before the connection is tried, because connect() takes a set flag for work in
    // progress and would return without doing anything.
    lookup_pending = false;
    const RAW_STRING address = lookup->get_address();
    if (address.is_empty()) {
        delete lookup;
        lookup = nullptr;
        disconnect();
        return;
    }
    open_connection(address);
}

bool IRCM_SERVER::open_connection(const RAW_STRING &address)
{
    const RAW_STRING local_host = TCPIP::host_name();
    connection = network->connect(address, port, true);
    // Other negative results are folded into -1, the one value the rest of the class tests for.
    if (connection < 0) {
        connection = -1;
        disconnect();
        return false;
    }
    // Bytes and half a line left from an earlier connection must not run into the first line of
    // this one.
    input_start = input_end = 0;
    line_length = 0;
    // A password is sent only when one is set; its line is never shown or kept.
    if (!password.is_empty() && !send_command("PASS ", password))
        return false;
    // The login order is PASS, NICK, USER; a server expects the password before the other two. A
    // send that fails has already run disconnect, so there is nothing to undo here.
    if (!send_command("NICK ", nick_name) ||
        !send_command(concat({"USER ", user_name, " ", local_host, " ", host, " :", full_name})))
        return false;
    // Set after the login lines are out, as a failed send clears it through disconnect. registered
    // stays false until reply 376 arrives.
    connected = true;
    registered = false;
    return true;
}

// Also called when nothing is open, from failed look-ups, connects and sends; the goodbye is then
// skipped but the state is still reset. Channel windows are given up while their lines stay in
// place.
void IRCM_SERVER::disconnect()
{
    lookup_pending = false;
    if (connection != -1) {
        const int32_t length = static_cast<int32_t>(std::strlen(quit_command));
        // Written straight to the network and not through send_command, whose failure path calls
        // disconnect itself.
        std::memcpy(send_buffer, quit_command, static_cast<size_t>(length));
        std::memcpy(send_buffer + length, "\r\n", 2);
        network->send_all(connection, send_buffer, length + 2);
        network->close(connection);
        connection = -1;
    }
    windows[0].add_line(RAW_STRING("Disconnected"), irc_codes::disconnected, RAW_STRING());
    for (int16_t i = 1; i < window_count; ++i) {
        IRC_WINDOW &window = windows[i];
        // Comes before the in_use test: a window waiting for its join is not in use yet, and the
        // flag would keep it from being chosen as free.
        window.joining = false;
        if (!window.in_use)
            continue;
        window.add_line(RAW_STRING("Disconnected"), irc_codes::disconnected, RAW_STRING());
        window.in_use = false;
        window.names_pending = false;
    }
    connected = false;
    registered = false;
    line_length = 0;
    input_start = input_end = 0;
    read_event_ready = false;
}

bool IRCM_SERVER::send_command(const RAW_STRING &text)
{
    if (connection == -1)
        return false;
    // Cut to leave three bytes at the end of the buffer for CR, LF and the zero; the zero is not
    // sent, hence length + 2.
    const RAW_STRING cleaned = clean_value(text, max_command_length);
    const int32_t length = cleaned.copy_out(0, send_buffer, max_command_length);
    send_buffer[length] = '\r';
    send_buffer[length + 1] = '\n';
    send_buffer[length + 2] = 0;
    if (network->send_all(connection, send_buffer, length + 2) < 0) {
        // The connection is gone: the disconnect does not try its goodbye on it.
        network->close(connection);
        connection = -1;
        disconnect();
        return false;
    }
    return true;
}

bool IRCM_SERVER::send_command(const char *command, const RAW_STRING &argument)
{
    return send_command(concat({RAW_STRING(command), argument}));
}

// Copies in as much as fits and returns that number; the caller keeps the remainder. With room for
// 10 bytes and 25 offered, 10 are taken. A negative count takes none. Room is counted from
// input_end, so bytes already read free no space until the whole buffer has been used up.
int32_t IRCM_SERVER::take_arrived_bytes(const uint8_t *bytes, int32_t count)
{
    if (input_start == input_end)
        input_start = input_end = 0;
    const int32_t room = max_read_per_pass - input_end;
    const int32_t taken = count < room ? (count > 0 ? count : 0) : room;
    if (taken > 0)
        std::memcpy(input + input_end, bytes, static_cast<size_t>(taken));
    input_end += taken;
    return taken;
}

// Finishes one line at most per call and asks the network for more when the input is used up. From
// "PING :a", CR, LF, "PI" the first call handles the PING and returns true; the second puts "PI"
// into line_buffer and returns false, and bytes received later continue that line.
bool IRCM_SERVER::read_line()
{
    if (input_start == input_end && connection != -1) {
        input_start = input_end = 0;
        const int32_t received = network->receive(connection, input, max_read_per_pass);
        if (received == -2) {
            // The server closed the connection (the slot is closed already).
            connection = -1;
            disconnect();
            return false;
        }
        if (received > 0)
            input_end = received;
    }
    while (input_start < input_end) {
        const uint8_t c = input[input_start++];
        if (c == '\r')
            continue;
        if (c == '\n') {
            const RAW_STRING line(line_buffer, line_length);
            line_length = 0;
            read_event_ready = handle_server_line(line, read_event);
            return true;
        }
        // Control bytes and zeros never reach a window or an answer; the client request's
        // byte 1 is read as it is.
        if (line_length < max_line_length)
            line_buffer[line_length++] = static_cast<char>(c < 32 && c != request_byte ? '?' : c);
    }
    // An unfinished line waits in line_buffer. One longer than max_line_length loses its surplus
    // bytes, but is still read up to its LF, so the surplus is not taken for a new line.
    return false;
}

int32_t IRCM_SERVER::tick()
{
    finish_lookup();
    if (read_line() && read_event_ready) {
        read_event_ready = false;
        write_event(read_event);
    }
    if (!connected)
        current_window = 0;
    return 0;
}

// Starts at 1, so the console is not found and a result above 0 is a channel window. With
// in_use_only false, windows that were left or still wait for a join match too.
int16_t IRCM_SERVER::find_window(const RAW_STRING &name, bool in_use_only) const
{
    for (int16_t i = 1; i < window_count; ++i)
        if ((windows[i].in_use || !in_use_only) && windows[i].name.equals(name))
            return i;
    return -1;
}

int16_t IRCM_SERVER::find_free_window() const
{
    // A window whose join is under way is spoken for.
    for (int16_t i = 1; i < window_count; ++i)
        if (!windows[i].in_use && !windows[i].joining)
            return i;
    return -1;
}

// The name and the lines stay, so the text can still be read and a later own JOIN can find the
// window by its name.
void IRCM_SERVER::leave_window(int16_t window)
{
    windows[window].in_use = false;
    windows[window].names_pending = false;
    windows[window].joining = false;
}

// True when result holds something for write_event, false when the line is to be dropped. Handlers
// are tried from the specific to the general: messages, PING, channel replies, membership,
// numbered replies, QUIT; what is left becomes an unknown event with the whole line as its text.
bool IRCM_SERVER::handle_server_line(const RAW_STRING &line, IRC_EVENT &result)
{
    IRC_LINE parsed;
    if (!parsed.split(line))
        return false;
    result = IRC_EVENT();
    result.nick = parsed.nick;
    result.text = parsed.command;
    for (int32_t i = 1; i <= parsed.parameter_count; ++i)
        result.text.append(concat({RAW_STRING(" "), parsed.get_parameter(i)}));

    RAW_STRING command(parsed.command);
    command.make_upper(-1);
    if (command.equals(RAW_STRING("PRIVMSG")) || command.equals(RAW_STRING("NOTICE")))
        return handle_message(parsed, result);
    if (command.equals(RAW_STRING("PING"))) {
        // Without a last parameter the first is answered; without either, nothing.
        const RAW_STRING &answer = parsed.has_last() ? parsed.get_last() : parsed.get_parameter(1);
        if (answer.is_empty())
            return false;
        send_command("PONG ", answer);
        result.code = irc_codes::ping;
        return true;
    }
    if (handle_channel_reply(parsed, command, result) || handle_membership(parsed, command, result))
        return true;
    // These commands reach this point when the handlers above refused them, for instance a 353 for
    // a channel without a window. They are dropped here so that they do not show up as unknown
    // messages.
    if (command.equals(RAW_STRING("353")) || command.equals(RAW_STRING("366")) ||
        command.equals(RAW_STRING("332")) || command.equals(RAW_STRING("333")) ||
        command.equals(RAW_STRING("331")) || command.equals(RAW_STRING("TOPIC")) ||
        command.equals(RAW_STRING("JOIN")) || command.equals(RAW_STRING("PART")) ||
        command.equals(RAW_STRING("NICK")) || command.equals(RAW_STRING("MODE")) ||
        command.equals(RAW_STRING("KICK")))
        return false;

    const int32_t number = reply_number(command);
    if (is_information_reply(number) || is_error_reply(number)) {
        result.code = is_error_reply(number) ? irc_codes::server_error : irc_codes::information;
        // Replies name the own nick first and it is left out: ":srv 372 me :Hello" shows "Hello".
        result.text = parsed.join_parameters(is_own_nick(parsed.get_parameter(1)) ? 2 : 1);
        // 376 ends the server's message of the day; IRC_MANAGER::tick holds its joins back until
        // this flag is set.
        if (number == 376)
            registered = true;
        return true;
    }
    // QUIT names no channel. The names are asked for again in the windows that list the nick, and
    // if there are several the event goes to the highest-numbered one.
    if (command.equals(RAW_STRING("QUIT"))) {
        result.code = irc_codes::quit;
        result.text = parsed.join_parameters(1);
        // The channels the nick was in are the ones that list it.
        for (int16_t i = 1; i < window_count; ++i)
            if (windows[i].in_use && !parsed.nick.is_empty() && windows[i].has_nick(parsed.nick)) {
                send_command("NAMES ", windows[i].name);
                result.window = i;
            }
        return true;
    }
    result.code = irc_codes::unknown;
    result.text = line;
    return true;
}

// A target with a window in use is channel talk; any other target, the own nick as a rule, is
// private and goes to window 0.
bool IRCM_SERVER::handle_message(const IRC_LINE &line, IRC_EVENT &event)
{
    const RAW_STRING &target = line.get_parameter(1);
    // has_last() promises a text of at least one byte, which the reads of its first and last byte
    // below depend on.
    if (!line.has_last() || line.parameter_count < 2 || target.is_empty())
        return false;
    const int16_t window = find_window(target, true);
    event.window = window < 0 ? 0 : window;
    RAW_STRING text = line.get_last();
    if (text.get_char(0) == request_byte) {
        // The closing byte 1 may be missing, as it is in what /pjn sends; a text of that single
        // byte is not cut to nothing. Byte 1, "ACTION waves", byte 1 gives the request "ACTION"
        // and the rest "waves".
        if (text.get_char(text.get_length() - 1) == request_byte && text.get_length() > 1)
            text.truncate(text.get_length() - 1);
        RAW_STRING request, rest;
        split_word(text.get_substring(1, text.get_length() - 1), request, rest);
        if (request.equals(RAW_STRING("ACTION"))) {
            event.code = window < 0 ? irc_codes::private_action : irc_codes::action;
            event.text = rest;
            return true;
        }
        if (request.equals(RAW_STRING("PJN"))) {
            if (!line.nick.is_empty())
                send_command(concat({RAW_STRING("NOTICE "), line.nick, RAW_STRING(" :"), nick_name,
                                     RAW_STRING(" is using BW4 IRC chat version 0.1")}));
            event.code = irc_codes::probe_answered;
            return true;
        }
    }
    // A request with another name is passed on as an ordinary message; its leading byte 1 is drawn
    // as "?".
    event.code = window < 0 ? irc_codes::private_message : irc_codes::channel_message;
    event.text = text;
    return true;
}

bool IRCM_SERVER::handle_channel_reply(const IRC_LINE &line, const RAW_STRING &command, IRC_EVENT &event)
{
    if (command.equals(RAW_STRING("353"))) {
        const int16_t window = find_window(line.get_parameter(3), true);
        if (!line.has_last() || window < 0)
            return false;
        // A long names list comes in several 353 replies ended by one 366. names_pending tells the
        // first, which empties the old list in read_names, from those that add to it.
        event.code = windows[window].names_pending ? irc_codes::names_more : irc_codes::names_first;
        windows[window].names_pending = true;
        event.window = window;
        event.text = line.get_last();
        return true;
    }
    if (command.equals(RAW_STRING("366"))) {
        const int16_t window = find_window(line.get_parameter(2), true);
        if (window < 0)
            return false;
        windows[window].names_pending = false;
        event.code = irc_codes::names_end;
        event.window = window;
        return true;
    }
    // A topic change names its channel first; the replies name it after the own nick.
    const bool changed = command.equals(RAW_STRING("TOPIC"));
    if (changed || command.equals(RAW_STRING("332")) || command.equals(RAW_STRING("331"))) {
        const int16_t window = find_window(line.get_parameter(changed ? 1 : 2), true);
        if (!line.has_last() || window < 0)
            return false;
        windows[window].topic = line.get_last().get_prefix(IRC_WINDOW::max_topic_length - 1);
        // Setter and time belonged to the old topic; a 333 that follows brings the new ones.
        if (!command.equals(RAW_STRING("331"))) {
            windows[window].topic_setter.clear();
            windows[window].topic_time = 0;
        }
        event.code = irc_codes::topic;
        event.window = window;
        return true;
    }
    if (command.equals(RAW_STRING("333"))) {
        const int16_t window = find_window(line.get_parameter(2), true);
        if (!line.has_parameter(4) || window < 0)
            return false;
        windows[window].topic_setter = line.get_parameter(3).get_prefix(IRC_WINDOW::max_setter_length - 1);
        windows[window].topic_time = seconds_of(line.get_parameter(4));
        event.code = irc_codes::topic;
        event.window = window;
        return true;
    }
    return false;
}

// Keeps the windows in step with who joins and leaves. The names lists are not edited here; NAMES
// is sent and the 353 replies rebuild them.
bool IRCM_SERVER::handle_membership(const IRC_LINE &line, const RAW_STRING &command, IRC_EVENT &event)
{
    const RAW_STRING &first = line.get_parameter(1);
    if (first.is_empty())
        return false;
    if (command.equals(RAW_STRING("JOIN"))) {
        event.text = first;
        int16_t window = -1;
        if (is_own_nick(line.nick)) {
            // The window the join was sent from, before any other of the same name.
            for (int16_t i = 1; i < window_count && window < 0; ++i)
                if (windows[i].joining && windows[i].name.equals(first))
                    window = i;
            // No window waits for this channel, so the first one with its name is taken, in use or
            // not; without one the JOIN is dropped.
            if (window < 0)
                window = find_window(first, false);
            if (window < 0)
                return false;
            windows[window].joining = false;
            // NAMES and TOPIC are asked for as the window comes into use, so a repeated JOIN does
            // not ask again.
            if (!windows[window].in_use) {
                windows[window].in_use = true;
                send_command("NAMES ", first);
                send_command("TOPIC ", first);
            }
        } else {
            window = find_window(first, true);
            if (window < 0)
                return false;
        }
        event.code = irc_codes::joined;
        event.window = window;
        return true;
    }
    if (command.equals(RAW_STRING("PART"))) {
        const int16_t window = find_window(first, true);
        if (window < 0)
            return false;
        event.text = first;
        send_command("NAMES ", first);
        // The event keeps the number of the window just left, so the line about the parting still
        // lands there.
        if (is_own_nick(line.nick))
            leave_window(window);
        event.code = irc_codes::parted;
        event.window = window;
        return true;
    }
    if (command.equals(RAW_STRING("NICK"))) {
        event.text = first.get_prefix(max_nick_length - 1);
        for (int16_t i = 1; i < window_count; ++i)
            if (windows[i].in_use)
                send_command("NAMES ", windows[i].name);
        // The own nick changes here, on the server's word, and not when /nick is typed: the server
        // may refuse the new one.
        if (is_own_nick(line.nick))
            nick_name = clean_value(event.text, max_nick_length);
        event.code = irc_codes::nick_changed;
        return true;
    }
    const bool mode = command.equals(RAW_STRING("MODE"));
    if (mode || command.equals(RAW_STRING("KICK"))) {
        event.text = line.join_parameters(1);
        const int16_t window = find_window(first, true);
        if (window > 0) {
            send_command("NAMES ", first);
            event.window = window;
        }
        event.code = mode ? irc_codes::mode : irc_codes::kick;
        return true;
    }
    return false;
}

void IRCM_SERVER::write_line(int16_t other, const RAW_STRING &text, int32_t kind, const RAW_STRING &name)
{
    const RAW_STRING line = shown(text);
    windows[0].add_line(line, kind, name);
    if (other > 0 && other < window_count)
        windows[other].add_line(line, kind, name);
}

void IRCM_SERVER::read_names(const IRC_EVENT &event)
{
    IRC_WINDOW &window = windows[event.window];
    if (event.code == irc_codes::names_first)
        window.clear_names();
    window.add_names(shown(event.text));
}

// The code decides where a line goes. Channel messages and actions go to their own window alone;
// joins, parts, modes, kicks and quits go to that window and the console; errors, information and
// incoming private messages go to the console and current_window. Events from the server and those
// made by write_typed both pass through here.
void IRCM_SERVER::write_event(const IRC_EVENT &event)
{
    using namespace irc_codes;
    if (event.window < 0 || event.window >= window_count)
        return;
    IRC_WINDOW &window = windows[event.window];
    const RAW_STRING &nick = event.nick;
    const RAW_STRING &text = event.text;
    const RAW_STRING space(" ");
    const RAW_STRING none;
    switch (event.code) {
    case unknown:
        write_line(current_window, concat({RAW_STRING("Unknown message from "), nick, RAW_STRING(": "), text}),
                   event.code, nick);
        break;
    case server_error:
        write_line(current_window, concat({RAW_STRING("SERVER ERROR: "), text}), event.code, nick);
        break;
    case information:
        write_line(current_window, text, event.code, nick);
        break;
    case joined:
        write_line(event.window, concat({nick, RAW_STRING(" joined "), text}), event.code, nick);
        break;
    case parted:
        write_line(event.window, concat({nick, RAW_STRING(" parted "), text}), event.code, nick);
        break;
    case action:
        window.add_line(shown(concat({nick, space, text})), event.code, nick);
        break;
    case private_action:
        write_line(current_window, concat({RAW_STRING("(Private) "), nick, space, text}), event.code, nick);
        break;
    case channel_message:
        window.add_line(shown(concat({RAW_STRING("<"), nick, RAW_STRING("> "), text})), event.code, nick);
        break;
    case private_message:
        write_line(current_window,
                   concat({RAW_STRING("(Private) "),
                           nick.is_empty() ? none : concat({RAW_STRING("<"), nick, RAW_STRING("> ")}), text}),
                   event.code, nick);
        break;
    case ping:
        windows[0].add_line(RAW_STRING("Ping Pong!!"), event.code, none);
        break;
    case names_first:
    case names_more:
        read_names(event);
        break;
    case nick_changed:
        write_line(event.window, concat({nick, RAW_STRING(" changed to  "), text}), event.code, text);
        break;
    case mode:
        write_line(event.window, concat({nick, RAW_STRING(" Mode "), text}), event.code, nick);
        break;
    case kick:
        write_line(event.window, concat({nick, RAW_STRING(" Kick "), text}), event.code, nick);
        break;
    case quit:
        write_line(event.window, concat({nick, RAW_STRING(" Quit "), text}), event.code, nick);
        break;
    case command_error:
        write_line(event.window, concat({RAW_STRING("ERROR: "), text}), event.code, none);
        break;
    case sent_private:
        write_line(event.window, concat({RAW_STRING("(Private to "), nick, RAW_STRING(") "), text}), event.code,
                   nick);
        break;
    case sent_action:
        window.add_line(shown(concat({nick_name, space, text})), event.code, nick_name);
        break;
    case sent_private_action:
        write_line(event.window,
                   concat({RAW_STRING("(Private to "), nick, RAW_STRING(") "), nick_name, space, text}),
                   event.code, nick);
        break;
    case sent_nick:
        write_line(event.window, concat({RAW_STRING("Change nickname to "), text}), event.code, none);
        break;
    case sent_command:
        write_line(event.window, concat({RAW_STRING("Unknown command sent: "), text}), event.code, none);
        break;
    case sent_message:
        window.add_line(shown(concat({RAW_STRING("<"), nick_name, RAW_STRING("> "), text})), event.code,
                        nick_name);
        break;
    default:
        // The probe answered, the end of the names and a topic show nothing.
        break;
    }
}

// Echoes what the user did or reports an error. The echo is needed because a server does not send
// a client's own messages back to it.
void IRCM_SERVER::write_typed(int16_t window, int32_t code, const RAW_STRING &nick, const RAW_STRING &text)
{
    IRC_EVENT event;
    event.code = code;
    event.window = window;
    event.nick = nick;
    event.text = text;
    write_event(event);
}

// Takes a line typed in a window, or a command from IRC_MANAGER. /join and /part are handled
// first; the rest needs a connection. Text whose first word starts with "/" is a command, and
// anything else is a message to the window's channel.
void IRCM_SERVER::user_input(int16_t window, const RAW_STRING &typed)
{
    if (window < 0 || window >= window_count)
        return;
    // Nothing typed can end a command early and start another.
    const RAW_STRING text = clean_value(typed, typed.get_length());
    RAW_STRING command, rest;
    split_word(text, command, rest);

    if (same_word(command, "/join")) {
        RAW_STRING name, ignored;
        split_word(rest, name, ignored);
        if (name.is_empty() || name.get_char(0) == '@') {
            write_line(window, RAW_STRING("ERROR: No channel name found, usage: '/join <Channel Name>'"),
                       irc_codes::unknown, RAW_STRING());
            return;
        }
        // From the console or a window in use the join moves to a free window; an unused window
        // takes it itself. With 1 and 2 in use, a /join typed in 2 is given 3 if that is free.
        const int16_t chosen = window == 0 || windows[window].in_use ? find_free_window() : window;
        if (chosen < 0) {
            write_line(window,
                       RAW_STRING("ERROR: Unable find a spare channel, please part one and try to join again"),
                       irc_codes::unknown, RAW_STRING());
            return;
        }
        windows[chosen].name = name.get_prefix(IRC_WINDOW::max_channel_length - 1);
        // Reserves the window until the server answers: find_free_window passes over it, and
        // handle_membership looks for this flag and the name. The name is sent as it was cut, so
        // that the confirmation matches it.
        windows[chosen].joining = true;
        send_command("JOIN ", windows[chosen].name);
        current_window = chosen;
        return;
    }
    if (same_word(command, "/part")) {
        // The window stays in use until the server's own PART comes back and handle_membership
        // releases it.
        if (window > 0 && windows[window].in_use) {
            send_command("PART ", windows[window].name);
            if (current_window == window)
                current_window = 0;
        } else {
            write_line(window, RAW_STRING("ERROR: Unable to part this channel"), irc_codes::unknown, RAW_STRING());
        }
        return;
    }
    if (!connected) {
        write_typed(window, irc_codes::command_error, RAW_STRING(),
                    RAW_STRING("Not connected to server, please connect and try again"));
        return;
    }
    if (command.get_char(0) == '/') {
        handle_typed_command(window, command, rest);
        return;
    }
    if (window == 0) {
        write_typed(window, irc_codes::command_error, RAW_STRING(),
                    RAW_STRING("Cannot send a message from console window"));
        return;
    }
    send_command(concat({RAW_STRING("PRIVMSG "), windows[window].name, RAW_STRING(" :"), text}));
    write_typed(window, irc_codes::sent_message, RAW_STRING(), text);
}

void IRCM_SERVER::handle_typed_command(int16_t window, const RAW_STRING &command, const RAW_STRING &rest)
{
    RAW_STRING target, message;
    split_word(rest, target, message);
    const RAW_STRING request(request_byte);
    const RAW_STRING none;
    if (same_word(command, "/msg")) {
        if (target.is_empty() || message.is_empty()) {
            write_typed(window, irc_codes::command_error, none, RAW_STRING("/msg <nickname> <message>"));
            return;
        }
        send_command(concat({RAW_STRING("PRIVMSG "), target, RAW_STRING(" :"), message}));
        write_typed(window, irc_codes::sent_private, target, message);
    } else if (same_word(command, "/do")) {
        if (window == 0) {
            write_typed(window, irc_codes::command_error, none, RAW_STRING("/do not avalible in console window"));
        } else if (rest.is_empty()) {
            write_typed(window, irc_codes::command_error, none, RAW_STRING("/do <action>"));
        } else {
            // Byte 1 goes before and after the request inside the message: "/do waves" in #a sends
            // "PRIVMSG #a :", byte 1, "ACTION waves", byte 1.
            send_command(concat({RAW_STRING("PRIVMSG "), windows[window].name, RAW_STRING(" :"), request,
                                 RAW_STRING("ACTION "), rest, request}));
            write_typed(window, irc_codes::sent_action, none, rest);
        }
    } else if (same_word(command, "/pjn")) {
        // The console has no channel to ask.
        if (window > 0)
            send_command(concat({RAW_STRING("PRIVMSG "), windows[window].name, RAW_STRING(" :"), request,
                                 RAW_STRING("PJN")}));
    } else if (same_word(command, "/pdo")) {
        if (target.is_empty() || message.is_empty()) {
            write_typed(window, irc_codes::command_error, none, RAW_STRING("/pdo <nickname> <action>"));
            return;
        }
        send_command(
            concat({RAW_STRING("PRIVMSG "), target, RAW_STRING(" :"), request, RAW_STRING("ACTION "), message, request}));
        write_typed(window, irc_codes::sent_private_action, target, message);
    } else if (same_word(command, "/nick")) {
        if (target.is_empty()) {
            write_typed(window, irc_codes::command_error, none, RAW_STRING("/nick <new nickname>"));
            return;
        }
        // The cut nick is both sent and shown; nick_name itself waits for the server's NICK.
        const RAW_STRING nick = clean_value(target, max_nick_length);
        send_command("NICK ", nick);
        write_typed(window, irc_codes::sent_nick, none, nick);
    } else {
        // Other commands go to the server as typed, less the slash: "/away lunch" sends "away
        // lunch".
        RAW_STRING sent = command.get_substring(1, command.get_length() - 1);
        if (!rest.is_empty())
            sent.append(concat({RAW_STRING(" "), rest}));
        send_command(sent);
        // A password typed for the server is never shown.
        write_typed(window, irc_codes::sent_command, none,
                    same_word(command, "/pass") ? command.get_substring(1, command.get_length() - 1) : sent);
    }
}

// Reading the flag clears it, so a change is reported to one caller only; an index outside the
// windows gives false.
bool IRCM_SERVER::take_names_changed(int16_t window)
{
    if (window < 0 || window >= window_count)
        return false;
    const bool changed = windows[window].names_changed;
    windows[window].names_changed = false;
    return changed;
}

// Cleared by the reading as well: a second call gives false until the flag is set again.
bool IRCM_SERVER::take_new_lines(int16_t window)
{
    if (window < 0 || window >= window_count)
        return false;
    const bool changed = windows[window].new_lines;
    windows[window].new_lines = false;
    return changed;
}
