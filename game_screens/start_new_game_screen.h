// Screen 4, the new-game screen: the nations to model, their league depths, whether each
// runs in full detail, and the nation whose season the game begins in. It works before a
// game exists: its choices go straight into the local rule groups and the game process,
// and its finish hands the creation to the game's deferred commands. The automatic set-up
// chooses its start by the same date rule (group_start_date).
#pragma once

#include "foundation/qv_date.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <vector>

class MESSAGE;
class RULE_GROUP;
class TABLE;
class WIDGET;

class START_NEW_GAME_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 4;

    // Action codes of the layout and of the cells the screen makes.
    static constexpr uint32_t depth_action = 0x6469766Cu;      // 'divl'
    static constexpr uint32_t deselect_action = 0x6473656Cu;   // 'dsel'
    static constexpr uint32_t finish_action = 0x66696E69u;     // 'fini'
    static constexpr uint32_t detail_action = 0x666F7265u;     // 'fore'
    static constexpr uint32_t start_action = 0x676D7364u;      // 'gmsd'
    static constexpr uint32_t model_action = 0x72756C65u;      // 'rule'
    static constexpr uint32_t recommend_action = 0x73656C72u;  // 'selr'
    // Widgets the layout provides.
    static constexpr uint32_t table_id = 0x6C656167u;          // 'leag'
    static constexpr uint32_t summary_id = 0x736E6770u;        // 'sngp'
    static constexpr uint32_t help_id = 0x68656C70u;           // 'help'
    // Event properties.
    static constexpr uint32_t group_key = 0x72677270u;         // 'rgrp'
    static constexpr uint32_t row_key = 0x696E6478u;           // 'indx'

    // One rule group ranked for the recommended selection.
    struct BIASED_REPUTATION
    {
        int16_t value = 0;
        RULE_GROUP *group = nullptr;
        uint8_t order = 0;
    };

    // The fresh screen the game opens once the world is loaded: the shared screen state
    // cleared, and every row at its group's default depth.
    START_NEW_GAME_SCREEN();
    // The screen with the arguments it was saved with: the sub-option code, then a 16-bit
    // count and one 32-bit depth a row. Depths are kept within their group's levels; a row
    // the arguments leave out takes its default and an extra depth is dropped.
    explicit START_NEW_GAME_SCREEN(MESSAGE &arguments);

    void write_request(MESSAGE &message) override;
    void get_layout_name(TYPED_VALUE &value) const override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The day a game begins when it starts with the group's first season: the group's
    // season start in 2003 for a start in January to June, else in 2002, kept on the
    // weekday of the stored start, less the group's lead-in days. Day 0 of 1900 for none.
    // The game's own rule, group_start_date.
    static QV_SHORT_DATE get_group_start_date(const RULE_GROUP *group);
    // The nation a keyboard language preselects, by its database id (765 for any
    // language the table does not name).
    static int32_t default_nation_id(const RAW_STRING &language);
    // Leagues the recommendation fills for the memory (MB) and the machine class.
    static int32_t recommended_league_count(uint32_t memory, int32_t machine_class);
    // Divisions beyond which the summary warns, for the memory (MB).
    static int32_t division_warning_limit(uint32_t memory);
    // The list's title: "3 Divisions from 2 Nations", one of either in the singular.
    static RAW_STRING summary_title(int32_t nations, int32_t divisions);

    // The rule group of the keyboard language's nation (its own, else its continent's).
    static RULE_GROUP *default_nation();
    // The playable groups ranked by their top league's reputation, weighted towards the
    // home group's continent; equal values keep the rule groups' order.
    void build_reputation_list(const RULE_GROUP *home_group);

    int32_t count_rows() const { return static_cast<int32_t>(rows.size()); }
    RULE_GROUP *get_row(int32_t row) const;
    uint32_t get_depth(int32_t row) const;
    const std::vector<BIASED_REPUTATION> &get_reputation_list() const { return reputations; }

private:
    // The groups a new game can model, sorted by their nation's name.
    void collect_rule_groups();
    // The depth kept within the row's group: its default for a value beyond its levels.
    uint32_t clamp_depth(int32_t row, uint32_t depth) const;
    uint32_t default_depth(const RULE_GROUP *group) const;
    int32_t find_row(const RULE_GROUP *group) const;
    // Looked up at each use: a rebuild of the contents replaces them.
    TABLE *get_table();
    WIDGET *get_help();
    void build_rows();
    void refresh_rows();
    // The group's start date becomes the game's start, with its row.
    static void make_start(int32_t row, const RULE_GROUP *group);
    bool select_recommended(bool add_others);
    bool choose_start(const EVENT &event);
    bool toggle_modelled(const EVENT &event);

    std::vector<RULE_GROUP *> rows;
    std::vector<uint32_t> depths;
    std::vector<BIASED_REPUTATION> reputations;
};
