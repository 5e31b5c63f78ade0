/*
 * Turns a player's injuries, fitness flags, bans and withdrawal code into four texts, each in its
 * own child widget. fill() runs four independent steps; each looks up its widget and returns early
 * if the layout has none, so one absent widget does not stop the others. Lists become one joined
 * line, or "None" when there is nothing to list. The fitness sentence is picked by a fixed order
 * of flag tests in condition_text(), with two helpers that choose between variants of a sentence.
 */
#include "game_panels/info_panels/player_availability_panel.h"

#include "database/persons/injury.h"
#include "database/persons/player_ban.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/panel_support.h"

#include <vector>

using namespace panel_support;

namespace {

// The fitness flags the game side sets.
constexpr uint32_t jaded = 0x0001;
constexpr uint32_t severely_short = 0x0002;
constexpr uint32_t short_of_fitness = 0x0004;
constexpr uint32_t tired = 0x0008;
constexpr uint32_t very_tired = 0x0010;
constexpr uint32_t very_unfit = 0x0020;
constexpr uint32_t unfit = 0x0040;
// Two bits stand for this case and either one is enough, so it is tested with a plain mask and not
// by comparing with the whole value.
constexpr uint32_t far_from_ready = 0x0080 | 0x0200;
constexpr uint32_t getting_there = 0x0100 | 0x0400;
// Shares its bit with getting_there. Only the fully_fit branch of condition_text() reads 0x0100 as
// superb; the other branches that look at it take it as getting there.
constexpr uint32_t superb = 0x0100;
constexpr uint32_t pre_season = 0x0800;
constexpr uint32_t fully_fit = 0x1000;
constexpr uint32_t after_match = 0x4000;

// A sentence for each of the readiness cases: far from ready, getting there, neither;
// each with and without the pre-season flag.
struct READINESS
{
    // condition_text() fills these by position from a braced list, so the order of the fields
    // decides which sentence is shown. Moving a field means reordering every such list.
    const char *far_pre;
    const char *far;
    const char *getting_pre;
    const char *getting;
    const char *other_pre;
    const char *other;
};

// Far from ready is tested before getting there, so with both set the worse case wins: 0x0180
// gives the far text, and 0x0980 the far_pre text.
const char *by_readiness(uint32_t flags, const READINESS &texts)
{
    const bool pre = (flags & pre_season) != 0;
    if (flags & far_from_ready)
        return pre ? texts.far_pre : texts.far;
    if (flags & getting_there)
        return pre ? texts.getting_pre : texts.getting;
    return pre ? texts.other_pre : texts.other;
}

// Four sentences by the pre-season and after-match flags: both, pre-season only, after
// the match only, neither.
const char *by_season_and_match(uint32_t flags, const char *both, const char *pre, const char *match,
                                const char *neither)
{
    // The four sentences have the same type, so the compiler cannot notice two swapped arguments.
    // Callers must keep the order both, pre-season, match, neither.
    const bool f = (flags & pre_season) != 0;
    const bool m = (flags & after_match) != 0;
    if (f && m)
        return both;
    if (f)
        return pre;
    if (m)
        return match;
    return neither;
}

} // namespace

PERSISTENT *PLAYER_AVAILABILITY_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_AVAILABILITY_PANEL;
}

// The class information is built on the first call and never deleted, so the reference stays valid
// for the rest of the run.
const PERSISTANT_CLASS_INFO &PLAYER_AVAILABILITY_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_AVAILABILITY_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player availability", value) || CONTAINER::get_property(key, value);
}

void PLAYER_AVAILABILITY_PANEL::fill(const PS_INJURY_LIST &injuries, uint32_t fitness, const PLAYER_BAN_LIST &bans,
                                     const UPCOMING_BAN_LIST &upcoming, int8_t withdrawal)
{
    fill_injuries(injuries);
    fill_condition(fitness);
    fill_bans(bans, upcoming);
    fill_withdrawal(withdrawal);
}

void PLAYER_AVAILABILITY_PANEL::fill_injuries(const PS_INJURY_LIST &injuries)
{
    WIDGET *widget = injuries_text.get(*this);
    if (!widget)
        return;
    // An empty list still writes a text, so the injuries of an earlier fill do not stay on show.
    if (injuries.empty()) {
        set_text(widget, "None");
        return;
    }
    std::vector<RAW_STRING> sentences;
    // The list holds at most what its count byte can say.
    for (size_t i = 0; i < injuries.size() && i < 255; ++i) {
        const PS_INJURY &row = injuries[i];
        RAW_STRING sentence;
        get_injury_absence_text(sentence, row.injury, true, row.cause, &row.date, row.days_left, row.fixture.team,
                                row.fixture.opponent, row.fixture.goals_for, row.fixture.goals_against);
        sentences.push_back(sentence);
    }
    set_text(widget, join(sentences, ", "));
}

// The tests run from the overriding states to the mild ones and the first match returns, so moving
// a branch changes the result for players with several flags. The result points to a string
// literal: it is never null and the caller must not free it.
const char *PLAYER_AVAILABILITY_PANEL::condition_text(uint32_t fitness)
{
    // Bits above the low sixteen are dropped before the test for zero, so 0x10000 also reads
    // "Match fit".
    const uint32_t flags = fitness & 0xFFFFu;
    if (flags == 0)
        return "Match fit";
    // Jaded comes before everything else, even fully fit: 0x1001 gives "Jaded and in need of a
    // rest". Inside, very tired outranks very unfit, so 0x0031 gives the "Exhausted" sentence.
    if (flags & jaded) {
        if (flags & very_tired)
            return "Exhausted and in need of a long rest";
        if (flags & very_unfit) {
            if (flags & far_from_ready)
                return "Needs to take a rest from competitive football and work harder in training";
            if (flags & getting_there)
                return "Needs a rest from playing to continue training hard";
            return "Needs a rest from competitive football so he may concentrate on training";
        }
        return "Jaded and in need of a rest";
    }
    // 0x1100 gives "In superb condition" and 0x1000 "Fully fit". All the tiredness and fitness
    // flags tested further down are ignored once this bit is set.
    if (flags & fully_fit)
        return (flags & superb) ? "In superb condition" : "Fully fit";
    // A lack of match fitness is settled before general fitness, and only unfit refines it. With
    // 0x08C2, which is severely short, unfit, far from ready and pre-season, the first text of the
    // list is returned. With 0x0022 the very unfit bit is not looked at and the result is
    // "Severely lacking in match fitness".
    if (flags & severely_short) {
        if (flags & unfit)
            return by_readiness(flags, {"Needs matches as well as intensive training before the new season",
                                        "Very unfit and will need match practice in addition to intensive training",
                                        "Will improve in time for the season but still needs match practice",
                                        "Very unfit but will improve given time. Needs match practice",
                                        "Needs matches as well as training before he is ready for competitive action",
                                        "Very unfit but needs matches in addition to training"});
        return (flags & pre_season) ? "Needs match practice if he is to be ready for the new season"
                                    : "Severely lacking in match fitness";
    }
    // Reached only without severely_short, so when both bits are set the severe wording is used.
    if (flags & short_of_fitness) {
        if (flags & unfit)
            return by_readiness(
                flags, {"A long way from being ready for the new season. Needs to train hard while gaining match practice",
                        "Very unfit and will need to train hard while gaining match practice",
                        "Should be ready for the new season but needs some playing time",
                        "Very unfit but should improve with some match practice",
                        "In need of training and some match practice before the season starts",
                        "Very unfit - in need of training and match practice"});
        return (flags & pre_season) ? "Needs match fitness before the new season" : "Lacking match fitness";
    }
    // Readiness picks the group of four sentences here, then the pre-season and after-match flags
    // pick one of them. For example 0x4120 is very unfit, getting there and after a match, which
    // gives "Tired from the last match".
    if (flags & very_unfit) {
        if (flags & far_from_ready)
            return by_season_and_match(flags,
                                       "Recovering from the last game. Needs to work hard in training before the new season",
                                       "Needs to work hard in training before the new season", "Recovering from last match.",
                                       "Very unfit and needs to work hard in training");
        if (flags & getting_there)
            return by_season_and_match(
                flags, "Should be ready for the new season, but the last match has exposed his lack of match fitness",
                "Currently unfit but should be ready for the new season", "Tired from the last match",
                "Very unfit but should improve through training");
        return by_season_and_match(
            flags,
            "Feeling the effects of the last match and needs to train harder if he is to be ready for the new season",
            "Very unfit and needs to prepare for the new season through intensive training", "Very tired from his last match",
            "Very unfit and needs to regain condition through training");
    }
    // By now neither match-fitness flag nor very_unfit is set. 0x0440 is unfit and getting there
    // without pre-season, so it takes the fourth text.
    if (flags & unfit)
        return by_readiness(
            flags, {"Not at all ready for the league campaign. Needs to play matches and work harder in training",
                    "Extremely unfit. Needs both matches and intensive training",
                    "Not yet ready for the big kick off. Needs to continue training hard and get some matches under his belt",
                    "Very unfit. Needs both matches and intensive training to gain full fitness",
                    "Needs match practice in addition to his pre-season training",
                    "Very unfit and in need of both matches and training"});
    // Tiredness counts only when no fitness flag above has matched; 0x4010 gives "Very tired after
    // his last match".
    if (flags & very_tired)
        return by_season_and_match(
            flags, "Very tired after his last match. Will need to be nurtured back to fitness in time for the new season",
            "Exhausted. Needs to be nurtured back to fitness in time for the new season", "Very tired after his last match",
            "Very tired");
    if (flags & tired)
        return (flags & after_match) ? "Tired after his last match" : "Tired";
    // Flags that only qualify others end here when they stand alone, such as pre-season by itself
    // (0x0800) or 0x0100 without fully_fit.
    return "";
}

void PLAYER_AVAILABILITY_PANEL::fill_condition(uint32_t fitness)
{
    WIDGET *widget = condition_text_widget.get(*this);
    if (!widget)
        return;
    const char *sentence = condition_text(fitness);
    // An empty sentence is still written, as an empty string object, so that the sentence of an
    // earlier fill is replaced.
    if (*sentence == '\0')
        set_text(widget, RAW_STRING());
    else
        set_text(widget, sentence);
}

void PLAYER_AVAILABILITY_PANEL::fill_bans(const PLAYER_BAN_LIST &bans, const UPCOMING_BAN_LIST &upcoming)
{
    WIDGET *widget = bans_text.get(*this);
    if (!widget)
        return;
    // "None" needs both lists to be empty; a player with no ban who is close to one gets the text
    // of that upcoming ban.
    if (bans.get_count() <= 0 && upcoming.empty()) {
        set_text(widget, "None");
        return;
    }
    std::vector<RAW_STRING> texts;
    for (int32_t i = 0; i < bans.get_count(); ++i) {
        const PLAYER_BAN *ban = bans.get(i);
        // A null entry is skipped without adding a text, so it leaves no gap between separators.
        if (!ban)
            continue;
        RAW_STRING text;
        ban->get_ban_text(text);
        texts.push_back(text);
    }
    for (size_t i = 0; i < upcoming.size() && i < 255; ++i) {
        const PS_UPCOMING_BAN &ban = upcoming[i];
        RAW_STRING text;
        // Every kind other than points_kind is worded as yellow cards. With needed 2 and length 1
        // the line reads "2 yellow cards away from a 1 match ban".
        text.translate(ban.kind == PS_UPCOMING_BAN::points_kind ? "<%number#1> points away from a <%number#2> match ban"
                                                                 : "<%number#1> yellow cards away from a <%number#2> match ban",
                       0);
        // The numbers go in by marker, not by position in the sentence, so a translation may place
        // them in another order. The template has to be set first.
        text.insert_number(1, ban.needed);
        text.insert_number(2, ban.length);
        texts.push_back(text);
    }
    set_text(widget, join(texts, ", "));
}

void PLAYER_AVAILABILITY_PANEL::fill_withdrawal(int8_t code)
{
    WIDGET *widget = withdrawal_text.get(*this);
    if (!widget)
        return;
    // This code hides the widget instead of writing to it. A code that is none of the three known
    // ones, such as 0, falls through to "None".
    if (code == no_withdrawal) {
        widget->set_property(WIDGET::hidden_key, TYPED_VALUE::construct_long(1));
        return;
    }
    if (code == limited_minutes)
        set_text(widget, "45 Minutes Per Game");
    else if (code == withdrawn)
        set_text(widget, "Withdrawn From Squad");
    else
        set_text(widget, "None");
}

namespace {

const CLASS_INFO_ENTRY entered_player_availability_panel(class_entry_kinds::widgets,
                                                         &PLAYER_AVAILABILITY_PANEL::get_static_class_info);

} // namespace
