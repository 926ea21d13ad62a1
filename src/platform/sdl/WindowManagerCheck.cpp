#include "platform/sdl/WindowManagerCheck.h"

#include <SDL.h>

#ifdef PLIMBO_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {
#ifdef PLIMBO_HAVE_X11
// The window an EWMH window manager names on the root window, and on itself, as its check.
Window CheckWindowOn(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        found = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}
#endif
}  // namespace

bool WindowManagerCheck::Runs([[maybe_unused]] SDL_Window* window) {
#ifdef PLIMBO_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;  // no client ever named the atom: no window manager
    }
    const Window managers = CheckWindowOn(display, DefaultRootWindow(display), check);
    // A window manager that has gone leaves its stale property behind; its window is gone too.
    return managers != None && CheckWindowOn(display, managers, check) == managers;
#else
    return true;
#endif
}
