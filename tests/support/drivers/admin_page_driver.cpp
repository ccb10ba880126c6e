/*
 * Plays a user on the admin pages: QTest sends mouse clicks and key strokes to the widgets of one
 * OvenPage frame, which runs on a scope built by the constructor. A login comes first, then
 * openLoaded() builds the frame and waits for its list, and unlock() precedes adding a record.
 * Login coroutines are run to their end with QCoro::waitFor, while later changes on screen are
 * polled with qWaitFor, which gives up after five seconds by default.
 */
#include "admin_page_driver.h"

#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/shared/admin/address_form.h"
#include "ui/shared/admin/admin_page.h"
#include "ui/shared/admin/admin_table.h"
#include "ui/shared/admin/admin_table_model.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QAbstractItemModel>
#include <QCoro/QCoroTask>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

AdminPageDriver::AdminPageDriver(BackendFixture&) {
    // Before the scope, which reads it.
    QLocale::setDefault(QLocale(QLocale::English));
    m_scope = std::make_unique<AppScope>();
    m_languageSwitch = std::make_unique<LanguageSwitch>(*m_scope->appCubit());
    m_router = std::make_unique<AppRouter>(*m_scope);
}

// Defined here because the unique_ptr members need complete types to delete. They go in reverse
// order of declaration: frame, router, language switch, and last the scope.
AdminPageDriver::~AdminPageDriver() = default;

bool AdminPageDriver::logIn(const QString& name) {
    return QCoro::waitFor(m_scope->authCubit()->login(name, name)).has_value();
}

bool AdminPageDriver::logInThroughTheSteps(int regionId, int retailChainId) {
    AuthCubit* auth = m_scope->authCubit();
    return logIn("admin") &&
           QCoro::waitFor(auth->loginAdmin("admin", "admin", regionId, std::nullopt)).ok() &&
           QCoro::waitFor(auth->loginAdmin("admin", "admin", regionId, retailChainId)).ok();
}

// The new frame is built before the assignment deletes an earlier one, so widgets found in the
// earlier frame must not be used after this call.
OvenPage* AdminPageDriver::openFrame(const QString& child, QSize size) {
    m_frame = std::make_unique<OvenPage>(*m_scope, *m_router);
    m_frame->pushChild(child);
    m_frame->resize(size);
    m_frame->show();
    return QTest::qWaitForWindowExposed(m_frame.get()) ? m_frame.get() : nullptr;
}

AdminPage* AdminPageDriver::page() const {
    return m_frame ? m_frame->findChild<AdminPage*>() : nullptr;
}

AdminPage* AdminPageDriver::openLoaded(const QString& child, QSize size) {
    if (!openFrame(child, size))
        return nullptr;
    AdminPage* shown = page();
    return waitForContent(shown) ? shown : nullptr;
}

bool AdminPageDriver::waitForContent(AdminPage* page) {
    return page && QTest::qWaitFor([page] { return !page->isLoadingShown(); });
}

bool AdminPageDriver::unlock(AdminPage* page) {
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    return QTest::qWaitFor([page] { return page->addButton()->isEnabled(); });
}

// visualRect() is in viewport coordinates, so the click goes to the viewport. The row must already
// be scrolled into view; nothing here scrolls to it.
void AdminPageDriver::tapRow(AdminPage* page, int row, int column) {
    AdminTable* table = page->table();
    const QRect cell = table->view()->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, cell.center());
}

QWidget* AdminPageDriver::shownDialog(const QString& objectName) const {
    if (!m_frame)
        return nullptr;
    for (QWidget* widget : m_frame->findChildren<QWidget*>(objectName)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

QWidget* AdminPageDriver::awaitDialog(const QString& objectName) const {
    QWidget* dialog = nullptr;
    return QTest::qWaitFor([&] { return (dialog = shownDialog(objectName)) != nullptr; }) ? dialog
                                                                                          : nullptr;
}

// Holds at once when the dialog never came up, so it proves a closing only after a step that saw
// it open.
bool AdminPageDriver::awaitNoDialog(const QString& objectName) const {
    return QTest::qWaitFor([&] { return !shownDialog(objectName); });
}

QWidget* AdminPageDriver::pressAdd(AdminPage* page) const {
    return pressForRecord(page->addButton());
}

QWidget* AdminPageDriver::pressEdit(AdminPage* page) const {
    return pressForRecord(page->editButton());
}

QWidget* AdminPageDriver::pressForRecord(QWidget* button) const {
    QTest::mouseClick(button, Qt::LeftButton);
    return awaitDialog("RecordFormDialog");
}

bool AdminPageDriver::addNamed(AdminPage* page, const QString& name) const {
    QWidget* dialog = pressAdd(page);
    auto* form = dialog ? dialog->findChild<AddressForm*>() : nullptr;
    if (!form)
        return false;
    type(form->input(0), name);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    return awaitNoDialog("RecordFormDialog");
}

// Selecting all makes the first key replace the old text; an empty text sends no key and so leaves
// the old one.
void AdminPageDriver::type(TextInput* input, const QString& text) {
    input->lineEdit()->selectAll();
    QTest::keyClicks(input->lineEdit(), text);
}

// Tries the entries in turn, since the value is read from the current one, and then emits
// activated itself for the listeners of a user's choice. With values 4, 7 and 9, choosing 7 stops
// at index 1; choosing 8 leaves the last entry selected and gives false.
bool AdminPageDriver::choose(DropdownInput* dropdown, int value) {
    for (int index = 0; index < dropdown->count(); ++index) {
        dropdown->setCurrentIndex(index);
        if (dropdown->selectedValue() == value) {
            emit dropdown->activated(index);
            return true;
        }
    }
    return false;
}

bool AdminPageDriver::picture(const QString& name, QWidget* widget) const {
    QTest::qWait(350);
    return screenshot::save(widget ? widget : m_frame.get(), name);
}
