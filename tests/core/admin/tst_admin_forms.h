/*
 * Declares the form tests as private slots, which Qt Test finds and runs, with each _data slot
 * feeding its namesake.
 */
#pragma once

#include <QObject>

class TestAdminForms : public QObject {
    Q_OBJECT
private slots:
    void userFormChecks_data();
    void userFormChecks();
    void userFormBuildsTheAccountToSend();
    void ovenIpv4Check_data();
    void ovenIpv4Check();
    void ovenFormChecks_data();
    void ovenFormChecks();
    void addressFormNameAndRecord();
    void backendErrorTranslation_data();
    void backendErrorTranslation();
};
