// The news that asks a human manager to register his club's squad for a competition by a
// deadline, and the news that asks him to give out his team's squad numbers. Both wait
// for his answer on the club screen; left unanswered, the game answers for him.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class FIXTURE_RULES;
class SQUAD_SELECTION_DEADLINE_DATE;
class TEAM_BASE;
struct SQUAD_SELECTION_TEAM;

class SQUAD_SELECTION_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind_id = 8;
    // The phases of the registration.
    enum PHASE : uint8_t
    {
        qualifying_phase = 1,
        first_group_phase = 2,
        latter_stages = 3,
        first_three_rounds = 4,
        final_roster = 5,
        preliminary_roster = 6,
    };

    SQUAD_SELECTION_NEWS();
    ~SQUAD_SELECTION_NEWS() override;

    uint16_t type_id() const override { return kind_id; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    // Left unanswered, the squad is registered as a computer manager would register it.
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // False, and nothing to send, when the club has already registered its maximum and
    // may add nobody; otherwise the item waits a day for the answer.
    bool setup(TEAM_BASE *for_team, COMP *for_comp, uint8_t for_phase, uint8_t most_players,
               uint8_t more_players, const SQUAD_SELECTION_RULES *rules, uint8_t options, uint8_t registration);
    // The deadline's entry, date and rule set; false also without a team or a
    // registration class.
    bool setup(const SQUAD_SELECTION_TEAM &entry, const SQUAD_SELECTION_DEADLINE_DATE &date,
               const FIXTURE_RULES &rules);
    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    uint8_t phase = 0;
    uint8_t maximum = 0;
    uint8_t additional = 0;
    uint8_t registered = 0;
    uint8_t registration_class = 0;
    SQUAD_SELECTION_RULES rules;
    uint8_t rule_options = 0;
};

class SQUAD_NUMBERS_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind_id = 15;

    uint16_t type_id() const override { return kind_id; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    // Left unanswered, the numbers are given out and made final.
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The item waits two days for the answer.
    void setup(TEAM_BASE *numbered);

    TEAM_BASE *team = nullptr;
};
