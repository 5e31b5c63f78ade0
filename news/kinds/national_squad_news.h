// The media's stories on named national squads: the press criticising a national manager
// who packed his squad with players of the club side he also runs, and the notice to a
// club's manager of which of his players were called up, where he may give them their
// instructions for friendlies.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "news/kinds/call_up.h"
#include "news/kinds/national_news_support.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class FIXTURE;

class MEDIA_BIASED_SQUAD_SELECTION : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 415;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Without a competition the side's opponents are listed from the fixture's kick-off,
    // or from now when there is no fixture. addressed is 1 in the copy for the national
    // manager himself.
    void setup(TEAM_BASE *national, TEAM_BASE *club, PERSON *boss, uint8_t count, COMP *for_comp,
               const FIXTURE *fixture, uint8_t addressed);
    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *national_team = nullptr;
    TEAM_BASE *club_side = nullptr;
    PERSON *manager = nullptr;
    COMP *comp = nullptr;
    uint8_t club_players = 0;
    uint8_t addressed_to_manager = 0;
    national_news::OPPONENT_LIST opponents;
};

class PLAYER_IN_NATIONAL_SQUAD_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 416;
    // The news stream version that brought the instruction lists.
    static constexpr uint16_t instructions_version = 20;
    // The status the instructions leave.
    static constexpr uint8_t instructed = 1;
    // The lists travel behind 8-bit counts.
    static constexpr int32_t list_limit = 127;

    PLAYER_IN_NATIONAL_SQUAD_NEWS() = default;
    ~PLAYER_IN_NATIONAL_SQUAD_NEWS() override;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void button_text(RAW_STRING &output) const override;
    // The instructions screen for every called-up player with his national side.
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The item keeps copies of the call-ups: their creator frees its own after sending.
    // The total is the sum of their players. The item offers its optional answer.
    void setup(TEAM_BASE *club, const ARRAY<CALL_UP *, int8_t> &given, COMP *for_comp);
    // The instructions the manager gave: the players told to play half a game and those
    // withdrawn replace the earlier ones, and the notice is answered.
    void record_instructions(const ARRAY<PERSON *, int32_t> &half_game, const ARRAY<PERSON *, int32_t> &withdrawn);

    TEAM_BASE *club_team = nullptr;
    COMP *comp = nullptr;
    DEL_STEP_ARRAY<CALL_UP *, int8_t, 2> call_ups;
    uint8_t total_called_up = 0;
    STEP_ARRAY<PERSON *, int32_t, 4> half_game_players;
    STEP_ARRAY<PERSON *, int32_t, 4> withdrawn_players;

private:
    void build_body(RAW_STRING &output) const;
    void append_call_up_sentence(RAW_STRING &output, const CALL_UP &call_up) const;
    void append_call_up_list(RAW_STRING &output) const;
};
