/*
 * Drives a chat client over loopback sockets against a scripted peer, and checks the lines it
 * sends and what its windows gain. The splitter that cuts a received line into prefix, command and
 * parameters is checked first, without a network. In the fixture, connect() comes first, then
 * join() where a channel window is needed. Typed input goes out at once through user_input(),
 * whereas incoming lines are handled in tick(), so waits for them must keep ticking. Window 0 is
 * the console and the windows from 1 up hold channels.
 */
#include "kernel/irc_line.h"
#include "kernel/irc_server.h"

#include "irc_peer.h"
#include "kernel/socket.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The stored length decides how much is copied, so a zero byte in a line would show up in the
// comparison.
std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<size_t>(text.get_length()));
}

// Waits that look for a higher count work only below 800 lines; at that number a new line replaces
// the oldest and the count stands still.
int16_t line_count(const IRCM_SERVER &server, int16_t window)
{
    return server.get_window(window).lines.get_count();
}

std::string last_line(const IRCM_SERVER &server, int16_t window)
{
    const auto &lines = server.get_window(window).lines;
    return lines.get_count() == 0 ? "(none)" : text_of(lines.get(lines.get_count() - 1)->text);
}

// An empty window gives -1, which none of the expected kinds uses.
int32_t last_kind(const IRCM_SERVER &server, int16_t window)
{
    const auto &lines = server.get_window(window).lines;
    return lines.get_count() == 0 ? -1 : lines.get(lines.get_count() - 1)->kind;
}

// Searches every window, whether in use or not, so text that must stay hidden cannot pass by
// landing in an unexpected one.
bool any_line_holds(const IRCM_SERVER &server, const std::string &part)
{
    for (int16_t w = 0; w < IRCM_SERVER::window_count; ++w)
        for (int16_t i = 0; i < server.get_window(w).lines.get_count(); ++i)
            if (text_of(server.get_window(w).lines.get(i)->text).find(part) != std::string::npos)
                return true;
    return false;
}

// A client connected to the test's server, which has taken the connection.
class NetIrcServer : public testing::Test
{
protected:
    void SetUp() override
    {
        TCPIP::set_stall_limit(2000);
        // Checked before any test body runs, because connect() needs the peer's port to be
        // listening.
        ASSERT_NE(peer.listener, host::NO_SOCKET);
    }
    void TearDown() override { TCPIP::set_stall_limit(15000); }

    // The client connects first and the listener holds the connection until accept() takes it, so
    // one thread is enough for both ends.
    void connect(const char *password = "")
    {
        server.set_host(RAW_STRING("127.0.0.1"));
        server.set_port(peer.port);
        server.set_password(RAW_STRING(password));
        ASSERT_TRUE(server.connect());
        ASSERT_TRUE(peer.accept());
    }

    // Sends the bytes while the client reads them: more than the sockets hold at once.
    // Answers how many ticks it took.
    int32_t feed(const std::string &bytes)
    {
        // A send may take just part of the bytes, so done moves on by what was taken and the next
        // pass resumes there. When the socket takes no more, the client's tick makes room by
        // reading.
        size_t done = 0;
        int32_t ticks = 0;
        loopback::retry([&] {
            for (int i = 0; i < 100 && done < bytes.size(); ++i) {
                const int32_t sent = host::send_bytes(peer.clients[0].socket, bytes.data() + done,
                                                      static_cast<int32_t>(bytes.size() - done));
                if (sent <= 0)
                    break;
                done += static_cast<size_t>(sent);
            }
            // No tick takes more than its share of the bytes, however many wait.
            const uint32_t before = host::get_tick_count();
            server.tick();
            // The difference is unsigned, so it stays right even if the tick counter wraps between
            // the two readings.
            EXPECT_LT(host::get_tick_count() - before, 1000u);
            ++ticks;
            peer.poll();
            return done == bytes.size();
        });
        // The count ends when the last byte has been sent, not when it has been read, so a caller
        // interested in the total goes on counting.
        return ticks;
    }

    // Ticks until the condition holds.
    template <class CONDITION> bool tick_until(CONDITION condition)
    {
        // The condition is tested after a tick and a poll, so at least one tick runs even if it
        // already holds.
        return loopback::retry([&] {
            server.tick();
            peer.poll();
            return condition();
        });
    }

    void join(int16_t window, const char *channel)
    {
        // JOIN leaves without a tick, hence the empty step. The window comes into use when the
        // server repeats the join under the client's own nickname, so the prefix must carry
        // BW4_NICK, the name the client has unless it is given another.
        server.user_input(window, RAW_STRING((std::string("/join ") + channel).c_str()));
        ASSERT_TRUE(peer.wait_for_line(0, std::string("JOIN ") + channel, [] {}));
        ASSERT_TRUE(peer.send_line(0, std::string(":BW4_NICK!u@h JOIN :") + channel));
        ASSERT_TRUE(tick_until([&] { return server.get_window(window).in_use; }));
    }

    IRC_PEER peer;
    // Declared after the peer and so destroyed before it: the client goes while the other end
    // still exists.
    IRCM_SERVER server;
};

} // namespace

TEST(IrcLine, SplitsPrefixCommandAndParameters)
{
    // Nicknames are cut to nine characters: averyverylongnick becomes averyvery. Of seventeen
    // parameters fifteen are kept. The last column is the text after the colon, not the last
    // parameter, so JOIN #x counts one parameter and still gives an empty text.
    const struct
    {
        const char *line;
        bool split;
        const char *nick, *command;
        int32_t count;
        const char *last;
    } cases[] = {
        {":alice!a@host PRIVMSG #x :hello there", true, "alice", "PRIVMSG", 2, "hello there"},
        {"   PING :abc", true, "", "PING", 1, "abc"},
        {":server.example 001 me :Welcome", true, "server.ex", "001", 2, "Welcome"},
        {":averyverylongnick@h JOIN #x", true, "averyvery", "JOIN", 1, ""},
        {"CMD a :", true, "", "CMD", 2, ""},
        {":", false, "", "", 0, ""},
        {":only.a.prefix", false, "", "", 0, ""},
        {"", false, "", "", 0, ""},
        {"C 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17", true, "", "C", 15, ""},
    };
    for (const auto &c : cases) {
        // A new object for each case, so no field can carry over from the line before.
        IRC_LINE line;
        EXPECT_EQ(line.split(RAW_STRING(c.line)), c.split) << c.line;
        if (!c.split)
            continue;
        EXPECT_EQ(text_of(line.nick), c.nick) << c.line;
        EXPECT_EQ(text_of(line.command), c.command) << c.line;
        EXPECT_EQ(line.parameter_count, c.count) << c.line;
        EXPECT_EQ(text_of(line.get_last()), c.last) << c.line;
    }
    IRC_LINE line;
    ASSERT_TRUE(line.split(RAW_STRING(":averyverylongnick!user@host JOIN #x")));
    EXPECT_EQ(text_of(line.nick), "averyvery");
    // The user and host part keeps its leading "!", and is whole even though the nickname before
    // it was cut.
    EXPECT_EQ(text_of(line.user_host), "!user@host");
    // An index past the parameters present gives an empty text, so callers need not check the
    // count first.
    EXPECT_EQ(text_of(line.get_parameter(16)), "");
}

TEST_F(NetIrcServer, RegistersWithItsPasswordOnlyWhenOneIsSet)
{
    const std::string local = text_of(TCPIP::host_name());
    connect("Sesame-17");
    // USER is the last of the registration lines, so once it is there the whole list can be
    // compared, order included. PASS has to come before NICK and USER to count for the
    // registration.
    ASSERT_TRUE(peer.wait_for_line(0, "USER Guest " + local + " 127.0.0.1 :BW4 User", [] {}));
    const std::vector<std::string> expected = {"PASS Sesame-17", "NICK BW4_NICK",
                                               "USER Guest " + local + " 127.0.0.1 :BW4 User"};
    // Compared without printing: the password is in no test output either.
    EXPECT_TRUE(peer.clients[0].lines == expected);
    EXPECT_TRUE(peer.clients[0].pending.empty());
    EXPECT_TRUE(server.is_connected());
    // The connection alone is not registration; that comes with reply 376, the end of the message
    // of the day.
    EXPECT_FALSE(server.is_registered());
    ASSERT_TRUE(peer.send_line(0, ":relay 376 BW4_NICK :End of MOTD"));
    EXPECT_TRUE(tick_until([&] { return server.is_registered(); }));
    EXPECT_FALSE(any_line_holds(server, "Sesame"));
    EXPECT_FALSE(any_line_holds(server, "PASS"));

    // This client is never given a password, so its first line is NICK and PASS does not appear at
    // all.
    IRC_PEER second;
    IRCM_SERVER plain;
    plain.set_host(RAW_STRING("127.0.0.1"));
    plain.set_port(second.port);
    ASSERT_TRUE(plain.connect());
    ASSERT_TRUE(second.accept());
    ASSERT_TRUE(second.wait_for_line(0, "USER Guest " + local + " 127.0.0.1 :BW4 User", [] {}));
    EXPECT_EQ(second.clients[0].lines.size(), 2u);
    EXPECT_EQ(second.clients[0].lines[0], "NICK BW4_NICK");
}

TEST_F(NetIrcServer, TurnsServerLinesIntoWindowLinesAndAnswers)
{
    connect();
    join(1, "#chan");
    // Taken after the join, so lines that joining itself put in the console do not count. Of the
    // eight cases below six show in the console and two in the channel, which gives the + 6
    // afterwards.
    const int16_t console_lines = line_count(server, 0);
    const struct
    {
        std::string line;
        int16_t window;
        // The number stored with the line: in these rows 10 goes with a channel message, 11 with a
        // private one and 7 with an action. In the ACTION row the literal is split after \x01,
        // because the A and C that follow are hex digits and would be read as part of the escape.
        int32_t kind;
        std::string shown;
        std::string answer;
    } cases[] = {
        {"PING :x1", 0, 12, "Ping Pong!!", "PONG x1"},
        {":a!u@h PRIVMSG #chan :hello", 1, 10, "<a> hello", ""},
        {":a!u@h PRIVMSG BW4_NICK :hello", 0, 11, "(Private) <a> hello", ""},
        {":a!u@h PRIVMSG #chan :\x01" "ACTION waves\x01", 1, 7, "a waves", ""},
        {":srv FROB 1 2", 0, 0, "Unknown message from srv: :srv FROB 1 2", ""},
        {":srv 433 * BW4_NICK :Nickname is already in use", 0, 1,
         "SERVER ERROR: * BW4_NICK Nickname is already in use", ""},
        {":srv 372 BW4_NICK :- the message of the day", 0, 2, "- the message of the day", ""},
        {"PING x2", 0, 12, "Ping Pong!!", "PONG x2"},
    };
    for (const auto &c : cases) {
        // Read before the line is sent, so the wait below sees this line and not an older one.
        const int16_t before = line_count(server, c.window);
        ASSERT_TRUE(peer.send_line(0, c.line));
        EXPECT_TRUE(tick_until([&] { return line_count(server, c.window) > before; })) << c.line;
        EXPECT_EQ(last_line(server, c.window), c.shown) << c.line;
        EXPECT_EQ(last_kind(server, c.window), c.kind) << c.line;
        if (!c.answer.empty()) {
            EXPECT_TRUE(peer.wait_for_line(0, c.answer, [] {})) << c.line;
        }
    }
    // The channel's messages and actions stay in the channel.
    EXPECT_EQ(line_count(server, 0), console_lines + 6);

    // A probe is answered to its sender and shows nothing.
    const int16_t lines[2] = {line_count(server, 0), line_count(server, 1)};
    // Bytes of value 1 enclose the request, as in the ACTION row. The wait needs a ticking step,
    // since the client has to read the probe before it can answer.
    ASSERT_TRUE(peer.send_line(0, ":a!u@h PRIVMSG #chan :\x01PJN\x01"));
    EXPECT_TRUE(peer.wait_for_line(0, "NOTICE a :BW4_NICK is using BW4 IRC chat version 0.1",
                                   [&] { server.tick(); }));
    EXPECT_EQ(line_count(server, 0), lines[0]);
    EXPECT_EQ(line_count(server, 1), lines[1]);
}

TEST_F(NetIrcServer, KeepsNamesSortedAndCutsWhatOverflows)
{
    connect();
    join(1, "#chan");
    // Operators come first, then voiced names, then the rest by letter. Plain byte order would
    // differ, as "+" comes before "@" there.
    ASSERT_TRUE(peer.send_line(0, ":srv 353 BW4_NICK = #chan :@op +voice bob alice"));
    ASSERT_TRUE(tick_until([&] { return server.take_names_changed(1); }));
    const auto &names = server.get_window(1).names;
    ASSERT_EQ(names.get_count(), 4);
    const char *const order[] = {"@op", "+voice", "alice", "bob"};
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(text_of(names.get(i)->text), order[i]);
    // The wait above has already taken the mark, so there is nothing left to report.
    EXPECT_FALSE(server.take_names_changed(1));
    EXPECT_FALSE(server.take_names_changed(10));

    // The next reply of the same list adds; after its end a new one starts afresh.
    ASSERT_TRUE(peer.send_line(0, ":srv 353 BW4_NICK = #chan :carol bob"));
    // The list held four names and bob was one of them, so carol alone is added and the count is
    // 5, not 6.
    ASSERT_TRUE(tick_until([&] { return names.get_count() == 5; }));
    ASSERT_TRUE(peer.send_line(0, ":srv 366 BW4_NICK #chan :End of names"));
    ASSERT_TRUE(peer.send_line(0, ":srv 353 BW4_NICK = #chan :zed"));
    // Reply 366 closed the list, so zed replaces the five names instead of becoming the sixth.
    ASSERT_TRUE(tick_until([&] { return names.get_count() == 1; }));

    // Scrollback: the 801st line pushes out the oldest.
    for (int i = 0; i < 801; ++i)
        server.get_window(2).add_line(RAW_STRING(std::to_string(i).c_str()), 10, RAW_STRING());
    EXPECT_EQ(line_count(server, 2), 800);
    EXPECT_EQ(text_of(server.get_window(2).lines.get(0)->text), "1");
    EXPECT_EQ(last_line(server, 2), "800");

    // A line of 600 characters is read as its first 512.
    const int16_t before = line_count(server, 0);
    // The part up to the colon is 12 characters, so 588 letters make 600. Cutting at 512 leaves
    // 500 of them. The x stays in the shown text, unlike the BW4_NICK in the same place in the
    // earlier 372 case.
    ASSERT_TRUE(peer.send_line(0, ":srv 372 x :" + std::string(600 - 12, 'm')));
    ASSERT_TRUE(tick_until([&] { return line_count(server, 0) > before; }));
    EXPECT_EQ(last_line(server, 0), "x " + std::string(500, 'm'));
}

TEST_F(NetIrcServer, TypedLinesBecomeCommandsOrTheirErrors)
{
    connect();
    ASSERT_TRUE(peer.send_line(0, ":relay 376 BW4_NICK :End"));
    ASSERT_TRUE(tick_until([&] { return server.is_registered(); }));

    // Command words are accepted in capitals. Typed in the console, the join takes window 1, names
    // it and makes it current at once, before the server has confirmed anything.
    server.user_input(0, RAW_STRING("/JOIN #x"));
    EXPECT_TRUE(peer.wait_for_line(0, "JOIN #x", [] {}));
    EXPECT_EQ(text_of(server.get_window(1).name), "#x");
    EXPECT_EQ(server.get_current_window(), 1);

    const struct
    {
        int16_t window;
        const char *typed;
        const char *shown;
        // Null where the typed line is refused with an error; nothing is then looked for at the
        // peer.
        const char *sent;
    } cases[] = {
        {0, "/msg a", "ERROR: /msg <nickname> <message>", nullptr},
        {0, "hello", "ERROR: Cannot send a message from console window", nullptr},
        {0, "/part", "ERROR: Unable to part this channel", nullptr},
        {0, "/join @x", "ERROR: No channel name found, usage: '/join <Channel Name>'", nullptr},
        {0, "/do dance", "ERROR: /do not avalible in console window", nullptr},
        {0, "/nick", "ERROR: /nick <new nickname>", nullptr},
        {0, "/msg bob hi there", "(Private to bob) hi there", "PRIVMSG bob :hi there"},
        {0, "/nick Newcomer99", "Change nickname to Newcomer9", "NICK Newcomer9"},
        {0, "/whois bob", "Unknown command sent: whois bob", "whois bob"},
        {0, "/pass Sesame", "Unknown command sent: pass", "pass Sesame"},
    };
    // user_input() writes its line to the window before it returns, so no tick is needed.
    // Newcomer99 has ten characters and is cut to nine both on screen and on the wire. Unknown
    // commands are passed on as typed, but for /pass the window shows the command word alone.
    for (const auto &c : cases) {
        server.user_input(c.window, RAW_STRING(c.typed));
        EXPECT_EQ(last_line(server, 0), c.shown) << c.typed;
        if (c.sent) {
            EXPECT_TRUE(peer.wait_for_line(0, c.sent, [] {})) << c.typed;
        }
    }
    EXPECT_FALSE(any_line_holds(server, "Sesame"));

    // Typed line ends cannot start a command of their own, and a long line is cut.
    ASSERT_TRUE(peer.send_line(0, ":BW4_NICK!u@h JOIN #x"));
    ASSERT_TRUE(tick_until([&] { return server.get_window(1).in_use; }));
    // The line end is taken out and the rest joined, so the server gets one message containing
    // "QUIT" and not a second command.
    server.user_input(1, RAW_STRING("hi\r\nQUIT :gone"));
    EXPECT_TRUE(peer.wait_for_line(0, "PRIVMSG #x :hiQUIT :gone", [] {}));
    EXPECT_EQ(last_line(server, 1), "<BW4_NICK> hiQUIT :gone");
    // "PRIVMSG #x :" takes 12 of the 510 characters, which leaves 498 letters; the line end brings
    // the whole to 512, the longest line the chat protocol allows.
    server.user_input(1, RAW_STRING(std::string(600, 'z').c_str()));
    EXPECT_TRUE(peer.wait_for_line(0, "PRIVMSG #x :" + std::string(510 - 12, 'z'), [] {}));
    server.user_input(1, RAW_STRING("/do dances"));
    EXPECT_TRUE(peer.wait_for_line(0, "PRIVMSG #x :\x01" "ACTION dances\x01", [] {}));
    EXPECT_EQ(last_line(server, 1), "BW4_NICK dances");

    // Every window in use: the spare-channel error in the console and the typing window.
    for (int16_t w = 2; w < IRCM_SERVER::window_count; ++w) {
        const std::string channel = "#c" + std::to_string(w);
        server.user_input(w, RAW_STRING(("/join " + channel).c_str()));
        ASSERT_TRUE(peer.send_line(0, ":BW4_NICK!u@h JOIN " + channel));
        ASSERT_TRUE(tick_until([&] { return server.get_window(w).in_use; }));
    }
    server.user_input(3, RAW_STRING("/join #more"));
    const char spare[] = "ERROR: Unable find a spare channel, please part one and try to join again";
    EXPECT_EQ(last_line(server, 0), spare);
    EXPECT_EQ(last_line(server, 3), spare);
    EXPECT_EQ(last_kind(server, 3), 0);

    // Without a connection every other line is refused.
    server.disconnect();
    EXPECT_EQ(last_line(server, 0), "Disconnected");
    EXPECT_EQ(last_line(server, 4), "Disconnected");
    EXPECT_FALSE(server.get_window(4).in_use);
    // The refusal goes to the window where the line was typed, with kind 21 instead of the 0 of
    // the spare-channel error.
    server.user_input(4, RAW_STRING("anyone?"));
    EXPECT_EQ(last_line(server, 4), "ERROR: Not connected to server, please connect and try again");
    EXPECT_EQ(last_kind(server, 4), 21);
    // The farewell was sent before the connection closed, so the peer can still read it
    // afterwards.
    EXPECT_TRUE(peer.wait_for_line(0, "QUIT :BW4 IRC client has disconnected from server", [] {}));
}

TEST_F(NetIrcServer, AHostileServerNeitherStallsNorSteersTheWindows)
{
    connect();
    join(1, "#chan");
    // A flood with no line end, then lines of every broken form.
    std::string flood(100 * 1024, 'f');
    flood += "\r\n:\r\n:prefix.only\r\n   \r\n333\r\n353\r\nJOIN\r\nPRIVMSG\r\n:s 333 BW4_NICK\r\n";
    // 2,000 names in replies of 50.
    for (int line = 0; line < 40; ++line) {
        flood += ":s 353 BW4_NICK = #chan :";
        for (int i = 0; i < 50; ++i)
            flood += "n" + std::to_string(line * 50 + i) + " ";
        flood += "\r\n";
    }
    flood += ":a!u@h PRIVMSG #chan :x" + std::string(1, '\0') + "\x1b[2J\x01" "y\x01\r\n";
    flood += ":" + std::string(50, 'N') + "!u@h PRIVMSG #chan :long nick\r\n";
    // Lines are handled in order, so the answer to this last one shows that everything before it
    // has been dealt with.
    flood += "PING :done\r\n";
    // The flood holds 52 lines in all. At one line per pass they need at least the 50 passes that
    // the bound below adds to those for reading the 102,400 bytes.
    int32_t ticks = feed(flood);
    ASSERT_TRUE(tick_until([&] {
        ++ticks;
        return peer.has_line(0, "PONG done");
    }));
    // Each pass takes at most its share of the bytes and one line.
    EXPECT_GE(ticks, 100 * 1024 / IRCM_SERVER::max_read_per_pass + 50);
    EXPECT_TRUE(server.is_connected());
    // The first 800 names to arrive, n0 to n799, are kept and the rest dropped. Sorted as text,
    // n99 comes after n799 and is last; had later names got in, n999 would stand there.
    EXPECT_EQ(server.get_window(1).names.get_count(), 800);
    EXPECT_EQ(text_of(server.get_window(1).names.get(799)->text), "n99");
    // The cast matters where char is signed: a byte of 128 or more would be negative and fail the
    // comparison without being a control character.
    for (int16_t w = 0; w < 2; ++w)
        for (int16_t i = 0; i < line_count(server, w); ++i)
            for (char c : text_of(server.get_window(w).lines.get(i)->text))
                ASSERT_GE(static_cast<unsigned char>(c), 32u) << "window " << w << " line " << i;
    const auto &lines = server.get_window(1).lines;
    ASSERT_GE(lines.get_count(), 2);
    EXPECT_EQ(last_line(server, 1), "<NNNNNNNNN> long nick");
    EXPECT_EQ(text_of(lines.get(lines.get_count() - 2)->text), "<a> x??[2J?y?");
}

TEST_F(NetIrcServer, AServerThatClosesLeavesItsWindowsDisconnected)
{
    connect();
    join(1, "#chan");
    host::close_socket(peer.clients[0].socket);
    // The entry is removed because its socket is already closed; otherwise poll() would read from
    // it and the peer's destructor would close it again.
    peer.clients.clear();
    // The client learns of the close while reading in tick(), so the connection counts as open
    // until then.
    ASSERT_TRUE(tick_until([&] { return !server.is_connected(); }));
    EXPECT_EQ(last_line(server, 0), "Disconnected");
    EXPECT_EQ(last_line(server, 1), "Disconnected");
    EXPECT_FALSE(server.get_window(1).in_use);
    EXPECT_EQ(server.get_connection(), -1);
}

TEST(IrcServer, ANameThatCannotResolveIsNeverLookedUpOrContacted)
{
    IRCM_SERVER server;
    // Names under .invalid are reserved never to exist. The refusal is immediate: no attempt is
    // left pending, no connection is held, and the console says Disconnected.
    server.set_host(RAW_STRING("irc1.benchwright.invalid"));
    EXPECT_FALSE(server.connect());
    EXPECT_FALSE(server.is_connecting());
    EXPECT_EQ(server.get_connection(), -1);
    EXPECT_EQ(last_line(server, 0), "Disconnected");
    // A server whose host was never set is refused in the same way.
    IRCM_SERVER unset;
    EXPECT_FALSE(unset.connect());
}
