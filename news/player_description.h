// A short descriptive phrase for a player ("pacy goalscorer", "veteran international"),
// kept as two 32-bit flag words and inserted through "player_description" placeholders.
// The phrases and the judgement that sets the flags come with the player descriptions;
// until then no flag is set and the description reads "player".
#pragma once

#include "foundation/text_template.h"

#include <cstdint>

class CLUB;
class PERSON;

class PLAYER_DESCRIPTION : public STRING_CLIENT
{
public:
    PLAYER_DESCRIPTION() = default;
    explicit PLAYER_DESCRIPTION(uint64_t flags) : flags(flags) {}
    PLAYER_DESCRIPTION(const PLAYER_DESCRIPTION &) = default;
    PLAYER_DESCRIPTION &operator=(const PLAYER_DESCRIPTION &) = default;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "player_description"; }

    // The phrase flags for the person as the viewer sees him.
    void describe_player(const PERSON *person, const PERSON *viewer);
    // The phrase flags that the player's record alone gives the club, for a player whom
    // no one there rates highly enough to look closer.
    void describe_player_by_record(const PERSON *person, const CLUB *club);

    uint64_t get_flags() const { return flags; }

private:
    uint64_t flags = 0;
};
