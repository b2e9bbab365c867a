#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>

// For the start-up benchmark's children: the first time the event loop is about to block after a
// main window has been painted, tells the parent on standard output and ends the process at once,
// so that nothing after the first idle is counted. The glib event loop announces a block on every
// pass, the first one before the shown window is painted, hence the wait for the paint. Call after
// the application object exists.
class FirstIdleProbe : public QObject {
public:
    FirstIdleProbe() {
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!painted_)
                return;
            std::fputs("idle\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched))
            painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};
