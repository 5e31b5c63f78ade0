/*
 * Loads numbered server and channel entries from configuration files, ties channels to servers by
 * group name, and turns a request to join into steps spread over several ticks. join_channel picks
 * a server and connects it; tick drives the servers and calls join_channel again once the server
 * has registered, and that second call sends the join. A channel's current_server and window carry
 * this progress between calls. Channels hold plain pointers into the server list, so servers are
 * read first and both lists are cleared together.
 */
#include "kernel/irc_manager.h"

#include "foundation/config_file.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "kernel/irc_server.h"

#include <vector>

namespace {

const char server_file_name[] = "irc_servers";
const char channel_file_name[] = "irc_channels";
const char defaults_file_name[] = "irc_defaults";
const char real_name_key[] = "RealName";

// key_of(3, " Port") gives "3 Port"; the suffix brings its own blank.
RAW_STRING key_of(int32_t index, const char *suffix)
{
    RAW_STRING key;
    key.format("%d%s", index, suffix);
    return key;
}

// A port of 1-65535 written in decimal; false for anything else.
bool read_port(const RAW_STRING &text, uint16_t &port)
{
    // Five digits give at most 99999, so the sum below cannot overflow before the range is tested.
    if (text.is_empty() || text.get_length() > 5)
        return false;
    int32_t value = 0;
    for (int32_t i = 0; i < text.get_length(); ++i) {
        const uint8_t c = text.get_char(i);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

} // namespace

IRC_MANAGER::IRC_MANAGER() : PROCESS(process_ids::irc_manager), full_name("BW4 User") {}

IRC_MANAGER::~IRC_MANAGER()
{
    clear_lists();
}

void IRC_MANAGER::clear_lists()
{
    servers.clear(true, true);
    channels.clear(true, true);
    current_channel = -1;
}

bool IRC_MANAGER::set_current_channel(int32_t index)
{
    if (index < 0 || index >= channels.get_count())
        return false;
    current_channel = index;
    return true;
}

void IRC_MANAGER::load_lists()
{
    clear_lists();
    read_lists(CONFIG_FILE(FILE_NAME(server_file_name)), CONFIG_FILE(FILE_NAME(channel_file_name)));
    // The chat screen offers the first channel of the list.
    if (servers.get_count() != 0 && channels.get_count() != 0) {
        current_channel = 0;
        return;
    }
    // One list is of no use without the other, so both are dropped, and the name goes back to its
    // default because the user's file may have set it.
    clear_lists();
    full_name = "BW4 User";
    const CONFIG_FILE defaults{FILE_NAME(defaults_file_name)};
    read_lists(defaults, defaults);
    if (servers.get_count() == 0 || channels.get_count() == 0) {
        clear_lists();
        report_error(true, "IRC_MANAGER::load_lists() - No default chat servers and channels found.", 0);
        return;
    }
    // Written back so that the next load finds the defaults in the user's two files. When the
    // defaults themselves fail, the return above leaves those files untouched.
    save_lists();
    current_channel = 0;
}

// The real name comes first because read_servers hands full_name to the servers it creates; the
// servers come before the channels because read_channels looks up groups among them.
void IRC_MANAGER::read_lists(const CONFIG_FILE &server_file, const CONFIG_FILE &channel_file)
{
    RAW_STRING value;
    if (server_file.get_value(RAW_STRING(real_name_key), value))
        full_name = IRCM_SERVER::clean_value(value, IRCM_SERVER::max_full_name_length);
    read_servers(server_file);
    read_channels(channel_file);
}

void IRC_MANAGER::read_servers(const CONFIG_FILE &file)
{
    // The first number without a Host ends the list, while an entry that lacks another needed key
    // is passed over: with Hosts 0, 1 and 3, and no port for 1, only server 0 is read.
    for (int32_t n = 0; n < max_servers; ++n) {
        RAW_STRING host;
        if (!file.get_value(key_of(n, " Host"), host))
            break;
        RAW_STRING port_text, nick, user, password, group;
        uint16_t port = 0;
        // A server missing a key (or with no port that can be used) is left out; the
        // password alone may be missing, as a server without one has none to keep.
        if (!file.get_value(key_of(n, " Port"), port_text) || !read_port(port_text, port) ||
            !file.get_value(key_of(n, " NickName"), nick) || !file.get_value(key_of(n, " UserName"), user))
            continue;
        file.get_value(key_of(n, " Password"), password);
        if (!file.get_value(key_of(n, " GroupName"), group))
            continue;
        auto *server = new IRCM_SERVER();
        server->set_host(host);
        server->set_port(port);
        server->set_nick_name(nick);
        server->set_user_name(user);
        server->set_password(password);
        server->set_group_name(group);
        server->set_full_name(full_name);
        servers.add(server);
    }
}

void IRC_MANAGER::read_channels(const CONFIG_FILE &file)
{
    for (int32_t n = 0; n < max_channels; ++n) {
        RAW_STRING description, name, group;
        if (!file.get_value(key_of(n, " Desc"), description))
            break;
        if (!file.get_value(key_of(n, " Name"), name) || !file.get_value(key_of(n, " Group"), group))
            continue;
        auto *channel = new IRCM_CHANNEL();
        channel->description = IRCM_SERVER::clean_value(description, IRCM_CHANNEL::max_description_length);
        channel->name = IRCM_SERVER::clean_value(name, IRC_WINDOW::max_channel_length);
        // Cut to the same length as in IRCM_SERVER::set_group_name, so a long group name still
        // compares equal below.
        channel->group = IRCM_SERVER::clean_value(group, IRCM_SERVER::max_group_length);
        for (int32_t i = 0; i < servers.get_count(); ++i)
            if (servers.get(i)->get_group_name().equals(channel->group))
                channel->channel_servers.add(servers.get(i));
        // The channel is not in the list yet, so it is freed here. A kept channel therefore has at
        // least one server, which join_channel connects to.
        if (channel->channel_servers.get_count() == 0) {
            RAW_STRING warning("IRC ERROR: No server found for channel, it will be skipped.\n\nChannel Number:");
            warning.append(RAW_STRING(n));
            report_error_string(true, warning, 0);
            delete channel;
            continue;
        }
        channels.add(channel);
    }
}

// Entries are numbered by their place in the list, not by the number they were read under, so the
// files written have no gaps that would end a later read early. keys and values run in parallel,
// one value for the key at the same place.
void IRC_MANAGER::save_lists()
{
    std::vector<RAW_STRING> keys{RAW_STRING(real_name_key)};
    std::vector<RAW_STRING> values{full_name};
    for (int32_t n = 0; n < servers.get_count(); ++n) {
        const IRCM_SERVER *server = servers.get(n);
        RAW_STRING port;
        port.assign_number(server->get_port());
        const std::pair<const char *, RAW_STRING> entries[] = {
            {" Host", server->get_host()},         {" Port", port},
            {" NickName", server->get_nick_name()}, {" UserName", server->get_user_name()},
            {" Password", server->get_password()},  {" GroupName", server->get_group_name()}};
        for (const auto &entry : entries) {
            keys.push_back(key_of(n, entry.first));
            values.push_back(entry.second);
        }
    }
    // The servers' file holds their passwords: only its owner may read it.
    CONFIG_FILE(FILE_NAME(server_file_name))
        .replace_entries(keys.data(), values.data(), static_cast<int32_t>(keys.size()), true);

    keys.clear();
    values.clear();
    for (int32_t n = 0; n < channels.get_count(); ++n) {
        const IRCM_CHANNEL *channel = channels.get(n);
        const std::pair<const char *, RAW_STRING> entries[] = {
            {" Desc", channel->description}, {" Name", channel->name}, {" Group", channel->group}};
        for (const auto &entry : entries) {
            keys.push_back(key_of(n, entry.first));
            values.push_back(entry.second);
        }
    }
    CONFIG_FILE(FILE_NAME(channel_file_name))
        .replace_entries(keys.data(), values.data(), static_cast<int32_t>(keys.size()), false);
}

// Returns true when the channel has a live window, when a join has been sent or when a connection
// has been started; the join itself may still be ahead.
bool IRC_MANAGER::join_channel(int32_t index)
{
    if (index < 0 || index >= channels.get_count())
        return false;
    IRCM_CHANNEL *channel = channels.get(index);
    IRCM_SERVER *server = get_channel_server(index);
    if (server && server->is_connected()) {
        if (channel->window >= 0 && channel->window < IRCM_SERVER::window_count &&
            server->get_window(channel->window).in_use)
            return true;
        // Window 0 is the console and carries no channel. user_input keeps an unused window as the
        // target of its /join, so the number stored in the channel is the window the join is made
        // in.
        for (int16_t w = 1; w < IRCM_SERVER::window_count; ++w) {
            // A window whose join is under way belongs to the channel that sent it.
            const IRC_WINDOW &window = server->get_window(w);
            if (window.in_use || window.joining)
                continue;
            RAW_STRING command("/join ");
            command.append(channel->name);
            server->user_input(w, command);
            channel->window = w;
            channel->joined = 1;
            return true;
        }
        channel->window = -1;
        server->disconnect();
        channel->current_server = -1;
        return false;
    }
    if (channel->channel_servers.get_count() == 0)
        return false;
    // Set before the connection exists, since tick finds the server through it.
    channel->current_server = 0;
    return channel->channel_servers.get(0)->connect();
}

void IRC_MANAGER::part_channel(int32_t index)
{
    if (index == -1) {
        for (int32_t i = 0; i < channels.get_count(); ++i)
            part_channel(i);
        return;
    }
    if (index < 0 || index >= channels.get_count())
        return;
    IRCM_CHANNEL *channel = channels.get(index);
    IRCM_SERVER *server = get_channel_server(index);
    if (!server)
        return;
    if (channel->window >= 0)
        server->user_input(channel->window, RAW_STRING("/part"));
    channel->window = -1;
    channel->joined = 0;
    // Without this, tick would see a connected server and window -1 and join the channel again at
    // once.
    channel->current_server = -1;
}

IRCM_SERVER *IRC_MANAGER::get_channel_server(int32_t index) const
{
    if (index < 0 || index >= channels.get_count())
        return nullptr;
    const IRCM_CHANNEL *channel = channels.get(index);
    if (channel->current_server < 0 || channel->current_server >= channel->channel_servers.get_count())
        return nullptr;
    return channel->channel_servers.get(channel->current_server);
}

int16_t IRC_MANAGER::get_channel_window(int32_t index) const
{
    if (index < 0 || index >= channels.get_count())
        return -1;
    return channels.get(index)->window;
}

// Servers go first, so a registration read in this pass lets its channels join in the same pass.
// join_channel stores the window at once, and the test for -1 then keeps the join from being sent
// again.
int32_t IRC_MANAGER::tick()
{
    for (int32_t i = 0; i < servers.get_count(); ++i)
        servers.get(i)->tick();
    for (int32_t i = 0; i < channels.get_count(); ++i) {
        const IRCM_SERVER *server = get_channel_server(i);
        if (server && server->is_connected() && server->is_registered() && channels.get(i)->window == -1)
            join_channel(i);
    }
    return tick_results::go_on;
}
