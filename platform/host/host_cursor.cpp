/*
 * Turns a remembered cursor request into an SDL cursor when it is shown, and again after SDL's
 * video part has been restarted. create_cursor stores just the picture, hot spot and fallback;
 * show_cursor goes through current, which compares the cursor's session with get_video_session and
 * calls make when it holds no cursor for this one. The last cursor asked for is kept in requested,
 * which hide_cursor clears, as does destroying that cursor.
 */
#include "platform/host/host_cursor.h"

#include "platform/host/host_window.h"

#include <SDL2/SDL.h>

#include <new>

namespace host {

struct CURSOR
{
    CURSOR_REQUEST request;
    SDL_Cursor *made = nullptr;
    // The run of SDL's video part the cursor was made in: SDL freed it when that ended.
    uint32_t session = 0;
};

namespace {

const CURSOR *requested = nullptr;

SDL_SystemCursor system_cursor_of(SYSTEM_CURSOR which)
{
    switch (which) {
    case SYSTEM_CURSOR::i_beam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case SYSTEM_CURSOR::wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

SDL_Cursor *make(const CURSOR_REQUEST &request)
{
    SDL_Cursor *made = nullptr;
    if (!request.pixels.empty()) {
        // The surface only borrows the request's pixels, so freeing it leaves them alone.
        SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t *>(request.pixels.data()), cursor_side, cursor_side, 32, cursor_side * 4,
            SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            made = SDL_CreateColorCursor(surface, request.hot_x, request.hot_y);
            SDL_FreeSurface(surface);
        }
    }
    // Reached without a picture, and also when the surface or the colour cursor could not be made.
    if (!made)
        made = SDL_CreateSystemCursor(system_cursor_of(request.fallback));
    return made;
}

// The cursor SDL holds for it in the video part running now, made when missing.
SDL_Cursor *current(CURSOR *cursor)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return nullptr;
    const uint32_t session = get_video_session();
    if (cursor->session != session) {
        // One of an earlier run went with it.
        cursor->made = nullptr;
        cursor->session = session;
    }
    // A failed make leaves null here, so the next show tries again.
    if (!cursor->made)
        cursor->made = make(cursor->request);
    return cursor->made;
}

} // namespace

CURSOR *create_cursor(const uint32_t *pixels, int32_t hot_x, int32_t hot_y, SYSTEM_CURSOR fallback)
{
    CURSOR *cursor = new (std::nothrow) CURSOR;
    if (!cursor)
        return nullptr;
    if (pixels)
        cursor->request.pixels.assign(pixels, pixels + cursor_side * cursor_side);
    cursor->request.hot_x = hot_x;
    cursor->request.hot_y = hot_y;
    cursor->request.fallback = fallback;
    return cursor;
}

void destroy_cursor(CURSOR *cursor)
{
    if (!cursor)
        return;
    if (requested == cursor)
        requested = nullptr;
    // Only a cursor of the running session is freed: one from an earlier session is a stale
    // pointer, and freeing it again would corrupt memory.
    if (cursor->made && SDL_WasInit(SDL_INIT_VIDEO) && cursor->session == get_video_session()) {
        // SDL must not be left showing a cursor it has freed.
        if (SDL_GetCursor() == cursor->made)
            SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(cursor->made);
    }
    delete cursor;
}

bool show_cursor(CURSOR *cursor)
{
    if (!cursor)
        return false;
    // Noted before SDL is tried, so the request stands even when this returns false.
    requested = cursor;
    SDL_Cursor *made = current(cursor);
    if (!made)
        return false;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetCursor(made);
    SDL_ShowCursor(SDL_ENABLE);
    return true;
}

void hide_cursor()
{
    requested = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(SDL_DISABLE);
}

void get_cursor_request(const CURSOR *cursor, CURSOR_REQUEST &request)
{
    request = cursor ? cursor->request : CURSOR_REQUEST();
}

const CURSOR *get_requested_cursor()
{
    return requested;
}

} // namespace host
