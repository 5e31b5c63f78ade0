// What fields teams: a club (a league body among them) or a nation.
#pragma once

#include "database/database_record.h"
#include "database/stored_reference.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class COMP;
class CONTINENT;
class LANGUAGE;
class NATION;
class PERSON;
class QV_SHORT_DATE;
class REGION;
class RULE_GROUP;
class TEAM_BASE;

class TEAM_CONTAINER : public DATABASE_RECORD
{
public:
    // The nation flag, then the common part; the club or nation files itself.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    bool is_nation() const { return nation_flag != 0; }
    // The sides, which the team table owns.
    ARRAY<TEAM_BASE *, int8_t> &get_teams() { return teams; }
    // The side of kind 0, or none.
    TEAM_BASE *get_first_team() const;
    // The first team's manager, or none.
    PERSON *get_manager() const;
    // The first team's reputation, else that of its side of kind 2, else 1500.
    int16_t get_reputation() const;
    // Takes the person out of a post (the job) at the side; with full removal he leaves
    // the club or nation altogether. True when handled; a container that holds no posts
    // refuses.
    virtual bool remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal)
    {
        return false;
    }
    // Takes the person on in the job at the side (the first team when none); a
    // relationship level of 255 is a move into the club or nation proper, now. True when
    // he was taken on; a container that holds no posts refuses.
    virtual bool add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                            uint8_t relationship_level)
    {
        return false;
    }
    // The few clubs that their association's processing leaves out.
    virtual bool is_outside_own_association() const { return false; }

    // The rule group whose season the container follows: a club's through the rule-group
    // manager, a nation's own (else its continent's).
    RULE_GROUP *get_container_rule_group() const;
    // The group's season, else 1 July of this year to 21 June of the next.
    void get_season_start_date(QV_SHORT_DATE &output) const;
    void get_season_end_date(QV_SHORT_DATE &output) const;
    // The day of year the group's season year advances on, else that of 21 June.
    int16_t get_season_start_day() const;
    bool is_before_season_start() const;
    // Days from today to the season end; with the flag, 0 while the season has not begun.
    int32_t get_days_to_season_end(bool flag) const;
    // True without a first team, without a rule group of its nation, or once that
    // group's season has begun.
    bool has_first_team_season_started() const;

protected:
    explicit TEAM_CONTAINER(uint8_t nation_flag) : nation_flag(nation_flag) {}

private:
    uint8_t nation_flag;
    STEP_ARRAY<TEAM_BASE *, int8_t, 4> teams;
};

class CLUB;

// A link of a club to another club.
struct CLUB_LINK
{
    CLUB *club = nullptr;
    // The direction (0 in the club that made the link, 1 in the other) and the link's kind.
    uint8_t values[2] = {};
};

class CLUB : public TEAM_CONTAINER
{
public:
    CLUB() : TEAM_CONTAINER(0) {}

    // Its status and staff counts, its nation and league, then the TEAM_CONTAINER part;
    // filed into the club table. A file holds the clubs before the nations and the
    // competitions, so there both stay indices until the resolving pass.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Staff are counted by role; a manager takes the side's post when it is free.
    bool add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                    uint8_t relationship_level) override;
    virtual bool is_league_body() const { return false; }
    // Forgets its links to clubs that have left the table.
    virtual void drop_removed_references();
    // The continental competition the first team has qualified for next season, or none.
    COMP *get_continental_cup() const { return nullptr; }
    // Whether the first team plays a continental competition this season.
    bool plays_continental_comp() const;
    // Its nation's group, else its continent's, else the worldwide club group.
    RULE_GROUP *get_rule_group() const;

    uint8_t get_status() const { return status; }
    void set_status(uint8_t value) { status = value; }
    uint8_t get_coach_count() const { return coach_count; }
    uint8_t get_scout_count() const { return scout_count; }
    uint8_t get_physio_count() const { return physio_count; }

    NATION *get_nation() const { return nation.get(); }
    void set_nation(NATION *value) { nation.set(value); }
    COMP *get_league_comp() const { return league_comp.get(); }
    void set_league_comp(COMP *value) { league_comp.set(value); }
    void add_club_link(CLUB_LINK *link) { club_links.add(link); }
    int8_t get_club_link_count() const { return club_links.get_count(); }
    const CLUB_LINK *get_club_link(int8_t index) const { return club_links.get(index); }

private:
    STORED_REFERENCE<NATION> nation;
    uint8_t status = 0;
    STORED_REFERENCE<COMP> league_comp;
    DEL_ARRAY<CLUB_LINK *, int8_t> club_links;
    uint8_t coach_count = 0;
    uint8_t scout_count = 0;
    uint8_t physio_count = 0;
};

// True without a team, without a rule group of the team's nation, or once that group's
// season has begun.
bool has_team_season_started(const TEAM_BASE *team);

// The body that holds the player contracts of a league; made empty and loaded whole.
class LEAGUE_BODY_CLUB : public CLUB
{
public:
    LEAGUE_BODY_CLUB() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    bool is_league_body() const override { return true; }
};

class NATION : public TEAM_CONTAINER, public STRING_CLIENT
{
public:
    // A new game keeps a nation's national team open to a new manager only with this
    // many staff of its nationality kept.
    static constexpr int32_t staff_for_national_team = 150;

    NATION() : TEAM_CONTAINER(1) {}

    // Its fields, its continent (read before the nations), then the TEAM_CONTAINER part.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The adjective of the nation for "nationality"; nothing for other formats yet.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "nation"; }
    // A manager takes the national team's post when it is free.
    bool add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                    uint8_t relationship_level) override;

    int16_t get_club_count() const { return club_count; }
    void set_club_count(int16_t count) { club_count = count; }
    // Makes the language the nation's main one, in place of the main one it had.
    void set_first_language(LANGUAGE *language);
    // Where the nation's names of a table (15 first, 16 second, 17 common) begin, and
    // how many there are; 0 for any other table.
    int32_t get_first_name_position(int32_t table_id) const;
    int32_t get_name_count(int32_t table_id) const;
    void set_names(int32_t table_id, int32_t first_position, int32_t count);

    RAW_STRING nationality;

    // Its own rule group, else its continent's; none before the rule groups bind.
    RULE_GROUP *get_rule_group() const;
    void set_rule_group(RULE_GROUP *group) { rule_group = group; }
    CONTINENT *get_continent() const { return continent; }
    void set_continent(CONTINENT *value) { continent = value; }
    REGION *get_region() const { return region; }
    void set_region(REGION *value) { region = value; }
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
    // The value nations are ranked by.
    int8_t get_standing() const { return standing; }
    void set_standing(int8_t value) { standing = value; }
    // Set when the nation's rule group is chosen for a new game.
    bool is_playable() const { return playable != 0; }
    void set_playable(bool value) { playable = value ? 1 : 0; }
    // The code its rule group's entry points are named by.
    RAW_STRING three_letter_code;
    // Set when its rule group's competitions are played in this game.
    bool is_modelled() const { return modelled != 0; }
    void set_modelled(bool value) { modelled = value ? 1 : 0; }
    // Set when its rule group's entry points come from a replacement library.
    bool has_rule_group_library() const { return rule_group_library != 0; }
    void set_rule_group_library(bool value) { rule_group_library = value ? 1 : 0; }
    // The league levels of its rule group; 0 without one.
    int8_t get_league_level_count() const;

private:
    int16_t reputation = 0;
    int8_t standing = 0;
    CONTINENT *continent = nullptr;
    uint8_t playable = 0;
    int16_t club_count = 0;
    int32_t kept_player_count = 0;
    int32_t kept_staff_count = 0;
    // Per name table (first, second, common names): where the nation's names begin and
    // how many there are.
    int32_t first_name_position[3] = {};
    int32_t name_count[3] = {};
    RULE_GROUP *rule_group = nullptr;
    REGION *region = nullptr;
    STEP_ARRAY<LANGUAGE *, uint8_t, 1> languages;
    uint8_t modelled = 0;
    uint8_t rule_group_library = 0;

public:
    // One entry of the language file's nation list; an id that names no nation is read
    // and dropped. The writer is its exact inverse.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;

    // The names the language file gives.
    RAW_STRING language_long_name;
    uint8_t language_long_name_grammar = 0;
    RAW_STRING language_short_name;
    uint8_t language_short_name_grammar = 0;
    DEL_STEP_ARRAY<RAW_STRING *, uint8_t, 2> other_names;
};
