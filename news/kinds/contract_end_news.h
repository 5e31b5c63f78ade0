// Contracts that end: a release on a free transfer or a sacking (304), and the end of a
// loan or trial, run its course or ended early (305). Reports that ask nothing.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class TEAM_BASE;

class FREE_TRANSFER_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 304;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Answers the player byte, from the person's job.
    uint8_t setup(PERSON *new_person, CLUB *releasing_club, int32_t wages_due);
    void fill_text(RAW_STRING &text) const;

    PERSON *person = nullptr;
    CLUB *club = nullptr;
    // 1 when his job includes playing: released rather than sacked.
    uint8_t player = 0;
    // The wages still due; kept, though no text shows it.
    int32_t pay_off = 0;
};

class LOAN_CONTRACT_EXPIRES_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 305;
    static constexpr uint8_t loan = 1;
    static constexpr uint8_t trial = 2;
    static constexpr uint16_t ended_by_version = 4;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The club that held the loan or trial contract, its kind and the team that ended it
    // early, or none when it ran its course.
    void setup(PERSON *new_person, CLUB *contract_club, uint8_t contract_kind, TEAM_BASE *ended_early_by);
    void fill_text(RAW_STRING &text) const;

    PERSON *person = nullptr;
    // The first team of the club that held the loan or trial.
    TEAM_BASE *team = nullptr;
    // The first team of the club that employs him under his club contract.
    TEAM_BASE *home_team = nullptr;
    uint8_t contract_kind = 0;
    TEAM_BASE *ended_by = nullptr;
};
