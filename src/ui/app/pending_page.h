#pragma once

#include <QWidget>

// An empty page registered under a route whose feature is still to come.
class PendingPage : public QWidget {
    Q_OBJECT
public:
    explicit PendingPage(const QString& routeName, QWidget* parent = nullptr);
};
