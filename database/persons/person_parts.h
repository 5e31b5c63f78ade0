// The three views every stored person kind is built from: the player view, the staff
// view and the real person with the full personal data. Each holds PERSON as a virtual
// base, so a kind built from several of them still has one person.
#pragma once

#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

class RANDOM;

class PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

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

    NATION *get_nationality() const override { return nationality; }
    void set_nationality(NATION *nation) { nationality = nation; }
    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override { return first_name; }
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override { return second_name; }
    void set_first_name(PERSON_NAME *name) { first_name = name; }
    void set_second_name(PERSON_NAME *name) { second_name = name; }

    // Drops the contracts whose employer has left the world.
    void drop_removed_references() override;

    // The repairs every real person gets once before a new game's first day.
    void check_after_load(const QV_SHORT_DATE &start_date, RANDOM &random) {}

    const QV_SHORT_DATE &get_date_of_birth() const { return date_of_birth; }
    void set_date_of_birth(const QV_SHORT_DATE &date) { date_of_birth = date; }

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
    NATION *nationality = nullptr;
    PERSON_NAME *first_name = nullptr;
    PERSON_NAME *second_name = nullptr;
    QV_SHORT_DATE date_of_birth;
    DEL_ARRAY<CONTRACT *, int16_t> contracts;
};
