// A hand-made world for the morale tests: the database, a game in progress, one nation
// with a running league, and helpers that add clubs and players. The morale manager
// records every check it is asked to run, with the contract it ran on.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/rule_group.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/morale/morale_manager.h"
#include "plain_player.h"
#include "report_capture.h"

#include <memory>
#include <string>
#include <vector>

class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
    static void set_not_in_progress(GAME &game) { game.in_progress = 0; }
    static void set_morale_to_file(GAME &game, uint8_t value) { game.morale_to_file = value; }
    // Fresh generators draw from the seed, as in a game made or loaded, the slot's count
    // starting afresh as the clock's own move to a slot starts it.
    static void seed_draws(GAME &game, uint32_t seed)
    {
        game.seeded_draws = 1;
        game.random_seed = seed;
        game.reserved_counter = 0;
    }
};

namespace morale_test {

// A league that is running; its statistics are made on demand.
class LEAGUE : public ACTUAL_COMP
{
public:
    explicit LEAGUE(int32_t unique_id) : ACTUAL_COMP(unique_id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

// Finances in a chosen state.
class FIXED_FINANCE : public CLUB_FINANCE_BASE
{
public:
    int8_t get_financial_state() const override { return state; }
    uint8_t get_receivership() const override { return receivership; }
    int8_t state = 0;
    uint8_t receivership = 0;
};

// One check that ran: its name, the contract and what it was asked.
struct CALL
{
    std::string name;
    const CONTRACT *contract = nullptr;
    std::string detail;
};

class RECORDING_MORALE : public MORALE_MANAGER
{
public:
    std::vector<CALL> calls;

    std::vector<std::string> names_on(const CONTRACT *contract) const
    {
        std::vector<std::string> names;
        for (const CALL &call : calls)
            if (call.contract == contract)
                names.push_back(call.name);
        return names;
    }
    int count(const char *name, const CONTRACT *contract) const
    {
        int n = 0;
        for (const CALL &call : calls)
            n += call.name == name && call.contract == contract;
        return n;
    }

    bool check_bigger_club(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, double, bool) override { return note("bigger_club", c); }
    bool check_improved_contract(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, int32_t &, bool) override { return note("improved_contract", c); }
    bool check_first_team_place(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, double, bool) override { return note("first_team_place", c); }
    bool check_first_team_football(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, double, bool) override { return note("first_team_football", c); }
    bool check_new_challenge(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, double, bool) override { return note("new_challenge", c); }
    bool check_settling_in_area(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, bool) override { return note("settling_in_area", c); }
    bool check_settling_in_country(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, bool) override { return note("settling_in_country", c); }
    bool check_homesick(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, bool) override { return note("homesick", c); }
    bool check_club_finances(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, bool raise, bool) override
    {
        return note("club_finances", c, raise ? "raise" : "resolve");
    }
    bool check_underachieving(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, int32_t measure, bool raise, bool) override
    {
        return note("underachieving", c, std::to_string(measure) + (raise ? " raise" : " resolve"));
    }
    bool check_underachieving_follow_up(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, int32_t measure, bool raise) override
    {
        return note("underachieving_follow_up", c, std::to_string(measure) + (raise ? " raise" : " resolve"));
    }
    void check_manager(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *) override { note("manager", c); }
    bool check_personal_reasons(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *) override { return note("personal_reasons", c); }
    bool check_transfer_speculation(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, bool, bool) override { return note("transfer_speculation", c); }
    bool check_manager_listening(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, bool) override { return note("manager_listening", c); }
    bool check_dislikes_team_mate(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *) override { return note("dislikes_team_mate", c); }
    bool check_dislikes_assistant_manager(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *) override { return note("dislikes_assistant_manager", c); }
    bool check_dislikes_manager(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *) override { return note("dislikes_manager", c); }
    bool check_bid_rejected(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, TEAM_BASE *, bool) override { return note("bid_rejected", c); }
    bool react_to_sale_of_star_player(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, PERSON *, int32_t type) override
    {
        return note("sale_of_star_player", c, std::to_string(type));
    }
    bool react_to_sale_of_youngster(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, PERSON *, int32_t type) override
    {
        return note("sale_of_youngster", c, std::to_string(type));
    }
    bool react_to_replacement_rumours(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *, PERSON *, int32_t type) override
    {
        return note("replacement_rumours", c, std::to_string(type));
    }
    void update_happiness(ACTUAL_PLAYER *, CONTRACT *c, TEAM_BASE *) override { note("update_happiness", c); }
    bool check_harmony(ACTUAL_PLAYER *, CONTRACT *c, CLUB *, bool) override { return note("harmony", c); }

private:
    bool note(const char *name, const CONTRACT *contract, const std::string &detail = std::string())
    {
        calls.push_back({name, contract, detail});
        return false;
    }
};

// The world. The clock stands at 1 March 2003, slot 0.
class MORALE_WORLD
{
public:
    MORALE_WORLD()
    {
        GAME_TEST_ACCESS::set_in_progress(game);
        nation = new NATION;
        nation->set_modelled(true);
        add(table_ids::nations, nation, next_id++);
        league = new LEAGUE(next_id++);
        league->set_nation(nation);
        add(table_ids::competitions, league, league->get_unique_id());
        QV_DATE now;
        now.set_date_and_time(0, 1, 2, 2003, 0);
        database.set_current_date(now);
        morale.get_random().set_seed(RANDOM_SEED(1, 4242));
        clear_captured_reports();
    }
    MORALE_WORLD(const MORALE_WORLD &) = delete;
    MORALE_WORLD &operator=(const MORALE_WORLD &) = delete;

    void add(int32_t table, DATABASE_RECORD *record, int32_t unique_id)
    {
        record->set_unique_id(unique_id);
        database.get_table(table)->add_record(record);
    }

    // A club's first team of the reputation, in the league given (none for no league).
    TEAM *add_club(int16_t reputation = 5000, ACTUAL_COMP *division = nullptr)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        // As a club read from a file: its league is its first team's division alone.
        add(table_ids::clubs, club, next_id++);
        auto *team = new TEAM;
        team->set_owner(club);
        team->set_reputation(reputation);
        team->set_division(division);
        club->get_teams().add(team);
        add(table_ids::teams, team, next_id++);
        return team;
    }

    // A player of the team with a contract of the kind with its club, born on 1 March of
    // the year given; he plays for the team unless plays_for says otherwise.
    ACTUAL_PLAYER *add_player(TEAM *team, uint8_t kind = contract_kinds::full, int8_t happiness = 50,
                              uint16_t born = 1978, TEAM *plays_for = nullptr)
    {
        ACTUAL_PLAYER *player = make_plain_player(data, playing, born);
        add(table_ids::persons, player, next_id++);
        give_contract(player, team, kind, happiness);
        TEAM *side = plays_for ? plays_for : team;
        player->set_club_team(side);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        side->get_players().add(entry);
        return player;
    }

    CONTRACT *give_contract(ACTUAL_PLAYER *player, TEAM *team, uint8_t kind = contract_kinds::full,
                            int8_t happiness = 50)
    {
        CONTRACT *contract = create_contract(kind);
        contract->set_employer(team->get_owner());
        contract->set_squad_status(2);
        contract->happiness = happiness;
        player->add_contract(contract);
        return contract;
    }

    // A second nation, whose leagues are not played.
    NATION *foreign_nation()
    {
        if (!foreign) {
            foreign = new NATION;
            add(table_ids::nations, foreign, next_id++);
        }
        return foreign;
    }

    // The clock's slot (0-72) of today; the morale manager hears its tick.
    void tick(int32_t slot)
    {
        QV_DATE now = database.get_current_date();
        now.set_date_and_time(0, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
        for (int32_t s = 0; s < slot; ++s)
            now.next_time_slot();
        database.set_current_date(now);
        QVOS_MSG event;
        event.write_short(static_cast<int16_t>(now.get_time_code()));
        event.seek(0);
        morale.receive_process_event(process_events::clock_tick, &event);
    }
    // Every slot of today.
    void play_day()
    {
        for (int32_t slot = 0; slot < MORALE_MANAGER::slots_per_day; ++slot)
            tick(slot);
    }

    // Whatever the world's managers made in the run folder goes with the world, and the
    // run name with it: a game played later in the same process may run from another
    // program folder, where a run folder of this name does not exist. First, so that it
    // is let go last.
    struct RUN_FOLDER_RELEASE
    {
        ~RUN_FOLDER_RELEASE() { FOLDER::remove_run_folder(); }
    } run_folder;
    // The players' data outlive the players, which the database deletes.
    std::vector<std::unique_ptr<PERSON_DATA>> data;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    DATABASE database;
    GAME game;
    RECORDING_MORALE morale;
    std::vector<std::unique_ptr<RULE_GROUP>> groups;
    NATION *nation = nullptr;
    NATION *foreign = nullptr;
    LEAGUE *league = nullptr;
    int32_t next_id = 100;
};

} // namespace morale_test
