// The World Cup's six qualifying zones. Each links the finals, leaves the finals' hosts
// out of its entrants, counts the hosts its continent supplies and fits its format to that
// count, and sends its qualifiers into the finals' qualified-team list. Asia and North and
// Central America meet in an inter-zone play-off that Asia plays and the other zone shows.
#pragma once

#include "competitions/stage.h"
#include "rules/national_tournaments.h"

#include <cstdint>

class FIXTURE;

namespace wc_comp_ids {
constexpr int32_t oceania = 100100;
constexpr int32_t concacaf = 100101;
constexpr int32_t asia = 100102;
constexpr int32_t south_america = 100103;
constexpr int32_t africa = 100104;
constexpr int32_t europe = 100105;
} // namespace wc_comp_ids

// What the zones share: the finals they feed, their entrants and their host count.
class WC_ZONE : public NATIONAL_TOURNAMENT
{
public:
    explicit WC_ZONE(const TOURNAMENT_IDENTITY &identity);

    // Links the finals.
    void on_host_chosen() override;
    // Band by band from the zone's own table.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The first side of every nation of the zone's continent in table order, without the
    // finals' hosts while the finals are played.
    void list_entrants(ARRAY<TEAM *, int16_t> &list) const;
    // The linked finals' hosts in the continent (and region, -1 any); 0 while the finals
    // are not played.
    int32_t count_hosts(int32_t region_id) const;
    // The continent whose nations the zone of that competition id takes.
    static int32_t continent_of_zone(int32_t comp_id);

protected:
    // The bands of the edition as it stands: count, stage name, outcome.
    virtual const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) = 0;
    // The finals linked and the host count read again, at the edition's start.
    ACTUAL_COMP *link_and_count();

    uint8_t hosts = 0;
};

class WC_AFRICA : public WC_ZONE
{
public:
    WC_AFRICA();
    ~WC_AFRICA() override;

    // 50 without a host in Africa, else 48.
    int16_t get_first_round_size() const { return hosts == 0 ? 50 : 48; }
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    uint8_t get_hosts() const { return hosts; }
    const ARRAY<TEAM *, int16_t> &get_byes() const { return byes; }

protected:
    const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) override;

private:
    STEP_ARRAY<TEAM *, int16_t, 10> byes;
};

class WC_ASIA : public WC_ZONE
{
public:
    WC_ASIA();

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    // Built once: while Asia has its single match but no fourth stage yet, from Asia's
    // team for it and North and Central America's; that zone then shows it. When the other
    // zone's final round has ended without one team for it, or the zone is not there,
    // the edition goes on without it and Asia's team goes out.
    void try_build_inter_zone_playoff();

    uint8_t get_hosts() const { return hosts; }

protected:
    const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) override;

private:
    // The North and Central American zone while it is played; none otherwise.
    class WC_CONCACAF *find_partner() const;
    void drop_inter_zone_playoff(const char *why);
};

class WC_CONCACAF : public WC_ZONE
{
public:
    WC_CONCACAF();
    ~WC_CONCACAF() override;

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    // The one team the finished final round sends to the inter-zone play-off; none while
    // the round runs, when it is not there or when it sends on other than one.
    TEAM *get_playoff_team() const;
    // Whether the final round has ended.
    bool is_final_round_over() const;

    uint8_t get_hosts_a() const { return hosts; }
    uint8_t get_hosts_b() const { return hosts_b; }
    const ARRAY<TEAM *, int16_t> &get_list_a() const { return list_a; }
    const ARRAY<TEAM *, int16_t> &get_list_b() const { return list_b; }

protected:
    const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) override;

private:
    void try_build_playoffs();

    uint8_t hosts_b = 0;
    STAGE_POSITION_DESCRIPTION bands_now[11] = {};
    STEP_ARRAY<TEAM *, int16_t, 10> list_a;
    STEP_ARRAY<TEAM *, int16_t, 10> list_b;
};

class WC_EUROPE : public WC_ZONE
{
private:
    STAGE_POSITION_DESCRIPTION bands_now[7] = {};

    // The runners-up straight through to the finals, and the sides of the play-offs.
    int32_t direct_places() const;
    int16_t playoff_teams() const;

public:
    WC_EUROPE();

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    uint8_t get_hosts() const { return hosts; }

protected:
    const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) override;
};

class WC_OCEANIA : public WC_ZONE
{
public:
    WC_OCEANIA();

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void on_stage_finished(STAGE *stage) override;
    void add_round_dates() override;
    // The host's group plays at the shared ground unless the host is another nation than
    // the one whose ground it is; then the fixture venue chooser takes it (code 2).
    bool choose_venue(FIXTURE *fixture, uint8_t &venue_code) override;

protected:
    const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) override;
};

class WC_SOUTH_AMERICA : public WC_ZONE
{
public:
    WC_SOUTH_AMERICA();

    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    bool save_extra(DATA_STREAM &stream) const override;
    bool load_extra(DATA_STREAM &stream) override;

    uint8_t get_hosts() const { return hosts; }

protected:
    const STAGE_POSITION_DESCRIPTION *get_bands(int32_t &count) override;

private:
    // The bands' table, sized by the edition's teams.
    STAGE_POSITION_DESCRIPTION bands[10] = {};
};
