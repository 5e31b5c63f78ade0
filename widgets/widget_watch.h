// A pointer to a widget that the holder does not own: it reads none once that widget has
// been destroyed. Menus and dialogs keep the widgets they report to this way, since a
// rebuilt screen may delete them while the menu or dialog stays open above it.
#pragma once

class WIDGET;

class WIDGET_WATCH
{
public:
    explicit WIDGET_WATCH(WIDGET *widget = nullptr);
    WIDGET_WATCH(const WIDGET_WATCH &) = delete;
    WIDGET_WATCH &operator=(const WIDGET_WATCH &) = delete;
    ~WIDGET_WATCH();

    void set(WIDGET *widget) { watched = widget; }
    WIDGET *get() const { return watched; }

    // Every watch on the widget now reads none; the widget's destructor calls this.
    static void widget_gone(const WIDGET *widget);

private:
    WIDGET *watched;
    WIDGET_WATCH *next = nullptr;
    WIDGET_WATCH *previous = nullptr;
};
