/*
 * Runs a knock-out cup from set-up to the release of its fixtures. Set-up takes the settings from
 * the competition, links the ties of all rounds into a tree, puts the entrants into it and then
 * takes a first daily step; later daily steps draw each round once its draw date is reached and
 * create its fixtures. Ties name teams by index into the entry list and name each other by round
 * and tie number, in both directions, so whoever moves a side also has to keep the link at the
 * other end right. A slot may stay empty until another stage delivers its team, which puts off
 * draws or single fixtures. Saving and loading carry settings, entries and ties, and loading
 * refuses links that would lead out of the arrays.
 */
#include "competitions/cup_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/league_date.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "competitions/virtual_cup_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "news/kinds/cup_round_draw_news.h"
#include "news/news.h"
#include "platform/program_entry.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The calendar's tries to find a date for each tie fixture.
constexpr int32_t fixture_date_tries = 5;
// Draws from entry to level of a team without a league.
constexpr int8_t no_league_level = 20;
// The league level of a team whose league is not running.
constexpr int32_t inactive_league_level = 100;
// The stage-name ids of the two legs of a tie.
constexpr int32_t first_leg_name_id = 3;
constexpr int32_t second_leg_name_id = 4;
// Round 255 and tie -1 mean none.
constexpr uint8_t no_round = 255;
// The entry a side holds while a draw has taken it out.
constexpr int16_t opened = -2;

// One entry of a draw: the side block it was taken from, its seed, which destination of
// its source tie pointed here (0 the winner's, 1 the loser's) and how many entries of the
// draw share its nation.
struct CUP_SEEDED_TEAM
{
    CUP_TIE_SIDE side;
    int8_t seed = -1;
    uint8_t marker = 0;
    uint8_t nation_count = 0;
    const NATION *nation = nullptr;
};

// The reader below takes the same four fields in the same order; a tie record has no markers that
// would reveal a mismatch.
bool write_side(const CUP_TIE_SIDE &side, DATA_STREAM &stream)
{
    return stream.write_short(side.team) && stream.write_char(side.source_round) &&
           stream.write_short(side.source_tie) && stream.write_char(side.carried);
}

bool read_side(CUP_TIE_SIDE &side, DATA_STREAM &stream)
{
    return stream.read_short(side.team) && stream.read_char(side.source_round) &&
           stream.read_short(side.source_tie) && stream.read_char(side.carried);
}

bool write_destination(const CUP_TIE_DESTINATION &destination, DATA_STREAM &stream)
{
    return stream.write_char(destination.round) && stream.write_short(destination.tie) &&
           stream.write_char(destination.side_flag);
}

bool read_destination(CUP_TIE_DESTINATION &destination, DATA_STREAM &stream)
{
    return stream.read_char(destination.round) && stream.read_short(destination.tie) &&
           stream.read_char(destination.side_flag);
}

bool same_side(const CUP_TIE_SIDE &a, const CUP_TIE_SIDE &b)
{
    return a.team == b.team && a.source_round == b.source_round && a.source_tie == b.source_tie &&
           a.carried == b.carried;
}

bool same_destination(const CUP_TIE_DESTINATION &a, const CUP_TIE_DESTINATION &b)
{
    return a.round == b.round && a.tie == b.tie && a.side_flag == b.side_flag;
}

// Null while there is no competition manager, in which case fixtures go out without a chosen
// venue.
STADIUM_MANAGER *get_stadium_manager()
{
    COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_stadium_manager() : nullptr;
}

// The level of a team's league for the home rules: 0 a top division; a league that is not
// running (or none) counts as far below every other.
int32_t league_level_of(const TEAM *team)
{
    const COMP *league = team ? team->get_division() : nullptr;
    // Two teams without a running league both get 100 and so count as equal in the home rules.
    return league && league->is_active(true) ? league->get_league_level() : inactive_league_level;
}

// Only a team that is a TEAM and has a human manager gets the news item; other kinds of team fail
// the cast and are passed over without a report.
void send_draw_news(const FIXTURE &first_match, TEAM_BASE *team, const CUP_ROUND &round)
{
    const TEAM *club_side = dynamic_cast<const TEAM *>(team);
    if (!club_side || !club_side->is_human_managed(false))
        return;
    NEWS *news = get_news();
    if (!news)
        return;
    CUP_ROUND_DRAW_NEWS item;
    item.set(first_match, team, round);
    news->send_news_to_team(item, team);
}

} // namespace

// ---- the tie record

bool CUP_TIE::save(DATA_STREAM &stream) const
{
    if (!write_side(sides[0], stream) || !write_side(sides[1], stream) ||
        !write_destination(winner, stream) || !write_destination(loser, stream) ||
        !stream.write_char(extra_matches) || !stream.write_char(fixture_state) ||
        !stream.write_char(second_leg))
        return false;
    for (const auto &match : results)
        for (const SIDE_RESULT &side : match)
            if (!side.pack(stream))
                return false;
    return stream.write_char(winning_side);
}

// Older files lack the winning side. It is then set to 255 and nothing is read for it, so that the
// next tie starts at the right byte.
bool CUP_TIE::load(DATA_STREAM &stream, bool with_winning_side)
{
    if (!read_side(sides[0], stream) || !read_side(sides[1], stream) || !read_destination(winner, stream) ||
        !read_destination(loser, stream) || !stream.read_char(extra_matches) ||
        !stream.read_char(fixture_state) || !stream.read_char(second_leg))
        return false;
    for (auto &match : results)
        for (SIDE_RESULT &side : match)
            if (!side.unpack(stream))
                return false;
    winning_side = 255;
    return !with_winning_side || stream.read_char(winning_side);
}

// Compares the links and the fixture state as well as the results, so two ties with the same teams
// and scores still differ if they lead to different places.
bool CUP_TIE::operator==(const CUP_TIE &other) const
{
    if (!same_side(sides[0], other.sides[0]) || !same_side(sides[1], other.sides[1]) ||
        winning_side != other.winning_side || !same_destination(winner, other.winner) ||
        !same_destination(loser, other.loser) || extra_matches != other.extra_matches ||
        fixture_state != other.fixture_state || second_leg != other.second_leg)
        return false;
    for (int32_t m = 0; m < 3; ++m)
        for (int32_t s = 0; s < 2; ++s)
            if (!(results[m][s] == other.results[m][s]))
                return false;
    return true;
}

// ---- construction

CUP_STAGE::CUP_STAGE(int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels, bool alternate)
    : STAGE(index, nullptr)
{
    // Stays false when no team brings an order key other than 0; the list then keeps the order the
    // caller gave.
    bool keyed = false;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        CUP_TEAM_ENTRY entry;
        entry.team = teams.get(i);
        // The array holds two bytes per team: level at 2 * i and order key at 2 * i + 1. Team 3,
        // for instance, uses bytes 6 and 7. Without the array the entries keep their default level
        // and key.
        if (levels) {
            entry.level = static_cast<int8_t>(levels[2 * i]);
            entry.order_key = static_cast<int8_t>(levels[2 * i + 1]);
            keyed = keyed || entry.order_key != 0;
        }
        entries.push_back(entry);
    }
    // The sort is stable, so teams with equal keys stay in the order they were given.
    if (keyed)
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const CUP_TEAM_ENTRY &a, const CUP_TEAM_ENTRY &b) { return a.order_key < b.order_key; });
    if (!alternate)
        return;
    // Strong and weak alternate down the list: position 0 the largest key, 1 the smallest
    // of the rest, 2 the largest of the rest, and so on.
    const size_t count = entries.size();
    // Keys 1, 2, 3, 4 become 4, 1, 3, 2: position 0 takes the 4, position 1 the smallest left,
    // position 2 the largest left. The comparisons are strict, so among equal keys the first one
    // found is taken and a list of equal keys does not change.
    for (size_t position = 0; position < count; ++position) {
        size_t chosen = position;
        for (size_t k = position + 1; k < count; ++k) {
            const bool larger = entries[k].order_key > entries[chosen].order_key;
            const bool smaller = entries[k].order_key < entries[chosen].order_key;
            if (position % 2 == 0 ? larger : smaller)
                chosen = k;
        }
        std::swap(entries[position], entries[chosen]);
    }
}

// The stage owns its settings; set_cup_settings and load hand them over for good.
CUP_STAGE::~CUP_STAGE()
{
    delete settings;
}

// Brings the stage back to empty. load calls it before reading and again on each failure, so a
// broken file leaves no half-read tree behind.
void CUP_STAGE::clear()
{
    delete settings;
    settings = nullptr;
    entries.clear();
    ties.clear();
    spare = 0;
}

// Passing the settings already held has to do nothing, as the delete below would otherwise destroy
// the object being kept. New settings drop the ties, since these were laid out for the old rounds;
// the entries stay.
void CUP_STAGE::set_cup_settings(CUP_SETTINGS *value)
{
    if (value == settings)
        return;
    delete settings;
    settings = value;
    ties.clear();
}

// The competition's short name is put behind the text, so messages passed in end with a colon and
// a space.
void CUP_STAGE::warn(const char *text) const
{
    RAW_STRING message(text);
    if (const ACTUAL_COMP *comp = get_comp())
        message.append(comp->get_short_name());
    report_error_string(true, message, 0);
}

// ---- the stage's answers

STAGE_NAME *CUP_STAGE::get_stage_name() const
{
    return settings ? settings->get_stage_name() : nullptr;
}

bool CUP_STAGE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                         int16_t *count)
{
    const int32_t rounds = get_round_count(false);
    // Positions run from 0 to the number of rounds, one more than there are rounds. The count is
    // filled in even when the call then answers false.
    if (count)
        *count = static_cast<int16_t>(rounds + 1);
    if (position > rounds)
        return false;
    if (!description)
        return true;
    // Position 0 would otherwise name round -1.
    if (rounds == 0)
        return false;
    // Positions 0 and 1, the winner and the beaten finalist, share the last round. With three
    // rounds, position 2 gives round 1 and position 3 gives round 0.
    const CUP_ROUND *round = get_round(position <= 1 ? rounds - 1 : rounds - position);
    if (!round)
        return false;
    description->count = round->tie_count;
    description->id = round->stage_name ? round->stage_name->get_unique_id() : -1;
    description->code = 1;
    description->spare = 0;
    return true;
}

// Empty slots add nothing to the list but are still in the answer, so the result can be larger
// than the number of teams added.
int16_t CUP_STAGE::get_teams(ARRAY<TEAM *, int16_t> &list)
{
    for (const CUP_TEAM_ENTRY &entry : entries)
        if (entry.team)
            list.add(entry.team);
    return get_entry_count();
}

STAGE_SETTINGS *CUP_STAGE::get_settings() const
{
    return settings;
}

// In play, this is the number of rounds before the first unreleased one, but at least 1. Of four
// rounds with the first two released it gives 2, and with none released 1; without settings it is
// 0.
int32_t CUP_STAGE::get_round_count(bool in_play) const
{
    const int32_t count = settings ? settings->get_rounds().get_count() : 0;
    if (!in_play)
        return count;
    for (int32_t i = 0; i < count; ++i)
        if (!(settings->get_round(i)->state & cup_round_states::released))
            return std::max(i, 1);
    return count;
}

// Reports an index without a round. Loops bounded by the round count ask the settings directly
// instead.
CUP_ROUND *CUP_STAGE::get_round(int32_t index) const
{
    CUP_ROUND *round = settings ? settings->get_round(index) : nullptr;
    if (!round)
        report_array_out_of_bounds();
    return round;
}

// Checks against the ties actually built, which can be fewer than the settings have rounds, for
// example before the tree exists. The pointer goes stale when the ties are rebuilt.
CUP_TIE *CUP_STAGE::get_tie(int32_t round, int32_t tie)
{
    if (round < 0 || round >= static_cast<int32_t>(ties.size()) || tie < 0 ||
        tie >= static_cast<int32_t>(ties[round].size())) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return &ties[round][tie];
}

// Reports a bad index and answers null. entry_has_team is the silent test for a slot that may
// rightly be empty or unset.
CUP_TEAM_ENTRY *CUP_STAGE::get_entry(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(entries.size())) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return &entries[index];
}

bool CUP_STAGE::entry_has_team(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(entries.size()) && entries[index].team;
}

int32_t CUP_STAGE::collect_tie_teams(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list)
{
    // A sound tree feeds each tie into one side only, so no tie is visited twice; a damaged
    // one that shares ties between sides must not multiply the visits.
    int32_t budget = 1;
    for (const std::vector<CUP_TIE> &round_ties : ties)
        budget += static_cast<int32_t>(round_ties.size());
    return collect(tie, side, list, budget);
}

// Answers how many teams were added. Slots that can reach this side but have no team yet are left
// out of both list and count.
int32_t CUP_STAGE::get_side_candidates(const CUP_TIE &tie, int32_t side, ARRAY<TEAM *, int16_t> &list)
{
    CUP_ENTRY_LIST entries_found;
    collect_tie_teams(tie, side == 0 ? 0 : 1, entries_found);
    int32_t added = 0;
    for (int32_t i = 0; i < entries_found.get_count(); ++i)
        if (TEAM *team = entries_found.get(i)->team) {
            list.add(team);
            ++added;
        }
    return added;
}

// Follows a side down the tree to every entry that could still fill it. A side with a team gives
// that one entry; otherwise both sides of its source tie are searched, as either may come through.
// A side fed by a tie between entries 5 and 6 gives both and answers 2.
int32_t CUP_STAGE::collect(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list, int32_t &budget)
{
    if (side < 0)
        return collect(tie, 0, list, budget) + collect(tie, 1, list, budget);
    const CUP_TIE_SIDE &block = tie.sides[side == 0 ? 0 : 1];
    // Tests for 0 or more, not for -1, so a side that a draw has opened also counts as one without
    // a team.
    if (block.team >= 0) {
        if (block.team >= static_cast<int32_t>(entries.size()))
            return 0;
        list.add(&entries[block.team]);
        return 1;
    }
    if (block.source_round == no_round || budget <= 0)
        return 0;
    // Only following a link uses up budget. The budget is shared by reference across the whole
    // search, which bounds the total number of steps and not just the depth.
    --budget;
    const CUP_TIE *source = get_tie(block.source_round, block.source_tie);
    return source ? collect(*source, -1, list, budget) : 0;
}

// ---- set-up and the fixture tree

void CUP_STAGE::setup()
{
    ACTUAL_COMP *comp = get_comp();
    int16_t count = get_entry_count();
    STAGE_SETTINGS *given = comp ? comp->create_stage_settings(get_index(), count) : nullptr;
    // Settings of another kind are of no use to a cup, so they are deleted and the stage goes on
    // with null settings and without ties.
    auto *cup_settings = dynamic_cast<CUP_SETTINGS *>(given);
    if (given && !cup_settings)
        delete given;
    set_cup_settings(cup_settings);
    // The competition may change the number of slots.
    if (count >= 0 && count != get_entry_count())
        entries.resize(count);
    // A first winner code still at 255 means no place codes were given, and the plain scheme is
    // filled in: the cup winner 0, the beaten finalist 1 and so on. This has to come before the
    // default prize, which recognises a final by these codes.
    if (settings && settings->get_rounds().get_count() > 0 &&
        settings->get_round(0)->get_place_codes(cup_sides::winner).current == 255)
        settings->set_round_fate_codes(0, 0);
    // Needs the entries at their final size, because place_entrants stops at an index beyond them.
    create_fixture_tree();
    set_default_final_prize();
    // A round whose draw date has already been reached is drawn and released at once rather than
    // at the next step.
    daily_step();
}

void CUP_STAGE::create_fixture_tree()
{
    ties.clear();
    if (!settings)
        return;
    const int32_t rounds = get_round_count(false);
    int16_t first_entrant = 0;
    for (int32_t r = 0; r < rounds; ++r) {
        CUP_ROUND *round = settings->get_round(r);
        // A negative tie count gives a round without ties, so the conversion to a vector size
        // cannot turn it into a huge one.
        ties.emplace_back(std::max<int16_t>(round->tie_count, 0));
        // Each round's entrants follow those of the rounds before it: with 16, 0 and 8 new
        // entrants the rounds start at entries 0, 16 and 16.
        round->first_entrant = first_entrant;
        first_entrant = static_cast<int16_t>(first_entrant + round->new_entrants);
    }
    RANDOM random;
    // Winners of all rounds are linked first and losers second, so losers get only the sides that
    // winners left free. If a tie finds no room, this ends before any entrant is placed.
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t j = 0; j < rounds; ++j)
            if (!link_round(j, pass == 1, random))
                return;
    // Mappings serve the tree only.
    settings->get_tie_mappings().clear(false, true);
    // Comes after the linking, because an entrant may take only a side that no earlier tie feeds.
    place_entrants(random);
}

// Links the winners (losers) of round j into their next round. False when a tie found no
// room, which ends the tree.
bool CUP_STAGE::link_round(int32_t j, bool losers, RANDOM &random)
{
    const int32_t rounds = get_round_count(false);
    CUP_ROUND *round = settings->get_round(j);
    // A reference into the settings: a next round that turns out not to exist is stored back as
    // none, and later readers see the corrected value.
    uint8_t &next = losers ? round->next_round_loser : round->next_round_winner;
    if (next == no_round)
        return true;
    if (next >= rounds) {
        next = no_round;
        return true;
    }
    // A next round at or before the round itself would lead the tree round in a loop.
    if (next <= j) {
        next = no_round;
        warn("CUP_STAGE::create_fixture_tree() - A round's next round does not lie after it: ");
        return true;
    }
    const int32_t d = next;
    CUP_ROUND *target = settings->get_round(d);
    std::vector<CUP_TIE> &targets = ties[d];
    const int32_t target_count = static_cast<int32_t>(targets.size());
    const int32_t n = static_cast<int32_t>(ties[j].size());
    std::vector<int32_t> order(n);
    for (int32_t i = 0; i < n; ++i)
        order[i] = i;
    // Shuffled only when the winners cannot all fit, so that chance decides who gets a bye. From 8
    // ties into 3 only 6 winners find a side and two must wait. When there is room the order stays
    // as it is, which a fixed draw needs for its pairing.
    if (target_count < n / 2)
        for (int32_t k = 0; k < n; ++k)
            std::swap(order[random.get_number(n)], order[random.get_number(n)]);

    const auto &mappings = settings->get_tie_mappings();
    for (int32_t p = 0; p < n; ++p) {
        int32_t source = order[p];
        int32_t destination_round = d;
        int32_t destination_tie = -1;
        int32_t destination_side = -1;
        // The first mapping that names this round and tie decides. One for tie 0 with sources 2
        // and 5 sends the winner of tie 2 to side 0 and that of tie 5 to side 1. If the mapped
        // side is taken or the mapping leads outside the round, the ordinary search below takes
        // over.
        for (int32_t m = 0; m < mappings.get_count(); ++m) {
            const CUP_TIE_MAPPING mapping = mappings.get(m);
            if (mapping.destination_round != d ||
                (mapping.source_ties[0] != p && mapping.source_ties[1] != p))
                continue;
            if (mapping.destination_tie < 0 || mapping.destination_tie >= target_count) {
                warn("CUP_STAGE::create_fixture_tree() - A tie mapping leads outside its round: ");
                break;
            }
            const CUP_TIE &mapped = targets[mapping.destination_tie];
            if (mapping.source_ties[0] == p && mapped.sides[0].source_tie == -1)
                destination_side = 0;
            else if (mapping.source_ties[1] == p && mapped.sides[1].source_tie == -1)
                destination_side = 1;
            if (destination_side >= 0) {
                destination_tie = mapping.destination_tie;
                source = p;
            }
            break;
        }
        if (destination_side < 0 && target_count > 0) {
            int32_t start = 0;
            if (target->draw_flags & cup_draw_flags::fixed) {
                // Neighbours meet: ties 0 and 1 feed tie 0, ties 2 and 3 feed tie 1. The remainder
                // keeps the start inside a round that has fewer ties than half its sources.
                start = (source / 2) % target_count;
            } else {
                start = random.get_number(target_count);
                // Moves the start on to the next tie that nothing feeds yet, so sources spread
                // over empty ties first and double up only when none is left.
                if (target->draw_flags & cup_draw_flags::seeded)
                    for (int32_t k = 0; k < target_count; ++k) {
                        const CUP_TIE &tie = targets[(start + k) % target_count];
                        if (tie.sides[0].source_tie == -1 && tie.sides[1].source_tie == -1) {
                            start = (start + k) % target_count;
                            break;
                        }
                    }
            }
            // Goes once round all ties from the start and takes the first free side. Unless side 0
            // has to be filled first, chance picks the side to try first, and the other one is
            // tried straight after.
            for (int32_t k = 0; k < target_count && destination_side < 0; ++k) {
                const int32_t t = (start + k) % target_count;
                const bool side_0_first =
                    (target->draw_flags & cup_draw_flags::side_0_first) || random.get_number(2) != 0;
                const int32_t first = side_0_first ? 0 : 1;
                for (int32_t s : {first, 1 - first})
                    if (targets[t].sides[s].source_tie == -1) {
                        destination_tie = t;
                        destination_side = s;
                        break;
                    }
            }
        }
        if (destination_side < 0) {
            // The round is full: the tie's winner waits a round (a bye).
            destination_round = d + 1;
            // Without a round after the next there are no ties to wait in. The count is then 0 and
            // the search below does not run.
            const int32_t bye_count = d + 1 < rounds ? static_cast<int32_t>(ties[d + 1].size()) : 0;
            const int32_t start = bye_count > 0 ? random.get_number(bye_count) : 0;
            for (int32_t k = 0; k < bye_count && destination_side < 0; ++k) {
                const int32_t t = (start + k) % bye_count;
                for (int32_t s : {0, 1})
                    if (ties[d + 1][t].sides[s].source_tie == -1) {
                        destination_tie = t;
                        destination_side = s;
                        break;
                    }
            }
            if (destination_side < 0) {
                write_to_log(RAW_STRING("Cup Stage"),
                                 RAW_STRING("create_fixture_tree() - No room to bye team to next round"));
                return false;
            }
        }
        // Both ends of the link are written: the side learns its source, and the source tie learns
        // where its winner or loser goes. collect walks the first, while the draws use the second
        // to tell winners from losers.
        CUP_TIE_SIDE &side = ties[destination_round][destination_tie].sides[destination_side];
        side.source_round = static_cast<uint8_t>(j);
        side.source_tie = static_cast<int16_t>(source);
        if (source >= 0 && source < n) {
            CUP_TIE_DESTINATION &link = losers ? ties[j][source].loser : ties[j][source].winner;
            link.round = static_cast<uint8_t>(destination_round);
            link.tie = static_cast<int16_t>(destination_tie);
            // The flag is 1 for side 0 and 0 for side 1, the reverse of the side number.
            // place_drawn writes it the same way.
            link.side_flag = destination_side == 0 ? 1 : 0;
        }
    }
    return true;
}

void CUP_STAGE::place_entrants(RANDOM &random)
{
    const int32_t rounds = get_round_count(false);
    const STADIUM *host_ground = get_comp() ? get_comp()->get_host_stadium() : nullptr;
    for (int32_t r = 0; r < rounds; ++r) {
        CUP_ROUND *round = settings->get_round(r);
        std::vector<CUP_TIE> &round_ties = ties[r];
        const int32_t count = static_cast<int32_t>(round_ties.size());
        for (int32_t k = 0; k < round->new_entrants; ++k) {
            const int32_t entry = round->first_entrant + k;
            if (entry < 0 || entry >= static_cast<int32_t>(entries.size())) {
                warn("CUP_STAGE::create_fixture_tree() - More new entrants than teams: ");
                break;
            }
            int32_t start = 0;
            // A fixed draw starts each search at tie 0, so entrants fill the ties in list order;
            // otherwise each entrant starts at a random tie.
            if (!(round->draw_flags & cup_draw_flags::fixed) && count > 0) {
                start = random.get_number(count);
                // Looks for a tie without any entrant, which keeps early entrants apart until each
                // tie has one. Sides fed by earlier rounds do not count against a tie here.
                if (round->draw_flags & cup_draw_flags::seeded)
                    for (int32_t i = 0; i < count; ++i) {
                        const CUP_TIE &tie = round_ties[(start + i) % count];
                        if (tie.sides[0].team == -1 && tie.sides[1].team == -1) {
                            start = (start + i) % count;
                            break;
                        }
                    }
            }
            int32_t placed_tie = -1;
            for (int32_t i = 0; i < count && placed_tie < 0; ++i) {
                const int32_t t = (start + i) % count;
                const bool side_0_first =
                    (round->draw_flags & cup_draw_flags::side_0_first) || random.get_number(2) != 0;
                const int32_t first = side_0_first ? 0 : 1;
                for (int32_t s : {first, 1 - first}) {
                    CUP_TIE_SIDE &side = round_ties[t].sides[s];
                    // Both tests are needed: a side fed by an earlier tie has no team yet, but it
                    // is reserved for whoever comes through.
                    if (side.team == -1 && side.source_tie == -1) {
                        side.team = static_cast<int16_t>(entry);
                        placed_tie = t;
                        break;
                    }
                }
            }
            if (placed_tie < 0) {
                if (r + 1 >= rounds)
                    return;
                // Those that do not fit are the round's last entrants, and they move on in
                // order to head the next round's.
                CUP_ROUND *following = settings->get_round(r + 1);
                // Suppose entries 0 to 9 enter a round with room for 8. Entries 8 and 9 fail in
                // turn, and the next round's first entrant drops from 10 to 8 while its count
                // grows by 2. It works because the rounds are handled in order and the next one
                // has not been started.
                ++following->new_entrants;
                --following->first_entrant;
                continue;
            }
            CUP_TIE &tie = round_ties[placed_tie];
            // A team whose own stadium is the host ground is moved to the home side. Only ties
            // that now hold two direct entrants are looked at, since the teams of fed sides are
            // not known yet.
            if (host_ground && tie.sides[0].team >= 0 && tie.sides[1].team >= 0) {
                const TEAM *away = entries[tie.sides[1].team].team;
                if (away && away->get_stadium() == host_ground)
                    std::swap(tie.sides[0].team, tie.sides[1].team);
            }
        }
    }
}

// ---- the daily step and the draws

void CUP_STAGE::daily_step()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    QV_DATE now = database->get_current_date();
    // Moves the moment compared with one time slot ahead, so a draw due at the coming slot is
    // already handled in this step.
    now.next_time_slot();
    const int32_t rounds = get_round_count(false);
    for (int32_t r = 0; r < rounds; ++r) {
        CUP_ROUND *round = settings->get_round(r);
        if ((round->state & cup_round_states::draw_pending) &&
            now.get_value() >= round->draw_date.get_value())
            draw_round(r);
        // The draw date is read again on purpose: draw_round may just have put it off by a day,
        // and then the release has to wait as well.
        if (!(round->state & cup_round_states::released) && now.get_value() >= round->draw_date.get_value())
            prepare_round_fixtures(r);
    }
}

// Moves the draw alone; the match date stays where it was.
void CUP_STAGE::postpone_draw(CUP_ROUND &round)
{
    round.draw_date = round.draw_date.add_days(1);
}

void CUP_STAGE::draw_round(int32_t r)
{
    CUP_ROUND *round = get_round(r);
    if (!round || r >= static_cast<int32_t>(ties.size()) || !(round->state & cup_round_states::draw_pending))
        return;
    // Tells the competition once per round, before the slots are checked. The flag survives a
    // postponement, so a draw tried on several days does not announce its entrants again.
    if (!(round->state & cup_round_states::entrants_announced)) {
        round->state |= cup_round_states::entrants_announced;
        if (ACTUAL_COMP *comp = get_comp())
            comp->on_stage_entrants(this, round);
    }
    // The draw needs a team in each slot that can reach this round, not just in the slots already
    // settled. Earlier ties may still be unplayed, but one empty slot among their entries puts the
    // draw off by a day.
    for (const CUP_TIE &tie : ties[r])
        for (const CUP_TIE_SIDE &side : tie.sides) {
            if (side.team >= 0) {
                if (!entry_has_team(side.team)) {
                    postpone_draw(*round);
                    return;
                }
                continue;
            }
            CUP_ENTRY_LIST reachable;
            // The side number is recovered by comparing addresses, which works because the loop
            // variable is a reference into the tie and not a copy.
            collect_tie_teams(tie, &side == &tie.sides[0] ? 0 : 1, reachable);
            for (int32_t i = 0; i < reachable.get_count(); ++i)
                if (!reachable.get(i)->team) {
                    postpone_draw(*round);
                    return;
                }
        }
    const uint16_t flags = round->draw_flags;
    // Any seeding or nation rule outranks the fixed flag. A draw that is only fixed moves nothing
    // and keeps the places the tree gave.
    if (flags &
        (cup_draw_flags::seeded | cup_draw_flags::separate_nations | cup_draw_flags::seed_by_reputation))
        seeded_draw(r);
    else if (!(flags & cup_draw_flags::fixed))
        open_draw(r);
    // Home sides are settled after the draw, because only then is it known who meets whom.
    order_tie_sides(r, -1);
    // Assigned rather than added, which clears the pending bit and keeps a second call from
    // drawing again.
    round->state = cup_round_states::drawn | cup_round_states::entrants_announced;
}

namespace {

// Takes every side with a team out of the round's ties, in tie and side order; a side
// without one gives an entry without a team and stays as it is.
std::vector<CUP_SEEDED_TEAM> open_round(std::vector<std::vector<CUP_TIE>> &ties, int32_t r, uint16_t flags,
                                        const std::vector<CUP_TEAM_ENTRY> &entries)
{
    std::vector<CUP_SEEDED_TEAM> drawn;
    std::vector<CUP_TIE> &round_ties = ties[r];
    for (size_t t = 0; t < round_ties.size(); ++t)
        for (CUP_TIE_SIDE &side : round_ties[t].sides) {
            CUP_SEEDED_TEAM entry;
            // A side still waiting for its source tie keeps -1 and cannot be filled by the draw.
            // Its placeholder has no team and is skipped when the teams are placed.
            if (side.team < 0) {
                entry.side.team = -1;
                entry.seed = -1;
                drawn.push_back(entry);
                continue;
            }
            entry.side = side;
            // Marks the side as emptied by this draw. Only sides with this mark take a team back,
            // so there are exactly as many places as teams taken out.
            side.team = opened;
            const bool known = entry.side.team < static_cast<int32_t>(entries.size());
            const TEAM *team = known ? entries[entry.side.team].team : nullptr;
            // The reputation is cut to whole thousands: 7900 gives seed 7, and 8000 gives seed 8.
            // Otherwise the entry's own level is the seed, with 0 for an index outside the list.
            if (flags & cup_draw_flags::seed_by_reputation)
                entry.seed = static_cast<int8_t>(team ? team->get_reputation() / 1000 : 0);
            else
                entry.seed = known ? entries[entry.side.team].level : 0;
            entry.nation = team ? team->get_nation() : nullptr;
            if (side.source_round != no_round) {
                // The side came from the winner if the source tie's winner link points at this
                // very tie; failing that it is taken for the loser. This has to be read while the
                // links are still untouched, so all sides are opened before place_drawn rewrites
                // any.
                const bool from_winner =
                    side.source_round < ties.size() && side.source_tie >= 0 &&
                    side.source_tie < static_cast<int16_t>(ties[side.source_round].size()) &&
                    ties[side.source_round][side.source_tie].winner.round == r &&
                    ties[side.source_round][side.source_tie].winner.tie == static_cast<int16_t>(t);
                entry.marker = from_winner ? 0 : 1;
            }
            drawn.push_back(entry);
        }
    return drawn;
}

// The chosen side takes the entry, and the entry's source tie learns where it went.
void place_drawn(std::vector<std::vector<CUP_TIE>> &ties, int32_t r, int32_t t, int32_t s,
                 const CUP_SEEDED_TEAM &entry)
{
    // The whole side block moves, source and carried value included, so the team keeps its history
    // wherever it lands.
    ties[r][t].sides[s] = entry.side;
    const CUP_TIE_SIDE &side = entry.side;
    // A direct entrant has no source tie, so there is no link to update.
    if (side.source_round == no_round || side.source_round >= ties.size() || side.source_tie < 0 ||
        side.source_tie >= static_cast<int16_t>(ties[side.source_round].size()))
        return;
    CUP_TIE &source = ties[side.source_round][side.source_tie];
    CUP_TIE_DESTINATION &link = entry.marker == 0 ? source.winner : source.loser;
    link.round = static_cast<uint8_t>(r);
    link.tie = static_cast<int16_t>(t);
    link.side_flag = s == 0 ? 1 : 0;
}

// Opened and waiting sides both count as empty, since the marks -2 and -1 are below 0.
bool has_no_team(const CUP_TIE &tie)
{
    return tie.sides[0].team < 0 && tie.sides[1].team < 0;
}

} // namespace

// Empties the round, sorts the teams by seed and puts them back, first one to a tie and then into
// the remaining sides. Teams early in the order therefore do not meet each other as long as empty
// ties last: seeds 1, 1, 2, 2 in two ties give each tie one team of seed 1 and one of seed 2.
void CUP_STAGE::seeded_draw(int32_t r)
{
    CUP_ROUND *round = get_round(r);
    if (!round || r >= static_cast<int32_t>(ties.size()))
        return;
    std::vector<CUP_SEEDED_TEAM> drawn = open_round(ties, r, round->draw_flags, entries);
    // Teams per nation, by the nation's place in the database.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Has no elements without the table. nation_index then answers -1 for each nation, and all
    // nation counts come out as 0.
    std::vector<int32_t> per_nation(nations ? nations->get_count() : 0, 0);
    const auto nation_index = [&](const NATION *nation) {
        const int32_t index = nation ? nation->get_index() : -1;
        return index >= 0 && index < static_cast<int32_t>(per_nation.size()) ? index : -1;
    };
    for (const CUP_SEEDED_TEAM &entry : drawn)
        if (entry.side.team >= 0 && nation_index(entry.nation) >= 0)
            ++per_nation[nation_index(entry.nation)];
    for (CUP_SEEDED_TEAM &entry : drawn) {
        const int32_t index = entry.side.team >= 0 ? nation_index(entry.nation) : -1;
        // Capped at 255 because the count is stored in a byte and would otherwise wrap to a small
        // number.
        entry.nation_count = static_cast<uint8_t>(index >= 0 ? std::min(per_nation[index], 255) : 0);
    }
    // Teams come before placeholders, lower seeds before higher ones, and within a seed the
    // nations with most teams come first, while there is still the widest choice of ties for them.
    // Placeholders at the end let the loop below stop at the first one.
    std::stable_sort(drawn.begin(), drawn.end(), [](const CUP_SEEDED_TEAM &a, const CUP_SEEDED_TEAM &b) {
        const bool a_team = a.side.team >= 0;
        const bool b_team = b.side.team >= 0;
        if (a_team != b_team)
            return a_team;
        if (a.seed != b.seed)
            return a.seed < b.seed;
        return a.nation_count > b.nation_count;
    });

    std::vector<CUP_TIE> &round_ties = ties[r];
    const int32_t count = static_cast<int32_t>(round_ties.size());
    bool separate = (round->draw_flags & cup_draw_flags::separate_nations) != 0;
    // The pass and the nation rule live outside the loop over the teams. Once a full turn finds no
    // empty tie, all later teams start in pass 2, and once the nation rule has been given up it
    // stays off for the rest of the draw.
    int32_t pass = 1;
    RANDOM random;
    const auto of_nation = [&](const CUP_TIE_SIDE &side, const NATION *nation) {
        return nation && side.team >= 0 && side.team < get_entry_count() && entries[side.team].team &&
               entries[side.team].team->get_nation() == nation;
    };
    for (const CUP_SEEDED_TEAM &entry : drawn) {
        if (entry.side.team < 0 || count == 0)
            break;
        const int32_t start = random.get_number(count);
        int32_t t = start;
        int32_t chosen = -1;
        // Every entry opened one side, so a side is always found; the turns only bound it.
        for (int32_t turns = 0; turns < 3 * count + 3 && chosen < 0; ++turns) {
            CUP_TIE &tie = round_ties[t];
            const bool open_0 = tie.sides[0].team == opened;
            const bool open_1 = tie.sides[1].team == opened;
            if (pass == 1) {
                // The first pass takes only a tie where no side has a team and at least one side
                // was opened by this draw; with both open, chance picks the side.
                if (has_no_team(tie) && (open_0 || open_1))
                    chosen = open_0 && open_1 ? (random.get_number(2) != 0 ? 0 : 1) : (open_0 ? 0 : 1);
            } else {
                // A side is acceptable if it is open and, while nations are kept apart, the team
                // opposite is of another nation. A team without a nation clashes with nobody.
                const bool acceptable_0 = open_0 && !(separate && of_nation(tie.sides[1], entry.nation));
                // With side 1 shut, side 0 is the only choice. If both are open and acceptable a
                // random number decides, and side 1 still has to pass its own nation test before
                // it is taken.
                if (!open_1) {
                    if (acceptable_0)
                        chosen = 0;
                } else if (acceptable_0 && random.get_number(2) != 0) {
                    chosen = 0;
                } else if (!(separate && of_nation(tie.sides[0], entry.nation))) {
                    chosen = 1;
                }
            }
            if (chosen >= 0)
                break;
            t = (t + 1) % count;
            // Back at the start means no tie suited under the present rules. They are loosened one
            // step per turn, from empty ties only, to any open side, to any open side regardless
            // of nation.
            if (t == start) {
                if (pass == 1)
                    pass = 2;
                else if (separate)
                    separate = false;
            }
        }
        if (chosen >= 0)
            place_drawn(ties, r, t, chosen, entry);
    }
}

// Draws without seeds or nations: the teams are mixed, spread one to a tie from random starting
// points, and then put into the sides left over.
void CUP_STAGE::open_draw(int32_t r)
{
    CUP_ROUND *round = get_round(r);
    if (!round || r >= static_cast<int32_t>(ties.size()))
        return;
    std::vector<CUP_SEEDED_TEAM> drawn = open_round(ties, r, round->draw_flags, entries);
    RANDOM random;
    const int32_t entry_count = static_cast<int32_t>(drawn.size());
    for (int32_t k = 0; k < entry_count; ++k)
        std::swap(drawn[random.get_number(entry_count - 1)], drawn[random.get_number(entry_count - 1)]);
    std::vector<CUP_TIE> &round_ties = ties[r];
    const int32_t count = static_cast<int32_t>(round_ties.size());
    int32_t pass = 1;
    for (const CUP_SEEDED_TEAM &entry : drawn) {
        // Skips rather than stops, because after the mixing a placeholder can stand anywhere in
        // the list.
        if (entry.side.team < 0 || count == 0)
            continue;
        const int32_t start = random.get_number(count);
        int32_t t = start;
        int32_t chosen = -1;
        // Two turns are enough here, one through empty ties and one through any open side, as
        // there is no nation rule to give up.
        for (int32_t turns = 0; turns < 2 * count + 2 && chosen < 0; ++turns) {
            const CUP_TIE &tie = round_ties[t];
            const bool open_0 = tie.sides[0].team == opened;
            const bool open_1 = tie.sides[1].team == opened;
            if ((pass == 2 || has_no_team(tie)) && (open_0 || open_1))
                chosen = open_0 && open_1 ? (random.get_number(2) != 0 ? 0 : 1) : (open_0 ? 0 : 1);
            if (chosen >= 0)
                break;
            t = (t + 1) % count;
            // Holds for the later teams too: once no empty tie is left, none can appear again
            // during this draw.
            if (t == start)
                pass = 2;
        }
        if (chosen >= 0)
            place_drawn(ties, r, t, chosen, entry);
    }
}

void CUP_STAGE::order_tie_sides(int32_t r, int32_t tie_index)
{
    CUP_ROUND *round = get_round(r);
    if (!round || r >= static_cast<int32_t>(ties.size()))
        return;
    // A negative index means the whole round, handled by calling this method once per tie.
    if (tie_index < 0) {
        for (int32_t t = 0; t < static_cast<int32_t>(ties[r].size()); ++t)
            order_tie_sides(r, t);
        return;
    }
    CUP_TIE *tie = get_tie(r, tie_index);
    // Ties with a side still to be decided are left alone; there is nobody to compare yet.
    if (!tie || !entry_has_team(tie->sides[0].team) || !entry_has_team(tie->sides[1].team))
        return;
    const CUP_TEAM_ENTRY &home = entries[tie->sides[0].team];
    const CUP_TEAM_ENTRY &away = entries[tie->sides[1].team];
    const uint16_t flags = round->draw_flags;
    bool exchange = false;
    // The rules are tried in this order and only the first flag that is set counts. Side 0 first
    // heads the list, so it keeps the drawn order whatever else is set.
    if (flags & cup_draw_flags::side_0_first) {
        exchange = false;
    } else if (flags & cup_draw_flags::lower_league_at_home) {
        // A larger league level is a lower division. With the home team at level 0 and the away
        // team at level 2 the sides are exchanged, and the lower team plays at home.
        exchange = league_level_of(away.team) > league_level_of(home.team);
    } else if (flags & cup_draw_flags::higher_level_at_home) {
        exchange = away.level > home.level;
    } else if (flags & cup_draw_flags::lower_level_at_home) {
        exchange = home.level > away.level;
    } else if (flags & cup_draw_flags::lower_league_or_reputation_at_home) {
        const int32_t home_level = league_level_of(home.team);
        const int32_t away_level = league_level_of(away.team);
        // On equal league levels the team with the higher reputation gets the home side; on
        // different levels the one from the lower league does. Equal reputations leave the draw as
        // it is.
        exchange = home_level == away_level ? away.team->get_reputation() > home.team->get_reputation()
                                            : away_level > home_level;
    }
    if (!exchange)
        return;
    // The carried values belong to the places, not to the teams.
    std::swap(tie->sides[0].team, tie->sides[1].team);
    std::swap(tie->sides[0].source_round, tie->sides[1].source_round);
    std::swap(tie->sides[0].source_tie, tie->sides[1].source_tie);
}

// ---- fixtures

void CUP_STAGE::prepare_round_fixtures(int32_t r)
{
    CUP_ROUND *round = get_round(r);
    if (!round || r >= static_cast<int32_t>(ties.size()))
        return;
    // The daily step has normally drawn the round by now; this covers a round that gets here with
    // its draw still pending.
    if (round->state & cup_round_states::draw_pending) {
        draw_round(r);
        // A postponed draw postpones the release with it.
        if (round->state & cup_round_states::draw_pending)
            return;
    }
    // A direct slot can have lost or still lack its team. The release is then tried again a day
    // later, as the daily step goes by the draw date.
    for (const CUP_TIE &tie : ties[r])
        for (const CUP_TIE_SIDE &side : tie.sides)
            if (side.team >= 0 && !entry_has_team(side.team)) {
                postpone_draw(*round);
                return;
            }
    // Set before the fixtures are created and without the drawn bit, so the daily step does not
    // release the round twice.
    round->state = cup_round_states::released | cup_round_states::entrants_announced;
    release_ties(r, true);
}

// Each tie goes from fixture state 0 through 1 to 2. With all set, both steps are taken for each
// tie in a single call. Without it a call takes one step: for two ties the answers are false,
// false, false and then true, once the last tie has its fixtures.
bool CUP_STAGE::release_ties(int32_t r, bool all)
{
    if (r < 0 || r >= static_cast<int32_t>(ties.size()))
        return false;
    const int32_t count = static_cast<int32_t>(ties[r].size());
    for (int32_t t = 0; t < count; ++t) {
        if (ties[r][t].fixture_state == 0) {
            ties[r][t].fixture_state = 1;
            if (!all)
                return false;
        }
        if (ties[r][t].fixture_state == 1) {
            // Set even if create_tie_fixtures then finds an empty slot. State 2 is what
            // place_linked_team looks for when the missing team arrives.
            ties[r][t].fixture_state = 2;
            create_tie_fixtures(r, t);
            if (!all)
                return t == count - 1;
        }
    }
    return true;
}

void CUP_STAGE::create_tie_fixtures(int32_t r, int32_t t)
{
    const CUP_ROUND *round = get_round(r);
    const CUP_TIE *tie = round ? get_tie(r, t) : nullptr;
    // A side whose slot still waits for its team gets its fixtures when the team comes.
    if (!tie || !entry_has_team(tie->sides[0].team) || !entry_has_team(tie->sides[1].team))
        return;
    ACTUAL_COMP *comp = get_comp();
    const CUP_TEAM_ENTRY &home = entries[tie->sides[0].team];
    const CUP_TEAM_ENTRY &away = entries[tie->sides[1].team];
    auto first = std::make_unique<FIXTURE>();
    first->competition = comp;
    first->season_year = comp ? static_cast<int16_t>(comp->get_season_year()) : 0;
    first->first_stage_name = settings ? settings->get_stage_name() : nullptr;
    first->second_stage_name = round->stage_name;
    first->stage_index = static_cast<uint8_t>(get_index());
    first->group_index = static_cast<uint8_t>(r);
    // The group index and the round number both carry the cup round, counted from 0.
    first->round_number = static_cast<uint8_t>(r);
    first->match_rules = round->first_match_rules;
    // With replays the first match may end drawn.
    first->tie_rule = static_cast<uint8_t>(round->tie_rule | (round->replays != 0 ? 0x4 : 0));
    first->fixture_kind = round->fixture_kind;
    first->substitution_rule = round->substitution_rule;
    first->broadcast_code = round->broadcast_code;
    first->home_team = home.team;
    first->away_team = away.team;
    first->home_level = static_cast<uint8_t>(home.level);
    first->away_level = static_cast<uint8_t>(away.level);
    first->date = round->match_date;
    first->season_end = QV_SHORT_DATE();
    first->block_id = comp ? comp->get_fixture_block_id() : -1;
    if (round->legs == 2)
        first->third_stage_name = find_stage_name_by_id(first_leg_name_id);
    uint8_t venue_code = round->venue_code;
    // Offset dates belong to ties by index. With three offset dates in a round of eight ties, ties
    // 0 to 2 get their own date and venue code, and ties 3 to 7 keep the round's.
    if (t < round->get_offset_dates().get_count()) {
        const OFFSET_DATE offset = round->get_offset_dates().get(t);
        first->date = offset.apply_to(round->match_date);
        venue_code = offset.venue_code;
    }
    STADIUM_MANAGER *stadiums = get_stadium_manager();
    if (stadiums)
        stadiums->choose_fixture_venue(first.get(), venue_code);
    // The calendar takes the fixture over and may drop it; what follows reads a copy.
    const FIXTURE copy(*first);
    FIXTURE_MANAGER *manager = get_comp_manager();
    // release gives the fixture away whatever the answer, so the pointer must not be used again.
    // If the calendar does not take the first match, there is neither news nor a second leg.
    if (!manager || !manager->add_fixture(first.release(), fixture_date_tries))
        return;
    send_draw_news(copy, copy.home_team, *round);
    send_draw_news(copy, copy.away_team, *round);
    if (round->legs != 2)
        return;
    auto second = std::make_unique<FIXTURE>(copy);
    second->third_stage_name = find_stage_name_by_id(second_leg_name_id);
    // The gap runs from the date the first leg had when it was handed over, taken from the copy.
    // Where the calendar may have moved that match is not looked at.
    second->date = make_slot_date(copy.date.add_days(round->days_between_legs),
                                  get_kick_off_slot(round->second_leg_kick_off));
    // The second leg turns the sides round. The levels have to follow their teams, and the venue
    // is chosen again below because the home team is now the other one.
    std::swap(second->home_team, second->away_team);
    std::swap(second->home_level, second->away_level);
    if (stadiums)
        stadiums->choose_fixture_venue(second.get(), venue_code);
    manager->add_fixture(second.release(), fixture_date_tries);
}

// ---- teams

int16_t CUP_STAGE::add_team(TEAM *team, int32_t slot)
{
    // A valid slot is overwritten even if it holds a team; any other number, such as -1, means the
    // first empty slot.
    if (slot >= 0 && slot < static_cast<int32_t>(entries.size())) {
        entries[slot].team = team;
        return static_cast<int16_t>(slot);
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].team) {
            entries[i].team = team;
            return static_cast<int16_t>(i);
        }
    // No slot was free and nothing was stored; the answer is one past the last index.
    return get_entry_count();
}

// Puts a team settled in another stage into each slot whose link names that stage and key. The
// loop goes on after a match, so one team can fill several slots.
void CUP_STAGE::place_linked_team(TEAM *team, uint8_t key, STAGE *source)
{
    if (!settings)
        return;
    const STAGE_NAME *name = source ? source->get_stage_name() : nullptr;
    const int32_t source_id = name ? name->get_unique_id() : -1;
    const auto &links = settings->get_team_links();
    for (int32_t l = 0; l < links.get_count(); ++l) {
        const CUP_TEAM_LEAGUE_LINK link = links.get(l);
        if (link.source != source_id || link.key != key)
            continue;
        // A link to a slot the stage does not have is reported by get_entry and passed over; the
        // remaining links still count.
        if (!get_entry(link.slot))
            continue;
        entries[link.slot].team = team;
        const int32_t rounds = std::min<int32_t>(get_round_count(false), static_cast<int32_t>(ties.size()));
        for (int32_t r = 0; r < rounds; ++r) {
            // Rounds not yet released will find the team in its slot when their turn comes. A
            // round already released went past this tie without fixtures, so these are made up for
            // here.
            if (!(settings->get_round(r)->state & cup_round_states::released))
                continue;
            for (int32_t t = 0; t < static_cast<int32_t>(ties[r].size()); ++t) {
                const CUP_TIE &tie = ties[r][t];
                if (tie.fixture_state == 2 &&
                    (tie.sides[0].team == link.slot || tie.sides[1].team == link.slot))
                    create_tie_fixtures(r, t);
            }
        }
    }
}

// Matches the two teams in either order, because a second leg has home and away reversed. Answers
// the first such tie, or -1.
int32_t CUP_STAGE::find_tie(int32_t r, const RESULT &result)
{
    if (r < 0 || r >= static_cast<int32_t>(ties.size()))
        return -1;
    const auto team_of = [this](const CUP_TIE_SIDE &side) -> const TEAM_BASE * {
        return side.team >= 0 && side.team < get_entry_count() ? entries[side.team].team : nullptr;
    };
    for (size_t t = 0; t < ties[r].size(); ++t) {
        const TEAM_BASE *a = team_of(ties[r][t].sides[0]);
        const TEAM_BASE *b = team_of(ties[r][t].sides[1]);
        if ((a == result.home_team && b == result.away_team) ||
            (a == result.away_team && b == result.home_team))
            return static_cast<int32_t>(t);
    }
    return -1;
}

void CUP_STAGE::set_default_final_prize()
{
    const ACTUAL_COMP *comp = get_comp();
    // Only a cup that is the competition's single stage gets the default prize; with further
    // stages the last round here need not decide the competition.
    if (!comp || !settings || comp->get_stage_count() != 1)
        return;
    const uint8_t type = comp->get_type_code();
    if (type == comp_types::super_cup || type == comp_types::under_21_and_friendly ||
        type == comp_types::friendly_tournament)
        return;
    const int32_t rounds = get_round_count(false);
    if (rounds == 0)
        return;
    CUP_ROUND *last = settings->get_round(rounds - 1);
    // The last round counts as a final if its winners take place 0 or its losers place 1. Prize
    // money already set for the winner or for both sides is left alone.
    const bool final = last->get_place_codes(cup_sides::winner).current == 0 ||
                       last->get_place_codes(cup_sides::loser).current == 1;
    if (!final || last->winner_prize > 0 || last->both_prize > 0)
        return;
    const int32_t reputation = comp->get_club_scale_reputation();
    // The steps go from the top down, and the last two are split at 2000: a reputation of 6500
    // gives 500000, 3000 gives 30000 and 1500 gives 10000.
    if (reputation >= 8000)
        last->winner_prize = 1000000;
    else if (reputation >= 6000)
        last->winner_prize = 500000;
    else if (reputation >= 4000)
        last->winner_prize = 100000;
    else if (reputation < 2000)
        last->winner_prize = 10000;
    else
        last->winner_prize = 30000;
}

// A null team finds nothing, so an empty slot is not mistaken for a match.
CUP_TEAM_ENTRY *CUP_STAGE::find_team_entry(const TEAM *team)
{
    for (CUP_TEAM_ENTRY &entry : entries)
        if (team && entry.team == team)
            return &entry;
    return nullptr;
}

// Searches from the last round back for a tie that holds the team. The code becomes 0 if the
// team's final place is that round's winner place, 1 if it is the loser place, and stays 2 if
// neither fits or the team is not found.
int32_t CUP_STAGE::find_last_round_of_team(const TEAM *team, uint8_t &code)
{
    code = 2;
    const CUP_TEAM_ENTRY *entry = find_team_entry(team);
    if (!entry)
        return -1;
    // Ties hold indexes, so the entry's position is worked out from its address within the vector.
    const int16_t index = static_cast<int16_t>(entry - entries.data());
    const int32_t rounds = std::min<int32_t>(get_round_count(false), static_cast<int32_t>(ties.size()));
    for (int32_t r = rounds - 1; r >= 0; --r) {
        const CUP_ROUND *round = settings->get_round(r);
        // Skips rounds whose losers finish better than this team did, as it cannot have got that
        // far. With loser places 3, 2 and 1 and a final place of 3, rounds 2 and 1 are passed over
        // and round 0 is searched.
        if (entry->final_place != 255 && round->get_place_codes(cup_sides::loser).worst < entry->final_place)
            continue;
        for (const CUP_TIE &tie : ties[r]) {
            if (tie.sides[0].team != index && tie.sides[1].team != index)
                continue;
            if (entry->final_place == round->get_place_codes(cup_sides::winner).current)
                code = 0;
            else if (entry->final_place == round->get_place_codes(cup_sides::loser).current)
                code = 1;
            return r;
        }
    }
    return -1;
}

int32_t CUP_STAGE::find_round_of_place(uint8_t code) const
{
    // 255 marks a place not settled, so it must not be looked up: it would match a round side
    // whose codes were left unset.
    if (code == 255)
        return -1;
    const int32_t rounds = get_round_count(false);
    for (int32_t r = 0; r < rounds; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        for (int32_t side : {cup_sides::winner, cup_sides::loser}) {
            const CUP_PLACE_CODES &codes = round->get_place_codes(side);
            // Only a settled side counts. With loser places 3, 2 and 1, code 2 gives round 1,
            // although the winners of round 0 can also still finish there.
            if (codes.best == code && codes.worst == code)
                return r;
        }
    }
    return -1;
}

// ---- the stream

bool CUP_STAGE::save(DATA_STREAM &stream) const
{
    // The first byte says whether settings follow, so a stage without any can be saved and read
    // back.
    if (!stream.write_char(settings ? 1 : 0) || (settings && !settings->save(stream)))
        return false;
    if (!stream.write_short(get_entry_count()))
        return false;
    for (const CUP_TEAM_ENTRY &entry : entries)
        if (!DATABASE::write_team_reference(entry.team, stream, 0, false) ||
            !stream.write_char(static_cast<uint8_t>(entry.level)) ||
            !stream.write_char(static_cast<uint8_t>(entry.order_key)) ||
            !stream.write_char(entry.final_place))
            return false;
    const bool with_ties = settings && !ties.empty();
    if (!stream.write_char(with_ties ? 1 : 0))
        return false;
    const int32_t rounds = get_round_count(false);
    for (int32_t r = 0; with_ties && r < rounds; ++r) {
        // The count comes from the settings and not from the vector, because load has nothing else
        // to tell it how many ties to read. Ties that were not built are written as empty records
        // to keep the number right.
        const int32_t count = std::max<int16_t>(settings->get_round(r)->tie_count, 0);
        const std::vector<CUP_TIE> *round_ties = r < static_cast<int32_t>(ties.size()) ? &ties[r] : nullptr;
        for (int32_t t = 0; t < count; ++t) {
            const CUP_TIE tie =
                round_ties && t < static_cast<int32_t>(round_ties->size()) ? (*round_ties)[t] : CUP_TIE();
            if (!tie.save(stream))
                return false;
        }
    }
    return stream.write_char(spare) && STAGE::save(stream);
}

bool CUP_STAGE::load(DATA_STREAM &stream)
{
    clear();
    const auto fail = [this] {
        clear();
        return false;
    };
    uint8_t with_settings = 0;
    if (!stream.read_char(with_settings))
        return fail();
    if (with_settings) {
        // Held by the smart pointer until it has been read in full, so a failed load frees it and
        // the stage does not get half-filled settings.
        auto read = std::make_unique<CUP_SETTINGS>();
        if (!read->load(stream))
            return fail();
        settings = read.release();
    }
    int16_t count = 0;
    if (!stream.read_short(count) || count < 0)
        return fail();
    // The entries grow as they are read, so a damaged count costs no more than the file.
    for (int32_t i = 0; i < count; ++i) {
        CUP_TEAM_ENTRY entry;
        if (!read_league_team_reference(entry.team, stream) || !stream.read_char(entry.level) ||
            !stream.read_char(entry.order_key) || !stream.read_char(entry.final_place))
            return fail();
        entries.push_back(entry);
    }
    uint8_t with_ties = 0;
    if (!stream.read_char(with_ties))
        return fail();
    if (with_ties) {
        // The number of rounds and ties is known only from the settings, so ties without settings
        // cannot be read.
        if (!settings)
            return fail();
        const bool winning_side = get_comp_file_version() >= 7;
        const int32_t rounds = get_round_count(false);
        for (int32_t r = 0; r < rounds; ++r) {
            const int16_t tie_count = settings->get_round(r)->tie_count;
            if (tie_count < 0)
                return fail();
            ties.emplace_back();
            for (int32_t t = 0; t < tie_count; ++t) {
                CUP_TIE tie;
                if (!tie.load(stream, winning_side))
                    return fail();
                // Entry indices and links that lead outside the stage, or sources that do
                // not lie before their round, would take the tree out of its arrays.
                for (const CUP_TIE_SIDE &side : tie.sides)
                    if (side.team < -1 || side.team >= count ||
                        (side.source_round != no_round && side.source_round >= r))
                        return fail();
                // Destinations are checked only for lying within the rounds. The order of rounds
                // is already enforced through the sources, which is what keeps collect from
                // running in circles.
                for (const CUP_TIE_DESTINATION *link : {&tie.winner, &tie.loser})
                    if (link->round != no_round && link->round >= rounds)
                        return fail();
                // Added only after all checks, so each tie in the list has been tested against the
                // entries and rounds.
                ties.back().push_back(tie);
            }
        }
    }
    if (!stream.read_char(spare) || !STAGE::load(stream))
        return fail();
    return true;
}

// ---- helpers for the rule groups and the competition file

void fill_cup_team_levels(const ARRAY<TEAM *, int16_t> &teams, uint8_t *levels)
{
    // Fills only the even bytes, the levels; the order keys between them are left as the caller
    // set them. The array needs two bytes per team, and the constructor reads both.
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM *team = teams.get(i);
        const COMP *league = team ? team->get_division() : nullptr;
        levels[2 * i] = static_cast<uint8_t>(league ? league->get_league_level() : no_league_level);
    }
}

STAGE *create_cup_stage_for_load(uint8_t stage_type)
{
    // Static, so the empty list is made once and shared by all calls. The new stage starts without
    // entries and gets its content from load.
    static const ARRAY<TEAM *, int16_t> no_teams;
    if (stage_type == stage_types::cup)
        return new CUP_STAGE(0, no_teams, nullptr, false);
    if (stage_type == stage_types::proxy_cup)
        return new VIRTUAL_CUP_STAGE();
    // Any other stage type answers null, so the caller has to be ready for no stage.
    return nullptr;
}
