// What fields teams: a club (a league body among them) or a nation.
#pragma once

#include "database/clubs/db_colour_pair.h"
#include "database/clubs/transfer_info.h"
#include "database/database_record.h"
#include "database/persons/relationship.h"
#include "database/stored_reference.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class CITY;
class CLUB_FINANCE_BASE;
class COMP;
class CONTINENT;
class LANGUAGE;
class NON_PLAYER;
class PLAYER;
class NATION;
class PERSON;
class QV_SHORT_DATE;
class RANDOM;
class REGION;
class RULE_GROUP;
struct SHORTLIST_ENTRY;
class STADIUM;
class TCR_RECORD_STATE;
class TCR_RECORDS;
class TEAM;
class TEAM_BASE;

class TEAM_CONTAINER : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    // Kits, sides and relationships are indexed by a signed byte.
    static constexpr int32_t list_limit = 127;
    // The first team's reputation when it has neither a first team nor an A team.
    static constexpr int16_t default_reputation = 1500;

    // The container part: kind, names, kits, then (host only) the sides' and the
    // relationships' indices, then the common part; the club or nation files itself.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // Sides and relationships, host only; those that name nothing leave their lists.
    bool resolve(bool whole, DATABASE &database, bool host) override;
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
    virtual bool is_outside_own_association() const;

    virtual bool is_club() const = 0;
    virtual bool is_league_body() const { return false; }
    // None until the rule groups are bound.
    virtual RULE_GROUP *get_rule_group() const { return nullptr; }
    // Forget the relationships whose persons, or clubs and sides, have left their tables.
    virtual void drop_removed_persons();
    virtual void drop_removed_clubs_and_teams();

    // "long" gives the long name, "short" (or no format) the short one; a club answers
    // the nickname forms with its nickname. The grammar code is the text's own.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;

    RAW_STRING long_name;
    uint8_t long_name_grammar = 0;
    RAW_STRING short_name;
    uint8_t short_name_grammar = 0;

    // Side i (0 the first team); none past the last, and a warning for a negative i.
    TEAM_BASE *get_team(int32_t i) const;
    TEAM_BASE *get_team_of_kind(int32_t kind) const;
    int8_t get_team_count() const { return teams.get_count(); }
    void set_reputation(int16_t value);
    // Moves the first team's and the A team's reputation, each kept within 1 to 10000.
    void change_reputation(int32_t change);
    // The person's reputation as the club's spokesperson sees him; 1500 while no one
    // speaks for it.
    int16_t get_reputation_seen_by(const PERSON *person, bool as_player) const;
    // The ability the club's judge sees in the player against a reference; without a
    // judge, reference / 100 + ability / 2 (potential ability for kind 1).
    int32_t judge_player_ability(const PERSON *player, int32_t kind, int32_t reference) const;
    // Both in the same division and within 1000 reputation of each other.
    bool is_comparable_club(const TEAM_CONTAINER *other) const;
    bool is_human_managed(bool accept_any) const;
    // How strong a scout of the other club judges this one's team, 0-6; -1 (255) without
    // the other club.
    int8_t get_strength_level_seen_by(const TEAM_CONTAINER *scout_club) const;
    // The city of the first team's ground, or none.
    CITY *get_city() const;
    // Who judges players for the club: the first team's manager, else the first of its
    // other staff; none without staff. any is not read.
    NON_PLAYER *get_judge(bool any) const;
    // Whether the club has heard of the person and can have the player watched; every
    // person is known and every player within reach while no scouting knowledge is kept.
    bool knows_person(const PERSON *person) const;
    bool can_scout_player(const PERSON *player) const;
    // Each answers the number of sides.
    int32_t collect_staff(ARRAY<PERSON *, int32_t> &list) const;
    int32_t collect_assistant_managers(ARRAY<PERSON *, int32_t> *list) const;
    // Squad entries over every side; with all clear only the real players.
    int32_t count_players(bool all) const;
    int32_t collect_players(int32_t n, PERSON **array) const;
    int32_t fill_player_list(ARRAY<PERSON *, int32_t> &list) const;
    // His own side when it is this container's, else the first side whose squad holds him.
    TEAM_BASE *find_team_of_person(const PERSON *player) const;
    void move_player_to_side(PERSON *player, int32_t kind);
    int8_t get_favoured_person_level(const PERSON *person) const;
    int8_t get_disliked_person_level(const PERSON *person) const;
    int8_t get_rival_level(const TEAM_CONTAINER *club) const;
    bool is_job_candidate(const PERSON *person) const;
    // The wanted staff member whose job rating (as manager, weighted by 1.2) beats best,
    // which then holds his score; none when no one beats it.
    NON_PLAYER *find_best_job_candidate(int32_t &best, NON_PLAYER *appointer) const;
    RELATIONSHIP *get_link(int32_t i);
    int8_t get_link_count() const;
    bool add_link(const RELATIONSHIP &link);
    void remove_link(int32_t i);
    // Squad sizes the morale rules work to, by reputation.
    static void get_squad_size_guide(int32_t reputation, int32_t &first, int32_t &second, int32_t &third);
    // A side of the kind, made during play; false when the container has all it may.
    bool add_team(DATABASE &database, int32_t kind);
    // Containers with a first team first, then by first-team reputation, highest first.
    static int compare_containers_by_first_team_reputation(const TEAM_CONTAINER *a, const TEAM_CONTAINER *b);
    // The colour of kit n; a fixed default for a kit it does not have.
    uint32_t get_first_colour(int32_t n) const;
    uint32_t get_second_colour(int32_t n) const;
    uint32_t get_third_colour(int32_t n) const;
    // The colour shown for a kit a container does not have: column 0 the first colour, 1
    // the second, 2 the third.
    static uint32_t get_default_colour(int32_t column);
    ARRAY<DB_COLOUR_PAIR, int8_t> &get_kits() { return kits; }
    // The club's or nation's records since the game began and of this season, and the
    // running tallies they are kept from, with its slots in the history files. None until
    // the records process sets them up or loads them; that process makes, saves, loads
    // and clears them, and the container deletes what is left when it goes.
    TCR_RECORDS *all_time_records = nullptr;
    TCR_RECORDS *season_records = nullptr;
    TCR_RECORD_STATE *record_state = nullptr;
    // Deletes whichever of the three are present.
    void destroy();

    // The rule group whose season the container follows: a club's through the rule-group
    // manager, a nation's own (else its continent's).
    RULE_GROUP *get_container_rule_group() const;
    // Through that group's transfer rules: the month their close season sets (5 without
    // rules), and their option byte (1 without rules).
    uint8_t get_rules_season_month() const;
    uint8_t get_rules_flag() const;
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
    uint32_t get_colour(int32_t n, int32_t column) const;

    uint8_t nation_flag;
    STEP_ARRAY<TEAM_BASE *, int8_t, 4> teams;
    STEP_ARRAY<DB_COLOUR_PAIR, int8_t, 2> kits;
    RELATIONSHIP_LIST relationships;
    // The sides' table indices a file gave, until the resolving pass finds them.
    STEP_ARRAY<int32_t, int8_t, 4> stored_teams;
    bool teams_resolved = true;
};

class CLUB;

// A link of a club to another club.
struct CLUB_LINK
{
    CLUB *club = nullptr;
    // The direction (0 in the club that made the link, 1 in the other) and the link's kind.
    uint8_t values[2] = {};
    // The club's table index a file gave, until the resolving pass finds it.
    int32_t club_index = -1;
};

class SPONSOR;

// A club's sponsorship: the sponsor, the amount a season, and when it ends.
struct SPONSORSHIP_DEAL
{
    STORED_REFERENCE<SPONSOR> sponsor;
    int32_t amount = 0;
    QV_SHORT_DATE end_date;
    uint8_t length = 0;
};

// What a club owes under an appearance-money clause after a match.
struct APPEARANCE_MONEY_DUE
{
    CLUB *payee = nullptr;
    int32_t amount = 0;
};

// How many of a club's players are away with national squads on a date.
struct INT_DUTY_PLAYER_COUNT
{
    QV_SHORT_DATE date;
    uint8_t count = 0;
};

class CLUB : public TEAM_CONTAINER
{
public:
    // The layout versions that first hold a field.
    static constexpr int16_t transfer_info_count_version = 30;
    static constexpr int16_t approached_version = 29;
    static constexpr int16_t duty_count_version = 55;
    static constexpr int16_t names_version = 60;
    static constexpr int16_t finance_state_version = 87;
    static constexpr int16_t club_flags_version = 89;
    static constexpr int16_t training_code_version = 97;
    static constexpr int16_t linked_player_version = 100;
    // The finance kinds of the stream: minimal, full, and none (any other value reads as none).
    static constexpr uint8_t basic_finances = 0;
    static constexpr uint8_t full_finances = 1;
    static constexpr uint8_t no_finances = 2;

    CLUB() : TEAM_CONTAINER(0) {}
    ~CLUB() override;

    // Its nation and names, the host part (board, finances, deal, links, training, the
    // persons approached, duty counts), then the TEAM_CONTAINER part; filed into the club
    // table. References stay indices until the resolving pass.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Takes the person on in the job at the side (the first team when none): the club's
    // board and scouts, the side's manager, staff and squad, and his own side and job.
    // Staff are counted by role. A refused move changes nothing.
    bool add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                    uint8_t relationship_level) override;
    // Takes the role (and the player bit) of the job away from him; when it was his whole
    // job he leaves the side, and with full removal the club.
    bool remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal) override;
    void drop_removed_persons() override;
    void drop_removed_clubs_and_teams() override;
    // One club entry of the language file: the unique id, the long, short and further
    // names, and from language version 60 the nickname and extra name, each with its
    // grammar code. An entry for a club not in the world is read and dropped.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream, int16_t language_version);
    // The club's entry in that layout.
    bool write_language_entry(DATA_STREAM &stream, int16_t language_version) const;
    // The first team's reputation, 0 without sides.
    virtual int16_t get_first_team_reputation() const;
    // The reputation the club's board aims at: from its average attendance, swayed by its
    // manager's and chairman's ambition; never below the club's reputation, at most 10000
    // (club_assessments.cpp, as the rest of the club's assessments and queries).
    int16_t get_reputation_aim() const;
    // How far the club's fame reaches: 1 worldwide, 2 continental, 3 national, 4 regional,
    // 5 local, 6 obscure.
    int32_t get_reputation_scope() const;
    // The texts of a scope code (any code but 1-5 is "Obscure") and of a club status code
    // (1-3; any other sets no text).
    static void reputation_scope_text(int32_t code, RAW_STRING &output);
    static void club_status_text(int32_t code, RAW_STRING &output);
    // Whether the person stands out enough, for the club's scouts, to be noticed.
    bool is_person_noticed(PERSON *person) const;
    // Whether the player's reputation lies within what the club can aim at.
    bool is_within_reach(PLAYER *player) const;
    // Who speaks for the club: the first team's manager (when asked first), an assistant
    // manager of a side, the chairman, else the world's spare staff member, who is then
    // given the club's nation and first team; none when there is none.
    PERSON *get_spokesperson(bool manager_first) const;
    // The worth of a wanted player as the spokesperson judges it; without a real person
    // to judge, the first team's reputation times 1000.
    int32_t judge_wanted_player_worth(PLAYER *player, const SHORTLIST_ENTRY *entry) const;
    // The real players of the club's sides above 0.7 of its reputation (by home reputation
    // or 50 times ability); like_for_like counts those of them like the player given.
    int16_t count_quality_players(PERSON *player, int16_t &like_for_like) const;
    // The players of every side the test accepts; every player without a test.
    int16_t count_players_matching(bool (*test)(PLAYER *player, const CLUB *club)) const;
    // The words in the long name, else the short name, accents taken off.
    bool matches_search_text(const RAW_STRING &words) const;
    bool is_basque_club() const;
    // A player's job (bit 0) needs a player, and at a Basque club the Basque nationality.
    bool accepts_person(const PERSON *person, uint8_t job) const;
    bool accepts_foreigners() const;
    // Whether the club may sign from the nation: always at home, with money or fame,
    // otherwise only within its region.
    bool can_sign_from_nation(const NATION *from) const;
    bool is_in_nation(int32_t unique_id) const;
    bool owns_ground() const;
    // The nation of the first team's ground, else the club's own.
    NATION *get_based_nation() const;
    // A deal's amount a season for the club's sponsorship value (500-12500).
    static int32_t get_sponsorship_amount(int32_t value);
    // Sets the deal up from the club's reputation, its nation's standard and wealth and its
    // division's level, starting on the date when one is given.
    void setup_sponsorship(SPONSORSHIP_DEAL &deal, const QV_SHORT_DATE *start, RANDOM &random) const;
    // A new deal from today, in place of the one that ran out.
    void renew_sponsorship();
    NON_PLAYER *get_chairman() const { return chairman.get(); }
    // What the club would let the player go for to the other club (none: any): his fee up
    // to the club's own limit, a tenth of the rest above it (managers/valuation).
    int32_t get_fee_limit_for_player(const PLAYER *player, const CLUB *other) const;
    ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &get_directors() { return directors; }
    ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &get_scouts() { return scouts; }
    PLAYER *get_linked_player() const { return linked_player.get(); }
    void set_linked_player(PLAYER *player) { linked_player.set(player); }
    // Draft picks are the club's relationships of kinds 13 and 21.
    int32_t count_draft_picks() const;
    // The n-th pick and its position among the relationships; none and 255 past the last.
    RELATIONSHIP *get_draft_pick(int32_t n, uint8_t &position);
    void remove_draft_pick(int32_t n);
    // Kind-29 relationships carry a number and no target.
    bool add_numbered_link(int8_t number);
    void remove_numbered_link(int8_t number);
    bool is_club() const override { return true; }
    bool is_league_body() const override { return false; }
    const char *get_type_name() const override { return "club"; }
    // With a nation: clicking the name opens the club, its menu asks for its actions.
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override;
    // Forgets its links to clubs that have left the table.
    virtual void drop_removed_references();
    // The first team's, each none (or 0) without sides.
    STADIUM *get_stadium() const;
    void set_first_team_stadium(STADIUM *stadium);
    PERSON *get_assistant_manager() const;
    // The continental competition the first team has qualified for next season, or none.
    COMP *get_continental_cup() const;
    COMP *get_continental_place() const;
    // The first side of a youth kind (9-13), of a B kind (3, 15, 16), of the reserve kind.
    TEAM *get_youth_team() const;
    TEAM *get_b_team() const;
    TEAM *get_reserve_team() const;
    // Places left in a youth team below 20 real players, when the first team plays a league.
    uint8_t get_youth_squad_vacancies() const;
    uint8_t count_coaching_staff() const;
    uint8_t count_physio_staff() const;
    void collect_physio_staff(ARRAY<NON_PLAYER *, int32_t> &list) const;
    // Each side's manager, where it has one; answers the number of sides.
    int32_t collect_managers(ARRAY<PERSON *, int32_t> &list) const;
    int32_t count_assistant_managers() const;
    // Whether the first team plays a continental competition this season.
    bool plays_continental_comp() const;
    // Its nation's group, else its continent's, else the worldwide club group.
    RULE_GROUP *get_rule_group() const override;

    uint8_t get_status() const { return status; }
    void set_status(uint8_t value) { status = value; }
    uint8_t get_coach_count() const { return coach_count; }
    uint8_t get_scout_count() const { return scout_count; }
    uint8_t get_physio_count() const { return physio_count; }

    NATION *get_nation() const { return nation.get(); }
    void set_nation(NATION *value) { nation.set(value); }
    COMP *get_league_comp() const { return league_comp.get(); }
    // The competition the first team plays its league football in; none without one.
    COMP *get_main_comp() const;
    void set_league_comp(COMP *value) { league_comp.set(value); }
    // The league as a file holds it: the index read until resolved, then the record's.
    void set_league_stored_index(int32_t index) { league_comp.set_stored_index(index); }
    int32_t get_league_index() const;
    void add_club_link(CLUB_LINK *link) { club_links.add(link); }
    int8_t get_club_link_count() const { return club_links.get_count(); }
    const CLUB_LINK *get_club_link(int8_t index) const { return club_links.get(index); }
    // The first team's division; none without sides.
    COMP *get_division() const;
    // The figure the club's wage demands start from (0 when it has none) and whether it
    // pays its players full time; neither is stored with the club.
    int32_t get_wage_reference() const { return wage_reference; }
    void set_wage_reference(int32_t value) { wage_reference = value; }
    bool is_full_time() const { return full_time == 1; }
    void set_full_time(uint8_t value) { full_time = value; }
    // Bit 0: the club is a public company.
    uint8_t get_club_flags() const { return club_flags; }
    void set_club_flags(uint8_t value) { club_flags = value; }

    // The nickname forms of the club's name show it.
    RAW_STRING nickname;
    uint8_t nickname_grammar = 0;

private:
    STORED_REFERENCE<NATION> nation;
    uint8_t status = 1;
    int32_t wage_reference = 0;
    uint8_t full_time = 1;
    STORED_REFERENCE<COMP> league_comp;
    DEL_ARRAY<CLUB_LINK *, int8_t> club_links;
    uint8_t coach_count = 0;
    uint8_t scout_count = 0;
    uint8_t physio_count = 0;
    STORED_REFERENCE<NON_PLAYER> chairman;
    STEP_ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t, 2> directors;
    STEP_ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t, 2> scouts;
    STORED_REFERENCE<PLAYER> linked_player;

    bool load_host_part(DATA_STREAM &stream, DATABASE &database, int16_t version);
    bool save_host_part(DATA_STREAM &stream) const;

public:
    RAW_STRING extra_name;
    uint8_t extra_name_grammar = 0;
    // A further name from the language file's club names.
    RAW_STRING alt_name;
    uint8_t youth_rating_a = 10;
    uint8_t youth_rating_b = 10;
    uint8_t runtime_byte = 0;
    uint8_t training_facilities = 0;
    uint8_t club_flags = 0;
    int32_t average_attendance = 10000;
    int32_t minimum_attendance = 10000;
    int32_t maximum_attendance = 10000;
    // The training schedules the club's players follow by default.
    int32_t training_codes[3] = {1, 1, 2};
    // Selectors -2, -3 and -4 name the three codes; any other reads 0 and sets nothing.
    int32_t get_training_code(int32_t selector) const;
    bool set_training_code(int32_t selector, int32_t value);
    // The first two follow the first team's manager: a strict disciplinarian who coaches
    // outfield players poorly, or a lenient one who coaches them well, sets his own
    // schedule; the third is 2. With reset, simply 1, 1 and 2.
    void set_default_training_codes(bool reset = true);
    int8_t expectation_standing = 0;
    uint8_t finance_state = 0;
    // Owned; none without a deal.
    SPONSORSHIP_DEAL *sponsorship = nullptr;
    ARRAY<int32_t, int16_t> &get_offer_ids() { return offer_ids; }
    ARRAY<STORED_REFERENCE<PERSON>, int16_t> &get_approached_persons() { return approached_persons; }
    ARRAY<INT_DUTY_PLAYER_COUNT, int8_t> &get_int_duty_counts() { return int_duty_counts; }
    // Players away on international duty, summed over the entries from w days before to
    // w days after the date: w is 1 for tries 3, else 2.
    int32_t count_callups_around(const QV_SHORT_DATE &date, int32_t tries) const;
    // False for no person and for one already approached.
    bool add_approached_person(PERSON *person);
    bool remove_approached_person(const PERSON *person);
    // The counts are bytes: a count past 255 is held at 255.
    void add_int_duty_count(const QV_SHORT_DATE &date, uint8_t count);
    // The players away from a day before to a day after the date for kind 3, two days each
    // side for any other kind; held at 255.
    uint8_t count_int_duty_near(const QV_SHORT_DATE &date, int32_t kind) const;
    void drop_past_int_duty_counts();

private:
    STEP_ARRAY<int32_t, int16_t, 4> offer_ids;
    STEP_ARRAY<STORED_REFERENCE<PERSON>, int16_t, 5> approached_persons;
    STEP_ARRAY<INT_DUTY_PLAYER_COUNT, int8_t, 5> int_duty_counts;

public:
    // The club's money; owned, none until set or read.
    CLUB_FINANCE_BASE *get_finance() const { return finance; }
    // Takes the finances over; those it had before are deleted.
    void set_finance(CLUB_FINANCE_BASE *value);
    // Gives a club without finances the salary-capped kind when the flag is set, else the
    // minimal one; then any finances that are not full (other than the salary-capped kind
    // just made) become full finances with the same balance.
    void ensure_full_finances(bool salary_capped);
    // The finances' answer; a club without finances is not short.
    bool is_short_of_transfer_money() const;
    // The amount of the league body that runs the club's division, else -1.
    int32_t get_league_body_amount() const;

private:
    CLUB_FINANCE_BASE *finance = nullptr;

public:
    // The club's transfer obligations and season counters, which it owns.
    int16_t get_transfer_info_count() const { return transfer_infos.get_count(); }
    TRANSFER_INFO *get_transfer_info(int32_t i) const { return transfer_infos.get(i); }
    // Takes the record over; false, the record still the caller's, when the list is full.
    bool add_transfer_info(TRANSFER_INFO *info);
    // Deletes the record when the club holds it.
    void remove_transfer_info(const TRANSFER_INFO *info);
    // The first record of the kind; with create set a new one is appended when there is
    // none (none when the kind does not exist).
    TRANSFER_INFO *find_transfer_info(uint8_t kind, bool create);
    // Deletes, last to first, the records of kinds 4 to 7 about the player, as he leaves.
    void remove_transfer_infos_for(const PERSON *player);
    // The club's first option on the player held by the owner of the team (any club
    // without a team); the options that expired before today are deleted on the way.
    PLAYER_FIRST_OPTION_INFO *find_first_option(const PERSON *player, const TEAM_BASE *team);
    // The first buy-back on the player held by the owner of the team (any club without a
    // team), and the first share of his next sale.
    TRANSFER_INFO *find_buy_back(const PERSON *player, const TEAM_BASE *team) const;
    TRANSFER_INFO *find_next_sale_share(const PERSON *player) const;
    // This season's count of loans taken (kind 0) or discovery players signed (kind 1),
    // and one more of them; the counter is made the first time it is raised.
    uint8_t get_season_count(uint8_t kind) const;
    uint8_t raise_season_count(uint8_t kind);
    // At the season reset the season counters go.
    void reset_season_transfer_infos();
    // The club receives a payment of the kinds given (the pending bits of a next-sale
    // share) for the player from another club: the share it owes his former club, who is
    // given in payee. A share no longer waiting for any payment is deleted.
    int32_t receive_payment_for(const PERSON *player, int32_t payment, uint8_t payments, CLUB *&payee);
    // After a match the player played: each of his appearance-money clauses counts it and
    // adds what is due to the total and to the payee's list (when given, in clause order);
    // clauses paid out in full are deleted. Answers the total due.
    int32_t count_appearance_money(const PERSON *player, bool league_game, bool international_game,
                                   int32_t league_goals, ARRAY<APPEARANCE_MONEY_DUE, int16_t> *dues);
    // The club's squad-selection totals; new ones replace the record of the old.
    CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *get_squad_selection_totals() const;
    void set_squad_selection_totals(SQUAD_SELECTION_PLAYER_VALUES *values, const QV_DATE &date);
    // The first totals record goes; a given record, which the club takes over, comes last.
    void replace_squad_selection_totals(TRANSFER_INFO *info);
    void remove_squad_selection_totals();
    // Whether the club may sign the player at the weekly wage under its competition's
    // squad rules; the totals are counted afresh at most once a time slot.
    bool check_squad_selection(const PLAYER *player, int32_t wage);

    // Draft picks: a link of the kind for the club's first team at the round and pick,
    // and the pick number of the club's link for the league, kind and round, which may be
    // held by another club of the list (looked through after this club's own); a new link
    // when none is found.
    bool add_draft_pick(uint8_t draft_kind, int8_t round, int8_t pick);
    void set_draft_pick(const COMP *league, uint8_t draft_kind, int8_t round, int8_t pick,
                        const ARRAY<CLUB *, int16_t> *other_clubs);

private:
    DEL_ARRAY<TRANSFER_INFO *, int16_t> transfer_infos;
};

// True without a team, without a rule group of the team's nation, or once that group's
// season has begun.
bool has_team_season_started(const TEAM_BASE *team);

// The body that holds the player contracts of a league; made empty and loaded whole.
class LEAGUE_BODY_CLUB : public CLUB
{
public:
    LEAGUE_BODY_CLUB() = default;

    // The league (its competition-table index), the amount and the flag, then the club
    // part and the container part; false at the first failure of any part. Saved without
    // whole, only the body's own three fields are written.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    bool is_league_body() const override { return true; }
    // The league's reputation level times 500; 0 without a league.
    int16_t get_first_team_reputation() const override;
    // The league's own text; without a league an empty text.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;

    // The league's own club is its league_comp. An amount the league rules read for the
    // clubs of the league; -1 until set.
    int32_t money_amount = -1;
    uint8_t body_flag = 0;
};

// Code that names nations through this header keeps finding them.
#include "database/clubs/nation.h"
