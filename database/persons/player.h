// The player view every kind of player answers: real, generated and youth players. Other
// code talks to a player only through these operations and the person's. PLAYER holds
// no data; each kind answers for itself, and what a kind leaves out is answered here as
// a player without that data would answer it.
#pragma once

#include "database/persons/person.h"

#include <cstdint>

class CLUB;
class COMP;
class FIXTURE;
class PLAYER_STATS_INFO;
class PLAYING_DATA;
class POSITION_MASK;
class RANDOM;
class TEAM;
class TEAM_CONTAINER;

// Why get_availability keeps a player out.
namespace unavailable_reasons {
constexpr uint8_t work_permit = 1;
constexpr uint8_t loan_or_rules = 3;
constexpr uint8_t international_duty = 4;
constexpr uint8_t suspended = 5;
constexpr uint8_t injured = 6;
constexpr uint8_t status_flag = 7;
constexpr uint8_t club_team_elsewhere = 8;
constexpr uint8_t other_side_today = 9;
constexpr uint8_t linked_to_opponent = 10;
} // namespace unavailable_reasons

class PLAYER : public virtual PERSON
{
public:
    using FIXTURE_LIST = ARRAY<FIXTURE *, int32_t>;

    // The registration rules a squad rule group asks a player about.
    static constexpr int32_t rule_weeks = 0;
    static constexpr int32_t rule_older_than_22 = 8;
    static constexpr int32_t rule_always = 9;
    // The nation whose sides count weeks only for players older than 22.
    static constexpr int32_t weeks_by_age_nation_id = 390;
    // What scouting values ability and potential by.
    static constexpr uint32_t scout_ability_criteria = 7872;
    static constexpr uint32_t scout_potential_criteria = 7936;

    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_player() const override { return true; }
    using PERSON::get_value_to_club;

    // The valuation every comparison of players rests on (higher is better): the player
    // in a position for a team, seen by a judge, under the caller's criteria bits
    // (managers/valuation/player_rating.h tells the bits, the choices and the refusals).
    // role_extra is read by no term.
    virtual int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                      const int32_t *choices, int32_t min_value, int64_t role_bits,
                                      int64_t role_extra, int32_t role_flags, uint16_t second_position,
                                      int32_t strict) const;
    // The cheap form of the same valuation, from the position and the current ability.
    int32_t get_quick_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                    const int32_t *choices, int32_t min_value, int64_t role_bits,
                                    int64_t role_extra, int32_t role_flags, uint16_t second_position,
                                    int32_t strict) const;
    // Scales the rating in place by his command of the first language of the club's
    // nation and answers it; a final skill of 10 or more leaves the rating and answers the
    // skill.
    int32_t adjust_value_for_language(const CLUB *club, int32_t &rating, uint32_t criteria) const;
    // The position flags his human manager noted for him at the team; 0 when none. No
    // manager notes positions, so it is always 0.
    uint16_t get_noted_position(const TEAM_BASE *team) const { return 0; }
    // His sway over the team's dressing room as the judge sees it; none is kept, so 0.
    int32_t get_team_influence(const TEAM_BASE *team, const NON_PLAYER *judge) const { return 0; }
    // The simpler valuation of how he fits a position, higher better; no such valuation is kept, so 0.
    virtual int32_t get_fit_for_position(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                         const int32_t *choices, int32_t min_value) const
    {
        return 0;
    }

    // The player's values, which each kind answers: abilities 1-200, reputations 0-10000,
    // ratings and attributes 1-20 (15 or more: he can play there).
    virtual int16_t get_extra_value() const { return 0; }
    virtual int16_t get_current_ability() const { return 0; }
    virtual int16_t get_potential_ability() const { return 0; }
    virtual int16_t get_world_reputation() const { return 0; }
    virtual int16_t get_home_reputation() const { return 0; }
    virtual int16_t get_current_reputation() const { return 0; }
    // The reputation national selectors go by: the world's.
    int16_t get_selection_reputation() const { return get_world_reputation(); }
    // An item of his playing data as others see it.
    virtual uint8_t get_data_value(int32_t item) const { return 0; }
    virtual int32_t get_value() const { return 0; }
    // The value figure when its marker is set, else 0.
    int32_t get_known_value() const { return value_marker ? get_value() : 0; }
    // Whether the value figure counts; set unless cleared. Not kept with the record.
    bool value_marker = true;
    // The real player's byte D, which lifts how much of his ability a judge sees; 0 for
    // every other kind.
    virtual uint8_t get_byte_d() const { return 0; }

    // Injuries: days of the longest recovery and absence, -1 when he is not injured.
    virtual bool is_injured() const { return false; }
    virtual int16_t get_longest_recovery() const { return 0; }
    virtual int16_t get_longest_absence() const { return 0; }
    virtual int32_t get_reserved_count() const { return 0; }
    // His squad number at his club team's club; 255 when he has none there.
    virtual uint8_t get_club_squad_number() const { return 255; }
    // The kind of his side that belongs to the club or nation; -1 when none does.
    virtual int32_t get_side_kind_for(const TEAM_CONTAINER *owner) const { return -1; }
    // One of the 42 attributes, from its data item; a goalkeeper's Creativity and Off The
    // Ball follow from his ability. 255 for an index outside 0-41.
    virtual uint8_t get_attribute(int32_t attribute) const;
    virtual bool is_on_international_duty(const QV_SHORT_DATE &date) const { return false; }
    // The side he turns out for today.
    virtual TEAM_BASE *get_match_team() const { return nullptr; }
    virtual bool is_transfer_listed() const { return false; }
    // The fee the holding club would want for him, in view of the buying club (none: any);
    // reasons (when given) gets why (managers/valuation/transfer_fee_value.h).
    virtual int32_t get_transfer_fee_value(const CLUB *holding, const CLUB *buying, uint16_t *reasons,
                                           uint8_t options, uint8_t youth) const;
    // How willing he is to join the club (or stay at his own) at the squad status, for a
    // transfer or a loan (managers/valuation/squad_fit.h); below -2000 he refuses.
    virtual int32_t get_squad_fit(CLUB *club, bool for_transfer, int8_t status) const;
    // The same, for a transfer (0) or a loan, with the reasons for joining and for staying
    // that the news words.
    float get_squad_fit(CLUB *club, uint8_t squad_status, uint8_t transfer_or_loan, uint32_t &join_flags,
                        uint32_t &stay_flags) const;
    virtual bool is_loan_listed() const { return false; }
    // His newest numbered link to the club at that level, into out; true when it lets
    // him play there.
    virtual bool find_relationship(const CLUB *club, int8_t number, RELATIONSHIP &out) const { return false; }
    virtual uint8_t get_reserved_flag() const { return 0; }
    // Whether the club may register him under the number: false only when the number's
    // registration bars players who played for another club under it and he did.
    virtual bool is_registered_for(const CLUB *club, int8_t registration_number) const { return false; }
    // His one link for the number becomes (kind, club), whatever club it named, with no
    // appearances; added when he has none.
    virtual bool set_registration_link(CLUB *club, int8_t registration_number, uint8_t kind) { return false; }
    // His links for the number (and the club, when one is given) go with flag -1; any
    // other flag marks them as pending drops (kind 27).
    virtual void remove_registration_links(const CLUB *club, int8_t registration_number, int8_t flag) {}
    // One more appearance on his newest link for the club and number, whatever its kind;
    // the count stops at 255 so that it never falls back to none.
    virtual void count_registration_appearance(const CLUB *club, int8_t registration_number) {}
    // Whether a ban keeps him out of the fixture, after the earlier fixtures (none: now).
    virtual bool is_suspended_for(const COMP *comp, const FIXTURE *fixture, const FIXTURE_LIST *earlier) const
    {
        return false;
    }
    // A relationship of kind 10, which keeps him out of national squads.
    virtual bool has_special_relationship() const { return false; }
    virtual bool is_on_loan() const { return false; }
    virtual bool is_on_trial() const { return false; }
    virtual bool may_work_in_nation(const NATION *nation) const { return true; }
    // Whether he can play for the side in the fixture; when not, why, in reason.
    virtual bool get_availability(const TEAM_BASE *side, const QV_SHORT_DATE &date, const FIXTURE *fixture,
                                  uint8_t &reason, const FIXTURE_LIST *earlier) const
    {
        return true;
    }
    // His squad number in his contract with the side's owner; 255 without one.
    virtual uint8_t get_squad_number_for(const TEAM_BASE *side, bool raw) const { return 255; }
    virtual void set_squad_number_for(const TEAM_BASE *side, int8_t value) {}
    virtual PLAYING_DATA *get_playing_data() const { return nullptr; }

    // Position ratings, each an item of the playing data.
    virtual uint8_t get_goalkeeper_rating() const { return get_data_value(0); }
    virtual uint8_t get_sweeper_rating() const { return get_data_value(1); }
    virtual uint8_t get_defender_rating() const { return get_data_value(2); }
    virtual uint8_t get_defensive_midfielder_rating() const { return get_data_value(3); }
    virtual uint8_t get_midfielder_rating() const { return get_data_value(4); }
    virtual uint8_t get_attacking_midfielder_rating() const { return get_data_value(5); }
    virtual uint8_t get_attacker_rating() const { return get_data_value(6); }
    virtual uint8_t get_wing_back_rating() const { return get_data_value(7); }
    virtual uint8_t get_right_side_rating() const { return get_data_value(9); }
    virtual uint8_t get_left_side_rating() const { return get_data_value(10); }
    virtual uint8_t get_central_rating() const { return get_data_value(11); }
    virtual bool is_central_defender() const { return false; }
    virtual uint8_t get_free_role_rating() const { return get_data_value(8); }
    // Attributes, each an item of the playing data.
    virtual uint8_t get_acceleration() const { return get_data_value(47); }
    virtual uint8_t get_aggression() const { return get_data_value(58); }
    virtual uint8_t get_agility() const { return get_data_value(59); }
    virtual uint8_t get_anticipation() const { return get_data_value(29); }
    virtual uint8_t get_balance() const { return get_data_value(55); }
    virtual uint8_t get_bravery() const { return get_data_value(56); }
    virtual uint8_t get_consistency() const { return get_data_value(57); }
    virtual uint8_t get_corners() const { return get_data_value(40); }
    virtual uint8_t get_crossing() const { return get_data_value(12); }
    virtual uint8_t get_decisions() const { return get_data_value(30); }
    virtual uint8_t get_dirtiness() const { return get_data_value(54); }
    virtual uint8_t get_dribbling() const { return get_data_value(13); }
    virtual uint8_t get_finishing() const { return get_data_value(14); }
    virtual uint8_t get_flair() const { return get_data_value(39); }
    virtual uint8_t get_free_kicks() const { return get_data_value(48); }
    virtual uint8_t get_handling() const { return get_data_value(23); }
    virtual uint8_t get_heading() const { return get_data_value(15); }
    virtual uint8_t get_important_matches() const { return get_data_value(60); }
    // With the flag, a player short of fitness is the more prone to injury.
    virtual uint8_t get_injury_proneness(bool with_fitness) const;
    virtual uint8_t get_jumping() const { return get_data_value(52); }
    virtual uint8_t get_leadership() const { return get_data_value(53); }
    int32_t get_captaincy_value(const TEAM_BASE *team, const PERSON *manager) const override
    {
        return static_cast<int8_t>(get_leadership());
    }
    virtual uint8_t get_left_foot() const { return get_data_value(37); }
    virtual uint8_t get_long_shots() const { return get_data_value(16); }
    virtual uint8_t get_marking() const { return get_data_value(17); }
    virtual uint8_t get_movement() const { return get_data_value(18); }
    virtual uint8_t get_natural_fitness() const { return get_data_value(63); }
    virtual uint8_t get_one_on_ones() const { return get_data_value(31); }
    virtual uint8_t get_pace() const { return get_data_value(51); }
    virtual uint8_t get_passing() const { return get_data_value(19); }
    virtual uint8_t get_penalties() const { return get_data_value(20); }
    virtual uint8_t get_positioning() const { return get_data_value(32); }
    virtual uint8_t get_reflexes() const { return get_data_value(33); }
    virtual uint8_t get_right_foot() const { return get_data_value(38); }
    virtual uint8_t get_stamina() const { return get_data_value(50); }
    virtual uint8_t get_strength() const { return get_data_value(49); }
    virtual uint8_t get_tackling() const { return get_data_value(21); }
    virtual uint8_t get_teamwork() const { return get_data_value(41); }
    virtual uint8_t get_technique() const { return get_data_value(36); }
    virtual uint8_t get_throw_ins() const { return get_data_value(34); }
    virtual uint8_t get_versatility() const { return get_data_value(62); }
    virtual uint8_t get_vision() const { return get_data_value(22); }
    virtual uint8_t get_work_rate() const { return get_data_value(42); }

    // Fitness 0-10000, or 0-100 as a percentage.
    virtual int16_t get_fitness(bool as_percent) const { return as_percent ? 100 : 10000; }
    virtual int16_t get_match_fitness(bool as_percent) const { return as_percent ? 100 : 10000; }
    virtual int16_t get_average_fitness(bool as_percent) const { return as_percent ? 100 : 10000; }
    // -1500 to 1500.
    virtual int16_t get_fatigue() const { return 500; }
    // 2 out injured, 1 recovering, 0 fit.
    virtual uint8_t get_injury_state() const { return 0; }
    // 0 to 20.
    virtual uint8_t get_form() const { return 10; }

    virtual void set_extra_value(int16_t value) {}
    virtual void set_current_ability(int16_t value) {}
    virtual void set_potential_ability(int16_t value) {}
    virtual void set_home_reputation(int16_t value) {}
    virtual void set_world_reputation(int16_t value) {}
    virtual void set_current_reputation(int16_t value) {}
    virtual void set_form(uint8_t value) {}
    virtual void set_playing_data(PLAYING_DATA *record) {}
    // None for -1 or an index outside the table.
    virtual void set_playing_data_index(int32_t index) {}

    // The standing byte of his main contract.
    virtual int8_t get_contract_satisfaction() const { return 50; }
    virtual int8_t get_morale_base() const { return -50; }
    // Kept only by a kind that keeps a morale base.
    virtual void set_morale_base(int8_t value) {}
    virtual uint8_t get_status_flags() const { return 0; }
    virtual void set_status_flags(uint8_t flags) {}
    virtual void clear_status_flags() {}
    // The flag byte, bit 2 then cleared.
    virtual uint8_t take_status_flags() { return 0; }

    // False as soon as a position or side of the mask is rated below 15 (or, for the
    // central-defender flag, his flag is clear); a midfielder fails only when no line of
    // the midfield reaches 15. The free-role flag is not asked.
    bool can_play_positions(const POSITION_MASK &mask) const;
    // Where he can play, in the mask's form; nothing without playing data.
    void get_positions_text(RAW_STRING &output, const char *format) const;
    // His club team, his national team or a side that lists him.
    bool is_linked_to_team(const TEAM_BASE *team) const;
    // Slots hold PLAYER pointers. Players of one side sort together, sides by their table
    // index, players without a side first.
    static int compare_by_current_ability_ascending(const void *a, const void *b);
    static int compare_by_current_ability_descending(const void *a, const void *b);
    static int compare_by_club_link(const void *a, const void *b);

    // What a squad registration rule counts of him for the team; 0 for a rule no player
    // meets.
    int32_t is_eligible_under_rule(int32_t rule_type, const TEAM_BASE *team, int32_t parameter) const;
    // How strongly the side wants to pick him under the manager (none allowed); the
    // highest score is picked.
    int32_t get_selection_score(const TEAM *side, const PERSON *manager) const;
    // How much the media care about him this time: a draw below a limit his reputation,
    // personality and age set; 0 when the limit is not positive.
    int32_t roll_media_interest() const;
    int32_t roll_media_interest(RANDOM &random) const;
    // A scout's estimate of his ability and potential (0 from 25 years on) for the club,
    // off by the error and two draws of the generator. False, both 0, without a club and
    // for a player who is not real.
    bool scout_score_player(const CLUB *club, int32_t &ability, int32_t &potential, int32_t error,
                            RANDOM &random) const;
    // Whether he may be called up to the national side.
    bool can_join_national_squad(const TEAM_BASE *squad) const;
    // The value the human manager of the team gave him in his kept list of eleven, the
    // first entry that names him; 0 when the team's manager is no human or leaves him out.
    int16_t get_manager_eleven_value(const TEAM_BASE *team) const;
    // His statistics of the season; none while none are kept for him.
    virtual const PLAYER_STATS_INFO *get_stats_info() const { return nullptr; }

protected:
    PLAYER() = default;
};

// The list filters' questions about a player and a club, 1 or 0 (0 for no player).
int32_t player_not_local_in_club_nation(const PLAYER *player, const CLUB *club);
int32_t player_on_loan_at_club(const PLAYER *player, const CLUB *club);
int32_t player_foreign_to_club_nation(const PLAYER *player, const CLUB *club);
int32_t player_holds_flagged_league_contract(const PLAYER *player, const CLUB *club);
