// The yardstick of the start-up benchmark: a window of Qt Widgets and nothing else, built
// apart from the application. It reports its first frame as the application does with
// KMV_STARTUP_TRACE set, then quits.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstFrameReport : public QObject {
public:
    FirstFrameReport(QWidget* window, const QElapsedTimer& clock)
        : m_window(window)
        , m_clock(clock) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::fprintf(stderr, "startup: %.2f ms: first frame\n",
                             double(m_clock.nsecsElapsed()) / 1e6);
                std::fflush(stderr);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    const QElapsedTimer& m_clock;
};

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    FirstFrameReport report(&window, clock);
    window.show();
    return application.exec();
}
