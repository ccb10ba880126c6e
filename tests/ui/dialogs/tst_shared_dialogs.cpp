/*
 * Opens each shared dialog over a host window, operates it with mouse and keyboard, and checks the
 * answer it gives along with its texts, colours and size. A show call returns a task at once. The
 * test then finds the dialog among the host's children, acts on it and waits for the task, where
 * an empty optional stands for closing without an answer. Host also sets the default locale, which
 * is global, and puts it back when it is destroyed. The last class tests DialogContent, which is
 * placed in a plain QDialog instead of opening one itself.
 */
#include "core/data/models/recipe/recipe.h"
#include "screenshot.h"
#include "test_classes.h"
#include "ui/shared/dialogs/confirm_delete_dialog.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/dialogs/create_revision_form.h"
#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/dialogs/sign_confirm_delete_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/color_dropdown.h"
#include "ui/shared/widgets/atoms/elided_label.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/image_with_opacity.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/atoms/slider_with_text_field.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// Tests compare the window size with mobileSize to decide what they expect, so data rows have to
// use these constants.
const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);

// The window a dialog opens over, in the application's language for one test.
struct Host {
    QWidget window;

    // The default locale is set before a dialog is built, because the dialogs take their language
    // from it.
    explicit Host(QSize size = desktopSize, const QString& language = QStringLiteral("en")) {
        QLocale::setDefault(QLocale(language));
        window.setAttribute(Qt::WA_StyledBackground);
        window.resize(size);
        window.show();
    }
    // The locale outlives the window, so it is set back to English here. Otherwise the next test
    // would inherit this one's language.
    ~Host() { QLocale::setDefault(QLocale(QLocale::English)); }

    // The open dialog of that class, once it is on screen.
    template <typename Dialog>
    Dialog* dialog() {
        // Gives null both when no such dialog exists and when it never reaches the screen, so
        // callers check the result before using it.
        auto* found = window.findChild<Dialog*>();
        if (found && !QTest::qWaitForWindowExposed(found))
            return nullptr;
        return found;
    }
};

// What closes a dialog in a test: a button, its close button, or Escape.
enum class Closing { Button, SecondButton, CloseButton, Escape };

// The button matters only for Button and SecondButton, which both click whatever was passed. The
// two values exist so that a data row can tell the caller which button to pass. Escape and the
// close button ignore it.
void close(QDialog* dialog, QAbstractButton* button, Closing closing) {
    switch (closing) {
    case Closing::Button:
    case Closing::SecondButton:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Closing::CloseButton:
        QTest::mouseClick(dialog->findChild<QToolButton*>("dialogCloseButton"), Qt::LeftButton);
        break;
    case Closing::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    }
}

// Key by key, also beyond ASCII.
void typeText(QWidget* field, const QString& text) {
    // The line edit inserts the text carried by the event, so the key code may stay unknown. This
    // gets letters such as é through, for which there is no plain ASCII key.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Waits in the event loop and moves the task away. Checks with isReady therefore have to come
// before this call, and a second call on the same task is not possible.
template <typename T>
std::optional<T> answerOf(QCoro::Task<std::optional<T>>& task) {
    return QCoro::waitFor(std::move(task));
}

// The result has the form #aarrggbb, so an opaque colour starts with ff. The point is a pixel of
// the grabbed image, which equals a widget position at a device pixel ratio of 1.
QString colourAt(QWidget* widget, QPoint point) {
    return QColor(widget->grab().toImage().pixel(point)).name(QColor::HexArgb);
}

// Gives a one-colour JPEG as Base64 text. The seed picks the hue in steps of 40 degrees: 1 gives
// 40 and 5 gives 200, so recipe and category get different pictures, while seeds 9 apart look
// alike.
QString picture(int seed) {
    QImage image(254, 56, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 40 % 360, 160, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

// The values are checked again in readOnlyTitles, so a change here has to be followed there.
Recipe sampleRecipe() {
    return Recipe{.id = 7,
                  .name = QStringLiteral("Croissant"),
                  .number = 12,
                  .color = QStringLiteral("Yellow"),
                  .transparency = 60,
                  .deviceUuid = QStringLiteral("recipe-7"),
                  .imageData = picture(1)};
}

history::RecipeCategory sampleCategory() {
    history::RecipeCategory category;
    category.id = 3;
    category.name = QStringLiteral("Breakfast");
    category.color = QStringLiteral("Teal");
    category.transparency = 80;
    category.imageData = picture(5);
    return category;
}

} // namespace

// Lets Closing be stored in a test data column. The macro has to stand outside the unnamed
// namespace that holds the enum.
Q_DECLARE_METATYPE(Closing)

class TestGenericDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void answers_data();
    void answers();
    void confirmCallbackRunsAfterClosing();
    void accentFollowsTheType_data();
    void accentFollowsTheType();
};

// In these rows Button is the dismiss button and SecondButton the confirm button. Escape is not
// the same as dismissing: it gives an empty answer, not GenericDialogResponse::dismiss.
void TestGenericDialog::answers_data() {
    QTest::addColumn<bool>("withDismiss");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<std::optional<GenericDialogResponse>>("answer");
    QTest::newRow("confirm") << true << Closing::SecondButton
                             << std::optional(GenericDialogResponse::confirm);
    QTest::newRow("dismiss") << true << Closing::Button
                             << std::optional(GenericDialogResponse::dismiss);
    QTest::newRow("confirm alone")
        << false << Closing::SecondButton << std::optional(GenericDialogResponse::confirm);
    QTest::newRow("escape") << true << Closing::Escape << std::optional<GenericDialogResponse>();
}

void TestGenericDialog::answers() {
    QFETCH(bool, withDismiss);
    QFETCH(Closing, closing);
    QFETCH(std::optional<GenericDialogResponse>, answer);
    Host host;
    // show returns while the dialog is still open, so the test can go on to operate it. Leaving
    // out the dismiss text leaves out the button, and dismissButton() is then null.
    auto task = GenericDialog::show(
        &host.window, "Retry", "The menu could not be sent.", "Send menu",
        GenericDialogType::confirmation,
        {.dismissButton = withDismiss ? std::optional<QString>("Cancel") : std::nullopt});
    auto* dialog = host.dialog<GenericDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("Send menu"));
    QCOMPARE(dialog->messageLabel()->text(), QString("The menu could not be sent."));
    QCOMPARE(dialog->confirmButton()->text(), QString("Retry"));
    QCOMPARE(dialog->dismissButton() != nullptr, withDismiss);
    if (withDismiss) {
        QCOMPARE(dialog->dismissButton()->text(), QString("Cancel"));
        QVERIFY(dialog->dismissButton()->x() < dialog->confirmButton()->x());
    }
    QVERIFY(dialog->confirmButton()->width() >= 112 && dialog->confirmButton()->height() >= 32);
    // A click beside the dialog leaves it open.
    QTest::mouseClick(&host.window, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(dialog->isVisible());
    QVERIFY(!task.isReady());

    // For the row without a dismiss button this must not pick Button, since the pointer passed on
    // would be null.
    close(dialog, closing == Closing::Button ? dialog->dismissButton() : dialog->confirmButton(),
          closing);
    QTRY_VERIFY(task.isReady());
    QCOMPARE(answerOf(task), answer);
    // The dialog object goes away through the event loop after the answer, hence the repeated
    // check.
    QTRY_VERIFY(!host.window.findChild<GenericDialog*>());
}

// Runs once with confirm and once with dismiss. The callback may run only for confirm, and at that
// moment the dialog must be hidden but not yet deleted.
void TestGenericDialog::confirmCallbackRunsAfterClosing() {
    for (const bool confirm : {true, false}) {
        Host host;
        int calls = 0;
        bool closedFirst = false;
        // The callback refers to local variables of this loop turn, so the task is waited for
        // before they go out of scope.
        auto task = GenericDialog::show(
            &host.window, "Delete", "Remove it?", "Delete", GenericDialogType::error,
            {.dismissButton = QStringLiteral("Keep"), .onConfirmButtonClick = [&] {
                 ++calls;
                 // A null pointer here would mean the dialog was already deleted. It leaves
                 // closedFirst false and so fails the confirm case.
                 auto* open = host.window.findChild<GenericDialog*>();
                 closedFirst = open && !open->isVisible();
             }});
        auto* dialog = host.dialog<GenericDialog>();
        QVERIFY(dialog);
        QTest::mouseClick(confirm ? dialog->confirmButton() : dialog->dismissButton(),
                          Qt::LeftButton);
        // Checked right after the click without running the event loop, so the callback has to be
        // called within the click itself.
        QCOMPARE(calls, confirm ? 1 : 0);
        QCOMPARE(closedFirst, confirm);
        QTRY_VERIFY(task.isReady());
    }
}

// Only the error type has a red accent. Confirmation and success share the blue one.
void TestGenericDialog::accentFollowsTheType_data() {
    QTest::addColumn<GenericDialogType>("type");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("window");
    QTest::newRow("error") << GenericDialogType::error << "#ffff4133"
                           << "generic_dialog_error" << desktopSize;
    QTest::newRow("confirmation") << GenericDialogType::confirmation << "#ff00b7f1"
                                  << "generic_dialog_confirmation" << desktopSize;
    QTest::newRow("success") << GenericDialogType::success << "#ff00b7f1"
                             << "generic_dialog_success" << desktopSize;
    QTest::newRow("error, mobile") << GenericDialogType::error << "#ffff4133"
                                   << "generic_dialog_error_mobile" << mobileSize;
}

void TestGenericDialog::accentFollowsTheType() {
    QFETCH(GenericDialogType, type);
    QFETCH(QString, accent);
    QFETCH(QString, picture);
    QFETCH(QSize, window);
    Host host(window);
    auto task =
        GenericDialog::show(&host.window, "Send again",
                            "The oven did not answer. Check that it is switched on and "
                            "connected, then send the menu again.",
                            "Menu not sent", type, {.dismissButton = QStringLiteral("Close")});
    auto* dialog = host.dialog<GenericDialog>();
    QVERIFY(dialog);
    // The dialog is a window of its own, so both rectangles are in screen coordinates and can be
    // compared directly.
    QVERIFY(host.window.geometry().contains(dialog->geometry()));
    // The middle of the topmost pixel row lies on the dialog's edge, away from rounded corners and
    // the title text. The buttons are probed the same way.
    QCOMPARE(colourAt(dialog, QPoint(dialog->width() / 2, 0)), accent);
    for (QPushButton* button : {dialog->dismissButton(), dialog->confirmButton()}) {
        QCOMPARE(colourAt(button, QPoint(button->width() / 2, 0)), accent);
        QCOMPARE(button->palette().color(QPalette::ButtonText).name(QColor::HexArgb), accent);
    }
    QVERIFY(screenshot::save(dialog, picture));
    // Rejecting from code gives the same empty answer as Escape.
    dialog->reject();
    QCOMPARE(answerOf(task), std::nullopt);
}

// Covers the plain delete question and the one that wants the item's name typed first. Both answer
// true for delete and nothing for any other way out, so a caller never sees false in these tests.
class TestDeleteDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void confirmDeleteAnswers_data();
    void confirmDeleteAnswers();
    void signedDeleteNeedsTheExactName();
    void signedDeleteAnswers_data();
    void signedDeleteAnswers();
    void longNameDoesNotWidenTheDialog();
    void windowGoingAwayAnswersNothing();
    void closedAsTheWindowGoesAnswersNothing();
};

// The German and Japanese rows are there to show that the texts stay English whatever the
// language.
void TestDeleteDialogs::confirmDeleteAnswers_data() {
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<std::optional<bool>>("answer");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("window");
    QTest::newRow("delete") << Closing::Button << std::optional(true) << "en" << desktopSize;
    QTest::newRow("delete, German")
        << Closing::Button << std::optional(true) << "de" << desktopSize;
    QTest::newRow("close button") << Closing::CloseButton << std::optional<bool>() << "en"
                                  << mobileSize;
    QTest::newRow("escape") << Closing::Escape << std::optional<bool>() << "ja" << desktopSize;
}

void TestDeleteDialogs::confirmDeleteAnswers() {
    QFETCH(Closing, closing);
    QFETCH(std::optional<bool>, answer);
    QFETCH(QString, language);
    QFETCH(QSize, window);
    Host host(window, language);
    auto task = ConfirmDeleteDialog::show(&host.window);
    auto* dialog = host.dialog<ConfirmDeleteDialog>();
    QVERIFY(dialog);
    // The same English texts in every language.
    QCOMPARE(dialog->titleBar()->titleLabel()->text(), QString("CONFIRM DELETE"));
    QCOMPARE(dialog->findChild<QLabel*>("confirmDeleteMessage")->text(),
             QString("Press delete to confirm the removal of this item"));
    QCOMPARE(dialog->deleteButton()->text(), QString("Delete"));
    QVERIFY(dialog->deleteButton()->isEnabled());
    // The dialog is at most 400 wide and never wider than its window.
    QVERIFY(dialog->width() <= std::min(400, window.width()));
    // Two pixels below the top edge lies the title bar, which carries the red of the error accent.
    QCOMPARE(colourAt(dialog, QPoint(dialog->width() / 2, 2)), QString("#ffff4133"));
    // Only two rows are in English, one for each window size, so each picture is saved once.
    if (language == "en")
        QVERIFY(screenshot::save(dialog, window == mobileSize ? "confirm_delete_dialog_mobile"
                                                              : "confirm_delete_dialog"));
    close(dialog, dialog->deleteButton(), closing);
    QCOMPARE(answerOf(task), answer);
}

// The comparison is exact: case and blanks at either end count. The button is judged again after
// each edit, so it can go off as well as on.
void TestDeleteDialogs::signedDeleteNeedsTheExactName() {
    Host host;
    auto task = SignConfirmDeleteDialog::show(&host.window, "Bread Roll");
    auto* dialog = host.dialog<SignConfirmDeleteDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->nameInput()->labelWidget()->text(),
             QString("Please write \"Bread Roll\" to confirm your action. Remember, this action "
                     "cannot be undone"));
    QCOMPARE(dialog->deleteButton()->text(), QString("Delete \"Bread Roll\""));
    QLineEdit* field = dialog->nameInput()->lineEdit();
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->placeholderText(), QString());
    QVERIFY(!dialog->deleteButton()->isEnabled());

    const QStringList wrong{"bread roll", "Bread Roll ", " Bread Roll", "Bread Rol", "BREAD ROLL"};
    for (const QString& typed : wrong) {
        // Each wrong name is typed into an empty field, otherwise it would be added to the one
        // before.
        field->clear();
        QTest::keyClicks(field, typed);
        QVERIFY2(!dialog->deleteButton()->isEnabled(), qPrintable(typed));
        // A click on the disabled button answers nothing.
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        QVERIFY(!task.isReady());
    }
    field->clear();
    QTest::keyClicks(field, "Bread Roll");
    QVERIFY(dialog->deleteButton()->isEnabled());
    QVERIFY(screenshot::save(dialog, "sign_confirm_delete_dialog"));
    // Walks around the right name: "Bread Rol" is too short, "Bread RolL" differs in case, and
    // only "Bread Roll" switches the button back on.
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!dialog->deleteButton()->isEnabled());
    QTest::keyClicks(field, "L");
    QVERIFY(!dialog->deleteButton()->isEnabled());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "l");
    QVERIFY(dialog->deleteButton()->isEnabled());
    dialog->reject();
    QCOMPARE(answerOf(task), std::nullopt);
}

// The name is typed correctly in all rows, so the close button and Escape are shown to answer
// nothing even when delete would be allowed.
void TestDeleteDialogs::signedDeleteAnswers_data() {
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<std::optional<bool>>("answer");
    QTest::addColumn<QSize>("window");
    QTest::newRow("delete") << Closing::Button << std::optional(true) << desktopSize;
    QTest::newRow("delete, mobile") << Closing::Button << std::optional(true) << mobileSize;
    QTest::newRow("close button") << Closing::CloseButton << std::optional<bool>() << desktopSize;
    QTest::newRow("escape") << Closing::Escape << std::optional<bool>() << desktopSize;
}

void TestDeleteDialogs::signedDeleteAnswers() {
    QFETCH(Closing, closing);
    QFETCH(std::optional<bool>, answer);
    QFETCH(QSize, window);
    Host host(window, QStringLiteral("fr"));
    auto task = SignConfirmDeleteDialog::show(&host.window, "Menu été");
    auto* dialog = host.dialog<SignConfirmDeleteDialog>();
    QVERIFY(dialog);
    QVERIFY(dialog->width() <= std::min(400, window.width()));
    // The name has accented letters, so it goes through typeText and not through keyClicks.
    typeText(dialog->nameInput()->lineEdit(), "Menu été");
    if (window == mobileSize)
        QVERIFY(screenshot::save(dialog, "sign_confirm_delete_dialog_mobile"));
    close(dialog, dialog->deleteButton(), closing);
    QCOMPARE(answerOf(task), answer);
}

void TestDeleteDialogs::longNameDoesNotWidenTheDialog() {
    Host host;
    // Three times 48 characters make 144, with a blank at the end. That blank is part of the name
    // and has to be typed as well.
    const QString name = QString("Seasonal breakfast menu for the northern stores ").repeated(3);
    auto task = SignConfirmDeleteDialog::show(&host.window, name);
    auto* dialog = host.dialog<SignConfirmDeleteDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->width(), 400);
    // The button's text contains the whole name, yet the button has to fit into 400 - 32 = 368
    // pixels. The full text stays available as the tooltip.
    QVERIFY(dialog->deleteButton()->width() <= 400 - 32);
    QCOMPARE(dialog->deleteButton()->toolTip(), "Delete \"" + name + "\"");
    QTest::keyClicks(dialog->nameInput()->lineEdit(), name);
    QVERIFY(dialog->deleteButton()->isEnabled());
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    QCOMPARE(answerOf(task), std::optional(true));
}

// The page that opened the dialog is taken away while it is open: the answer is nothing.
void TestDeleteDialogs::windowGoingAwayAnswersNothing() {
    // Held by pointer so that the window can be destroyed in the middle of the test.
    auto host = std::make_unique<Host>();
    auto task = SignConfirmDeleteDialog::show(&host->window, "Menu");
    auto* dialog = host->dialog<SignConfirmDeleteDialog>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->nameInput()->lineEdit(), "Menu");
    // Deletes the window and with it the dialog, so the dialog pointer must not be used from here
    // on. The right name was typed but delete was not clicked, and the task still has to finish.
    host.reset();
    QTRY_VERIFY(task.isReady());
    QCOMPARE(answerOf(task), std::nullopt);
}

// Answered and taken away with its window before the event loop turns again.
void TestDeleteDialogs::closedAsTheWindowGoesAnswersNothing() {
    auto host = std::make_unique<Host>();
    auto task = ConfirmDeleteDialog::show(&host->window);
    auto* dialog = host->dialog<ConfirmDeleteDialog>();
    QVERIFY(dialog);
    // The click closes the dialog, but the answer is delivered through the event loop. Destroying
    // the window first means that true never arrives and the caller gets nothing.
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    host.reset();
    QTRY_VERIFY(task.isReady());
    QCOMPARE(answerOf(task), std::nullopt);
    // Keeps the event loop turning a little longer, so that a late call aimed at the deleted
    // dialog would show up inside this test.
    QTest::qWait(50);
}

// The dialog answers with the name for the new revision, or with nothing when it is closed without
// saving.
class TestCreateRevisionDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void answers_data();
    void answers();
    void nameIsLimitedToTwelve();
    void textsFollowTheLanguage();
};

// SecondButton stands for the Return key in these rows, since the form has one button only. The
// answer is trimmed: two blanks, v2 and one blank come back as v2.
void TestCreateRevisionDialog::answers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("save") << "Summer 24" << Closing::Button << std::optional<QString>("Summer 24");
    QTest::newRow("blanks around are dropped")
        << "  v2 " << Closing::Button << std::optional<QString>("v2");
    QTest::newRow("enter saves") << "v3" << Closing::SecondButton << std::optional<QString>("v3");
    QTest::newRow("close button") << "v4" << Closing::CloseButton << std::optional<QString>();
    QTest::newRow("escape") << "v5" << Closing::Escape << std::optional<QString>();
}

void TestCreateRevisionDialog::answers() {
    QFETCH(QString, typed);
    QFETCH(Closing, closing);
    QFETCH(std::optional<QString>, answer);
    Host host;
    auto task = CreateRevisionDialog::show(&host.window);
    auto* dialog = host.dialog<CreateRevisionDialog>();
    QVERIFY(dialog);
    QLineEdit* field = dialog->form()->nameInput()->lineEdit();
    QTest::keyClicks(field, typed);
    // Return goes to the field, not to the dialog, as it does for someone who has just typed the
    // name.
    if (closing == Closing::SecondButton)
        QTest::keyClick(field, Qt::Key_Return);
    else
        close(dialog, dialog->form()->saveButton(), closing);
    QCOMPARE(answerOf(task), answer);
}

// Save stays off while the name is blank, so a blank name is never answered.
void TestCreateRevisionDialog::nameIsLimitedToTwelve() {
    Host host;
    auto task = CreateRevisionDialog::show(&host.window);
    auto* dialog = host.dialog<CreateRevisionDialog>();
    QVERIFY(dialog);
    TextInput* input = dialog->form()->nameInput();
    FilledButton* save = dialog->form()->saveButton();
    QCOMPARE(input->text(), QString());
    QCOMPARE(input->counter()->text(), QString("0/12"));
    QVERIFY(!save->isEnabled());
    // Blanks are counted, hence 3/12, but they do not make a name: both the button and Return stay
    // without effect.
    QTest::keyClicks(input->lineEdit(), "   ");
    QVERIFY(!save->isEnabled());
    QTest::keyClick(input->lineEdit(), Qt::Key_Return);
    QVERIFY(!task.isReady());
    QCOMPARE(input->counter()->text(), QString("3/12"));

    input->lineEdit()->clear();
    // Thirteen letters are typed and the M is not taken. The limit applies while typing, so the
    // name is already cut before it is saved.
    QTest::keyClicks(input->lineEdit(), "ABCDEFGHIJKLM");
    QCOMPARE(input->text(), QString("ABCDEFGHIJKL"));
    QCOMPARE(input->counter()->text(), QString("12/12"));
    QVERIFY(save->isEnabled());
    QVERIFY(screenshot::save(dialog, "create_revision_dialog"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(answerOf(task), std::optional<QString>("ABCDEFGHIJKL"));
}

void TestCreateRevisionDialog::textsFollowTheLanguage() {
    Host host(mobileSize, QStringLiteral("de"));
    auto task = CreateRevisionDialog::show(&host.window);
    auto* dialog = host.dialog<CreateRevisionDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleBar()->titleLabel()->text(), QString("VERSION ERSTELLEN"));
    QCOMPARE(dialog->form()->nameInput()->labelWidget()->text(), QString("Name"));
    QCOMPARE(dialog->form()->saveButton()->text(), QString("Speichern"));
    // The expected text holds a letter beyond ASCII, so it is decoded from UTF-8 explicitly.
    QCOMPARE(dialog->titleBar()->closeButton()->toolTip(), QString::fromUtf8("Schließen"));
    // The title row has no colour of its own.
    QCOMPARE(colourAt(dialog, QPoint(dialog->width() / 2, 2)), QString("#ff333333"));
    QVERIFY(dialog->width() <= mobileSize.width());
    QVERIFY(screenshot::save(dialog, "create_revision_dialog_mobile_de"));
    dialog->reject();
    QCOMPARE(answerOf(task), std::nullopt);
}

// The preview dialog has nothing to answer. Its task only tells that it was closed, so these tests
// look at isReady and not at a value.
class TestPreviewDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void partsFollowTheInputs_data();
    void partsFollowTheInputs();
    void closedByOkOrCloseButton();
    void readOnlyTitles();
};

// Category and recipe can each be left out, and the dialog must open even with neither. An empty
// picture name means that no screenshot is saved for the row.
void TestPreviewDialog::partsFollowTheInputs_data() {
    QTest::addColumn<bool>("withCategory");
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("both, desktop") << true << true << desktopSize << "preview_dialog_desktop";
    QTest::newRow("both, mobile") << true << true << mobileSize << "preview_dialog_mobile";
    QTest::newRow("recipe only") << false << true << desktopSize << "";
    QTest::newRow("category only, mobile") << true << false << mobileSize << "";
    QTest::newRow("neither") << false << false << desktopSize << "preview_dialog_empty";
}

void TestPreviewDialog::partsFollowTheInputs() {
    QFETCH(bool, withCategory);
    QFETCH(bool, withRecipe);
    QFETCH(QSize, window);
    QFETCH(QString, picture);
    Host host(window);
    int ovenPreviews = 0;
    // The caller supplies the oven preview as a function that builds a widget for the given
    // parent. Counting the calls shows that it is not built and then hidden where it is not
    // wanted.
    const auto ovenPreview = [&](const Recipe& recipe, QWidget* parent) -> QWidget* {
        ++ovenPreviews;
        auto* stand = new QLabel("Oven preview of " + recipe.name, parent);
        stand->setObjectName("ovenPreviewStandIn");
        stand->setMinimumHeight(120);
        return stand;
    };
    auto task = PreviewDialog::show(
        &host.window, withCategory ? std::optional(sampleCategory()) : std::nullopt,
        withRecipe ? std::optional(sampleRecipe()) : std::nullopt, ovenPreview);
    auto* dialog = host.dialog<PreviewDialog>();
    QVERIFY(dialog);
    const bool mobile = window == mobileSize;
    QCOMPARE(dialog->titleBar()->titleLabel()->text(), QString("Preview"));
    QCOMPARE(dialog->okButton()->label(), QString("OK"));
    QCOMPARE(dialog->categoryContent() != nullptr, withCategory);
    QCOMPARE(dialog->recipeContent() != nullptr, withRecipe);
    // The function is called once when there is a recipe and the window is wide. On the mobile
    // size it is not called at all, even with a recipe.
    QCOMPARE(ovenPreviews, withRecipe && !mobile ? 1 : 0);
    QCOMPARE(dialog->ovenPreview() != nullptr, withRecipe && !mobile);
    if (mobile) {
        // On a small window the dialog covers the window exactly, while on a wide one it stays
        // inside it and lower than it.
        QCOMPARE(dialog->geometry(), host.window.geometry());
    } else {
        QVERIFY(dialog->width() <= 800);
        QVERIFY(host.window.geometry().contains(dialog->geometry()));
        QVERIFY(dialog->height() < host.window.height());
    }
    QCOMPARE(colourAt(dialog, QPoint(dialog->width() / 2, 2)), QString("#ff4d4d4d"));
    if (withRecipe) {
        // The number shows only on the wide layout.
        QCOMPARE(dialog->recipeContent()->findChild<TextInput*>("numberField") != nullptr, !mobile);
    }
    if (!picture.isEmpty())
        QVERIFY(screenshot::save(dialog, picture));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_VERIFY(task.isReady());
}

void TestPreviewDialog::closedByOkOrCloseButton() {
    for (const bool viaOk : {true, false}) {
        Host host;
        // No function for the oven preview is passed here, so that part is missing although there
        // is a recipe and the window is wide.
        auto task = PreviewDialog::show(&host.window, std::nullopt, sampleRecipe());
        auto* dialog = host.dialog<PreviewDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->ovenPreview());
        // A click on the window behind must not close the dialog.
        QTest::mouseClick(&host.window, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!task.isReady());
        // The two buttons have different classes, so one is cast to their common base to give the
        // expression a single type.
        QTest::mouseClick(viaOk ? static_cast<QAbstractButton*>(dialog->okButton())
                                : dialog->titleBar()->closeButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(task.isReady());
        QTRY_VERIFY(!host.window.findChild<PreviewDialog*>());
    }
}

// The dialog only shows values: name fields are read-only, and the colour and transparency
// controls are disabled. Category and recipe use the same object names, so each search starts from
// its own part of the dialog.
void TestPreviewDialog::readOnlyTitles() {
    Host host;
    auto task = PreviewDialog::show(&host.window, sampleCategory(), sampleRecipe());
    auto* dialog = host.dialog<PreviewDialog>();
    QVERIFY(dialog);
    QWidget* category = dialog->categoryContent();
    QWidget* recipe = dialog->recipeContent();
    QCOMPARE(category->findChild<TextInput*>("nameField")->text(), QString("Breakfast"));
    QCOMPARE(category->findChild<TextInput*>("nameField")->labelWidget()->text(),
             QString("Category Name"));
    QVERIFY(category->findChild<TextInput*>("nameField")->lineEdit()->isReadOnly());
    QVERIFY(!category->findChild<ColorInput*>("colorInput")->dropdown()->isEnabled());
    QCOMPARE(category->findChild<ColorInput*>("colorInput")->dropdown()->currentText(),
             QString("Teal"));
    QCOMPARE(category->findChild<SliderInput*>("transparencySlider")->currentValue(), 80.0);
    QVERIFY(category->findChild<ImageWithOpacity*>()->hasPicture());
    // The opacity is the transparency value as a fraction: 80 becomes 0.8.
    QCOMPARE(category->findChild<ImageWithOpacity*>()->opacity(), 0.8);
    QCOMPARE(category->findChild<ThumbnailContent*>()->nameLabel()->text(), QString("Breakfast"));
    QCOMPARE(recipe->findChild<TextInput*>("numberField")->text(), QString("12"));
    QCOMPARE(recipe->findChild<TextInput*>("numberField")->labelWidget()->text(),
             QString("Recipe Number"));
    QCOMPARE(recipe->findChild<TextInput*>("nameField")->text(), QString("Croissant"));
    QCOMPARE(recipe->findChild<ColorInput*>("colorInput")->dropdown()->currentText(),
             QString("Yellow"));
    // The outer slider() gives the slider with its text field, the inner one the actual QSlider.
    QVERIFY(
        !recipe->findChild<SliderInput*>("transparencySlider")->slider()->slider()->isEnabled());
    dialog->reject();
    QTRY_VERIFY(task.isReady());
}

// DialogContent is the inside of a dialog. It decides by variant on its text, its OK button, a
// progress bar and whether the given actions are shown.
class TestDialogContent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void looks_data();
    void looks();
    void okClosesTheSurroundingDialog();
};

// An empty okText means there is no OK button, as while loading. Success shows the label in
// capitals and error shows it as translated, which only the Spanish rows can tell apart, since OK
// is in capitals anyway. Errors get the prefix "Error: " even without a text, and they leave the
// actions out.
void TestDialogContent::looks_data() {
    QTest::addColumn<DialogContent::Variant>("variant");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<bool>("actionsShown");
    QTest::newRow("loading") << DialogContent::Variant::loading << "Sending the menu…"
                             << "en"
                             << "Sending the menu…"
                             << "" << true;
    QTest::newRow("success") << DialogContent::Variant::success << "The menu was sent."
                             << "en"
                             << "The menu was sent."
                             << "OK" << true;
    QTest::newRow("success, Spanish in capitals") << DialogContent::Variant::success << "Listo"
                                                  << "es"
                                                  << "Listo"
                                                  << "ACEPTAR" << true;
    QTest::newRow("error") << DialogContent::Variant::error << "Oven not reachable"
                           << "en"
                           << "Error: Oven not reachable"
                           << "OK" << false;
    QTest::newRow("error, Spanish as given") << DialogContent::Variant::error << "x"
                                             << "es"
                                             << "Error: x"
                                             << "Aceptar" << false;
    QTest::newRow("error without text") << DialogContent::Variant::error << ""
                                        << "en"
                                        << "Error: "
                                        << "OK" << false;
}

void TestDialogContent::looks() {
    QFETCH(DialogContent::Variant, variant);
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, shownText);
    QFETCH(QString, okText);
    QFETCH(bool, actionsShown);
    Host host(desktopSize, language);
    // In a dialog of its own, as the callers place it.
    QDialog frame(&host.window);
    // Made without a parent, so whether it has one later tells if the content took it in.
    auto* action = new QPushButton("Show history");
    auto* content = new DialogContent(text, variant, {action}, &frame);
    (new QVBoxLayout(&frame))->addWidget(content);
    frame.resize(400, 200);
    frame.show();
    QCOMPARE(content->textLabel()->text(), shownText);
    // A missing button and an empty label are treated alike, so that one column can describe both.
    QCOMPARE(content->okButton() ? content->okButton()->text() : QString(), okText);
    QCOMPARE(action->parent() != nullptr && action->isVisibleTo(content), actionsShown);
    QCOMPARE(content->findChild<QProgressBar*>() != nullptr,
             variant == DialogContent::Variant::loading);
    // The error variant does not take the action over, so it still belongs to the test and has to
    // be deleted here.
    if (!actionsShown)
        delete action;
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // A short error scrolls nothing.
    if (auto* scroll = content->findChild<QScrollArea*>())
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    // The row's name becomes part of the file name with blanks replaced: "error without text" is
    // saved as dialog_content_error_without_text.
    if (language == "en")
        QVERIFY(screenshot::save(
            &frame, QString("dialog_content_%1").arg(QTest::currentDataTag()).replace(' ', '_')));
}

void TestDialogContent::okClosesTheSurroundingDialog() {
    Host host;
    // The dialog is a local variable with a parent. It is declared after the host and so destroyed
    // before it, which takes it off the parent's list and prevents a second deletion.
    QDialog dialog(&host.window);
    auto* content = new DialogContent("Could not send", DialogContent::Variant::error, {}, &dialog);
    (new QVBoxLayout(&dialog))->addWidget(content);
    // open returns at once, whereas exec would hold the test until the dialog was closed.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Nothing is connected to the button here: the content itself closes the dialog around it. The
    // result is Rejected, so OK on an error does not count as accepting.
    QTest::mouseClick(content->okButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Several test classes share one program, so main is written out in place of QTEST_MAIN, which
// runs a single class. The application object has to exist before any of them creates a widget.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return runTestClasses<TestGenericDialog, TestDeleteDialogs, TestCreateRevisionDialog,
                          TestPreviewDialog, TestDialogContent>(argc, argv);
}

#include "tst_shared_dialogs.moc"
