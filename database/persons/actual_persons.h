// The real persons of the world: staff members, players, those who are both, and match
// officials.
#pragma once

#include "database/persons/actual_non_player.h"
#include "database/persons/official.h"
#include "database/persons/person_parts.h"
#include "database/persons/training_info.h"
#include "database/stored_reference.h"
#include "foundation/del_array.h"

class EXTRA_PLAYING_DATA;
class INJURY_STATUS;
class PLAYER_BAN;
class PLAYER_BOOKING_COUNT;
class PLAYER_INJURY;

// A player's goals and appearances for his current club and over his career, kept by
// the statistics. Competitive club matches are those of the league, cups and continental
// competitions.
class PLAYER_CLUB_TOTALS
{
public:
    static constexpr int32_t count = 8;
    // The counters by index.
    static constexpr int8_t club_league_goals = 0;
    static constexpr int8_t club_goals = 1;
    static constexpr int8_t club_appearances = 2;
    static constexpr int8_t career_league_goals = 3;
    static constexpr int8_t career_goals = 4;
    static constexpr int8_t career_appearances = 5;
    static constexpr int8_t club_league_appearances = 6;
    static constexpr int8_t career_league_appearances = 7;

    PLAYER_CLUB_TOTALS() = default;

    void clear();
    // Counters 0 to 7, 16 bits each; false at the first failure.
    bool read(DATA_STREAM &stream);
    bool write(DATA_STREAM &stream) const;
    // One competitive club match he played in; a league match counts twice over.
    void add_match(int16_t goals, bool league);

    int16_t counters[count] = {};
};

// Empties the season dates the condition catch-up keeps for the club and day it last
// worked out; called at every new game and load, since they remember the club by address.
void forget_condition_seasons();

class ACTUAL_PLAYER : public PLAYER, public virtual ACTUAL_PERSON
{
public:
    // Fitness runs 0..10000, fatigue -1500..1500. Condition (the physical fitness) and
    // match fitness are kept from 1 by the catch-up.
    static constexpr int16_t full_fitness = 10000;
    static constexpr int16_t fatigue_limit = 1500;
    static constexpr int32_t booking_count_limit = 127;
    // The versions at which the stream gained its fields.
    static constexpr int16_t status_flags_version = 42;
    static constexpr int16_t ability_modifier_version = 44;
    static constexpr int16_t asking_price_version = 48;
    static constexpr int16_t extra_values_version = 60;
    static constexpr int16_t club_totals_version = 82;
    static constexpr int16_t value_g_version = 101;

    ACTUAL_PLAYER();
    ~ACTUAL_PLAYER() override;
    ACTUAL_PLAYER *get_actual_player() override { return this; }
    ACTUAL_PLAYER(const ACTUAL_PLAYER &) = delete;
    ACTUAL_PLAYER &operator=(const ACTUAL_PLAYER &) = delete;
    // How far into a player of this class his table record lies: the persons' shared base
    // sits after his own members.
    static int32_t get_record_offset();

    // His own fields always, in the layout of the version being read; with whole set the
    // real person and the person after them, the type code before. False at the first
    // failed read or write, and for a list longer than it may be or a booking count of a
    // kind there is none of.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The playing data, injuries and bans link up; with whole set the real person too.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    // Takes over another real player's figures, playing data, injuries, bans and booking
    // counts with the real person's part; from anyone else nothing.
    void copy_from(ACTUAL_PERSON &other) override;

    // Fills every value the world leaves open of a real player, once per new game: his
    // potential, reputations, ability, date of birth where his age is none a player has,
    // and his playing data. The same generator state gives the same player.
    void complete_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random);

    // The player view.
    int16_t get_current_ability() const override { return current_ability; }
    int16_t get_potential_ability() const override { return potential_ability; }
    int16_t get_world_reputation() const override { return world_reputation; }
    int16_t get_home_reputation() const override { return home_reputation; }
    int16_t get_current_reputation() const override { return current_reputation; }
    // Items 12 to 36 are kept relative to his ability and converted; the others as stored.
    uint8_t get_data_value(int32_t item) const override;
    // 0 without a club team.
    int32_t get_value() const override;
    bool is_injured() const override;
    int16_t get_longest_recovery() const override;
    int16_t get_longest_absence() const override;
    uint8_t get_club_squad_number() const override;
    int32_t get_side_kind_for(const TEAM_CONTAINER *owner) const override;
    bool is_transfer_listed() const override;
    bool is_loan_listed() const override;
    bool is_on_loan() const override;
    bool is_on_trial() const override;
    // 255 without a team, 1 while on loan to the end of the season, else 0.
    uint8_t is_unavailable_for_transfer() const;
    uint8_t get_squad_number_for(const TEAM_BASE *side, bool raw) const override;
    void set_squad_number_for(const TEAM_BASE *side, int8_t value) override;
    PLAYING_DATA *get_playing_data() const override { return playing_data.get(); }
    // The slot his playing data holds in the people file, until the data block is in.
    int32_t get_stored_playing_data_index() const { return playing_data.get_stored_index(); }
    // Made on first use by the game's player statistics manager; none without one.
    const PLAYER_STATS_INFO *get_stats_info() const override;
    bool is_central_defender() const override;
    int16_t get_fitness(bool as_percent) const override;
    int16_t get_match_fitness(bool as_percent) const override;
    int16_t get_average_fitness(bool as_percent) const override;
    int16_t get_fatigue() const override;
    // 2 before light training, 1 in light training, 0 after or without an injury.
    uint8_t get_injury_state() const override;
    uint8_t get_form() const override { return uint8_t(form); }
    void set_current_ability(int16_t value) override;
    void set_potential_ability(int16_t value) override;
    void set_home_reputation(int16_t value) override;
    void set_world_reputation(int16_t value) override;
    void set_current_reputation(int16_t value) override;
    void set_form(uint8_t value) override;
    void set_playing_data(PLAYING_DATA *record) override { playing_data.set(record); }
    void set_playing_data_index(int32_t index) override;
    int8_t get_contract_satisfaction() const override;
    int8_t get_morale_base() const override { return morale_base; }
    uint8_t get_status_flags() const override { return status_flags; }
    void set_status_flags(uint8_t flags) override { status_flags = flags; }
    void clear_status_flags() override { status_flags = 0; }
    uint8_t take_status_flags() override;

    // His stored byte D lifts how much of his ability a judge sees.
    uint8_t get_byte_d() const override { return byte_d; }
    // The person view.
    uint8_t get_player_band() const override;
    bool is_player_flag_a() const override { return (status_flags & 0x01) != 0; }
    bool is_player_flag_b() const override { return (status_flags & 0x02) != 0; }
    // Determination, as stored.
    uint8_t get_kind_attribute() const override;
    void set_kind_attribute(uint8_t value) override;
    int32_t get_player_contract_figure() const override;
    uint8_t get_skill_display_value(int8_t bonus) const override;
    // Where he may play: the side he turns out for today, international duty, squad
    // registration, bans over a run of fixtures, the nations he may represent and the
    // availability test with its reason codes.
    TEAM_BASE *get_match_team() const override;
    bool is_on_international_duty(const QV_SHORT_DATE &date) const override;
    bool find_relationship(const CLUB *club, int8_t number, RELATIONSHIP &out) const override;
    bool is_registered_for(const CLUB *club, int8_t registration_number) const override;
    bool set_registration_link(CLUB *club, int8_t registration_number, uint8_t kind) override;
    void remove_registration_links(const CLUB *club, int8_t registration_number, int8_t flag) override;
    void count_registration_appearance(const CLUB *club, int8_t registration_number) override;
    bool is_suspended_for(const COMP *comp, const FIXTURE *fixture, const FIXTURE_LIST *earlier) const override;
    bool may_work_in_nation(const NATION *nation) const override;
    bool get_availability(const TEAM_BASE *side, const QV_SHORT_DATE &date, const FIXTURE *fixture,
                          uint8_t &reason, const FIXTURE_LIST *earlier) const override;
    // His nation's international matches: he played in the one that brought its count to
    // the match number.
    void mark_international_appearance(uint16_t match_number);
    // Brings the bits up to his nation's current count; answers how many of its last 16
    // matches he played in.
    int8_t update_international_appearances();
    // A capped player starts with a record of recent appearances: above 13 caps fourteen
    // matches, above 5 thirteen.
    void fill_international_appearances();
    // His training values.
    PLAYER_TRAINING_INFO &get_training_info() { return training; }
    const PLAYER_TRAINING_INFO &get_training_info() const { return training; }

    // Stores the transfer value; -1 works it out for his own club, release fee included.
    void set_value(int32_t value);
    // The hint a club values him by when it does not judge him itself: his world
    // reputation / 150 + potential ability / 3 + current ability / 3.
    int32_t get_value_hint() const;
    // What the club would pay for him; capped, as his own club values him (release fee
    // and the market of the club's nation included); hint -1 lets the club judge him.
    virtual int32_t get_transfer_value(const TEAM_CONTAINER *club, bool capped, int32_t hint) const;
    // 1 Key Player to 7 Not Needed, 8 on trial.
    uint8_t get_squad_status(const TEAM_CONTAINER *club) const;
    // The happiness he would have under the new contract (a contract's signed happiness,
    // at most 80); 255 without both contracts.
    int16_t get_contract_happiness(const CONTRACT *old_contract, const CONTRACT *new_contract) const;
    // How much his club cannot do without him; 0 without a club.
    int16_t get_club_importance(bool check_links) const;
    // 1 for the most important; -1 without a club.
    int32_t get_club_importance_rank() const;
    bool is_most_important_at_club() const;
    void adjust_ability_modifier(int32_t delta);
    void set_ability_modifier(int32_t value);
    int8_t get_ability_modifier() const { return ability_modifier; }
    // Brings his condition, match fitness and fatigue up to today: every reader of them
    // calls it first. Each day since the last update was one of rest, light or full
    // training, by his first injury's phases, else by his club's season; at most 210 are
    // applied. An injury whose return date has passed ends here.
    void update_condition();
    int16_t get_days_since_last_match() const;
    void adjust_match_fitness(int32_t delta);
    void adjust_fatigue(int32_t delta);
    void set_fitness(int32_t value);
    void set_match_fitness(int32_t value);
    // 255 without a club team; 1 on a loan of the flagged length.
    uint8_t get_flagged_loan_state() const;
    void raise_work_rate();
    // Stores Work Rate held within 1-20.
    void set_work_rate(int32_t value);
    void lower_aggression();
    uint8_t get_absence_status() const override { return absence_status; }
    void set_absence_status(uint8_t value) { absence_status = value; }
    void clear_absence_status() { absence_status = 0; }
    void clear_missed_training() { absence_status &= uint8_t(~absence_bits::missed_training); }
    bool is_veteran() const;
    bool is_like_for_like(const ACTUAL_PLAYER *other) const;
    // Earning less than nine tenths of what his club pays as a rule.
    bool is_underpaid() const;
    // Whether his club's rules let the time left on a contract lower his value.
    uint8_t contract_length_counts() const;
    void set_morale_base(int8_t value) override { morale_base = value; }
    void set_asking_price(int32_t value) { asking_price = value; }
    int32_t get_asking_price() const { return asking_price; }
    int32_t get_stored_transfer_value() const { return transfer_value; }

    // Club totals; reading a counter never makes the record.
    int16_t get_club_total(int8_t index) const;
    PLAYER_CLUB_TOTALS *get_club_totals(bool create);

    // Injuries and bans.
    PLAYER_INJURY *get_injury(int32_t i) const;
    int32_t get_injury_count() const;
    // Takes the injury over; false, the injury still the caller's, when his list is full.
    bool add_injury(PLAYER_INJURY *injury);
    bool remove_injury(int32_t i);
    INJURY_STATUS *get_injury_status();
    // None when he has none yet; never made here.
    INJURY_STATUS *find_injury_status() const;
    PLAYER_BAN *get_ban(int32_t i) const;
    PLAYER_BAN *get_first_ban() const { return get_ban(0); }
    int32_t get_ban_count() const;
    int32_t get_ban_index(const PLAYER_BAN *ban) const;
    bool add_ban(PLAYER_BAN *ban);
    bool remove_ban(PLAYER_BAN *ban);
    const EXTRA_PLAYING_DATA *get_extra_playing_data() const { return extra; }

    // Booking counts, one per discipline rule; none for a rule that has not counted him.
    PLAYER_BOOKING_COUNT *get_booking_count(uint8_t rule) const;
    int32_t get_booking_count_total() const { return booking_counts.get_count(); }
    PLAYER_BOOKING_COUNT *get_booking_count_at(int32_t i) const;
    // Takes the count over; false, the count still the caller's, when his list is full.
    bool add_booking_count(PLAYER_BOOKING_COUNT *count);

    // Kept and stored as they are.
    int32_t reference_value = -1;
    uint8_t byte_c = 0;
    uint8_t byte_d = 0;
    int16_t value_e = 0;
    int16_t value_f = 0;
    int32_t value_g = -1;
    uint16_t international_appearances = 0;
    uint16_t international_match_number = 0;
    // His statistics, owned by the player statistics manager; never stored.
    PLAYER_STATS_INFO *statistics_entry = nullptr;

protected:
    // His own fields from another real player, who loses his injuries, bans and booking
    // counts to him.
    void take_player_part(ACTUAL_PLAYER &other);

private:
    EXTRA_PLAYING_DATA &get_or_make_extra();
    // The companion record goes once it holds nothing.
    void drop_extra_if_empty();
    // The readers' catch-up: the record is changed, never a constant one.
    void catch_up() const { const_cast<ACTUAL_PLAYER *>(this)->update_condition(); }
    void clear_booking_counts();
    bool load_booking_counts(DATA_STREAM &stream, DATABASE &database);
    bool save_booking_counts(DATA_STREAM &stream) const;

    int16_t physical_fitness = full_fitness;
    int16_t match_fitness = full_fitness;
    int16_t fatigue = 0;
    int16_t current_reputation = 0;
    int16_t home_reputation = 0;
    int16_t world_reputation = 0;
    int16_t current_ability = 0;
    int16_t potential_ability = 0;
    int32_t transfer_value = 0;
    int32_t asking_price = 0;
    int8_t form = 0;
    EXTRA_PLAYING_DATA *extra = nullptr;
    PLAYER_CLUB_TOTALS *club_totals = nullptr;
    uint8_t status_flags = 0;
    PLAYER_TRAINING_INFO training;
    int8_t morale_base = 0;
    int8_t ability_modifier = 0;
    // Not stored with him: the absence service's records bring it back with a saved game.
    uint8_t absence_status = 0;
    STORED_REFERENCE<PLAYING_DATA> playing_data;
    DEL_ARRAY<PLAYER_BOOKING_COUNT *, int8_t> booking_counts;
};

class ACTUAL_PLAYER_AND_NON_PLAYER : public ACTUAL_PLAYER, public ACTUAL_NON_PLAYER
{
public:
    ACTUAL_PLAYER_AND_NON_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The player's and the staff fields, then the real person.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    // The player's skill and determination, not the staff member's.
    uint8_t get_kind_attribute() const override { return ACTUAL_PLAYER::get_kind_attribute(); }
    uint8_t get_skill_display_value(int8_t bonus) const override
    {
        return ACTUAL_PLAYER::get_skill_display_value(bonus);
    }
    // The rest of the player-only questions are the player's too.
    uint8_t get_player_band() const override { return ACTUAL_PLAYER::get_player_band(); }
    bool is_player_flag_a() const override { return ACTUAL_PLAYER::is_player_flag_a(); }
    bool is_player_flag_b() const override { return ACTUAL_PLAYER::is_player_flag_b(); }
    void set_kind_attribute(uint8_t value) override { ACTUAL_PLAYER::set_kind_attribute(value); }
    int32_t get_player_contract_figure() const override { return ACTUAL_PLAYER::get_player_contract_figure(); }
    DATABASE_RECORD *get_player_extra_part() const override { return ACTUAL_PLAYER::get_player_extra_part(); }
    void purge_removed_relations() override { ACTUAL_NON_PLAYER::purge_removed_relations(); }
    void clear() override { clear_staff_fields(); }
    // A staff member's figures come with the staff copy, a player's with the player copy;
    // the real person they share is taken over once, so nothing he holds is lost.
    void copy_from(ACTUAL_PERSON &other) override;
};
