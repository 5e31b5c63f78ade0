// One side's players in the match being watched, one row each: squad number, card, name,
// what happened to him (injured, sent off, substituted, came on) and his statistics; the
// short form shows the rating and goals, the full form all twenty. A fifth panel shows
// both sides' short forms side by side under "Player Ratings".
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_PLAYER_STATS;
class TABLE;

class MATCH_TEAM_STATS_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t own_box_key = 0x666C6267u; // 'flbg'
    static constexpr uint32_t box_id = 0x6D747462u;      // 'mttb'
    static constexpr uint32_t grey_key = 0x636C6779u;    // 'clgy'
    static constexpr uint32_t man_of_the_match_colour = 0xFF60C0FFu;
    static constexpr uint32_t goals_colour = 0xFFFFF000u;
    // The statistic columns' first table column, and the columns of each form.
    static constexpr int32_t first_stat_column = 4;
    static constexpr int32_t goals_stat = 19;
    static constexpr int32_t rating_stat = 18;

    MATCH_TEAM_STATS_PANEL() = default;

    // 'new ' builds the table; 'pnup' and 'shwn' refresh it; 'pnrs' empties its rows, so
    // that the players of the next match are named afresh.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    // 0 home, 1 away.
    virtual int32_t get_side() const = 0;
    virtual bool is_full() const { return false; }

    bool build_contents();
    bool refresh();
    void create_row(int32_t row);
    void fill_row(const MATCH_PLAYER_STATS &player, int32_t row, int32_t man_of_the_match);

    TABLE *get_table() const { return table; }
    bool builds_own_box() const { return own_box; }
    // The statistics of the form: its length, and the statistic at a position.
    int32_t count_stat_columns() const;
    int32_t get_stat_at(int32_t position) const;

private:
    TABLE *table = nullptr;
    bool own_box = true;
};

class HOME_MATCH_TEAM_STATS_PANEL : public MATCH_TEAM_STATS_PANEL
{
public:
    static constexpr uint32_t class_code = 0x686D7374u; // 'hmst'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(HOME_MATCH_TEAM_STATS_PANEL::class_code, widget_category,
                                    "HOME_MATCH_TEAM_STATS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    int32_t get_side() const override { return 0; }
    bool is_full() const override { return false; }
};

class AWAY_MATCH_TEAM_STATS_PANEL : public MATCH_TEAM_STATS_PANEL
{
public:
    static constexpr uint32_t class_code = 0x616D7374u; // 'amst'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(AWAY_MATCH_TEAM_STATS_PANEL::class_code, widget_category,
                                    "AWAY_MATCH_TEAM_STATS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    int32_t get_side() const override { return 1; }
    bool is_full() const override { return false; }
};

class HOME_FULL_MATCH_TEAM_STATS_PANEL : public MATCH_TEAM_STATS_PANEL
{
public:
    static constexpr uint32_t class_code = 0x68666D73u; // 'hfms'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(HOME_FULL_MATCH_TEAM_STATS_PANEL::class_code, widget_category,
                                    "HOME_FULL_MATCH_TEAM_STATS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    int32_t get_side() const override { return 0; }
    bool is_full() const override { return true; }
};

class AWAY_FULL_MATCH_TEAM_STATS_PANEL : public MATCH_TEAM_STATS_PANEL
{
public:
    static constexpr uint32_t class_code = 0x61666D73u; // 'afms'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(AWAY_FULL_MATCH_TEAM_STATS_PANEL::class_code, widget_category,
                                    "AWAY_FULL_MATCH_TEAM_STATS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    int32_t get_side() const override { return 1; }
    bool is_full() const override { return true; }
};

class BOTH_MATCH_TEAM_STATS_PANELS : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x626D7473u; // 'bmts'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(BOTH_MATCH_TEAM_STATS_PANELS::class_code, widget_category,
                                    "BOTH_MATCH_TEAM_STATS_PANELS")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    BOTH_MATCH_TEAM_STATS_PANELS() = default;

    // 'new ' builds the two short forms; 'shwn' goes to them first; everything else is the
    // container's.
    bool handle_event(uint32_t type, EVENT &event) override;

    MATCH_TEAM_STATS_PANEL *get_home_panel() const { return home; }
    MATCH_TEAM_STATS_PANEL *get_away_panel() const { return away; }

private:
    void build();

    MATCH_TEAM_STATS_PANEL *home = nullptr;
    MATCH_TEAM_STATS_PANEL *away = nullptr;
};
