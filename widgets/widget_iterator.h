// Searches over the widget tree, each written as a visitor that a container's walk
// (CONTAINER::iterate) offers every widget in turn: finding a widget or a container by
// id, the next widget that may take the focus, the free space among siblings.
#pragma once

#include <cstdint>

class WIDGET;

class WIDGET_ITERATOR
{
public:
    virtual ~WIDGET_ITERATOR() = default;

    // True stops the walk.
    virtual bool visit(WIDGET &widget) = 0;
    // Called when the walk ends without being stopped; the walk's result.
    virtual bool finish() = 0;
};

// The first widget with the id.
class WIDGET_FINDER : public WIDGET_ITERATOR
{
public:
    WIDGET_FINDER(uint32_t id, WIDGET *found) : found(found), id(id) {}

    bool visit(WIDGET &widget) override;
    bool finish() override { return false; }

    WIDGET *get_found() const { return found; }

protected:
    WIDGET *found;
    uint32_t id;
};

// The first container with the id.
class CONTAINER_FINDER : public WIDGET_FINDER
{
public:
    CONTAINER_FINDER(uint32_t id, WIDGET *found) : WIDGET_FINDER(id, found) {}

    bool visit(WIDGET &widget) override;
};

// The first widget holding the mask after the start, wrapping round to the first one
// when the start is the last or is not met; nothing only when no widget holds the mask.
class NEXT_WIDGET_FINDER : public WIDGET_ITERATOR
{
public:
    NEXT_WIDGET_FINDER(WIDGET *start, uint32_t mask) : start(start), mask(mask) {}

    bool visit(WIDGET &widget) override;
    bool finish() override { return found != nullptr; }

    WIDGET *get_found() const { return found; }

private:
    WIDGET *found = nullptr;
    WIDGET *start;
    bool passed_start = false;
    uint32_t mask;
};
