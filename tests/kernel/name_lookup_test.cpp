#include "kernel/name_lookup.h"

#include "loopback_peer.h"

#include <gtest/gtest.h>

TEST(NameLookup, TellsTheReservedInvalidDomain)
{
    const struct
    {
        const char *name;
        bool reserved;
    } cases[] = {
        {"games1.benchwright.invalid", true}, {"INVALID", true},          {"a.Invalid.", true},
        {"invalid.example", false},           {"notinvalid", false},      {"games.invalid.net", false},
        {"", false},                          {"nvalid", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NAME_LOOKUP::is_reserved_invalid(c.name), c.reserved) << c.name;
}

TEST(NameLookup, AnswersWhatNeedsNoResolverAtOnce)
{
    NAME_LOOKUP reserved("games2.benchwright.invalid");
    EXPECT_TRUE(reserved.get_address().is_empty());
    EXPECT_TRUE(reserved.is_finished());

    NAME_LOOKUP dotted("10.1.2.3");
    EXPECT_STREQ(dotted.get_address().get_text(), "10.1.2.3");
    EXPECT_TRUE(dotted.is_finished());
}

TEST(NameLookup, AResolvedNameArrivesLaterWithoutWaiting)
{
    // The system's resolver may fail now and then on a loaded machine; a second lookup
    // tells such a failure from a lookup that never delivers its answer.
    RAW_STRING address;
    for (int attempt = 0; attempt < 2 && address.is_empty(); ++attempt) {
        NAME_LOOKUP lookup("localhost");
        address = lookup.get_address();
        // The first ask only starts the worker; the answer is collected by a later one.
        EXPECT_TRUE(loopback::retry([&] {
            address = lookup.get_address();
            return lookup.is_finished();
        }));
    }
    EXPECT_STREQ(address.get_text(), "127.0.0.1");
}
