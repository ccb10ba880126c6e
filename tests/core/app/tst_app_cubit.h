/*
 * Declares the tests of the language and route state, none with data rows.
 */
#pragma once

#include <QObject>

class TestAppCubit : public QObject {
    Q_OBJECT
private slots:
    void startsInEnglishWithNoRoute();
    void changeKeepsRouteAndSetCurrentPathKeepsLocale();
    void choosingTheCurrentLanguageAgainEmitsNothing();
    void missingPathStoresEmptyText();
};
