// The teams of the world: every side a club or a nation fields. A club's first team has
// kind 0; its other kinds are its reserve, lettered, draft and age-limited sides.
#pragma once

#include "database/database_record.h"
#include "database/stored_reference.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class CITY;
class CLUB;
class COMP;
class COMP_HISTORY;
class NATION;
class NON_PLAYER;
class PERSON;
class PLAYER;
class STADIUM;
class TEAM_COMP_STATS;
class TEAM_CONTAINER;

// Dates a side is committed elsewhere: a finals tournament, a friendly tour or an
// international match.
struct TEAM_FIXTURE_BLOCK
{
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    // The fixture or competition the block belongs to.
    int16_t key = 0;
    uint8_t kind = 0;
    // The type of the competition the block was made for (a friendly tour's is 9); held
    // while the game runs.
    uint8_t comp_type = 0;
};

// A competition of a side's honours: the years it won it, came second and came third.
struct TEAM_HONOURS_ENTRY
{
    COMP *comp = nullptr;
    ARRAY<int16_t, int16_t> years[3];
};

// A side's statistics entry in one competition; held while the game runs.
struct TEAM_COMP_STATS_LINK
{
    COMP *comp = nullptr;
    TEAM_COMP_STATS *stats = nullptr;
};

class TEAM_BASE : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    static constexpr int32_t first_team = 0;

    TEAM_BASE() = default;
    // A side of the owner: national when the owner is a nation, not human-managed when made.
    TEAM_BASE(int32_t kind, TEAM_CONTAINER *owner, uint8_t attached);

    // The kind, the national and attached bytes and the owner's index, then the common
    // part; the team is filed into the team table at the position being loaded.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The owner, from the nation table for a national side, else from the club table.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "team"; }
    // Clicking the name opens the side; its context menu asks for the side's actions.
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override;

    void init();

    TEAM_CONTAINER *get_owner() const { return owner; }
    void set_owner(TEAM_CONTAINER *value);
    int32_t get_kind() const { return kind; }
    void set_kind(int32_t value) { kind = value; }
    bool is_national() const { return national != 0; }
    // The owner byte as stored: 0 a club's side, 1 a nation's.
    uint8_t get_owner_byte() const { return national; }
    void set_national(bool value) { national = value ? 1 : 0; }
    uint8_t get_attached() const { return attached; }
    void set_attached(uint8_t value) { attached = value; }
    uint8_t get_human_marker() const { return human_marker; }
    void set_human_marker(uint8_t value) { human_marker = value; }
    const RAW_STRING &get_name() const { return name; }
    void set_name(const RAW_STRING &value) { name = value; }

    // The owner when the side is a club's, else none.
    CLUB *get_club() const;
    // The owner when the side is national, else its club's nation.
    NATION *get_nation() const;
    // The owner for a national side; else the nation of the city of the club's first-team
    // ground, or the club's own nation when that ground names none.
    NATION *get_based_nation() const;
    // The owner for a national side; else the nation of the competition the club's first
    // team plays in, or the club's own nation without one.
    NATION *get_league_nation() const;
    // 0 for the Superdraft sides, 1 for the waiver draft side, -1 for every other kind.
    int8_t get_draft_kind() const;
    // A squad's label by team kind; kinds without one leave the text as it is.
    static void get_squad_name(int32_t team_kind, RAW_STRING &output);
    static void get_squad_type_label(int32_t code, RAW_STRING &output, bool short_form);
    // Orders two sides by their owners' short names; sides without an owner first.
    static int32_t compare_teams_by_container_name(const TEAM_BASE *a, const TEAM_BASE *b);
    // The owner's kits: how many, and the colours of kit n; a kit the owner does not have,
    // or a side without an owner, shows the default colours.
    int32_t get_kit_count() const;
    uint32_t get_foreground_colour(int32_t n) const;
    uint32_t get_background_colour(int32_t n) const;
    uint32_t get_trim_colour(int32_t n) const;

private:
    // The template for the format, set into output; false when the text stays as the
    // caller gave it. short_name tells which of the owner's names the template is built on.
    bool set_name_template(RAW_STRING &output, const char *format, bool &short_name) const;
    uint8_t get_owner_grammar_code(bool short_name) const;

    RAW_STRING name;
    TEAM_CONTAINER *owner = nullptr;
    // The owner's table index from a file, until the resolving pass takes it up.
    int32_t stored_owner = -1;
    bool owner_resolved = true;
    int32_t kind = first_team;
    uint8_t national = 0;
    uint8_t attached = 0;
    uint8_t human_marker = 0;
};

class TEAM : public TEAM_BASE
{
public:
    static constexpr int32_t staff_list_limit = 127;

    TEAM() = default;
    TEAM(int32_t kind, TEAM_CONTAINER *owner, uint8_t attached) : TEAM_BASE(kind, owner, attached) {}
    ~TEAM() override;

    // Its own fields (host only), then, with whole set, the TEAM_BASE part.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // Links the competitions, the stadium and the persons (host only); list entries that
    // name nothing leave their lists.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Fills a side that a club or nation adds during play. Sides other than a first team
    // take the database's next free unique id.
    void setup_new_side(DATABASE &database, TEAM_CONTAINER *new_owner, int32_t new_kind, uint8_t new_attached,
                        STADIUM *new_stadium);

    // Whether the owner's first-team manager (given back in manager) is a human who runs
    // this side; with accept_any, any human manager counts, active or not.
    bool is_human_managed(bool accept_any, PERSON *&manager) const;
    // The manager; without one, a first team's caretaker, another side the first team's.
    PERSON *get_manager() const;
    void set_manager(PERSON *person);
    // The manager appointed to the post, never a caretaker.
    NON_PLAYER *get_appointed_manager() const { return manager.get(); }
    PERSON *get_assistant_manager() const;
    // Its own ground; a side other than the first team falls back on the first team's.
    STADIUM *get_stadium() const;
    void set_stadium(STADIUM *value) { stadium.set(value); }
    CITY *get_city() const;
    int16_t get_reputation() const { return reputation; }
    void set_reputation(int16_t value) { reputation = value; }
    int16_t get_senior_reputation() const;
    int32_t get_reputation_points() const;
    // The valuation (plus half the club's reputation) a player must reach to earn squad
    // status n here, as the staff member judges; 0 until the valuation of players is kept.
    virtual int32_t get_squad_status_threshold(int32_t status, NON_PLAYER *staff) const { return 0; }
    int32_t get_age_limit() const;
    TEAM *get_next_team() const;
    TEAM *get_previous_team() const;

    // The league the side plays in, or none.
    COMP *get_division() const { return division.get(); }
    // A first team whose running main competition's own rules use squad numbers.
    static bool uses_squad_numbers(const TEAM_BASE *team);
    // A match squad of this team is to be numbered: its league is in season and asks for
    // squad numbers. The team keeps no squad-number record of its own, so that is the
    // whole test.
    bool needs_squad_numbers() const { return uses_squad_numbers(this); }
    void set_division(COMP *value) { division.set(value); }
    COMP *get_last_division() const { return last_division.get(); }
    void set_last_division(COMP *value) { last_division.set(value); }
    uint8_t get_last_position() const { return last_position; }
    void set_last_position(uint8_t value) { last_position = value; }
    COMP *get_extra_comp() const { return extra_comp.get(); }
    void set_extra_comp(COMP *value) { extra_comp.set(value); }
    COMP *get_continental_cup() const { return continental_cup.get(); }
    void set_continental_cup(COMP *value) { continental_cup.set(value); }
    uint8_t get_continental_cup_stage() const { return continental_cup_stage; }
    void set_continental_cup_stage(uint8_t value) { continental_cup_stage = value; }
    COMP *get_continental_place() const { return continental_place.get(); }
    uint8_t get_continental_place_stage() const { return continental_place_stage; }
    void set_continental_cup_place(COMP *comp, uint8_t stage);
    uint8_t get_flag_byte() const { return flag_byte; }
    void set_flag_byte(uint8_t value) { flag_byte = value; }
    // A national side a club's manager has given instructions for his called-up players;
    // kept while the game runs, not with a saved game.
    bool is_instructed() const { return instructed; }
    void set_instructed(bool value) { instructed = value; }
    uint8_t get_unhappy_player_count() const { return unhappy_player_count; }

    int16_t get_first_fixture_year() const { return first_fixture_year; }
    int16_t get_last_fixture_year() const { return last_fixture_year; }
    void note_fixture_year(int16_t year);
    const QV_SHORT_DATE &get_match_date() const { return match_date; }
    void set_match_date(const QV_SHORT_DATE &date) { match_date = date; }
    bool plays_today(const QV_SHORT_DATE &today) const;

    // The lists, in their stored order.
    ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &get_physio_staff() { return physio_staff; }
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &get_players() { return players; }
    ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &get_coaching_staff() { return coaching_staff; }
    ARRAY<STORED_REFERENCE<PLAYER>, int8_t> &get_second_players() { return second_players; }

    // Owned blocks; the last one that matches is the one found.
    ARRAY<TEAM_FIXTURE_BLOCK *, int16_t> &get_fixture_blocks() { return fixture_blocks; }
    TEAM_FIXTURE_BLOCK *find_fixture_block(int16_t key) const;
    TEAM_FIXTURE_BLOCK *find_fixture_block_at(const QV_SHORT_DATE &date) const;
    void remove_fixture_block(int16_t key);

    void add_comp_stats_link(COMP *comp, TEAM_COMP_STATS *stats);
    void remove_comp_stats_link(COMP *comp);
    TEAM_COMP_STATS *find_comp_stats(COMP *comp) const;

    int32_t count_real_players() const;

    // The weekly wage that goes with a squad status at this side (1 Key Player to 6
    // Youngster; any other status the plain figure), from the side's and its club's
    // standing, its league and the club's squad size, scaled by the ambition of the person
    // (none: the manager's; neither: unscaled).
    int32_t get_wage_demand(uint8_t squad_status, const PERSON *person) const;

    // Ends the manager's contract with the side's club or nation and his post at the side.
    void release_manager();
    // Asks the owner to take every player of the squad out of the club, last to first.
    void release_all_players();

    // One line of the side's honours as a message carries it: the competition, then the
    // years won, the years runner-up and the years third, each list a count and the years.
    static bool write_honours_entry(COMP *comp, const ARRAY<int16_t, int16_t> (&years)[3],
                                    DATA_STREAM &stream, const DATABASE &database);
    static bool read_honours_entry(COMP *&comp, ARRAY<int16_t, int16_t> (&years)[3], DATA_STREAM &stream,
                                   DATABASE &database);

    // Orders for lists of sides, each comparing two TEAM pointers as a sort hands them.
    static int compare_by_reputation_ascending(const void *a, const void *b);
    static int compare_by_reputation_descending(const void *a, const void *b);
    static int compare_by_last_position(const void *a, const void *b);
    // By the unique id of the side's city, so the order is the same on every run.
    static int compare_by_city(const void *a, const void *b);

    // Between two first teams, the level of rivalry their owners' links give; else 0.
    int8_t get_rivalry_level(const TEAM *other) const;
    // No one but a caretaker runs the side, and it plays in no league beyond the pyramid
    // the rules model.
    bool has_vacant_manager_post() const;
    // Both play in modelled leagues of the same nation, this one higher up the pyramid.
    bool is_in_higher_division_than(const TEAM *other) const;
    // Its division and its second competition both run, the second stands above the
    // division, and the division's rule group has not yet begun its season.
    bool is_preseason_in_higher_division() const;
    // The unhappy among the owner's first 50 players, over all its sides: their temper
    // below 15 and a reason for unhappiness in their contract with the club. Kept with the
    // side as well as answered.
    uint8_t count_unhappy_players();
    // The side's record in the competitions whose season histories it may claim, in the
    // order the records screen lists them. No season histories are kept, so the list
    // stays empty.
    void collect_honours(DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> &output) const;
    // The same over the given seasons, each one competition's result of one year.
    void collect_honours(const ARRAY<COMP_HISTORY *, int32_t> &seasons,
                         DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> &output) const;
    // By the level of the league last finished in (100 without one), then the place in it.
    static int compare_by_last_finish(const void *a, const void *b);
    // By the division's reputation level, 0 without one, lowest first.
    static int compare_by_division_standing(const void *a, const void *b);
    // By the division's reputation level, then the side's reputation, highest first.
    static int compare_by_division_then_reputation(const void *a, const void *b);
    // As the previous order, between the owners' first teams.
    static int compare_by_club_standing(const void *a, const void *b);
    // By the reputation level of the continental competition, else of the division.
    static int compare_by_competition_standing_ascending(const void *a, const void *b);
    static int compare_by_competition_standing_descending(const void *a, const void *b);
    // By the nation's world ranking position, sides without a nation (1000) last.
    static int compare_by_nation(const void *a, const void *b);

    // As above, without asking for the manager.
    bool is_human_managed(bool accept_any) const
    {
        PERSON *manager_found = nullptr;
        return is_human_managed(accept_any, manager_found);
    }
    ARRAY<TEAM_COMP_STATS_LINK, int8_t> &get_comp_stats_links() { return comp_stats_links; }

private:
    STORED_REFERENCE<COMP> division;
    STORED_REFERENCE<COMP> last_division;
    uint8_t last_position = 0;
    STORED_REFERENCE<COMP> extra_comp;
    STORED_REFERENCE<STADIUM> stadium;
    int16_t reputation = 0;
    uint8_t flag_byte = 0;
    bool instructed = false;
    STORED_REFERENCE<NON_PLAYER> manager;
    STEP_ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t, 2> physio_staff;
    STEP_ARRAY<STORED_REFERENCE<PLAYER>, int16_t, 5> players;
    STEP_ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t, 2> coaching_staff;
    STEP_ARRAY<STORED_REFERENCE<PLAYER>, int8_t, 5> second_players;
    STORED_REFERENCE<COMP> continental_cup;
    uint8_t continental_cup_stage = 0;
    STORED_REFERENCE<COMP> continental_place;
    uint8_t continental_place_stage = 255;
    int32_t run_time_words[2] = {-1, 0};
    uint8_t unhappy_player_count = 0;
    DEL_STEP_ARRAY<TEAM_FIXTURE_BLOCK *, int16_t, 10> fixture_blocks;
    int16_t first_fixture_year = 10000;
    int16_t last_fixture_year = 0;
    QV_SHORT_DATE match_date;
    STEP_ARRAY<TEAM_COMP_STATS_LINK, int8_t, 2> comp_stats_links;
};

class SQUAD_SELECTION_RULES;
class SQUAD_SELECTION_PLAYER_VALUES;

// A nation's side, with the state of its call-up: the date the squad is picked for, its
// size, and a lock that keeps it unchanged until a date.
class NATIONAL_TEAM final : public TEAM
{
public:
    static constexpr int16_t squad_locked_version = 31;
    static constexpr int16_t spare_byte_version = 93;
    static constexpr uint8_t default_squad_size = 26;

    NATIONAL_TEAM() = default;
    NATIONAL_TEAM(int32_t kind, TEAM_CONTAINER *owner, uint8_t attached) : TEAM(kind, owner, attached) {}

    // Its own fields (host only), then, with whole set, the TEAM and TEAM_BASE parts.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The squad disbands: a player who also holds a staff post keeps the post.
    void release_squad();
    // The squad may hold at most squad_size players.
    bool add_squad_rules(SQUAD_SELECTION_RULES &rules, SQUAD_SELECTION_PLAYER_VALUES &values);
    // With the size check, a full squad refuses; a locked squad waits until the day after
    // locked_until.
    bool can_change_squad(bool check_size) const;

    QV_SHORT_DATE squad_date;
    QV_SHORT_DATE locked_until;
    uint8_t squad_size = default_squad_size;
    uint8_t refill_below = 0;
    uint8_t squad_locked = 0;
    uint8_t spare_byte = 0;
};
