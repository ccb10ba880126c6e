/*
 * Routes Qt's log messages into a LogCapture: the constructor installs a static handler that finds
 * the object through current, and the destructor puts the former handler back. A mutex guards the
 * entries, as messages may come from several threads.
 */
#include "log_capture.h"

namespace {
LogCapture* current = nullptr;
}

LogCapture::LogCapture() {
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

QStringList LogCapture::entries() const {
    QMutexLocker lock(&m_mutex);
    QStringList texts;
    for (const Entry& entry : m_entries) {
        // Messages logged without a category come under the name "default".
        if (entry.category == QLatin1String("default"))
            texts.append(entry.text);
    }
    return texts;
}

QStringList LogCapture::everything() const {
    QMutexLocker lock(&m_mutex);
    QStringList texts;
    for (const Entry& entry : m_entries)
        texts.append(entry.text);
    return texts;
}

void LogCapture::handle(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (!current)
        return;
    QMutexLocker lock(&current->m_mutex);
    current->m_entries.append(
        {context.category ? QString::fromLatin1(context.category) : QString(), text});
}
