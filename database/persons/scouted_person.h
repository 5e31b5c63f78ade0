// A person a search or a scout has turned up: the scout's two estimates and their stars,
// when he was added, when his report falls due and the match he was watched in; with the
// orders a list of them can be shown in. SPECIFICALLY_SCOUTED_PERSON is a club's request
// that a particular player be watched.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class PERSON;

class SCOUTED_PERSON
{
public:
    static constexpr uint8_t report_due = 0x01;
    static constexpr uint8_t no_mark = 255;

    // The empty entry.
    SCOUTED_PERSON() = default;
    // Added today; a null person gives the empty entry.
    explicit SCOUTED_PERSON(PERSON *person);
    SCOUTED_PERSON(const SCOUTED_PERSON &other) = default;
    SCOUTED_PERSON &operator=(const SCOUTED_PERSON &other) = default;

    // Every field from the other; nothing for none.
    void copy_values(const SCOUTED_PERSON *other);
    // The estimates and their stars against the reference score and the club's reputation.
    // A null date means today; a null fixture keeps the one held but clears its first team.
    void set_values(int32_t ability, int32_t potential, int32_t reference_score, int32_t club_reputation,
                    uint8_t new_flags, const QV_SHORT_DATE *added, const QV_SHORT_DATE *report,
                    const SHORT_FIXTURE *source);

    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // The stars an estimate earns: 0 to 5, the potential's level 4 asking a lower bar.
    static uint8_t get_star_rating(int32_t estimate, int32_t reference_score, int32_t club_reputation,
                                   bool potential);

    PERSON *person = nullptr;
    QV_SHORT_DATE date_added;
    uint8_t flags = 0;
    int32_t ability_estimate = 0;
    int32_t potential_estimate = 0;
    uint8_t ability_rating = 0;
    uint8_t potential_rating = 0;
    uint8_t spare_byte = 0;
    uint8_t list_mark = no_mark;
    QV_SHORT_DATE report_date;
    SHORT_FIXTURE fixture;
};

class SPECIFICALLY_SCOUTED_PERSON : public DATA_STREAM_CLIENT
{
public:
    // Asked today unless a date is given.
    SPECIFICALLY_SCOUTED_PERSON(PERSON *person, CLUB *club, const QV_SHORT_DATE *date);

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The order the scouting process keeps its requests in, for slots holding request
    // pointers: by request date, then the player's and the club's table places, then the
    // watch count; empty slots last.
    static int compare(const void *a, const void *b);

    PERSON *person = nullptr;
    CLUB *club = nullptr;
    QV_SHORT_DATE request_date;
    uint8_t stage = 0;
};

// What the orders that depend on the viewer read: the human manager's person and the
// player figure and staff attribute he has chosen to sort by.
void set_scouted_person_sort_view(PERSON *human, int32_t player_figure, int32_t staff_attribute);
// The player statistic (0-56) the statistics order sorts by.
void set_scouted_person_sort_statistic(int32_t statistic);

// Sort orders for slots holding SCOUTED_PERSON pointers, for the C library's sort. Each falls
// back on the names unless said otherwise; empty entries (or entries without a person) go
// last in every order.
namespace scouted_person_order {
int by_name(const void *a, const void *b);
// Without a name fallback.
int by_person_index(const void *a, const void *b);
int by_mark(const void *a, const void *b);
int by_best_rating(const void *a, const void *b);
int by_ability(const void *a, const void *b);
int by_potential(const void *a, const void *b);
int by_estimated_ability(const void *a, const void *b);
int by_club(const void *a, const void *b);
int by_employer(const void *a, const void *b);
int by_club_or_nation(const void *a, const void *b);
int by_nation(const void *a, const void *b);
int by_division(const void *a, const void *b);
int by_position(const void *a, const void *b);
int by_job(const void *a, const void *b);
int by_age(const void *a, const void *b);
// Without a name fallback.
int by_player_figure(const void *a, const void *b);
int by_chosen_player_figure(const void *a, const void *b);
int by_chosen_staff_attribute(const void *a, const void *b);
int by_caps(const void *a, const void *b);
int by_goals(const void *a, const void *b);
int by_injury_state(const void *a, const void *b);
int by_form(const void *a, const void *b);
int by_contract_wage(const void *a, const void *b);
int by_contract_end(const void *a, const void *b);
// Every entry equal: the list keeps the order it was found in.
int by_nothing(const void *a, const void *b);
// Persons with more transfer offers first.
int by_transfer_offers(const void *a, const void *b);
// By the statistic chosen to sort by, then by form from the last five ratings; players
// without statistics after the others.
int compare_players_by_stat(const void *a, const void *b);
int compare_players_by_form(const void *a, const void *b);
} // namespace scouted_person_order
