// The three views every stored person kind is built from: the player view, the staff
// view and the real person with the full personal data. Each holds PERSON as a virtual
// base, so a kind built from several of them still has one person.
#pragma once

#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

class PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_player() const override { return true; }
    using PERSON::get_value_to_club;

    // The valuation every comparison of players rests on (higher is better): the player
    // in a position for a team, seen by a judge, under the caller's criteria bits. Until
    // the valuation itself exists every player is worth 0.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits,
                              int64_t role_extra, int32_t role_flags, uint16_t second_position,
                              int32_t strict) const;

protected:
    PLAYER() = default;
};

class NON_PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_non_player() const override { return true; }

protected:
    NON_PLAYER() = default;
};

class ACTUAL_PERSON : public virtual PERSON
{
public:
    // The full personal data, only with the host flag; the whole flag plays no part and
    // the PERSON part is left to the kind.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    QV_SHORT_DATE get_date_of_birth() const override { return date_of_birth; }
    void set_date_of_birth(const QV_SHORT_DATE &date) override { date_of_birth = date; }
    QV_SHORT_DATE get_club_team_date() const override { return club_team_date; }
    void set_club_team_date(const QV_SHORT_DATE &date) override { club_team_date = date; }
    // Birthdays fall on their calendar day: month, then day of the month, are compared.
    uint8_t get_age(const QV_SHORT_DATE *date) const override;
    // Up to the current game date, at most 32,767 either way.
    int16_t get_days_at_club(bool approximate) const override;
    // 7 for a null team and for a team with whose club he has no contract.
    uint8_t get_squad_status_at(const TEAM_BASE *team) const override;
    PERSON_DATA *get_person_data() const override { return person_data; }
    void set_person_data(PERSON_DATA *data) override { person_data = data; }
    // From his personal data; 0 without it, and a set then does nothing.
    uint8_t get_attribute_1() const override { return get_attribute(1); }
    uint8_t get_attribute_2() const override { return get_attribute(2); }
    uint8_t get_attribute_3() const override { return get_attribute(3); }
    uint8_t get_attribute_4() const override { return get_attribute(4); }
    uint8_t get_attribute_5() const override { return get_attribute(5); }
    uint8_t get_attribute_6() const override { return get_attribute(6); }
    uint8_t get_attribute_7() const override { return get_attribute(7); }
    void set_attribute_1(uint8_t value) override { set_attribute(1, value); }
    void set_attribute_2(uint8_t value) override { set_attribute(2, value); }
    void set_attribute_3(uint8_t value) override { set_attribute(3, value); }
    void set_attribute_4(uint8_t value) override { set_attribute(4, value); }
    void set_attribute_5(uint8_t value) override { set_attribute(5, value); }
    void set_attribute_6(uint8_t value) override { set_attribute(6, value); }
    void set_attribute_7(uint8_t value) override { set_attribute(7, value); }
    // The player valuation; a person who does not play is worth nothing as a player.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value,
                              uint16_t second_position) const override;

    // The person's contracts, which he owns.
    void add_contract(CONTRACT *contract) { contracts.add(contract); }
    int32_t get_contract_count() const { return contracts.get_count(); }
    CONTRACT *get_contract(int32_t index) const { return contracts.get(index); }
    // The new contract takes the old one's place in the list and the old one is deleted;
    // nothing changes when the old one is not his.
    void replace_contract(CONTRACT *new_contract, CONTRACT *old_contract);

protected:
    ACTUAL_PERSON() = default;

private:
    uint8_t get_attribute(int32_t number) const;
    void set_attribute(int32_t number, uint8_t value);

    QV_SHORT_DATE date_of_birth;
    QV_SHORT_DATE club_team_date;
    PERSON_DATA *person_data = nullptr;
    DEL_ARRAY<CONTRACT *, int16_t> contracts;
};
