// Preloaded into the start-up benchmark's children (LD_PRELOAD), so that each runs exactly as it
// would on its own: once the application object exists, watches for the first paint of a main
// window; the first time after it that the event loop is about to block, tells the parent on
// standard output and ends the process at once, so that nothing after the first idle is counted.
// The glib event loop announces a block on every pass, the first one before the shown window is
// painted, hence the wait for the paint. Needs Qt Core only: the program loads its widget
// libraries itself, later.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstIdleProbe : public QObject {
public:
    explicit FirstIdleProbe(QObject* application) : QObject(application) { application->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->inherits("QMainWindow")) {
            painted_ = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [] {
                std::fputs("idle\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

void installProbe() { new FirstIdleProbe(QCoreApplication::instance()); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
