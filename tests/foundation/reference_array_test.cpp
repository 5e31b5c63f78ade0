#include "foundation/reference_array.h"

#include "foundation/reference_counted.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Logs its hooks and its deletion, so the order of a release can be read.
class COUNTED : public REFERENCE_COUNTED
{
public:
    COUNTED(char name, std::string *log) : name(name), log(log) {}
    ~COUNTED() override { *log += std::string("deleted ") + name + ";"; }
    void last_reference_gone() override { *log += std::string("last ") + name + ";"; }
    void before_release() override { *log += std::string("release ") + name + ";"; }

    char name;
    std::string *log;
};

using LIST = REFERENCE_ARRAY<COUNTED, int32_t, 5>;

} // namespace

TEST(ReferenceArray, HoldsOneReferenceAndTheLastHolderDeletes)
{
    std::string log;
    COUNTED *a = new COUNTED('a', &log);
    LIST first, second;
    first.add(a);
    second.insert(a, 0);
    EXPECT_EQ(a->get_reference_count(), 2);

    // A removal gives the array's reference back even without the delete flag.
    EXPECT_EQ(first.remove(0, false, false), 0);
    EXPECT_EQ(log, "release a;");
    EXPECT_EQ(a->get_reference_count(), 1);
    second.remove(0, false, true);
    EXPECT_EQ(log, "release a;release a;last a;deleted a;");
}

TEST(ReferenceArray, SetClearAndDestructionReleaseWhatTheyDrop)
{
    std::string log;
    COUNTED *a = new COUNTED('a', &log);
    COUNTED *b = new COUNTED('b', &log);
    COUNTED *c = new COUNTED('c', &log);
    {
        LIST list;
        list.add(a);
        list.add(b);
        list.set(a, 0, false);
        EXPECT_EQ(a->get_reference_count(), 1);
        EXPECT_EQ(log, "");

        list.set(c, 0, false);
        EXPECT_EQ(log, "release a;last a;deleted a;");
        EXPECT_EQ(c->get_reference_count(), 1);

        list.set(c, 3, false);
        EXPECT_EQ(c->get_reference_count(), 2);
        EXPECT_EQ(list.get(2), nullptr);
        log.clear();

        list.clear(false, false);
        EXPECT_EQ(log, "release c;release b;last b;deleted b;release c;last c;deleted c;");
        EXPECT_EQ(list.get_capacity(), 5);

        COUNTED *d = new COUNTED('d', &log);
        list.add(d);
        list.add(d);
        log.clear();
    }
    EXPECT_EQ(log, "release d;release d;last d;deleted d;");
}
