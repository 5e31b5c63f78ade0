// Contracts that run out and what follows from them: reminders, one player at a time or as
// a club's list (301); a contract that has run out, with the club's choice to release or
// keep the player (302); a club's job offer to a human manager (303); and the contract
// clauses that take effect when a club goes up, goes down or misses promotion (306).
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class CONTRACT;
struct CONTRACT_CLAUSE;
class CONTAINER;
class EVENT;
class HUMAN_NON_PLAYER;
class TEAM_CONTAINER;

class CONTRACT_EXPIRES_SOON_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 301;
    // The "when" codes: next week, next month, three, six and twelve months ahead, and
    // the club's list.
    static constexpr uint8_t club_list = 6;
    // A player is listed while 100 or fewer are: the list holds 101 at most.
    static constexpr int32_t most_listed = 101;
    static constexpr int32_t most_teams = 255;
    static constexpr uint16_t team_list_version = 22;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *new_person, const CONTRACT *contract, uint8_t new_when);
    // Every player of the club's sides whose full contract with his side ends within 52
    // weeks; true when one is listed.
    bool setup_club_list(TEAM_CONTAINER *club);
    // Appends a side with the index its players start at; players appended after it are
    // its group. False once the list is full.
    bool add_team(TEAM_BASE *listed_team);
    bool add_player(PERSON *player);

    int32_t get_player_count() const { return player_count; }
    PERSON *get_player(int32_t i) const { return i >= 0 && i < player_count ? players[i] : nullptr; }
    int32_t get_team_count() const { return team_count; }
    int32_t get_first_count() const { return first_count; }

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t when = 0;

private:
    void append_club_list(RAW_STRING &output) const;

    PERSON *players[most_listed] = {};
    int32_t player_count = 0;
    TEAM_BASE *teams[most_teams] = {};
    int32_t team_count = 0;
    // The index in players of each listed side's first player.
    uint8_t first_players[most_teams] = {};
    int32_t first_count = 0;
};

class CONTRACT_EXPIRES_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 302;
    // The club's answers.
    static constexpr uint8_t released = 3;
    static constexpr uint8_t kept = 4;
    // The button actions and the release dialog's yes.
    static constexpr uint32_t release_action = 0x6661727Au;       // 'farz'
    static constexpr uint32_t offer_contract_action = 0x66617279u; // 'fary'
    static constexpr uint32_t confirm_release_action = 0x66617266u; // 'farf'
    static constexpr uint16_t youth_version = 9;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    void add_action_buttons(CONTAINER &container) override;
    bool handle_action(CONTAINER &container, const EVENT &event) override;
    DATABASE_RECORD *related_record() const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *new_person, const CONTRACT *contract, uint8_t player_leaves, uint8_t club_decided);
    void fill_text(RAW_STRING &text) const;

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t leaves = 0;
    // 1 the club decided, 0 the player did.
    uint8_t club_decision = 0;
    // A 17-year-old on a full contract without its professional byte.
    uint8_t youth = 0;
};

class HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 303;
    static constexpr uint8_t rejected = 7;
    static constexpr uint8_t accepted = 11;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    void add_action_buttons(CONTAINER &container) override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    // His answer given on the news screen's buttons.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *manager, const CONTRACT *contract, uint8_t to_him);
    // The manager's answer, 11 accept or 7 reject; applied for real, the transfer market
    // carries it out.
    void respond(uint8_t response, bool for_real);
    void fill_text(RAW_STRING &text) const;

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    // 1 for the copy to the manager offered the job.
    uint8_t addressed = 0;
};

class CONTRACT_CLAUSE_ACTIVATED_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 306;
    static constexpr uint8_t relegation_release = 1;
    static constexpr uint8_t no_promotion_release = 2;
    static constexpr uint8_t pay_rise = 4;
    static constexpr uint8_t pay_cut = 5;
    static constexpr int32_t most_listed = 40;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(TEAM_BASE *new_team, uint8_t new_clause_type, COMP *new_comp);
    // Lists the player with the clause's value; ignored once 40 are listed.
    void add_player(PERSON *player, const CONTRACT_CLAUSE *clause);
    // The same with the value itself.
    void add_player_value(PERSON *player, int32_t value);
    void fill_text(RAW_STRING &text) const;

    int32_t get_player_count() const { return player_count; }
    PERSON *get_player(int32_t i) const { return i >= 0 && i < player_count ? players[i] : nullptr; }

    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    uint8_t clause_type = 0;
    int32_t lowest_value = 0;
    int32_t highest_value = 0;

private:
    PERSON *players[most_listed] = {};
    int32_t player_count = 0;
};
