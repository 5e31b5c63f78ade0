/*
 * Streams the persons the game generates and answers questions about them. A light player keeps
 * little more than a position code and a team, so questions about his ability, names or age fetch
 * a full player at each call and fall back to 0, false or null without one. Loading leaves him a
 * team index, which resolve must turn into a team before anything asks for it. Fitness is not
 * stored for light or youth players: one shared formula works it out from the days left before the
 * club's season, under a separate rule for each of the two.
 */
#include "database/persons/generated_persons.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/virtual_manager.h"

#include <algorithm>

namespace {

// A generated person has no name until he is made a full one.
void virtual_label(RAW_STRING &output)
{
    output.translate("Virtual non player", 0);
}

// Fitness has two scales, 0 to 100 and a finer 0 to 10000; the rule ceilings use the finer one.
int16_t full_fitness(bool as_percent)
{
    return as_percent ? 100 : 10000;
}

// How a kind of player loses fitness over the days before his club's season: the days
// are counted at most up to a cap, and what he lacks is kept within a ceiling.
struct PRE_SEASON_RULE
{
    bool doubled_days;
    // Scales down what personality and natural fitness save him, and is also the day cap when days
    // are not doubled.
    int32_t divisor;
    int32_t ceiling;
};

// A ceiling of 3500 means fitness never falls below 6500, or 65 percent; the youth rule's 5000
// allows 50 percent.
constexpr PRE_SEASON_RULE generated_rule = {false, 40, 3500};
constexpr PRE_SEASON_RULE youth_rule = {true, 50, 5000};

// Fitness before the club's season: full without a club or once the season is on.
int16_t pre_season_fitness(const TEAM_CONTAINER *club, const PRE_SEASON_RULE &rule, int32_t personality,
                           int32_t natural_fitness, bool as_percent)
{
    if (!club)
        return full_fitness(as_percent);
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    QV_SHORT_DATE start;
    club->get_season_start_date(start);
    int32_t days = start.get_days_since(today);
    if (days <= 0)
        return full_fitness(as_percent);
    if (rule.doubled_days) {
        days *= 2;
        // Doubled days are even, so this is a cap at 50: 24 days count as 48, 25 or more as 50.
        if (days > 48)
            days = 50;
    } else {
        days = std::min(days, rule.divisor);
    }
    // Generated rule, 20 days left, both ratings 10: 2000 - 25 - 25 = 1950 lacking, so 8050, or 81
    // percent since 1950 / 100 drops to 19. At 40 days, 3900 is cut to 3500.
    int32_t lacking = 100 * days - days * personality * 5 / rule.divisor - days * natural_fitness * 5 / rule.divisor;
    lacking = std::clamp(lacking, 0, rule.ceiling);
    return static_cast<int16_t>(as_percent ? 100 - lacking / 100 : 10000 - lacking);
}

} // namespace

void VIRTUAL_NON_PLAYER::get_label_text(RAW_STRING &output) const
{
    virtual_label(output);
}

void VIRTUAL_PLAYER::get_label_text(RAW_STRING &output) const
{
    virtual_label(output);
}

bool VIRTUAL_NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                              int32_t index, bool host)
{
    if (!whole)
        return true;
    // The parts are read in the order save writes them, each with whole clear, and the first
    // failure stops the rest.
    return NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool VIRTUAL_NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    // The type code goes first, and load does not read it: the stream must already stand past it
    // when load is called.
    return write_type_code(stream, whole, person_kinds::virtual_non_player) &&
           NON_PLAYER::save(stream, false, host) && PERSON::save(stream, false, host);
}

bool VIRTUAL_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    int32_t team_index = -1;
    if (!stream.read_char(position_code) || !stream.read_long(team_index))
        return false;
    team = nullptr;
    // The index waits here until resolve; the team and the cached full player are cleared so that
    // nothing from before the load is used.
    stored_team = team_index;
    full_player = nullptr;
    if (!whole)
        return true;
    return PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool VIRTUAL_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // A player saved before resolve has no team yet, so his stored index is written back and the
    // team is not lost.
    const int32_t team_index = team ? team->get_index() : stored_team;
    if (!write_type_code(stream, whole, person_kinds::virtual_player) || !stream.write_char(position_code) ||
        !stream.write_long(team_index < 0 ? -1 : team_index))
        return false;
    if (!whole)
        return true;
    return PLAYER::save(stream, false, host) && PERSON::save(stream, false, host);
}

bool VIRTUAL_PLAYER::resolve(bool whole, DATABASE &database, bool host)
{
    // -1 means nothing is pending, so a second call, or one after set_team, leaves the team alone.
    if (stored_team != -1) {
        const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
        // An index outside the table, or a record that is not a TEAM_BASE, gives no team and does
        // not fail the load.
        team = teams && stored_team >= 0 && stored_team < teams->get_count()
                   ? dynamic_cast<TEAM_BASE *>(teams->get_record(stored_team))
                   : nullptr;
        stored_team = -1;
    }
    return true;
}

ACTUAL_PLAYER *VIRTUAL_PLAYER::get_full_player() const
{
    // The leading :: is needed: the plain name would find this member and not the free function.
    return ::get_full_player(*this);
}

// Every question goes to the world upkeep anew: the full player he had may have been
// refilled for someone else since.
#define FORWARD_TO_FULL_PLAYER(type, operation, none)                                                    \
    type VIRTUAL_PLAYER::operation() const                                                               \
    {                                                                                                    \
        const ACTUAL_PLAYER *full = get_full_player();                                                   \
        return full ? full->operation() : none;                                                          \
    }

// The third argument is the answer when there is no full player. Getters that take parameters do
// not fit the macro and are written out below.
FORWARD_TO_FULL_PLAYER(int16_t, get_current_ability, 0)
FORWARD_TO_FULL_PLAYER(int16_t, get_potential_ability, 0)
FORWARD_TO_FULL_PLAYER(PLAYING_DATA *, get_playing_data, nullptr)
FORWARD_TO_FULL_PLAYER(bool, is_central_defender, false)
FORWARD_TO_FULL_PLAYER(QV_SHORT_DATE, get_date_of_birth, QV_SHORT_DATE())
FORWARD_TO_FULL_PLAYER(NATION *, get_nationality, nullptr)
FORWARD_TO_FULL_PLAYER(NATION *, get_second_nationality, nullptr)
FORWARD_TO_FULL_PLAYER(uint8_t, get_international_caps, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_international_goals, 0)
FORWARD_TO_FULL_PLAYER(TEAM_BASE *, get_national_team, nullptr)
FORWARD_TO_FULL_PLAYER(uint8_t, get_national_job, 0)
FORWARD_TO_FULL_PLAYER(TEAM_BASE *, get_club_team, nullptr)
FORWARD_TO_FULL_PLAYER(uint8_t, get_club_job, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_1, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_2, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_3, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_4, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_5, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_6, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_attribute_7, 0)
FORWARD_TO_FULL_PLAYER(uint8_t, get_kind_attribute, 0)

#undef FORWARD_TO_FULL_PLAYER

uint8_t VIRTUAL_PLAYER::get_data_value(int32_t item) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    return full ? full->get_data_value(item) : 0;
}

uint8_t VIRTUAL_PLAYER::get_attribute(int32_t attribute) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    // The cast makes the name look-up start in PLAYER; the call itself is still virtual.
    return full ? static_cast<const PLAYER *>(full)->get_attribute(attribute) : 0;
}

uint8_t VIRTUAL_PLAYER::get_injury_proneness(bool with_fitness) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    return full ? full->get_injury_proneness(with_fitness) : 0;
}

PERSON_NAME *VIRTUAL_PLAYER::get_first_name(PERSON_NAME *scratch) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    return full ? full->get_first_name(scratch) : nullptr;
}

PERSON_NAME *VIRTUAL_PLAYER::get_second_name(PERSON_NAME *scratch) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    return full ? full->get_second_name(scratch) : nullptr;
}

PERSON_NAME *VIRTUAL_PLAYER::get_common_name(PERSON_NAME *scratch) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    return full ? full->get_common_name(scratch) : nullptr;
}

uint8_t VIRTUAL_PLAYER::get_age(const QV_SHORT_DATE *date) const
{
    const ACTUAL_PLAYER *full = get_full_player();
    return full ? full->get_age(date) : 0;
}

int32_t VIRTUAL_PLAYER::get_side_kind_for(const TEAM_CONTAINER *owner) const
{
    // Without the test on owner, a team that has no owner would match a null one.
    return team && owner && team->get_owner() == owner ? team->get_kind() : -1;
}

int16_t VIRTUAL_PLAYER::get_pre_season_fitness(bool as_percent) const
{
    // Only a club side with a nation has a season to get fit for.
    TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    const CLUB *club = owner && owner->is_club() ? static_cast<const CLUB *>(owner) : nullptr;
    if (!club || !club->get_nation())
        return full_fitness(as_percent);
    // Reading attribute 5 may refill a shared full player, so it is left until the club and nation
    // are known to exist.
    return pre_season_fitness(club, generated_rule, get_attribute_5(), get_natural_fitness(), as_percent);
}

int16_t VIRTUAL_PLAYER::get_fitness(bool as_percent) const
{
    return get_pre_season_fitness(as_percent);
}

int16_t VIRTUAL_PLAYER::get_match_fitness(bool as_percent) const
{
    return get_pre_season_fitness(as_percent);
}

int16_t VIRTUAL_PLAYER::get_average_fitness(bool as_percent) const
{
    return get_pre_season_fitness(as_percent);
}

bool YOUTH_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    if (!whole)
        return true;
    return PLAYER::load(stream, false, database, table_id, index, host) &&
           ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool YOUTH_PLAYER::resolve(bool whole, DATABASE &database, bool host)
{
    if (!whole)
        return true;
    // Follows load's order: the player part, then the real person's.
    return PLAYER::resolve(false, database, host) && ACTUAL_PERSON::resolve(false, database, host);
}

int16_t YOUTH_PLAYER::get_fitness(bool as_percent) const
{
    return get_pre_season_fitness(as_percent);
}

int16_t YOUTH_PLAYER::get_match_fitness(bool as_percent) const
{
    return get_pre_season_fitness(as_percent);
}

int16_t YOUTH_PLAYER::get_average_fitness(bool as_percent) const
{
    return get_pre_season_fitness(as_percent);
}

// A null club gives full fitness. The qualified calls take the real person's own versions and skip
// any override. Ten days ahead with attribute 5 at 10 and natural fitness 0: 20 days counted, 2000
// - 20 = 1980 lacking, so 8020.
int16_t YOUTH_PLAYER::get_pre_season_fitness(bool as_percent) const
{
    // His own ratings are all 0 until he has playing data.
    return pre_season_fitness(ACTUAL_PERSON::get_club(), youth_rule, ACTUAL_PERSON::get_attribute_5(),
                              get_natural_fitness(), as_percent);
}

bool YOUTH_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // Must match load, which reads nothing when whole is clear; a byte written here would shift
    // all that follows.
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::youth_player) && PLAYER::save(stream, false, host) &&
           ACTUAL_PERSON::save(stream, false, host) && PERSON::save(stream, false, host);
}
