#pragma once

#include "admin_page_driver.h"
#include "driven_test_case.h"

// The users page: the own and the last row, and the account form.
class TestAdminUsers : public DrivenTestCase<AdminPageDriver> {
    Q_OBJECT
private slots:
    void usersOwnRowAndLastRowProtections();
    void userFormChecksAndRefusalKeepTheEnteredAccount();
    void userEditAsksForThePasswordAgain();
};
