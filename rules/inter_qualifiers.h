// The qualifying competitions of the African, European and Asian championships: each links
// its finals once their host is chosen, leaves out the sides the finals hold already, plays
// home-and-away groups and enters its qualifiers in the finals' list.
#pragma once

#include "rules/national_tournaments.h"

class LEAGUE_SETTINGS;

namespace inter_qualifier_ids {
constexpr int32_t africa_qualifying = 147032;
constexpr int32_t africa_finals = 1301390;
constexpr int32_t europe_qualifying = 100109;
constexpr int32_t europe_finals = 1301388;
constexpr int32_t asia_qualifying = 102412;
constexpr int32_t asia_finals = 102414;
} // namespace inter_qualifier_ids

// Africa: the continent's sides by ranking, at most 49, in thirteen groups (ten of four,
// three of three) with their fixed places; the winners and, for the places the hosts and
// holders leave, the best runners-up of the groups of four go to the finals.
class INTER_AFRICA_NATIONS_QUAL : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t most_entrants = 49;
    static constexpr uint8_t group_count = 13;
    // The finals' places beyond the group winners that hosts and holders may take.
    static constexpr uint8_t open_places = 3;
    static constexpr uint16_t template_year = 2000;

    INTER_AFRICA_NATIONS_QUAL();
    void on_host_chosen() override;
    // Counts the places taken (reset first), then the group stage without pots.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    uint8_t get_draw_section(TEAM *team) override;

    uint8_t get_places_taken() const { return places_taken; }

private:
    // The continent's sides in the finals' list for another reason than qualifying.
    uint8_t places_taken = 0;
};

// Europe: the continent's sides by reputation in ten groups (nine with two hosts) whose
// winners go to the finals; with one host (or none decided) the runners-up meet in
// two-legged play-offs, with two the best runner-up goes through and the next eight play
// them. The 2002 edition opens with its first real results.
class INTER_EURO_CHAMP_QUAL : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t most_entrants = 52;
    static constexpr uint16_t template_year = 2000;
    static constexpr int8_t group_stage_index = 0;

    INTER_EURO_CHAMP_QUAL();
    void on_host_chosen() override;
    // Counts the hosts, sets the stage count (two, three with two hosts) and builds the
    // groups; a list longer than the groups' places is cut by reputation with a warning.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The groups' end builds the runners-up ranking (two hosts) and the play-offs.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;
    void add_real_results(STAGE *stage, LEAGUE_FIXTURE_LIST &fixtures) override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    uint8_t get_draw_section(TEAM *team) override;

    uint8_t get_host_count() const { return host_count; }
    // 9 with two hosts, else 10.
    uint8_t get_group_count() const;
    // How many of the first groups hold six sides.
    uint8_t get_groups_of_six() const;
    int16_t get_playoff_teams() const { return host_count == 2 ? 8 : 10; }

    // One real match: kick-off, day, month 0-11, year, home and away side, and the goals
    // (-1 still to play).
    struct REAL_MATCH
    {
        int16_t hhmm;
        int8_t day;
        int8_t month;
        uint16_t year;
        int32_t home_id;
        int32_t away_id;
        int8_t home_goals;
        int8_t away_goals;
    };
    // The real fixtures of the 2002 edition's group (0-9); none for a group without them.
    static const REAL_MATCH *get_real_matches(int32_t group, int32_t &count);

private:
    STAGE_SETTINGS *create_group_settings(int16_t &team_count);
    STAGE_SETTINGS *create_runners_up_settings(int16_t &team_count);
    STAGE_SETTINGS *create_playoff_settings(int16_t &team_count);
    int8_t get_playoff_index() const { return host_count == 2 ? 2 : 1; }

    // The host nations of the linked finals: 0, 1 or 2.
    uint8_t host_count = 0;
};

// Asia: the continent's 42 strongest by ranking; the first 21 have byes, the rest play
// seven preliminary groups of three whose winners join them in seven main groups of four,
// the first two of each going to the finals. Held from 2003.
class INTER_ASIA_NATIONS_QUAL : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t most_entrants = 42;
    static constexpr int16_t byes = 21;
    static constexpr uint16_t template_year = 2000;

    INTER_ASIA_NATIONS_QUAL();
    void on_host_chosen() override;
    // The byes into the own list with reason 3, the rest into the preliminary groups.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // The preliminary groups' end builds the main groups.
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool is_held_this_season() const override;
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

private:
    STAGE_SETTINGS *create_preliminary_settings(int16_t &team_count);
    STAGE_SETTINGS *create_main_settings(int16_t &team_count);
};
