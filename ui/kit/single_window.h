#pragma once
// The one window of a kind that is open at a time. A window class derives from
// SingleWindow<itself, its Qt base>: its instance() (written by the window, which knows how it
// is made) goes through shared(), existing() comes from here, and the window stops being the
// shared one as it closes or is destroyed, so that the next instance() creates a fresh one, even
// before the old one has been deleted.
#include <QCloseEvent>
#include <QPointer>

template <typename Window, typename Base> class SingleWindow : public Base
{
public:
    // The open window, or nullptr.
    static Window *existing() { return static_cast<Window *>(slot().data()); }

    ~SingleWindow() override { release(); }

protected:
    using Base::Base;

    // The open window; when there is none, create() makes one, which becomes the shared window
    // before opened() runs on it.
    template <typename Create, typename Opened> static Window *shared(Create create, Opened opened)
    {
        if (!slot()) {
            Window *window = create();
            slot() = window;
            opened(window);
        }
        return existing();
    }
    template <typename Create> static Window *shared(Create create)
    {
        return shared(create, [](Window *) {});
    }

    // A window that closes is on its way out. A window with a close handler of its own calls
    // this one, or release(), from it.
    void closeEvent(QCloseEvent *event) override
    {
        Base::closeEvent(event);
        if (event->isAccepted())
            release();
    }

    // From here on this window is no longer the shared one.
    void release()
    {
        // Compared as QObjects: in the destructor here the window is no longer a Window.
        if (slot().data() == static_cast<QObject *>(this))
            slot() = nullptr;
    }

private:
    static QPointer<QObject> &slot()
    {
        static QPointer<QObject> window;
        return window;
    }
};
