/*
 * Reads and changes one entry in the X11 state list of a window, talking to the X server over the
 * connection Qt already holds. Writing takes one of two routes: a mapped window sends a request to
 * the root window, while an unmapped one has its property rewritten directly. Reading fetches the
 * same list and looks for the entry. A build without xcb gets stand-alone versions that do nothing
 * and report no support.
 */
#include "gui/TaskbarHint.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

#ifdef VORTEKA_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <memory>

namespace vorteka::gui {

#ifdef VORTEKA_HAVE_XCB
namespace {

// Null when there is no application object yet or when Qt runs on another platform, such as
// Wayland; the public functions test for this first.
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 means the atom is created if the server doesn't know it, so XCB_ATOM_NONE comes back
    // only when the request fails.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<xcb_atom_t> states(xcb_connection_t *c, xcb_window_t w, xcb_atom_t stateAtom)
{
    QList<xcb_atom_t> out;
    // Offset and length count 32-bit units, so at most 1024 atoms are read; the first 0 keeps the
    // property from being deleted by the read.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, w, stateAtom, XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    // A property that isn't set replies with format 0 and no type, which leaves the list empty.
    // The check also guarantees that value_len counts whole atoms.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        for (uint32_t i = 0; i < reply->value_len; ++i)
            out << data[i];
    }
    return out;
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t w)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

void setSkipTaskbar(QWidget *window, bool skip)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window)
        return;
    // winId() creates the native window if there is none yet, so the hint can be set before the
    // first show.
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t stateAtom = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipAtom = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (stateAtom == XCB_ATOM_NONE || skipAtom == XCB_ATOM_NONE)
        return;
    if (window->testAttribute(Qt::WA_Mapped)) {
        // A managed window's state belongs to the window manager: it is asked, by the root window.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = stateAtom;
        event.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
        event.data.data32[1] = skipAtom;
        event.data.data32[3] = 1; // from a normal application
        // This is only a request, carried out later by the window manager, so a read straight
        // afterwards can still give the old state.
        xcb_send_event(c, 0, rootOf(c, w),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else {
        // Before mapping the property is ours; Qt keeps the states it does not set itself.
        QList<xcb_atom_t> atoms = states(c, w, stateAtom);
        // Removing first keeps the entry single: [A, skip] becomes [A, skip] when skip is true and
        // [A] when it is false.
        atoms.removeAll(skipAtom);
        if (skip)
            atoms << skipAtom;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, stateAtom, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.constData());
    }
    // xcb buffers requests; without the flush this one could wait until something else is sent.
    xcb_flush(c);
}

bool taskbarHintSupported()
{
    return x11Connection() != nullptr;
}

bool skipsTaskbar(const QWidget *window)
{
    xcb_connection_t *c = x11Connection();
    // internalWinId() is 0 for a window without a native handle and, unlike winId(), doesn't
    // create one, so asking has no side effect.
    if (!c || !window || !window->internalWinId())
        return false;
    const xcb_atom_t stateAtom = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipAtom = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    return states(c, static_cast<xcb_window_t>(window->internalWinId()), stateAtom).contains(skipAtom);
}

#else
void setSkipTaskbar(QWidget *, bool) {}
bool skipsTaskbar(const QWidget *)
{
    return false;
}
bool taskbarHintSupported()
{
    return false;
}
#endif

} // namespace vorteka::gui
