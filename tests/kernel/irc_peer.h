// A small chat server for the chat tests, over the host socket layer on the loopback
// interface: it takes the clients' connections, reads what they send line by line and
// sends them lines of its own. With relay on it plays a real server's part: registration
// replies, the echo of a join, messages passed on to the channel's other members and the
// answer to a ping.
#pragma once

#include "loopback_peer.h"
#include "platform/host/host_socket.h"

#include <string>
#include <vector>

class IRC_PEER
{
public:
    IRC_PEER()
        : port(loopback::find_free_port()), listener(host::open_stream_listener(loopback::address, port, 8, 0))
    {
    }
    ~IRC_PEER()
    {
        for (CLIENT &client : clients)
            host::close_socket(client.socket);
        host::close_socket(listener);
    }
    IRC_PEER(const IRC_PEER &) = delete;
    IRC_PEER &operator=(const IRC_PEER &) = delete;

    // Takes a connection that is waiting (a client connects before the peer accepts).
    bool accept()
    {
        const int socket = loopback::accept_waiting(listener);
        if (socket == host::NO_SOCKET)
            return false;
        clients.push_back({socket, "", {}, ""});
        return true;
    }

    bool send(size_t client, const std::string &bytes)
    {
        return loopback::write_all(clients[client].socket, bytes.data(), static_cast<int32_t>(bytes.size()));
    }
    bool send_line(size_t client, const std::string &line) { return send(client, line + "\r\n"); }

    // Reads what has come from every client without waiting; with relay on, answers it.
    void poll()
    {
        for (size_t i = 0; i < clients.size(); ++i) {
            char buffer[4096];
            for (;;) {
                const int32_t received = host::receive_bytes(clients[i].socket, buffer, sizeof(buffer));
                if (received <= 0)
                    break;
                clients[i].pending.append(buffer, static_cast<size_t>(received));
            }
            size_t end;
            while ((end = clients[i].pending.find("\r\n")) != std::string::npos) {
                const std::string line = clients[i].pending.substr(0, end);
                clients[i].pending.erase(0, end + 2);
                clients[i].lines.push_back(line);
                if (relay)
                    answer(i, line);
            }
        }
    }

    // Polls, letting the step run between polls, until the client has sent the line (or
    // the wait limit has passed).
    template <class STEP> bool wait_for_line(size_t client, const std::string &line, STEP step)
    {
        return loopback::retry([&] {
            step();
            poll();
            return client < clients.size() && has_line(client, line);
        });
    }

    bool has_line(size_t client, const std::string &line) const
    {
        for (const std::string &sent : clients[client].lines)
            if (sent == line)
                return true;
        return false;
    }

    struct CLIENT
    {
        int socket;
        std::string nick;
        std::vector<std::string> lines;
        std::string pending;
    };

    uint16_t port;
    int listener;
    std::vector<CLIENT> clients;
    bool relay = false;

private:
    static std::string word(const std::string &line, size_t index)
    {
        size_t start = 0;
        for (size_t i = 0; i < index && start != std::string::npos; ++i)
            start = line.find(' ', start) == std::string::npos ? std::string::npos : line.find(' ', start) + 1;
        if (start == std::string::npos)
            return "";
        return line.substr(start, line.find(' ', start) - start);
    }

    void answer(size_t from, const std::string &line)
    {
        const std::string command = word(line, 0);
        CLIENT &client = clients[from];
        if (command == "NICK") {
            client.nick = word(line, 1);
            send_line(from, ":relay 001 " + client.nick + " :Welcome");
            send_line(from, ":relay 376 " + client.nick + " :End of MOTD");
        } else if (command == "JOIN") {
            for (size_t i = 0; i < clients.size(); ++i)
                send_line(i, ":" + client.nick + "!u@h JOIN :" + word(line, 1));
        } else if (command == "PRIVMSG") {
            for (size_t i = 0; i < clients.size(); ++i)
                if (i != from)
                    send_line(i, ":" + client.nick + "!u@h " + line);
        } else if (command == "PING") {
            send_line(from, ":relay PONG relay :" + word(line, 1));
        }
    }
};
