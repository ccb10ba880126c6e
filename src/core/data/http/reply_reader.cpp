#include "core/data/http/reply_reader.h"

#include "core/data/http/json_body_reader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

ReplyReader::ReplyReader(QNetworkReply& reply, qint64 maximumBodySize,
                         std::chrono::milliseconds deadline)
    : m_reply(reply)
    , m_maximumBodySize(maximumBodySize) {
    connect(&m_reply, &QNetworkReply::metaDataChanged, this, &ReplyReader::checkDeclaredSize);
    connect(&m_reply, &QNetworkReply::readyRead, this, &ReplyReader::readAvailable);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(Stop::Deadline); });
    m_deadline.start(deadline);
}

void ReplyReader::stop(Stop reason) {
    if (m_stop != Stop::None)
        return;
    m_stop = reason;
    m_deadline.stop();
    m_body.clear();
    m_body.squeeze();
    QMetaObject::invokeMethod(
        &m_reply,
        [reply = &m_reply] {
            // A reply that already ends with an error of its own must not get a second one.
            if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
                reply->abort();
        },
        Qt::QueuedConnection);
}

QByteArray ReplyReader::takeBody() {
    readAvailable();
    // A declared length far above what came would otherwise stay reserved with the answer.
    if (m_body.capacity() > 2 * m_body.size() + JsonBodyReader::roomAfterBody)
        m_body.squeeze();
    if (!m_body.isEmpty() && m_body.capacity() - m_body.size() < JsonBodyReader::roomAfterBody)
        m_body.reserve(m_body.size() + JsonBodyReader::roomAfterBody);
    return std::exchange(m_body, QByteArray());
}

void ReplyReader::checkDeclaredSize() {
    const QVariant declared = m_reply.header(QNetworkRequest::ContentLengthHeader);
    if (!declared.isValid())
        return;
    const qint64 length = declared.toLongLong();
    if (length > m_maximumBodySize) {
        stop(Stop::TooLarge);
        return;
    }
    // One allocation for a body that declares its length, with the room a body reader may
    // read past its end; growth is still checked as it comes.
    if (m_body.isEmpty() && length > 0)
        m_body.reserve(length + JsonBodyReader::roomAfterBody);
}

void ReplyReader::readAvailable() {
    const qint64 available = m_reply.bytesAvailable();
    if (available <= 0)
        return;
    if (m_stop != Stop::None) {
        m_reply.skip(available);
        return;
    }
    if (m_body.size() + available > m_maximumBodySize) {
        m_reply.skip(available);
        stop(Stop::TooLarge);
        return;
    }
    const qsizetype start = m_body.size();
    m_body.resize(start + available);
    const qint64 read = m_reply.read(m_body.data() + start, available);
    m_body.resize(start + std::max<qint64>(read, 0));
}
