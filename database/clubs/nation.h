// A football nation: the container of its national sides, where it lies, its languages,
// the levels its clubs' money is judged by, its world ranking and continental figures,
// the ranges of the name tables its people are named from, and its call-up lists.
#pragma once

#include "database/clubs/team_container.h"
#include "foundation/loop_array.h"

#include <cstdint>

class NEWS_ITEM_LOOP_ARRAY;
class STADIUM;

// One counted international result of the world ranking.
struct RANKING_RESULT
{
    uint8_t points = 0;
    uint8_t month = 0;
    int16_t year = 0;
};

class NATION : public TEAM_CONTAINER
{
public:
    // A new game keeps a nation's national team open to a new manager only with this
    // many staff of its nationality kept.
    static constexpr int32_t staff_for_national_team = 150;
    // The layout versions that first hold a field.
    static constexpr int16_t ranking_version = 34;
    static constexpr int16_t host_value_b_version = 51;
    static constexpr int16_t host_byte_b_version = 57;
    static constexpr int16_t extra_byte_version = 65;
    // The squad pools: group 0 for the senior side, group 1 for the second national side.
    static constexpr int32_t pool_group_count = 2;
    static constexpr int32_t pools_per_group = 4;
    static constexpr int32_t callup_limit = 32767;

    NATION();
    ~NATION() override;

    // The host part (or, in a client's file, the reputation alone), the common part, then
    // the TEAM_CONTAINER part; filed into the nation table.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // Places and languages; with the host flag the national stadium, and once the persons
    // are in, the call-up list and the pools (an index that names no person leaves them).
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    bool is_club() const override { return false; }
    // "3letter" the code, "nationality" the adjective, anything else the container's names.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "nation"; }
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override;
    // Staff and players of the national sides. A refused move changes nothing.
    bool add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                    uint8_t relationship_level) override;
    // Without a side, his own national side; false when he has none.
    bool remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal) override;
    // Out of the side's squad, as his club's manager asks; false when he is not in it.
    bool withdraw_player(PERSON *player, TEAM_BASE *side);

    int16_t get_club_count() const { return club_count; }
    void set_club_count(int16_t count) { club_count = count; }
    // Makes the language the nation's main one, in place of the main one it had.
    void set_first_language(LANGUAGE *language);
    // Where the nation's names of a table (15 first, 16 second, 17 common) begin, and
    // how many there are; 0 for any other table.
    int32_t get_first_name_position(int32_t table_id) const;
    int32_t get_name_count(int32_t table_id) const;
    void set_names(int32_t table_id, int32_t first_position, int32_t count);
    // As above, but any table other than 15 and 16 is the common names'.
    int32_t get_name_table_start(int32_t table_kind) const;
    int32_t get_name_table_count(int32_t table_kind) const;

    RAW_STRING three_letter_code;
    RAW_STRING nationality;

    // Its own rule group, else its continent's; none before the rule groups bind.
    RULE_GROUP *get_rule_group() const override;
    void set_rule_group(RULE_GROUP *group) { rule_group = group; }
    CONTINENT *get_continent() const { return continent.get(); }
    void set_continent(CONTINENT *value) { continent.set(value); }
    REGION *get_region() const { return region.get(); }
    void set_region(REGION *value) { region.set(value); }
    CITY *get_capital_city() const { return capital_city.get(); }
    void set_capital_city(CITY *value) { capital_city.set(value); }
    STADIUM *get_national_stadium() const { return national_stadium.get(); }
    void set_national_stadium(STADIUM *value) { national_stadium.set(value); }
    // The nation's languages, its main one first.
    ARRAY<LANGUAGE *, uint8_t> &get_languages() { return languages; }
    // The first, second or third of its languages; none when it has fewer.
    LANGUAGE *get_first_language() const { return languages.get_count() > 0 ? languages.get(0) : nullptr; }
    LANGUAGE *get_second_language() const { return languages.get_count() > 1 ? languages.get(1) : nullptr; }
    LANGUAGE *get_third_language() const { return languages.get_count() > 2 ? languages.get(2) : nullptr; }
    int32_t get_kept_staff_count() const { return kept_staff_count; }
    void set_kept_staff_count(int32_t count) { kept_staff_count = count; }
    int32_t get_kept_player_count() const { return kept_player_count; }
    void set_kept_player_count(int32_t count) { kept_player_count = count; }
    // The nation's own reputation (0-10000), not its first team's.
    int16_t get_nation_reputation() const { return reputation; }
    void set_nation_reputation(int16_t value) { reputation = value; }
    // Its football standard (0-20), set against club reputation / 500.
    int8_t get_standing() const { return static_cast<int8_t>(football_standard); }
    void set_standing(int8_t value) { football_standard = static_cast<uint8_t>(value); }
    // Set when the nation's rule group is chosen for a new game.
    bool is_playable() const { return playable != 0; }
    void set_playable(bool value) { playable = value ? 1 : 0; }
    // Set when its rule group's competitions are played in this game.
    bool is_modelled() const { return modelled != 0; }
    void set_modelled(bool value) { modelled = value ? 1 : 0; }
    // Set when its rule group's entry points come from a replacement library.
    bool has_rule_group_library() const { return rule_group_library != 0; }
    void set_rule_group_library(bool value) { rule_group_library = value ? 1 : 0; }
    // The league levels of its rule group; 0 without one.
    int8_t get_league_level_count() const;
    // 0 highest wages to 3 lowest.
    uint8_t get_wage_level() const { return wage_level; }
    void set_wage_level(uint8_t value) { wage_level = value; }
    // 0 to 20, to compare with a club's reputation / 500.
    uint8_t get_football_standard() const { return football_standard; }
    void set_football_standard(uint8_t value) { football_standard = value; }

    // A nation short of players lets anyone of its own into its squad pools, however
    // little known; the flag is kept in the host's byte A.
    bool lets_anyone_into_pools() const { return host_byte_a != 0; }
    void set_lets_anyone_into_pools(bool value) { host_byte_a = value ? 1 : 0; }
    // The sum of the four list counts of pool group 0 or 1.
    int32_t count_pool_entries(int32_t group) const;
    ARRAY<STORED_REFERENCE<PERSON>, uint8_t> &get_squad_pool(int32_t group, int32_t list);
    int16_t get_squad_pool_figure(int32_t group, int32_t list) const;
    void set_squad_pool_figure(int32_t group, int32_t list, int16_t value);
    // Every word of the text, in any case, in one of its names, its code or its adjective,
    // accents taken off them.
    bool matches_search_text(const RAW_STRING &text) const;
    ARRAY<STORED_REFERENCE<PERSON>, int16_t> &get_callup_list() { return callup_list; }
    bool is_on_callup_list(const PERSON *person) const;
    // At the end, once; false for none or a full list.
    bool add_to_callup_list(PERSON *person);
    void remove_from_callup_list(const PERSON *person);
    // Whether the person counts as foreign here, blocs included.
    bool is_person_foreign(const PERSON *person) const;

    void add_ranking_result(uint8_t points, const QV_SHORT_DATE &date);
    // Drops the results older than twelve months before the month and year, sorts the
    // rest by points and answers their ranking total; count their number.
    int32_t get_ranking_result_points(int32_t &count, int32_t month, int32_t year);
    ARRAY<RANKING_RESULT *, int8_t> &get_ranking_results() { return ranking_results; }
    // The ring itself: its base's get walks the slots, not the months oldest first.
    LOOP_ARRAY<int16_t, int8_t, 8> &get_ranking_history() { return ranking_history; }
    ARRAY<float, int8_t> &get_coefficient_history() { return coefficient_history; }
    void shift_coefficient_history();
    void set_latest_coefficient(float value);

    // Whether the other nation's people are foreigners here; a few groups of nations
    // are one for this.
    bool is_foreign_nation(const NATION *other) const;
    // Whether this nation treats the other's people as its own.
    bool treats_as_domestic(const NATION *other) const;
    NEWS_ITEM_LOOP_ARRAY &get_news_loop() { return *news_loop; }
    // One entry of the language file's nation list: names, code, adjective and other
    // names; an id that names no nation is read and dropped. The writer is its exact inverse.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;

    // How spread out the nation is: away supporters' travel thins by (n + 1) squared
    // where n is not 1. The world file's extra byte, read as signed.
    int8_t get_distance_byte() const { return static_cast<int8_t>(extra_byte); }
    void set_distance_byte(int8_t value) { extra_byte = static_cast<uint8_t>(value); }

    uint8_t nation_flag_byte = 0;
    uint8_t club_wealth_level = 0;
    uint8_t domestic_status = 0;
    uint8_t commercial_level = 0;
    uint8_t football_standard = 0;
    uint8_t extra_byte = 0;
    DEL_ARRAY<RAW_STRING *, int8_t> other_names;
    uint8_t runtime_byte = 0;
    int16_t reputation = 0;
    uint8_t host_byte_a = 0;
    int16_t host_short_value = 0;
    int32_t host_value_a = 0;
    int32_t host_value_b = 0;
    int16_t ranking_position = 0;
    int16_t ranking_points = 0;
    uint8_t host_byte_b = 0;
    uint8_t wage_level = 0;
    float host_float_value = 0.0f;
    int16_t pool_figure = 0;

private:
    STORED_REFERENCE<CONTINENT> continent;
    STORED_REFERENCE<REGION> region;
    STEP_ARRAY<LANGUAGE *, uint8_t, 1> languages;
    // The languages' table indices a file gave, until the resolving pass.
    STEP_ARRAY<int32_t, uint8_t, 1> stored_languages;
    bool languages_resolved = true;
    STORED_REFERENCE<CITY> capital_city;
    STORED_REFERENCE<STADIUM> national_stadium;
    LOOP_ARRAY<int16_t, int8_t, 8> ranking_history;
    DEL_STEP_ARRAY<RANKING_RESULT *, int8_t, 4> ranking_results;
    STEP_ARRAY<float, int8_t, 4> coefficient_history;
    RULE_GROUP *rule_group = nullptr;
    NEWS_ITEM_LOOP_ARRAY *news_loop;
    // Per name table (first, second, common names): where the nation's names begin and
    // how many there are.
    int32_t first_name_position[3] = {};
    int32_t name_count[3] = {};
    STEP_ARRAY<STORED_REFERENCE<PERSON>, int16_t, 8> callup_list;
    struct SQUAD_POOL
    {
        int16_t figure = 0;
        STEP_ARRAY<STORED_REFERENCE<PERSON>, uint8_t, 4> persons;
    };
    SQUAD_POOL squad_pools[pool_group_count][pools_per_group];

    // Run-time members, never stored.
    uint8_t playable = 0;
    int16_t club_count = 0;
    int32_t kept_player_count = 0;
    int32_t kept_staff_count = 0;
    uint8_t modelled = 0;
    uint8_t rule_group_library = 0;
};
