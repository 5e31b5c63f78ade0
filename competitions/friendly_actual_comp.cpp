/*
 * Runs a friendly tournament created from a proposal: it copies the proposal's details, takes one
 * first stage, and can be called off as a whole when a match clashes. The cancelled flag ties the
 * methods together: once it is 1, stage processing, season start and results stop reaching the
 * base class. Cancelling sets the flag, sends news to the sides, then strips fixtures and blocks
 * from the calendar and the teams. The sides come from stage 0, so without that stage neither
 * cancellation nor the later clean-up does anything.
 */
#include "competitions/friendly_actual_comp.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/friendly_manager.h"
#include "competitions/league_date.h"
#include "competitions/proposed_friendly.h"
#include "competitions/stage.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "news/kinds/friendly_news.h"

#include <memory>

namespace {

// The calendar is searched a day either side of the tournament's days.
constexpr int16_t search_margin_days = 1;

} // namespace

FRIENDLY_ACTUAL_COMP::FRIENDLY_ACTUAL_COMP(int32_t unique_id)
    : ACTUAL_COMP(unique_id, comp_types::friendly_tournament, 0)
{
}

void FRIENDLY_ACTUAL_COMP::setup_from_proposal(const PROPOSED_FRIENDLY_COMP &proposal)
{
    match_rules = proposal.match_rules;
    start_date = proposal.start_date;
    // Reads the start date copied just above, so it has to follow that assignment.
    set_season_year_value(start_date.get_year());
    venue = proposal.organiser ? proposal.organiser->get_stadium() : nullptr;
    entrants.clear(false, false);
    entrants.add(proposal.organiser);
    for (TEAM *side : proposal.get_invited_teams())
        entrants.add(side);
    copy_proposal_identity(proposal);
}

void FRIENDLY_ACTUAL_COMP::copy_proposal_identity(const PROPOSED_FRIENDLY_COMP &proposal)
{
    set_long_name(proposal.get_name());
    set_kind(comp_kinds::made_in_play);
    set_rule_group(proposal.choose_rule_group());
    set_nation(proposal.get_common_nation());
    set_continent(proposal.get_common_continent());
}

// Cancellation alone is enough to make this true, whatever the base class answers.
bool FRIENDLY_ACTUAL_COMP::is_non_competitive() const
{
    return COMP::is_non_competitive() || cancelled == 1;
}

// Takes ownership of the stage: if it can't be added it is deleted here, so callers must not use
// the pointer after a failure. The entrants list is emptied either way.
void FRIENDLY_ACTUAL_COMP::add_first_stage(STAGE *stage)
{
    set_stage_count(1);
    if (!add_stage(stage, false))
        delete stage;
    entrants.clear(false, false);
}

// Days count from the start date, so 0 is the opening day and 2 is two days later.
QV_DATE FRIENDLY_ACTUAL_COMP::get_match_date(int16_t days, uint8_t slot) const
{
    return make_slot_date(start_date.add_days(days), slot);
}

void FRIENDLY_ACTUAL_COMP::on_friendly_clash(FIXTURE *cancelled_fixture, FIXTURE *displacing, TEAM **teams)
{
    STAGE *first = get_stage(0);
    if (!first || cancelled == 1 || is_complete(true, false, -1, true))
        return;
    ARRAY<TEAM *, int16_t> sides;
    first->get_teams(sides);
    // Set before the news and the removals, so a further clash returns at the check above and the
    // sides are not told twice.
    cancelled = 1;
    if (FRIENDLY_MANAGER *manager = get_friendly_manager())
        for (int32_t i = 0; i < sides.get_count(); ++i) {
            auto news = std::make_unique<FRIENDLY_CANCELLATION_NEWS>();
            news->setup(get_friendly_kind(), displacing, nullptr, nullptr, nullptr, this);
            manager->send_news(std::move(news), sides.get(i));
        }
    // Not only the fixtures of one side's block: a fixture without the block id, or a round
    // drawn later, would still be played.
    remove_fixtures_and_blocks(sides);
}

// Calendar fixtures and team blocks are cleared independently: having no calendar skips only the
// first part, and a negative block id skips only the second.
void FRIENDLY_ACTUAL_COMP::remove_fixtures_and_blocks(const ARRAY<TEAM *, int16_t> &sides)
{
    COMP_MANAGER *calendar = get_comp_manager();
    if (calendar) {
        QV_DATE from;
        from.assign_short_date(start_date.subtract_days(search_margin_days));
        QV_DATE to;
        // With a start on the 10th and 3 tournament days, the search runs from the 9th to the 14th
        // (10 + 3 + 1).
        to.assign_short_date(
            start_date.add_days(static_cast<int16_t>(get_tournament_days(get_friendly_kind()) + search_margin_days)));
        std::unique_ptr<FIXTURE_LIST> found(calendar->collect_fixtures(from, to, false, this, nullptr, true, -1, -1));
        for (int32_t i = 0; found && i < found->get_count(); ++i)
            calendar->remove_fixture(*found->get(i));
    }
    const int16_t block_id = get_fixture_block_id();
    if (block_id < 0)
        return;
    for (int32_t i = 0; i < sides.get_count(); ++i)
        if (TEAM *side = sides.get(i))
            side->remove_fixture_block(block_id);
}

void FRIENDLY_ACTUAL_COMP::process_stages(bool daily)
{
    if (cancelled == 1)
        return;
    ACTUAL_COMP::process_stages(daily);
    // The flag was clear on entry, so this acts only if the base call led to a cancellation.
    clear_if_cancelled();
}

void FRIENDLY_ACTUAL_COMP::clear_if_cancelled()
{
    // A match that clashes as a round is released cancels the tournament while the stage
    // goes on adding the round's other matches.
    STAGE *first = get_stage(0);
    if (cancelled != 1 || !first)
        return;
    ARRAY<TEAM *, int16_t> sides;
    first->get_teams(sides);
    remove_fixtures_and_blocks(sides);
}

uint8_t FRIENDLY_ACTUAL_COMP::process_result(RESULT &result)
{
    // A cancelled tournament answers 0 and the base class never sees the result.
    return cancelled == 1 ? 0 : ACTUAL_COMP::process_result(result);
}

void FRIENDLY_ACTUAL_COMP::start_season(bool new_game)
{
    if (cancelled == 1)
        return;
    ACTUAL_COMP::start_season(new_game);
    clear_if_cancelled();
}

bool FRIENDLY_ACTUAL_COMP::save_parent_link(DATA_STREAM &stream) const
{
    // The order of fields must match load_parent_link, and the first failed write skips the rest.
    return stream.write_unsigned_short(match_rules) && start_date.pack(stream) &&
           DATABASE::write_record_reference_16(venue, stream) && stream.write_char(cancelled);
}

bool FRIENDLY_ACTUAL_COMP::load_parent_link(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Read into a local so that venue changes only when every read succeeds; match_rules and
    // start_date may already be overwritten when a later read fails.
    STADIUM *ground = nullptr;
    if (!stream.read_short(match_rules) || !start_date.unpack(stream) || !database ||
        !database->read_stadium_reference(ground, stream) || !stream.read_char(cancelled))
        return false;
    venue = ground;
    return true;
}
