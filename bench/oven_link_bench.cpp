// 500 texts to the simulated oven, each awaiting its answer: once through the oven library as
// the application drives it, once from a bare QWebSocket client speaking the oven's frames.
// The simulated oven answers at once, on a thread of its own, for both.
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_communication/native/native_oven_bridge.h"
#include "oven_simulator.h"
#include "support/benchmark_main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QWebSocket>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
namespace oc = oven_communication;

constexpr int textCount = 500;

QStringList payload() {
    QStringList texts;
    for (int index = 0; index < textCount; ++index)
        texts.append(QString(QByteArray(768, char('a' + index % 26)).toBase64()));
    return texts;
}

// The simulated oven on a thread of its own, so that neither client shares a loop with it.
class OvenThread {
public:
    OvenThread() {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                m_oven = new OvenSimulator;
                m_oven->listen();
            },
            Qt::BlockingQueuedConnection);
    }
    ~OvenThread() {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_oven; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    QUrl url() const { return m_oven->url(); }

private:
    QThread m_thread;
    QObject m_context;
    OvenSimulator* m_oven = nullptr;
};

// One transfer as the transfer holder drives the library: connect, each text after the
// answer to the one before, disconnect.
double libraryTransfer(NativeOvenBridge& bridge, const QStringList& texts) {
    QEventLoop loop;
    int next = 0;
    const auto sendNext = [&] {
        if (next == texts.size()) {
            bridge.send(oc::DisconnectOvenData());
            return;
        }
        oc::OvenInputData text;
        text.set_data(texts.at(next++).toStdString());
        bridge.send(text);
    };
    QObject scope;
    QObject::connect(&bridge, &OvenBridge::connectOvenOutputData, &scope, sendNext);
    QObject::connect(&bridge, &OvenBridge::ovenOutputData, &scope, sendNext);
    QObject::connect(&bridge, &OvenBridge::disconnectOvenOutputData, &scope, [&] { loop.quit(); });
    QElapsedTimer clock;
    clock.start();
    oc::ConnectOvenData connect;
    connect.set_url("wss://192.168.10.21:443");
    connect.set_connectionid(1);
    bridge.send(connect);
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double best(const QList<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

QString frame(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The same transfer from a plain client that reads every answer and numbers its texts, as
// the library does.
double bareTransfer(const QUrl& oven, const QStringList& texts) {
    QEventLoop loop;
    QWebSocket socket;
    int next = 0;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &loop, [&](const QString& text) {
        const QJsonObject answer = QJsonDocument::fromJson(text.toUtf8()).object();
        if (answer.value("type").toString() == QLatin1String("disconnected")) {
            socket.close();
            loop.quit();
        } else if (answer.value("seq").toInteger() != next) {
            qFatal("The oven answered a text it was not sent");
        } else if (next == texts.size()) {
            socket.sendTextMessage(frame({{"type", "disconnect"}}));
        } else {
            socket.sendTextMessage(
                frame({{"type", "data"}, {"seq", next + 1}, {"data", texts.at(next)}}));
            ++next;
        }
    });
    QElapsedTimer clock;
    clock.start();
    socket.open(oven);
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

void BM_FiveHundredTextsToTheOven(benchmark::State& state) {
    OvenThread oven;
    qputenv("KMV_HUB_OVEN_URL", oven.url().toString().toUtf8());
    if (const auto error = QCoro::waitFor(initializeNativeHub())) {
        state.SkipWithError(qPrintable(*error));
        return;
    }
    NativeOvenBridge bridge;
    const QStringList texts = payload();
    QList<double> library;
    QList<double> bare;
    for (auto _ : state) {
        library.append(libraryTransfer(bridge, texts));
        bare.append(bareTransfer(oven.url(), texts));
    }
    QCoro::waitFor(finalizeNativeHub());
    // A shared machine stalls single transfers now and then: the medians and the best
    // transfers tell both stories.
    state.counters["library_ms"] = median(library);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(library) / median(bare);
    state.counters["best_library_ms"] = best(library);
    state.counters["best_bare_ms"] = best(bare);
    state.counters["best_ratio"] = best(library) / best(bare);
}
BENCHMARK(BM_FiveHundredTextsToTheOven)->Unit(benchmark::kMillisecond)->Iterations(30);
} // namespace

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    // The library's log lines would drown the figures.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QCoreApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
