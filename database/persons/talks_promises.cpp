/*
 * Translates between three forms of a promise: the kind of a relationship entry, a promise bit,
 * and a sentence. The first reason mask selects the topic, which is staying, contract or first
 * team, and so limits which kinds or answers count. The bits returned by find_talks_promise are
 * the ones talks_promise_sentence looks up, so the two must change together.
 */
#include "database/persons/talks_promises.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"

uint16_t find_talks_promise(const PERSON *person, uint32_t mask_1, uint32_t mask_2, const TEAM_BASE *team)
{
    if (!person || !team)
        return 0;
    // Either bit of a pair opens its topic, and several topics can be open at once.
    const bool about_staying = (mask_1 & 0x101) != 0;
    const bool about_contract = (mask_1 & 0x2) != 0;
    const bool about_first_team = (mask_1 & 0x14) != 0;
    const int32_t count = person->get_relationship_count();
    for (int32_t i = 0; i < count; ++i) {
        const RELATIONSHIP *entry = person->get_relationship(i);
        // Entries about other teams or people are passed over, so a promise made at another club
        // does not count.
        if (!entry || entry->target != static_cast<const DATABASE_RECORD *>(team))
            continue;
        if (about_staying && entry->kind == 60)
            return 0x04;
        if (about_staying && entry->kind == 64)
            return 0x01;
        // With mask 0x2, an entry of kind 60 is skipped and a following one of kind 62 gives 0x20.
        // The order of the player's entries decides, not the order of these tests.
        if (about_contract && entry->kind == 61)
            return 0x10;
        if (about_contract && entry->kind == 62)
            return 0x20;
        if (about_contract && entry->kind == 65)
            return 0x08;
        if (about_first_team && entry->kind == 63)
            return 0x80;
        if (about_first_team && entry->kind == 66)
            return 0x40;
    }
    return 0;
}

void talks_answer_sentence(uint32_t mask_1, uint8_t answer, RAW_STRING &output)
{
    const char *text = nullptr;
    // Unlike the search above, only the first matching topic is considered: mask 0x3 with answer 4
    // enters the staying branch, finds no text and leaves the output alone.
    if (mask_1 & 0x101) {
        if (answer == 1)
            text = "You told him he's staying at the club\n";
        else if (answer == 2)
            text = "You promised he'll be sold at the end of the season\n";
    } else if (mask_1 & 0x2) {
        if (answer == 3)
            text = "You told him he's not getting a new contract\n";
        else if (answer == 4)
            text = "You promised him a new contract if he plays well\n";
        else if (answer == 5)
            text = "You promised him an improved contract at the end of the season\n";
    } else if (mask_1 & 0x14) {
        if (answer == 6)
            text = "You told him he'll be selected for the first team when the time is right\n";
        else if (answer == 7)
            text = "You promised him opportunities in first team before end of the season\n";
    }
    if (text)
        output.translate(text, 0);
}

void talks_promise_sentence(uint16_t promise_bits, RAW_STRING &output)
{
    // Each bit set words the sentence afresh, the later overwriting the earlier.
    const struct
    {
        uint16_t bit;
        const char *text;
    } sentences[] = {
        {0x04, "You promised he'll be sold at the end of the season"},
        {0x10, "You promised him a new contract if he plays well"},
        {0x20, "You promised him an improved contract at the end of the season"},
        {0x80, "You promised him opportunities in first team before end of the season"},
        {0x01, "You told him he's staying at the club"},
        {0x08, "You told him he's not getting a new contract"},
        {0x40, "You told him he'll be selected for the first team when the time is right"},
    };
    // The table order sets the priority when several bits are set: 0x05 matches the sale first and
    // the staying sentence later, so the latter remains.
    for (const auto &sentence : sentences)
        if (promise_bits & sentence.bit)
            output.translate(sentence.text, 0);
}
