#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>

// The untyped half of a NativeSignalStream; templates cannot carry Q_OBJECT.
// Records added before the first listener subscribes are held and handed to that listener.
class NativeSignalStreamBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void recordAdded(const QVariant& record);

protected:
    void addRecord(const QVariant& record);
    // Listeners are called in a later turn of the receiver's event loop, in the order added.
    QMetaObject::Connection listen(QObject* receiver,
                                   std::function<void(const QVariant&)> listener);

private:
    QList<QVariant> m_backlog;
    bool m_hasListener = false;
};
