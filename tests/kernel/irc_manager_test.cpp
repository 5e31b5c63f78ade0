/*
 * Runs chat managers on list files written into a temporary folder, and checks which servers and
 * channels they keep, what they write back and what they say on the wire. Entry builders compose
 * the numbered list text, the fixture writes it to the data folder, and load_lists() or setup()
 * reads it from there. The network tests then join a channel, against either a scripted peer or a
 * running ngircd. All of it runs on one thread, so replies move only while a wait loop calls
 * tick() on the managers and, for the scripted peer, poll(). A list must be written before its
 * manager loads, and a nickname changed before join_channel().
 */
#include "kernel/irc_manager.h"

#include "irc_peer.h"
#include "tests/helpers/child_process.h"
#include "kernel/irc_server.h"
#include "kernel/socket.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include "foundation/folder.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Copies by length, so a zero byte inside the text takes part in a comparison instead of ending
// it.
std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<size_t>(text.get_length()));
}

// An empty window gives "(none)", which keeps the index from becoming -1 and reads clearly in a
// failure message.
std::string last_line(const IRCM_SERVER &server, int16_t window)
{
    const auto &lines = server.get_window(window).lines;
    return lines.get_count() == 0 ? "(none)" : text_of(lines.get(lines.get_count() - 1)->text);
}

// A data folder of the test's own, where the manager's files are read and written.
class IrcManager : public testing::Test
{
protected:
    // The program folder is set to root/bin while the lists lie in root/data beside it, and that
    // is where the manager is expected to look. Reports are cleared because tests count them and
    // an earlier test may have left some. The stall limit is a process-wide setting, lowered here
    // and put back in TearDown().
    void SetUp() override
    {
        ASSERT_FALSE(temp.path.empty());
        data = temp.path / "root" / "data";
        fs::create_directories(temp.path / "root" / "bin");
        fs::create_directories(data);
        program.emplace("BW4_PROGRAM_FOLDER", (temp.path / "root" / "bin").string());
        clear_captured_reports();
        TCPIP::set_stall_limit(2000);
    }
    // The run folder is removed while BW4_PROGRAM_FOLDER still names this test's tree, and only
    // then is the variable given up. Resetting an empty optional does nothing, so this also works
    // when SetUp() stopped early.
    void TearDown() override
    {
        TCPIP::set_stall_limit(15000);
        FOLDER::remove_run_folder();
        program.reset();
    }

    void write(const char *name, const std::string &entries)
    {
        // The stream is a temporary, closed at the end of the statement, so the entries are on
        // file before a manager opens it. Binary mode keeps the line ends as given.
        std::ofstream(data / (std::string(name) + ".cfg"), std::ios::binary) << entries;
    }
    // A file that cannot be opened reads as an empty string, so a search for expected text then
    // fails rather than the read.
    std::string read(const char *name) const
    {
        std::ifstream in(data / (std::string(name) + ".cfg"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // copy_file() throws if the target exists, so this can run once per test folder.
    void place_defaults() { fs::copy_file(fs::path(BW4_DATA_FOLDER) / "irc_defaults.cfg", data / "irc_defaults.cfg"); }

    // Writes a key line "<n> <key>" followed by a tab and the value on the next line. With n = 0
    // the entry has the nickname Nick0, which later tests look for on the wire. An empty port
    // leaves the whole Port key out rather than writing an empty value.
    static std::string server_entries(int n, const std::string &host, const std::string &port, const char *group)
    {
        const std::string i = std::to_string(n);
        return i + " Host\n\t" + host + "\n" + (port.empty() ? "" : i + " Port\n\t" + port + "\n") + i +
               " NickName\n\tNick" + i + "\n" + i + " UserName\n\tUser" + i + "\n" + i + " GroupName\n\t" + group +
               "\n";
    }
    // With description false the Desc key is missing, which is how a test makes the list end at
    // that number.
    static std::string channel_entries(int n, const char *name, const char *group, bool description = true)
    {
        const std::string i = std::to_string(n);
        return (description ? i + " Desc\n\tChannel " + i + "\n" : "") + i + " Name\n\t" + name + "\n" + i +
               " Group\n\t" + group + "\n";
    }

    TEMP_FOLDER temp;
    fs::path data;
    // Optional because the value depends on a path known only in SetUp(), and because TearDown()
    // must end it at a chosen moment.
    std::optional<SCOPED_VARIABLE> program;
};

// Adds nothing to the fixture, but gives the tests that open loopback sockets a suite name a gtest
// filter can pick or leave out.
class NetIrcManager : public IrcManager
{
};

// A real chat server, Debian's ngircd, on a free loopback port with a configuration of the
// test's own; it runs as long as the fixture.
class NetChatServer : public IrcManager
{
protected:
    static constexpr const char *server_program = "/usr/sbin/ngircd";

    // Skipping returns from here and the test body does not run, but TearDown() still does; server
    // is then still -1, so nothing is stopped.
    void SetUp() override
    {
        IrcManager::SetUp();
        if (!fs::exists(server_program))
            GTEST_SKIP() << "No chat server to talk to: " << server_program
                         << " is missing (Debian's package ngircd, which make test installs)";
        port = loopback::find_free_port();
        const fs::path config = temp.path / "ngircd.conf";
        std::ofstream(config) << "[Global]\nName = irc.benchwright.test\nInfo = Benchwright test server\n"
                                 "Listen = 127.0.0.1\nPorts = "
                              << port << "\nPidFile = " << (temp.path / "ngircd.pid").string()
                              << "\nMotdPhrase = Benchwright test server\n"
                                 "[Limits]\nMaxConnectionsIP = 0\n"
                                 "[Options]\nDNS = no\nIdent = no\nPAM = no\n";
        // The option -n keeps ngircd in the foreground, so the process started here stays the
        // server itself and can be stopped by its number.
        server = child_process::start_logged(server_program, {server_program, "-n", "-f", config.string()},
                                             temp.path / "ngircd.log");
        ASSERT_GT(server, 0);
        // The server says when it listens.
        ASSERT_TRUE(child_process::within_seconds(20, [&] {
            return child_process::read_all(temp.path / "ngircd.log").find(") ready.") != std::string::npos;
        })) << child_process::read_all(temp.path / "ngircd.log");
    }
    // The server is stopped before the base class cleans up, since its configuration, log and
    // process file lie in the temporary folder.
    void TearDown() override
    {
        if (server > 0)
            child_process::stop(server);
        IrcManager::TearDown();
    }

    uint16_t port = 0;
    int server = -1;
};

} // namespace

TEST_F(IrcManager, ReadsServersAndChannelsSkippingIncompleteEntries)
{
    // RealName carries no number and serves the servers in common. Port 99999 is above 65535, the
    // largest a port can be. Entries 0, 2 and 4 remain and are renumbered 0, 1 and 2, so
    // get_server(2) is the one with Nick4.
    write("irc_servers", "RealName\n\tPat Example\n" + server_entries(0, "10.0.0.1", "6667", "EFNet") +
                             server_entries(1, "10.0.0.2", "", "EFNet") +
                             server_entries(2, "10.0.0.3", "7000", "EFNet") +
                             server_entries(3, "10.0.0.4", "99999", "EFNet") +
                             server_entries(4, "10.0.0.5", "6668", "Other"));
    // Channel 1 names a group no server has, and channel 3 has no Desc key. Channels 0 and 2
    // remain, as 0 and 1, and channel 4 is not reached.
    write("irc_channels", channel_entries(0, "#one", "EFNet") + channel_entries(1, "#lost", "Nowhere") +
                              channel_entries(2, "#two", "Other") + channel_entries(3, "#gone", "EFNet", false) +
                              channel_entries(4, "#after", "EFNet"));
    IRC_MANAGER manager;
    manager.load_lists();

    // Servers 1 (no port) and 3 (no usable port) are skipped; the walk goes on past them.
    ASSERT_EQ(manager.get_server_count(), 3);
    EXPECT_EQ(text_of(manager.get_server(0)->get_host()), "10.0.0.1");
    EXPECT_EQ(text_of(manager.get_server(1)->get_host()), "10.0.0.3");
    EXPECT_EQ(manager.get_server(1)->get_port(), 7000);
    EXPECT_EQ(text_of(manager.get_server(2)->get_nick_name()), "Nick4");
    EXPECT_EQ(text_of(manager.get_server(0)->get_full_name()), "Pat Example");
    EXPECT_TRUE(manager.get_server(0)->get_password().is_empty());

    // A channel without a server is skipped with the warning; a missing description ends
    // the list, though a later channel has one.
    ASSERT_EQ(manager.get_channel_count(), 2);
    const IRCM_CHANNEL *first = manager.get_channel(0);
    EXPECT_EQ(text_of(first->name), "#one");
    ASSERT_EQ(first->channel_servers.get_count(), 2);
    EXPECT_EQ(first->channel_servers.get(0), manager.get_server(0));
    EXPECT_EQ(first->channel_servers.get(1), manager.get_server(1));
    EXPECT_EQ(text_of(manager.get_channel(1)->name), "#two");
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].body,
              "IRC ERROR: No server found for channel, it will be skipped.\n\nChannel Number:1");

    // Channel 0 exists but is not joined; 2 is one past the end and -1 lies before the start. All
    // give the same "nothing" answers, and part_channel(7) has merely to return.
    EXPECT_EQ(manager.get_channel_server(0), nullptr);
    EXPECT_EQ(manager.get_channel_window(0), -1);
    EXPECT_EQ(manager.get_channel_server(2), nullptr);
    EXPECT_EQ(manager.get_channel_window(-1), -1);
    EXPECT_FALSE(manager.join_channel(2));
    manager.part_channel(7);
}

TEST_F(IrcManager, MissingListsGiveTheDefaultsWrittenBackWithoutContactingAnyone)
{
    place_defaults();
    IRC_MANAGER manager;
    manager.setup();
    ASSERT_EQ(manager.get_server_count(), 2);
    ASSERT_EQ(manager.get_channel_count(), 2);
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_EQ(text_of(manager.get_channel(1)->name), "#BW_Web");
    EXPECT_EQ(text_of(manager.get_channel(1)->description), "Official Benchwright channel");
    EXPECT_EQ(manager.get_channel(1)->channel_servers.get(0), manager.get_server(1));
    EXPECT_EQ(text_of(manager.get_server(0)->get_nick_name()), "BW4_NICK");
    EXPECT_EQ(text_of(manager.get_server(0)->get_group_name()), "EFNet");
    // No password is built in.
    EXPECT_TRUE(manager.get_server(0)->get_password().is_empty());

    const std::string servers = read("irc_servers");
    // RealName and the first Host key are searched as one piece, which fixes their order in the
    // file as well as their presence.
    EXPECT_NE(servers.find("RealName\n\tBW4 User\n0 Host\n\t"), std::string::npos);
    EXPECT_NE(servers.find("1 GroupName\n\tQVGroup\n"), std::string::npos);
    EXPECT_EQ(servers.find("Password"), std::string::npos);
    EXPECT_NE(read("irc_channels").find("0 Desc\n\tFans channel on EFNet\n0 Name\n\t#gafwick\n0 Group\n\tEFNet\n"),
              std::string::npos);
    struct stat info;
    // The mask leaves the permission bits, and 0600 lets the owner alone read and write the file.
    ASSERT_EQ(stat((data / "irc_servers.cfg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The default servers are placeholders that are never looked up.
    EXPECT_FALSE(manager.join_channel(0));
    EXPECT_EQ(manager.get_server(0)->get_connection(), -1);
    EXPECT_FALSE(manager.get_server(0)->is_connecting());

    // What was written reads back the same, and is not written again.
    fs::remove(data / "irc_defaults.cfg");
    // With the defaults file gone, the counts of 2 below can come only from the written lists. The
    // unchanged write time shows that loading complete lists leaves them alone.
    const auto written = fs::last_write_time(data / "irc_channels.cfg");
    IRC_MANAGER again;
    again.load_lists();
    EXPECT_EQ(again.get_server_count(), 2);
    EXPECT_EQ(again.get_channel_count(), 2);
    EXPECT_EQ(fs::last_write_time(data / "irc_channels.cfg"), written);
}

TEST_F(IrcManager, WithoutDefaultsTheListsStayEmptyWithAWarning)
{
    // The server list is good but the channel list is missing. One missing list sends the manager
    // to the defaults, and without those even the server just written is not kept.
    write("irc_servers", server_entries(0, "10.0.0.1", "6667", "EFNet"));
    IRC_MANAGER manager;
    manager.load_lists();
    EXPECT_EQ(manager.get_server_count(), 0);
    EXPECT_EQ(manager.get_channel_count(), 0);
    EXPECT_EQ(count_captured_reports("IRC_MANAGER::load_lists() - No default chat servers and channels found."), 1);
    EXPECT_FALSE(fs::exists(data / "irc_channels.cfg"));
}

TEST_F(NetIrcManager, JoinsThroughItsFirstServerOnceRegisteredAndPartsKeepingTheConnection)
{
    IRC_PEER peer;
    ASSERT_NE(peer.listener, host::NO_SOCKET);
    const std::string port = std::to_string(peer.port);
    // Nothing listens at the second server's port. Both servers are in the channels' group, so
    // reaching the peer shows that the first one in the list was tried.
    write("irc_servers", server_entries(0, "127.0.0.1", port, "EFNet") +
                             server_entries(1, "127.0.0.1", std::to_string(loopback::find_free_port()), "EFNet"));
    write("irc_channels", channel_entries(0, "#gafwick", "EFNet") + channel_entries(1, "#second", "EFNet"));
    IRC_MANAGER manager;
    manager.load_lists();
    ASSERT_EQ(manager.get_channel_count(), 2);

    // A true answer means that the join is under way: the window stays -1 until registration is
    // done. The second join is tied to the same server instead of opening a connection to the
    // other one.
    ASSERT_TRUE(manager.join_channel(0));
    ASSERT_TRUE(peer.accept());
    IRCM_SERVER *server = manager.get_channel_server(0);
    ASSERT_EQ(server, manager.get_server(0));
    EXPECT_EQ(manager.get_channel_window(0), -1);
    ASSERT_TRUE(manager.join_channel(1));
    EXPECT_EQ(manager.get_channel_server(1), server);

    // Registered, the tick joins both channels, each in a window of its own.
    ASSERT_TRUE(peer.wait_for_line(0, "NICK Nick0", [] {}));
    ASSERT_TRUE(peer.send_line(0, ":relay 376 Nick0 :End of MOTD"));
    ASSERT_TRUE(peer.wait_for_line(0, "JOIN #gafwick", [&] { manager.tick(); }));
    ASSERT_TRUE(peer.wait_for_line(0, "JOIN #second", [&] { manager.tick(); }));
    // Windows are assigned when JOIN is sent, before the server confirms it. They start at 1
    // because window 0 is the console.
    EXPECT_EQ(manager.get_channel_window(0), 1);
    EXPECT_EQ(manager.get_channel_window(1), 2);
    EXPECT_EQ(manager.get_channel(0)->joined, 1);
    // The confirmations come in the opposite order to the joins, so a client that matched them by
    // arrival would mix up the two windows.
    ASSERT_TRUE(peer.send_line(0, ":Nick0!u@h JOIN :#second"));
    ASSERT_TRUE(peer.send_line(0, ":Nick0!u@h JOIN :#gafwick"));
    ASSERT_TRUE(loopback::retry([&] {
        manager.tick();
        return server->get_window(1).in_use && server->get_window(2).in_use;
    }));
    EXPECT_EQ(text_of(server->get_window(2).name), "#second");

    // Joining a joined channel sends nothing.
    ASSERT_TRUE(peer.wait_for_line(0, "TOPIC #gafwick", [] {}));
    ASSERT_TRUE(peer.wait_for_line(0, "TOPIC #second", [] {}));
    // Counted after both TOPIC lines have arrived; one still on its way would look like an answer
    // to the repeated join.
    const size_t sent = peer.clients[0].lines.size();
    EXPECT_TRUE(manager.join_channel(0));
    for (int i = 0; i < 5; ++i)
        manager.tick();
    peer.poll();
    EXPECT_EQ(peer.clients[0].lines.size(), sent);

    // Here -1 means every joined channel. Parting clears the window, the joined mark and the
    // channel's server, while the server object keeps its connection.
    manager.part_channel(-1);
    EXPECT_TRUE(peer.wait_for_line(0, "PART #gafwick", [] {}));
    EXPECT_TRUE(peer.wait_for_line(0, "PART #second", [] {}));
    EXPECT_EQ(manager.get_channel_window(1), -1);
    EXPECT_EQ(manager.get_channel(1)->joined, 0);
    EXPECT_EQ(manager.get_channel_server(0), nullptr);
    EXPECT_TRUE(server->is_connected());
    EXPECT_NE(server->get_connection(), -1);
}

TEST_F(NetIrcManager, TwoClientsTalkThroughARelay)
{
    IRC_PEER relay;
    relay.relay = true;
    ASSERT_NE(relay.listener, host::NO_SOCKET);
    IRC_MANAGER managers[2];
    IRCM_SERVER *servers[2];
    for (int i = 0; i < 2; ++i) {
        // Both managers read the same files in turn, so both start as Nick0. The second gets its
        // new name before joining, because the nickname goes out as part of registration.
        write("irc_servers", "RealName\n\tPlayer\n" + server_entries(0, "127.0.0.1", std::to_string(relay.port), "Net"));
        write("irc_channels", channel_entries(0, "#talk", "Net"));
        managers[i].load_lists();
        ASSERT_EQ(managers[i].get_server_count(), 1);
        if (i == 1)
            managers[i].get_server(0)->set_nick_name(RAW_STRING("Other"));
        ASSERT_TRUE(managers[i].join_channel(0));
        ASSERT_TRUE(relay.accept());
        servers[i] = managers[i].get_channel_server(0);
    }
    // The relay answers from inside poll(), so both managers and the relay must take their turn in
    // each round or the exchange stops.
    const auto step = [&] {
        managers[0].tick();
        managers[1].tick();
        relay.poll();
    };
    ASSERT_TRUE(loopback::retry([&] {
        step();
        return servers[0]->get_window(1).in_use && servers[1]->get_window(1).in_use;
    }));
    servers[0]->user_input(managers[0].get_channel_window(0), RAW_STRING("hello over there"));
    ASSERT_TRUE(loopback::retry([&] {
        step();
        return last_line(*servers[1], 1) == "<Nick0> hello over there";
    }));
    // The relay does not return a message to its sender, so this line was put in the window by the
    // sending client itself.
    EXPECT_EQ(last_line(*servers[0], 1), "<Nick0> hello over there");
    // Taking the mark clears it: the first call reports the new line, the second has nothing more
    // to report.
    EXPECT_TRUE(servers[1]->take_new_lines(1));
    EXPECT_FALSE(servers[1]->take_new_lines(1));
}

// Two players' chat managers on one real chat server: each joins the channel its chat
// screen has current, and a line one says there reaches the other.
TEST_F(NetChatServer, TwoPlayersJoinTheConfiguredChannelAndHearEachOther)
{
    IRC_MANAGER managers[2];
    IRCM_SERVER *servers[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        write("irc_servers", "RealName\n\tPlayer\n" + server_entries(0, "127.0.0.1", std::to_string(port), "Test"));
        write("irc_channels", channel_entries(0, "#benchwright", "Test"));
        managers[i].load_lists();
        // Loading alone leaves channel 0 current, with no call to choose it.
        ASSERT_EQ(managers[i].get_current_channel(), 0);
        if (i == 1)
            managers[i].get_server(0)->set_nick_name(RAW_STRING("Other"));
        ASSERT_TRUE(managers[i].join_channel(managers[i].get_current_channel()));
        servers[i] = managers[i].get_channel_server(0);
        ASSERT_NE(servers[i], nullptr);
    }
    const auto step = [&] {
        managers[0].tick();
        managers[1].tick();
    };
    // The window is -1 before the join is sent, so the first half of the test also keeps
    // get_window() from being called with it.
    const auto joined = [&](int i) {
        const int16_t window = managers[i].get_channel_window(0);
        return window > 0 && servers[i]->get_window(window).in_use;
    };
    ASSERT_TRUE(child_process::within_seconds(30, [&] {
        step();
        return joined(0) && joined(1);
    })) << child_process::read_all(temp.path / "ngircd.log");
    EXPECT_EQ(text_of(servers[0]->get_window(managers[0].get_channel_window(0)).name), "#benchwright");

    servers[0]->user_input(managers[0].get_channel_window(0), RAW_STRING("hello from the first"));
    ASSERT_TRUE(child_process::within_seconds(30, [&] {
        step();
        return last_line(*servers[1], managers[1].get_channel_window(0)) == "<Nick0> hello from the first";
    })) << last_line(*servers[1], managers[1].get_channel_window(0));
    servers[1]->user_input(managers[1].get_channel_window(0), RAW_STRING("and back"));
    ASSERT_TRUE(child_process::within_seconds(30, [&] {
        step();
        return last_line(*servers[0], managers[0].get_channel_window(0)) == "<Other> and back";
    })) << last_line(*servers[0], managers[0].get_channel_window(0));
    // The managers are local, so they are gone before TearDown() stops the server.
    managers[0].part_channel(-1);
    managers[1].part_channel(-1);
}
