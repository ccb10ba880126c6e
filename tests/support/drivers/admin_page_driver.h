#pragma once

#include "ui/features/oven/view/oven_page.h"

#include <QSize>
#include <QString>
#include <QTest>

#include <memory>

class AdminPage;
class AppRouter;
class AppScope;
class BackendFixture;
class DropdownInput;
class LanguageSwitch;
class QWidget;
class TextInput;

// Drives the administration pages as a user does: a login, the oven frame on one of its
// admin child pages, the lock, the table and the record dialogs. Each step answers whether it
// came about, so that the test states the check.
class AdminPageDriver {
public:
    explicit AdminPageDriver(BackendFixture& world);
    ~AdminPageDriver();
    AdminPageDriver(const AdminPageDriver&) = delete;
    AdminPageDriver& operator=(const AdminPageDriver&) = delete;

    AppScope& scope() { return *m_scope; }
    OvenPage* frame() const { return m_frame.get(); }

    // A demo account whose password is its name.
    bool logIn(const QString& name);
    // As the login's region and retail-chain steps narrow the admin's token.
    bool logInThroughTheSteps(int regionId, int retailChainId);

    // A new frame showing that child page; null when its window does not come up.
    OvenPage* openFrame(const QString& child, QSize size = QSize(1280, 800));
    AdminPage* page() const;
    // The frame on that child page once its list has loaded; null otherwise.
    AdminPage* openLoaded(const QString& child, QSize size = QSize(1280, 800));
    static bool waitForContent(AdminPage* page);
    // The lock tapped; true once Add is enabled.
    static bool unlock(AdminPage* page);
    static void tapRow(AdminPage* page, int row, int column = 2);

    // The visible dialog of that object name, now or once it comes up.
    QWidget* shownDialog(const QString& objectName) const;
    QWidget* awaitDialog(const QString& objectName) const;
    bool awaitNoDialog(const QString& objectName) const;
    // The record dialog that Add or Edit opens.
    QWidget* pressAdd(AdminPage* page) const;
    QWidget* pressEdit(AdminPage* page) const;
    // The first dialog of that class in the frame, once there is one.
    template <typename Dialog>
    Dialog* awaitChild() const;
    // Add's dialog, saved with a name alone; true once it has closed.
    bool addNamed(AdminPage* page, const QString& name) const;

    static void type(TextInput* input, const QString& text);
    // The entry of that value chosen as a user does; false when there is none.
    static bool choose(DropdownInput* dropdown, int value);
    // After the frame's fade-in.
    bool picture(const QString& name, QWidget* widget = nullptr) const;

private:
    QWidget* pressForRecord(QWidget* button) const;

    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<LanguageSwitch> m_languageSwitch;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<OvenPage> m_frame;
};

template <typename Dialog>
Dialog* AdminPageDriver::awaitChild() const {
    Dialog* found = nullptr;
    const auto appeared = [&] {
        return m_frame && (found = m_frame->findChild<Dialog*>()) != nullptr;
    };
    return QTest::qWaitFor(appeared) ? found : nullptr;
}
