// The three views every stored person kind is built from: the player view, the staff
// view and the real person with the full personal data. Each holds PERSON as a virtual
// base, so a kind built from several of them still has one person.
#pragma once

#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "database/persons/player.h"

class CLUB;
class NON_PLAYING_DATA;
class PLAYING_DATA;
class TEAM_BASE;
class TEAM_CONTAINER;

class RANDOM;

class NON_PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_non_player() const override { return true; }
    // How well he suits the post (job byte without the player bit) at the side, as the
    // appointer sees it; the highest score wins (staff_judgements.cpp). -10000 when the
    // side or the appointer is missing, -10001 for a player-manager bound to his club for
    // more than 500 days, 0 for a human manager not registered.
    virtual int32_t get_job_rating(TEAM_BASE *team, NON_PLAYER *appointer, uint8_t job) const;
    // Lowers the value by how badly he speaks the main language of the club's nation and
    // answers it; a language level outside 0-9 is answered instead, the value unchanged.
    // Mode 0 counts as 0x100, which lets a young person pick the language up.
    int32_t apply_language_discount(const CLUB *club, int32_t &value, int32_t mode) const;
    // His advice on the weekly wage and signing-on fee to offer the player for the job at
    // the club; a negative code -1 to -5 when no sensible offer exists, with a fee of 0.
    int32_t advise_contract_terms(PERSON *player, CLUB *club, uint8_t job, int32_t &fee) const;
    // Whether, scouting the player, he notices a trait of that value (scouted_person_tag.cpp,
    // beside the reports that rest on it).
    bool scout_notices(const PERSON *player, int32_t value) const;

    // The staff member's figures, which each kind answers: abilities 1-200, reputations
    // 0-10000, his 28 staff attributes (20-27 kept relative to his ability and shown on
    // the 1-20 scale) and his preferred formation.
    virtual int16_t get_current_ability() const { return 0; }
    virtual int16_t get_potential_ability() const { return 0; }
    virtual int16_t get_world_reputation() const { return 0; }
    virtual int16_t get_home_reputation() const { return 0; }
    virtual int16_t get_current_reputation() const { return 0; }
    // An attribute as shown: below 20 the stored value, from 20 on the 1-20 display value.
    virtual int8_t get_attribute(int32_t index) const { return 0; }
    // Skill numbers 0-11 as staff lists show them; -1 for any other number.
    virtual int8_t get_staff_skill(int32_t skill) const { return -1; }
    virtual NON_PLAYING_DATA *get_staff_data() const { return nullptr; }
    virtual int8_t get_staff_attribute_0() const { return 0; }
    virtual int8_t get_staff_attribute_1() const { return 0; }
    virtual int8_t get_coaching_style() const { return 0; }
    virtual int8_t get_playing_style() const { return 0; }
    virtual int8_t get_discipline() const { return 0; }
    virtual int8_t get_staff_attribute_5() const { return 0; }
    virtual int8_t get_staff_attribute_6() const { return 0; }
    virtual int8_t get_marking_style() const { return 0; }
    virtual int8_t get_staff_attribute_8() const { return 0; }
    virtual int8_t get_staff_attribute_9() const { return 0; }
    virtual int8_t get_pressing_style() const { return 0; }
    virtual int8_t get_staff_attribute_11() const { return 0; }
    virtual int8_t get_working_with_youngsters() const { return 0; }
    // The eight skills as shown, 1-20.
    virtual int8_t get_coaching_outfield() const { return 0; }
    virtual int8_t get_coaching_goalkeepers() const { return 0; }
    virtual int8_t get_judging_ability() const { return 0; }
    virtual int8_t get_judging_potential() const { return 0; }
    virtual int8_t get_man_management() const { return 0; }
    virtual int8_t get_motivating() const { return 0; }
    virtual int8_t get_physiotherapy() const { return 0; }
    virtual int8_t get_tactical_knowledge() const { return 0; }
    // The eight skills as stored, relative to the current ability.
    virtual int8_t get_raw_coaching_outfield() const { return 0; }
    virtual int8_t get_raw_coaching_goalkeepers() const { return 0; }
    virtual int8_t get_raw_judging_ability() const { return 0; }
    virtual int8_t get_raw_judging_potential() const { return 0; }
    virtual int8_t get_raw_man_management() const { return 0; }
    virtual int8_t get_raw_motivating() const { return 0; }
    virtual int8_t get_raw_physiotherapy() const { return 0; }
    virtual int8_t get_raw_tactical_knowledge() const { return 0; }
    virtual void decrement_attribute_11() {}
    // An index into the match engine's list of default formations.
    virtual uint8_t get_preferred_formation() const { return 0; }
    virtual void set_current_ability(int16_t value) {}
    virtual void set_potential_ability(int16_t value) {}
    virtual void set_world_reputation(int16_t value) {}
    virtual void set_home_reputation(int16_t value) {}
    virtual void set_current_reputation(int16_t value) {}
    virtual void set_preferred_formation(uint8_t formation) {}
    // -1 gives none; so does an index outside the staff-data table, which warns when it
    // is negative.
    virtual void set_staff_data_by_index(int32_t index) {}
    virtual void set_staff_data(NON_PLAYING_DATA *data) {}

protected:
    NON_PLAYER() = default;
};
