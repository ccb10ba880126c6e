/*
 * Declares the single test of when a scope creates its holders.
 */
#pragma once

#include <QObject>

class TestAppScope : public QObject {
    Q_OBJECT
private slots:
    void holdersAreCreatedOnFirstLookUpOnly();
};
