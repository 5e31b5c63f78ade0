// Screen 17: picking a network game to join. It lists the games this machine's discovery
// has found, those of the local network or those the game-database servers name, and
// connects the window to one of them, or to a host typed in by address; once connected
// the game status screen takes over and talks to the host. Everything happens on this
// machine: the screen sends the screen server nothing and shows without any reply.
#pragma once

#include "game_screens/global_screen.h"

#include <cstdint>

class GAME_DISCOVERY;
class MESSAGE;
class NETWORK_GAME;
class TABLE;

class JOIN_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 17;
    // The port a typed address is joined on.
    static constexpr uint16_t game_port = 9092;

    // The sub-options: the local network's games and the listed internet games.
    static constexpr uint32_t local_games = 1;
    static constexpr uint32_t internet_games = 2;

    // The actions of a game's name, "Refresh" and "Join Other" (with its dialog's OK).
    static constexpr uint32_t join_listed_action = 49;
    static constexpr uint32_t refresh_action = 50;
    static constexpr uint32_t join_other_action = 51;

    // Both search the local network and ask the game-database servers at once.
    static constexpr uint8_t search_flags = 3;

    // A fresh visit: the cached game state of the window's last game is let go.
    JOIN_SCREEN();
    // Again from the history, with its sub-option.
    explicit JOIN_SCREEN(MESSAGE &arguments);
    ~JOIN_SCREEN() override;

    void write_request(MESSAGE &message) override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;
    // Rebuilt whenever the discovery's list has changed since the last copy.
    void idle_update() override;
    void build_contents() override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The copy of the discovery's list the table shows.
    int16_t get_game_count() const { return game_count; }
    const NETWORK_GAME *get_game(int32_t index) const;

    // The discovery of this process's kernel; none without a kernel.
    static GAME_DISCOVERY *find_discovery();

private:
    void start_search();
    void add_rows(TABLE &table);
    void join_listed(const EVENT &event);
    void join_other(EVENT &event);
    void join(const RAW_STRING &address, uint16_t port, bool through_proxy);

    NETWORK_GAME *games = nullptr;
    int16_t game_count = 0;
};
