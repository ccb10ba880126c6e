#pragma once

#include "login_page_test_case.h"

// The login form itself: the button's rule, the error texts, the terms, the keyboard, the
// links, the language, and a page gone before the answer.
class TestLoginForm : public LoginPageTestCase {
    Q_OBJECT
private slots:
    void loginButtonFollowsTheRule_data();
    void loginButtonFollowsTheRule();
    void errorCodesShowTheirTexts_data();
    void errorCodesShowTheirTexts();
    void errorClearsWhenAFieldChanges();
    void termsAreRememberedForANewPage();
    void focusTabAndEnter();
    void unopenableLinkIsLogged();
    void languageChangeRelabelsThePage();
    void pageGoneBeforeTheAnswerStopsQuietly();
};
