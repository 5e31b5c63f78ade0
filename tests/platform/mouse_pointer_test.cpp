#include "platform/mouse_pointer.h"

#include <gtest/gtest.h>

namespace {

// A pointer that counts how often it was shown and notes its deletion.
class TEST_POINTER : public MOUSE_POINTER
{
public:
    TEST_POINTER(int16_t x, bool *deleted = nullptr) : x(x), deleted(deleted) {}
    ~TEST_POINTER() override
    {
        if (deleted)
            *deleted = true;
    }
    void show() override { ++shown; }
    void hide() override {}
    void get_hot_spot(POINT &hot_spot) const override { hot_spot = POINT(x, 2); }
    void get_size(POINT &size) const override { size = POINT(32, 32); }

    int16_t x;
    bool *deleted;
    int32_t shown = 0;
};

class MousePointers : public testing::Test
{
protected:
    void TearDown() override { release_mouse_pointers(); }
};

} // namespace

TEST_F(MousePointers, TheListGrowsToTheRoleAndOwnsItsPointers)
{
    EXPECT_EQ(get_mouse_pointer_list(), nullptr);
    bool first_deleted = false;
    register_mouse_pointer(9, new TEST_POINTER(1, &first_deleted));
    const MOUSE_POINTER_LIST *list = get_mouse_pointer_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 10);
    for (int16_t role = 0; role < 9; ++role)
        EXPECT_EQ(list->get(role), nullptr) << role;

    // A second pointer for the role takes the place of the first, which is deleted.
    auto *second = new TEST_POINTER(2);
    register_mouse_pointer(9, second);
    EXPECT_TRUE(first_deleted);
    EXPECT_EQ(list->get(9), second);
    EXPECT_EQ(list->get_count(), 10);

    bool second_deleted = false;
    second->deleted = &second_deleted;
    release_mouse_pointers();
    EXPECT_TRUE(second_deleted);
    EXPECT_EQ(get_mouse_pointer_list(), nullptr);
    release_mouse_pointers();
}

TEST_F(MousePointers, SelectingShowsARolesPointerOnce)
{
    auto *draggable = new TEST_POINTER(3);
    auto *busy = new TEST_POINTER(7);
    register_mouse_pointer(pointer_roles::draggable, draggable);
    register_mouse_pointer(pointer_roles::busy, busy);

    MOUSE_POINTER_HOLDER holder;
    select_mouse_pointer(holder, pointer_roles::draggable);
    select_mouse_pointer(holder, pointer_roles::draggable);
    EXPECT_EQ(draggable->shown, 1);
    EXPECT_EQ(holder.role, pointer_roles::draggable);

    // Beyond the registered roles, or below 0: nothing changes.
    select_mouse_pointer(holder, 8);
    select_mouse_pointer(holder, -1);
    EXPECT_EQ(holder.pointer, draggable);
    EXPECT_EQ(holder.role, pointer_roles::draggable);

    show_mouse_pointer_again(holder);
    EXPECT_EQ(draggable->shown, 2);
    POINT hot_spot(-1, -1), size(-1, -1);
    query_mouse_pointer(holder, hot_spot, size);
    EXPECT_EQ(hot_spot, POINT(3, 2));
    EXPECT_EQ(size, POINT(32, 32));

    // A role without a pointer leaves the holder with none and its old role.
    select_mouse_pointer(holder, pointer_roles::system);
    EXPECT_EQ(holder.pointer, nullptr);
    EXPECT_EQ(holder.role, pointer_roles::draggable);
    hot_spot = POINT(-1, -1);
    query_mouse_pointer(holder, hot_spot, size);
    EXPECT_EQ(hot_spot, POINT(-1, -1));

    select_mouse_pointer(holder, pointer_roles::busy);
    EXPECT_EQ(busy->shown, 1);
    // The pointer the holder shows is replaced: the holder never shows the deleted one.
    register_mouse_pointer(pointer_roles::busy, new TEST_POINTER(8));
    show_mouse_pointer_again(holder);
    query_mouse_pointer(holder, hot_spot, size);
    EXPECT_EQ(hot_spot, POINT(-1, -1));
}
