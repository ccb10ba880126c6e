#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QDir;
class QWidget;

// Shows each element alone in a window of a chosen size and saves what it draws.
class ElementGallery {
public:
    using Factory = std::function<QWidget*()>;

    // A window of 800 by 640 is a desktop layout, one of 420 by 560 a mobile one.
    static constexpr QSize desktopWindow{800, 640};
    static constexpr QSize mobileWindow{420, 560};

    void add(const QString& name, Factory factory, QSize window = desktopWindow);
    // One "<name>.png" per element; returns the names that could not be written.
    QStringList saveAll(const QDir& folder) const;

private:
    struct Entry {
        QString name;
        Factory factory;
        QSize window;
    };
    QList<Entry> m_entries;
};
