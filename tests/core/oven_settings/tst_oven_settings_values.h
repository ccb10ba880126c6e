/*
 * Declares a Qt Test class whose private slots are the tests; a slot ending in _data supplies rows
 * to its namesake.
 */
#pragma once

#include <QObject>

class TestOvenSettingsValues : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void valuesOutsideTheirTable_data();
    void valuesOutsideTheirTable();
    void positionsOfStoredValues_data();
    void positionsOfStoredValues();
    void labelsFollowTheLanguage();
    void languageList();
    void enumerationTextForms_data();
    void enumerationTextForms();
};
