#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the developer log while it lives, so tests can check the exact entries.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Debug and warning entries of the data layer, in order; Qt's own chatter left out.
    QStringList entries() const;
    // Every entry, whatever its source.
    QStringList everything() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    struct Entry {
        QString category;
        QString text;
    };
    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    QtMessageHandler m_previous = nullptr;
};
