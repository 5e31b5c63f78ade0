#include "news/news_screens.h"

namespace {

// Constant-initialised, so that it is empty before any static object of the program
// enters the makers.
NEWS_SCREENS entered_screens;

} // namespace

void enter_news_screens(const NEWS_SCREENS &screens)
{
    entered_screens = screens;
}

const NEWS_SCREENS &get_news_screens()
{
    return entered_screens;
}
