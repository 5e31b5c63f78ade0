#include "match/tactic_texts.h"

#include "foundation/string.h"

#include <bit>

namespace {

// The long and short key of one option bit; no short key means the long one serves both,
// no long key means the bit has no text.
struct OPTION_TEXT
{
    const char *long_key;
    const char *short_key;
};

constexpr OPTION_TEXT team_instruction_texts[32] = {
    // passing style
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Direct", nullptr},
    {"Long", nullptr},
    // passing focus
    {"Mixed", nullptr},
    {"Down Both Flanks", "Both"},
    {"Down Left Flank", "L Flnk<COMMENT: team instruction 'focus passing down left flank' short text>"},
    {"Down Right Flank", "R Flnk<COMMENT: team instruction 'focus passing down right flank' short text>"},
    {"Through The Middle", "Middle<COMMENT: team instruction 'focus passing down centre' short text>"},
    // tackling
    {"Normal", nullptr},
    {"Easy", nullptr},
    {"Hard", nullptr},
    // closing down
    {"Stand Off", nullptr},
    {"Own Half", nullptr},
    {"Always", nullptr},
    // the three yes/no switches
    {"No", nullptr},
    {"Yes", nullptr},
    {"No", nullptr},
    {"Yes", nullptr},
    {"No", nullptr},
    {"Yes", nullptr},
    // mentality
    {"Normal", nullptr},
    {"Ultra Defensive", "Ultra Def"},
    {"Defensive", nullptr},
    {"Attacking", nullptr},
    {"Gung-Ho", nullptr},
    // marking
    {"Zonal", nullptr},
    {"Man", nullptr},
};

// The last option of every group is one without words.
constexpr OPTION_TEXT team_set_piece_texts[64] = {
    // corners on the left, then on the right
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Near Post", "Nr Pst"},
    {"Far Post", "Fr Pst"},
    {"Edge Of Area", "Edge"},
    {nullptr, nullptr},
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Near Post", "Nr Pst"},
    {"Far Post", "Fr Pst"},
    {"Edge Of Area", "Edge"},
    {nullptr, nullptr},
    // free kicks on the left, then on the right
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Long", nullptr},
    {"Near Post", "Nr Pst"},
    {"Far Post", "Fr Pst"},
    {"Edge Of Area", "Edge"},
    {nullptr, nullptr},
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Long", nullptr},
    {"Near Post", "Nr Pst"},
    {"Far Post", "Fr Pst"},
    {"Edge Of Area", "Edge"},
    {nullptr, nullptr},
    // throw-ins on the left, then on the right
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Long", nullptr},
    {nullptr, nullptr},
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Long", nullptr},
    {nullptr, nullptr},
};

constexpr OPTION_TEXT player_instruction_texts[64] = {
    // passing
    {"Team", nullptr},
    {"Mixed", nullptr},
    {"Short", nullptr},
    {"Direct", nullptr},
    {"Long", nullptr},
    // long shots
    {"Normal", nullptr},
    {"Often", nullptr},
    // closing down
    {"Team", nullptr},
    {"Stand Off", nullptr},
    {"Own Half", nullptr},
    {"Always", nullptr},
    // tackling
    {"Team", nullptr},
    {"Easy", nullptr},
    {"Normal", nullptr},
    {"Hard", nullptr},
    // marking
    {"Team", nullptr},
    {"Zonal", nullptr},
    {"Man Mark", "Man"},
    // mentality
    {"Ultra Defensive", "Ultra Def"},
    {"Defensive", nullptr},
    {"Normal", nullptr},
    {"Attacking", nullptr},
    {"Gung-Ho", nullptr},
    {"Team", nullptr},
    // crossing
    {"Normal", nullptr},
    {"Often", nullptr},
    // cross from
    {"Mixed", nullptr},
    {"From Deep", "Deep"},
    {"From Byline", "Byline"},
    // cross aim
    {"Mixed", nullptr},
    {"Near Post", "Near"},
    {"Far Post", "Far"},
    {"Centre", nullptr},
    {"To Man", "Man"},
    // free role
    {"No", nullptr},
    {"Yes", nullptr},
    // forward runs
    {"Normal", nullptr},
    {"Often", nullptr},
    // run with ball
    {"Normal", nullptr},
    {"Often", nullptr},
    // through balls
    {"Normal", nullptr},
    {"Often", nullptr},
    // hold up ball
    {"No", nullptr},
    {"Yes", nullptr},
    // the goalkeepers' group (bits 44-47) and the unused bits have no words
};

constexpr const char *with_taker_key =
    "Stand With Taker<comment - freekick instruction for a player to stand next to freekick taker>";
constexpr const char *with_taker_short_key =
    "With Taker<comment - freekick instruction for a player to stand next to freekick taker>";

constexpr OPTION_TEXT player_set_piece_texts[64] = {
    // defending free kicks
    {"Default", nullptr},
    {"Go Back", "Back"},
    {"Stay Forward", "Forward"},
    {"Man Mark", "Man"},
    {"Form Wall", "Wall"},
    {"Stand On Left Post", "Left Post"},
    {"Stand On Right Post", "Right Post"},
    // attacking free kicks
    {"Default", nullptr},
    {"Stay Back", "Back"},
    {"Stay Back If Needed", "Needed"},
    {"Go Forward", "Forward"},
    {"Disrupt Wall", "Disrupt"},
    {"Mark Keeper", "Keeper"},
    {with_taker_key, with_taker_short_key},
    {"Run Over Ball", "Run Over"},
    // defending corners
    {"Default", nullptr},
    {"Go Back", "Back"},
    {"Stay Forward", "Forward"},
    {"Man Mark", "Man"},
    {"Mark Near Post", "Near Post"},
    {"Mark Far Post", "Far Post"},
    {"Mark Tall Player", "Tall Pl"},
    {"Mark Small Player", "Small Pl"},
    {"Close Down Corner", "Close Down"},
    // attacking corners
    {"Default", nullptr},
    {"Stay Back", "Back"},
    {"Stay Back If Needed", "Needed"},
    {"Go Forward", "Forward"},
    {"Attack Near Post", "Att. Nr Post"},
    {"Attack Far Post", "Att. Fr Post"},
    {"Near Post Flick On", "Nr Pst Flick"},
    {"Stand On Far Post", "Far Post"},
    {"Attack Ball From Deep", "From Deep"},
    {"Challenge Keeper", "Keeper"},
    {"Lurk Outside Area", "Lurk"},
    {"Offer Short Option", "Short Opt"},
    // attacking throw-ins on the left, then on the right
    {"Default", nullptr},
    {"Stay Back", "Back"},
    {"Come Short", nullptr},
    {"Lurk Outside Area", "Lurk"},
    {"Near Post", "Near"},
    {"Forward", nullptr},
    {nullptr, nullptr},
    {"Default", nullptr},
    {"Stay Back", "Back"},
    {"Come Short", nullptr},
    {"Lurk Outside Area", "Lurk"},
    {"Near Post", "Near"},
    {"Forward", nullptr},
    {nullptr, nullptr},
};

constexpr const char *unknown_formation_key = "Unknown<COMMENT unknown formation>";

constexpr const char *formation_keys[13] = {
    unknown_formation_key, "5-3-2 Sweeper", "5-3-2", "4-4-2",   "4-3-3",   "4-2-4",   "3-5-2",
    "4-1-2-1-2",           "4-5-1",         "3-4-3", "3-4-1-2", "3-4-2-1", "4-3-2-1",
};

// The bit number of a one-bit value of a 64-bit word given as two halves; -1 for any
// other value.
int32_t get_bit_number(uint32_t low, uint32_t high)
{
    if (low != 0 && high == 0 && std::has_single_bit(low))
        return std::countr_zero(low);
    if (low == 0 && high != 0 && std::has_single_bit(high))
        return 32 + std::countr_zero(high);
    return -1;
}

void show_option(STRING &text, const OPTION_TEXT *table, int32_t bit_count, int32_t bit, bool short_text,
                 const char *fallback)
{
    const OPTION_TEXT *option = bit >= 0 && bit < bit_count ? &table[bit] : nullptr;
    if (!option || !option->long_key) {
        text.assign_text(fallback);
        return;
    }
    text.translate(short_text && option->short_key ? option->short_key : option->long_key, 0);
}

} // namespace

void get_team_instruction_text(STRING &text, uint32_t bit, bool short_text)
{
    show_option(text, team_instruction_texts, 32, get_bit_number(bit, 0), short_text, "Error");
}

void get_team_set_piece_text(STRING &text, uint32_t low, uint32_t high, bool short_text)
{
    show_option(text, team_set_piece_texts, 64, get_bit_number(low, high), short_text, "Error");
}

void get_player_instruction_text(STRING &text, uint32_t low, uint32_t high, bool short_text)
{
    show_option(text, player_instruction_texts, 64, get_bit_number(low, high), short_text, "Unknown");
}

void get_player_set_piece_text(STRING &text, uint32_t low, uint32_t high, bool short_text)
{
    show_option(text, player_set_piece_texts, 64, get_bit_number(low, high), short_text, "Error");
}

void get_instruction_text_in_range(STRING &text, uint8_t first_bit, uint8_t last_bit,
                                   uint32_t team_instructions, bool short_text)
{
    // The word has 32 bits: a range reaching past them finds nothing there.
    for (int32_t number = first_bit; number <= last_bit && number < 32; ++number)
        if (team_instructions & (uint32_t(1) << number)) {
            get_team_instruction_text(text, uint32_t(1) << number, short_text);
            return;
        }
    text.clear();
}

void get_formation_name(uint8_t formation, STRING &text, int32_t style)
{
    if (formation == 1) {
        if (style == 0)
            text.translate("5-3-2 Sw<COMMENT 5-3-2 sweeper short text>", 0);
        else if (style == 1)
            text.translate(formation_keys[1], 0);
        return;
    }
    text.translate(formation < 13 ? formation_keys[formation] : unknown_formation_key, 0);
}
