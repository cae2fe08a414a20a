/*
 * Keeps the program's desktop windows out of the taskbar, and its dialogs above them, by asking
 * the X11 window manager for window states. keepOffTaskbar tags a window with two dynamic
 * properties and gives it an event filter; desktopWindowFrames searches for these tags, and the
 * dialog filter uses them to leave such windows alone. Both filters act on Show events and end in
 * addStates, while the two query functions read the states back from the X server. Without xcb the
 * requests do nothing and the queries answer false.
 */
#include "gui/desktop/DesktopWindows.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#ifdef VORTEKA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vorteka::gui::desktop {

namespace {

constexpr const char *KindProperty = "vortekaDesktopWindow";
constexpr const char *SerialProperty = "vortekaDesktopSerial";

#ifdef VORTEKA_HAVE_XCB
// Null unless Qt runs on its xcb platform, so under Wayland, for example, the callers return
// early. The connection belongs to Qt and must not be closed here.
xcb_connection_t *x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create an atom it does not know yet. Each call waits for the reply,
    // and a failed one gives XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QList<xcb_atom_t> netWmState(xcb_connection_t *c, xcb_window_t window)
{
    QList<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes and an item of format 32 takes 4 of them: 12 bytes are 3 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i)
            atoms.append(data[i]);
    }
    std::free(reply);
    return atoms;
}

// Asks for window states: written into the property of a window about to be mapped (Qt keeps
// what it finds there when it adds its own), and asked of the window manager for one already
// on screen.
void addStates(QWidget *w, std::initializer_list<const char *> names)
{
    xcb_connection_t *c = x11();
    if (!c)
        return;
    const auto window = static_cast<xcb_window_t>(w->winId());
    QList<xcb_atom_t> atoms = netWmState(c, window);
    QList<xcb_atom_t> wanted;
    for (const char *name : names)
        wanted.append(atom(c, name));
    for (xcb_atom_t a : std::as_const(wanted)) {
        if (!atoms.contains(a))
            atoms.append(a);
    }
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    // This replaces the whole property, which is why the states read above stay in the list.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.constData());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // One message carries up to two states: two names need one message, three need two, the last
    // with 0 in its second place.
    for (int i = 0; i < wanted.size(); i += 2) {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = state;
        event.data.data32[0] = 1; // add
        event.data.data32[1] = wanted[i];
        event.data.data32[2] = i + 1 < wanted.size() ? wanted[i + 1] : 0;
        event.data.data32[3] = 1; // a normal program
        if (screen)
            xcb_send_event(c, 0, screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&event));
    }
    xcb_flush(c);
}

bool hasState(const QWidget *w, const char *name)
{
    xcb_connection_t *c = x11();
    // internalWinId is 0 while there is no native window; winId would create one just to answer a
    // question.
    if (!c || !w->internalWinId())
        return false;
    return netWmState(c, static_cast<xcb_window_t>(w->internalWinId())).contains(atom(c, name));
}
#else
void addStates(QWidget *, std::initializer_list<const char *>) {}
bool hasState(const QWidget *, const char *)
{
    return false;
}
#endif

// Shown again and again: the window manager drops the states whenever the window is hidden.
class TaskbarRequest : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            addStates(static_cast<QWidget *>(watched),
                      {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
        return false;
    }
};

class DialogsAbove : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // The filter sits on the application and sees the Show of every widget, so child widgets,
        // other window types and tagged desktop windows are sorted out here.
        if (w->isWindow() && w->windowType() == Qt::Dialog && !w->property(KindProperty).isValid())
            addStates(w, {"_NET_WM_STATE_ABOVE"});
        return false;
    }
};

} // namespace

// Call this once per window and before its first show, since the request goes out on Show. A
// second call would add another filter and give the window a new, higher serial. The filter is a
// child of the window and is deleted with it.
void keepOffTaskbar(QWidget *window, DesktopWindowKind kind)
{
    static qint64 serial = 0;
    window->setProperty(KindProperty, static_cast<int>(kind));
    window->setProperty(SerialProperty, ++serial);
    window->installEventFilter(new TaskbarRequest(window));
}

QList<QRect> desktopWindowFrames(DesktopWindowKind kind, const QWidget *except)
{
    QList<std::pair<qint64, QRect>> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const QVariant k = w->property(KindProperty);
        if (w == except || !k.isValid() || k.toInt() != static_cast<int>(kind) || !w->isVisible())
            continue;
        found.append({w->property(SerialProperty).toLongLong(), w->frameGeometry()});
    }
    // topLevelWidgets promises no order, so the serials restore the order of marking: windows
    // found as 7, 3 come out as 3, 7.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QRect> frames;
    for (const auto &f : std::as_const(found))
        frames.append(f.second);
    return frames;
}

QRect pointerScreenArea()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void keepDialogsAboveDesktopWindows()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    // As a child of the application the filter is deleted with it and the QPointer turns null, so
    // a later application object can get its own.
    installed = new DialogsAbove(qApp);
    qApp->installEventFilter(installed);
}

bool skipsTaskbar(const QWidget *window)
{
    return hasState(window, "_NET_WM_STATE_SKIP_TASKBAR");
}

bool staysAbove(const QWidget *window)
{
    return hasState(window, "_NET_WM_STATE_ABOVE");
}

} // namespace vorteka::gui::desktop
