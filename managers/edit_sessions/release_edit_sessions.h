// A human manager's decisions about one person of his club from the person screen:
// releasing him on a free transfer, and ending his loan. Neither is edited: each is made
// and committed in one step, and the transfer market does the work when it is applied.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class FREE_TRANSFER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 19;

    FREE_TRANSFER_EDIT_SESSION() = default;

    // Queued once per person: a second request while the first waits is dropped. False,
    // nothing queued, with the text to show when the person is not under contract with
    // the manager's club.
    static bool create_and_commit(PERSON *person, HUMAN_NON_PLAYER *manager, const char *&refusal);
    // The text to show when the manager may not release the person now, or none.
    static const char *get_refusal(const PERSON *person, const HUMAN_NON_PLAYER *manager);

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override { return person_index; }
    // Only the real pass releases him, and only while the owner still manages the club
    // the person is under contract with (he may have lost his job, or the person moved,
    // since the session was committed); the market decides whether it may.
    bool apply(bool for_real) override;
    // The person index.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    int32_t get_person_index() const { return person_index; }

private:
    int32_t person_index = -1;
};

class TERMINATE_LOAN_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 22;

    TERMINATE_LOAN_EDIT_SESSION() = default;

    // As for a release; refused unless the person is on loan at the manager's club or
    // from it.
    static bool create_and_commit(PERSON *person, HUMAN_NON_PLAYER *manager, const char *&refusal);
    // The text to show when the manager may not end the person's loan now, or none.
    static const char *get_refusal(const PERSON *person, const HUMAN_NON_PLAYER *manager);

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override { return person_index; }
    // Only the real pass ends the loan, and only while the owner still manages the club
    // of the session and the person is still on loan at it or from it.
    bool apply(bool for_real) override;
    // The person index, then the manager's club's first team as a reference.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    int32_t get_person_index() const { return person_index; }
    TEAM_BASE *get_club() const { return club; }

private:
    int32_t person_index = -1;
    // The manager's club when the session was made; none.
    TEAM_BASE *club = nullptr;
};
