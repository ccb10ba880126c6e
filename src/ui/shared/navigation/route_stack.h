#pragma once

#include <QStackedWidget>
#include <QStringList>

// A stack of pages under their paths. The top page is the one shown; pages below stay
// alive so that a pop returns to them as they were.
class RouteStack : public QStackedWidget {
    Q_OBJECT
public:
    enum class Transition { None, Fade };

    explicit RouteStack(Transition transition, QWidget* parent = nullptr);

    void push(const QString& path, QWidget* page);
    void replace(const QString& path, QWidget* page);
    // Drops every page, then shows this one alone.
    void replaceAll(const QString& path, QWidget* page);
    bool pop();

    QString currentPath() const;
    QWidget* currentPage() const;
    QStringList paths() const { return m_paths; }

signals:
    // Observer of every page that becomes the top one, pushed, replaced or uncovered.
    void pageBecameCurrent(const QString& path, QWidget* page);

private:
    void show(QWidget* page);
    void removePage(int index);
    void fadeIn(QWidget* page);

    Transition m_transition;
    QStringList m_paths;
};
