#pragma once
// The one window of a kind that is open at a time, as every window's instance() and existing()
// keep it. The window is created on first use and deletes itself when closed; from its close
// (release) the next instance() creates a fresh one, even before the old one has been deleted.
#include <QPointer>

template <typename Window> class SharedInstance
{
public:
    // The open window, or nullptr.
    static Window *existing() { return slot(); }

    // The open window; when there is none, create() makes one, which becomes the shared window
    // before opened() runs on it.
    template <typename Create, typename Opened> static Window *get(Create create, Opened opened)
    {
        if (!slot()) {
            slot() = create();
            opened(slot().data());
        }
        return slot();
    }
    template <typename Create> static Window *get(Create create)
    {
        return get(create, [](Window *) {});
    }

    // Called by a window that is closing or being destroyed: it stops being the shared one.
    static void release(const Window *window)
    {
        if (slot() == window)
            slot() = nullptr;
    }

private:
    static QPointer<Window> &slot()
    {
        static QPointer<Window> window;
        return window;
    }
};
