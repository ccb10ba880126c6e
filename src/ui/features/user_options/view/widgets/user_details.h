#pragma once

#include "core/app/user_scope.h"

#include <QWidget>

class AppScope;
class QLabel;
class QVBoxLayout;

// The region, retail chain and store of the logged-in user, one line each, only for the
// records found. Looked up once, after the first frame in which the element is shown;
// later changes of the lists show the next time the page is opened.
class UserDetails : public QWidget {
    Q_OBJECT
public:
    explicit UserDetails(AppScope& scope, QWidget* parent = nullptr);

    bool scopeLookedUp() const { return m_lookedUp; }
    const UserScope& scope() const { return m_scope; }
    QStringList lines() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void lookUp();
    void showLines();

    AppScope& m_appScope;
    UserScope m_scope;
    bool m_lookupStarted = false;
    bool m_lookedUp = false;
    QList<QLabel*> m_lines;
    QVBoxLayout* m_column;
};
