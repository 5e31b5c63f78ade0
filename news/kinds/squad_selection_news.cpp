/*
 * Two news items ask for an answer about a squad: one to register it for a competition, one to
 * give out its numbers. Their setup fills the item and starts the wait through ask_response,
 * though the registration item first counts the players already registered and may find nothing to
 * ask. The figures taken then are kept and saved with the item, and they steer the wording in
 * build_text. mark_handled has the squad manager do the work, if there is one, and closes the
 * item; once the status is no longer a waiting one, the body gains a "submitted" row.
 */
#include "news/kinds/squad_selection_news.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/player.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

#include <new>

using namespace comp_texts;
using namespace comp_news;

namespace {

// A day to register the squad, two to give out the numbers.
constexpr uint8_t registration_window = 1;
constexpr uint8_t numbers_window = 2;
// The registration index that means no class; the deadline form of setup refuses it.
constexpr uint8_t no_registration_class = 255;

// Null while there is no competition manager, so callers test the result before using it.
SQUAD_MANAGER *squad_manager()
{
    COMP_MANAGER *comps = get_comp_manager();
    return comps ? comps->get_squad_manager() : nullptr;
}

// The real players of the club's sides already registered under the class.
int32_t count_registered(const CLUB &club, int8_t registration_class)
{
    int32_t count = 0;
    for (int32_t i = 0; i < club.get_team_count(); ++i) {
        auto *side = dynamic_cast<TEAM *>(club.get_team(i));
        // A side that is not a TEAM leaves the cast null, and the test of side in the loop
        // condition skips it.
        for (int32_t j = 0; side && j < side->get_players().get_count(); ++j) {
            const PLAYER *player = side->get_players().get(j).get();
            // Filled by find_relationship but not read here; only the yes or no counts. The
            // relationship asked for is with the club, not with the side that lists the player.
            RELATIONSHIP relation;
            if (player && !player->is_virtual() && player->find_relationship(&club, registration_class, relation))
                ++count;
        }
    }
    return count;
}

} // namespace

SQUAD_SELECTION_NEWS::SQUAD_SELECTION_NEWS() = default;
SQUAD_SELECTION_NEWS::~SQUAD_SELECTION_NEWS() = default;

bool SQUAD_SELECTION_NEWS::setup(TEAM_BASE *for_team, COMP *for_comp, uint8_t for_phase, uint8_t most_players,
                                 uint8_t more_players, const SQUAD_SELECTION_RULES *rule_list, uint8_t options,
                                 uint8_t registration)
{
    team = for_team;
    comp = for_comp;
    phase = for_phase;
    maximum = most_players;
    additional = more_players;
    rule_options = options;
    registration_class = registration;
    // Stands in for a null rule list, so that the copy below has a source.
    const SQUAD_SELECTION_RULES none;
    rules.copy(rule_list ? *rule_list : none);
    const CLUB *club = team ? team->get_club() : nullptr;
    const int32_t count = club ? count_registered(*club, static_cast<int8_t>(registration)) : 0;
    // Held at 255 so that a larger count cannot wrap round in the byte; the tests below use the
    // full count.
    registered = static_cast<uint8_t>(count < 255 ? count : 255);
    // The fields are already filled at this point, so the caller must go by the result and not by
    // what the item holds.
    if (count == maximum && additional == 0)
        return false;
    // The limit drops to what the club can still reach: with 25 places, 20 registered and 3
    // additions, maximum becomes 23. With 24 registered the sum is 27 and maximum stays 25. The
    // cast cannot lose anything, as the sum is below a byte value here.
    if (additional != 0 && count + additional < maximum)
        maximum = static_cast<uint8_t>(count + additional);
    ask_response(*this, registration_window);
    return true;
}

bool SQUAD_SELECTION_NEWS::setup(const SQUAD_SELECTION_TEAM &entry, const SQUAD_SELECTION_DEADLINE_DATE &date,
                                 const FIXTURE_RULES &fixture_rules)
{
    // Refused before any field of the item is touched.
    if (!entry.team || fixture_rules.get_registration_index() == no_registration_class)
        return false;
    const uint8_t options = date.rule_list ? date.rule_list->get_options() : 0;
    return setup(entry.team, entry.comp, entry.selection_code, date.places, static_cast<uint8_t>(date.changes),
                 date.rule_list, options, fixture_rules.get_registration_index());
}

void SQUAD_SELECTION_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, as_link);
    if (comp)
        text.insert_client(1, comp, as_link);
    // These two phases speak of the places left: maximum 23 with 20 registered gives 3. The latter
    // stages name the additions allowed, and other phases the whole maximum.
    const bool counts_places_left = phase == first_group_phase || phase == first_three_rounds;
    text.insert_number(1, phase == latter_stages ? additional : counts_places_left ? maximum - registered : maximum);
}

bool SQUAD_SELECTION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        switch (phase) {
        case qualifying_phase:
            translate_row(output, squad_qualifying_headline);
            break;
        case first_group_phase:
        case first_three_rounds:
            translate_row(output, squad_next_phase_headline);
            break;
        case latter_stages:
            translate_row(output, squad_latter_headline);
            break;
        case final_roster:
        case preliminary_roster:
            translate_row(output, squad_roster_headline);
            break;
        // A phase outside the enum gives an empty text, yet the part still counts as built.
        default:
            output = RAW_STRING();
            break;
        }
    } else if (part == 1) {
        // The first of three adjacent rows, to which 0, 1 or 2 is added below. With maximum 23, 0
        // registered takes the first, 22 the second and 20 the third. Zero is tested first, so
        // maximum 1 with nobody registered also takes the first.
        const int32_t none = phase == first_group_phase ? squad_group_none : squad_rounds_none;
        switch (phase) {
        case qualifying_phase:
            translate_row(output, squad_qualifying);
            break;
        case first_group_phase:
        case first_three_rounds:
            // none, one more, more: the three rows of each phase lie in that order.
            translate_row(output, registered == 0 ? none : registered + 1 == maximum ? none + 1 : none + 2);
            break;
        case latter_stages:
            translate_row(output, squad_latter);
            break;
        case final_roster:
            translate_row(output, squad_final_roster);
            break;
        case preliminary_roster:
            translate_row(output, squad_preliminary_roster);
            break;
        default:
            output = RAW_STRING();
            break;
        }
        if (status() != needs_response && status() != response_optional)
            append_row(output, squad_submitted);
    } else {
        return false;
    }
    // Comes after the submitted row is appended, so the names and the number are put into the
    // whole text.
    fill_text(output);
    return true;
}

SCREEN *SQUAD_SELECTION_NEWS::screen_to_open()
{
    return team ? make_news_screen(get_news_screens().team, team, this) : nullptr;
}

DATABASE_RECORD *SQUAD_SELECTION_NEWS::related_record() const
{
    return team;
}

bool SQUAD_SELECTION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    CLUB *club = team ? team->get_club() : nullptr;
    if (SQUAD_MANAGER *squads = squad_manager(); squads && club) {
        // The options are set on a copy, which leaves the item's own rules as they were.
        SQUAD_SELECTION_RULES chosen;
        chosen.copy(rules);
        chosen.set_options(rule_options);
        squads->register_squad(club, maximum, static_cast<int8_t>(additional), static_cast<int8_t>(registration_class),
                               0, &chosen);
    }
    // Closed even when there was no club or squad manager to register with, so the item does not
    // go on waiting.
    close_item(*this);
    return true;
}

// The order here is the saved format: read_kind_data must take the same fields in the same order
// and widths. The chain stops at the first failure.
bool SQUAD_SELECTION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return transfer_news::write_team(stream, team) && transfer_news::write_comp(stream, comp) &&
           stream.write_char(phase) && stream.write_char(maximum) && stream.write_char(additional) &&
           stream.write_char(registered) && stream.write_char(registration_class) && rules.save(stream) &&
           stream.write_char(rule_options);
}

bool SQUAD_SELECTION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_team(stream, team) && transfer_news::read_comp(stream, comp) &&
           stream.read_char(phase) && stream.read_char(maximum) && stream.read_char(additional) &&
           stream.read_char(registered) && stream.read_char(registration_class) && rules.load(stream) &&
           stream.read_char(rule_options);
}

// ---- squad numbers

void SQUAD_NUMBERS_NEWS::setup(TEAM_BASE *numbered)
{
    team = numbered;
    ask_response(*this, numbers_window);
}

bool SQUAD_NUMBERS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, numbers_headline);
    } else if (part == 1) {
        translate_row(output, numbers_body);
        if (status() != needs_response && status() != response_optional)
            append_row(output, numbers_submitted);
    } else {
        return false;
    }
    // Done last so that the team is also put into an appended submitted row.
    if (team)
        output.insert_client(1, team, as_link);
    return true;
}

SCREEN *SQUAD_NUMBERS_NEWS::screen_to_open()
{
    return team ? make_news_screen(get_news_screens().team, team, this) : nullptr;
}

DATABASE_RECORD *SQUAD_NUMBERS_NEWS::related_record() const
{
    return team;
}

bool SQUAD_NUMBERS_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    // Without a team or a squad manager no numbers are given out, but the item is still closed
    // below.
    if (SQUAD_MANAGER *squads = squad_manager(); squads && team)
        squads->assign_squad_numbers(team, 1, 0, -1);
    close_item(*this);
    return true;
}

bool SQUAD_NUMBERS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return transfer_news::write_team(stream, team);
}

bool SQUAD_NUMBERS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_team(stream, team);
}

bool SQUAD_SELECTION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

bool SQUAD_NUMBERS_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
