/*
 * Drives the PDF preview dialog through real windows and checks what a user would see: the first
 * search hit in view and tinted, the manual of the current language, and a message when a manual
 * can't be read. Each test starts with a fresh host window, cubit and registered manual map, then
 * usually calls open(), which starts the dialog's coroutine and keeps its task. That task is how
 * the tests tell a dialog still waiting from one that has finished. Because the service registry
 * and the default locale are shared by the whole process, cleanup puts both back and takes the
 * rest down in a fixed order.
 */
#include "core/app/cubit/app_cubit.h"
#include "core/foundation/service_registry.h"
#include "core/shared/manuals/manual_map.h"
#include "screenshot.h"
#include "test_environment.h"
#include "ui/app/language_switch.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/features/pdf_preview/view/widgets/pdf_pages_widget.h"
#include "ui/features/pdf_preview/view/widgets/pdf_search_viewer.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

namespace {

// A load error is only logged and the map is returned as it is, so callers that need every manual
// must check it themselves, as init() does by its size.
std::shared_ptr<ManualMap> loadedManuals() {
    auto manuals = std::make_shared<ManualMap>();
    if (const auto error = ManualMap::load(*manuals))
        qWarning() << *error;
    return manuals;
}

// The highlight is yellow to orange over a white page with black text.
bool isTinted(QRgb pixel) {
    // White, grey and black have equal red and blue, so they give 0, while pure yellow gives 255.
    // The margin of 60 leaves room for a highlight blended with the page.
    return qRed(pixel) - qBlue(pixel) > 60;
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

} // namespace

class TestPreviewPdfDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensAtFirstHit_data();
    void opensAtFirstHit();
    void resizingKeepsThePlace();
    void searchBeforeOrAfterDocument_data();
    void searchBeforeOrAfterDocument();
    void languageChangeShowsThatManual();
    void closeButtonFinishesShow();
    void closedByEscapeOrTheWindowNotByATapOutside_data();
    void closedByEscapeOrTheWindowNotByATapOutside();
    void parentGoingAwayFinishesShow();
    void brokenManualShowsMessage_data();
    void brokenManualShowsMessage();

private:
    PreviewPdfDialog* open(const QString& searchText);
    void verifyFirstHitRevealed(PdfSearchViewer* viewer);

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<AppCubit> m_appCubit;
    std::unique_ptr<QWidget> m_host;
    // Empty in tests that never call open(), which is why cleanup() checks it before waiting.
    std::optional<QCoro::Task<>> m_shown;
};

void TestPreviewPdfDialog::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestPreviewPdfDialog::init() {
    m_environment = std::make_unique<TestEnvironment>();
    ServiceRegistry::instance().clear();
    auto manuals = loadedManuals();
    // Stops here when a manual failed to load, instead of letting a later check fail for a less
    // obvious reason.
    QCOMPARE(manuals->size(), 9);
    ServiceRegistry::instance().registerSingleton(manuals);
    m_appCubit = std::make_unique<AppCubit>();
    m_host = std::make_unique<QWidget>();
    m_host->resize(1280, 800);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

// The host goes first because it owns the dialog, and the dialog was opened with the cubit, which
// therefore has to outlive it.
void TestPreviewPdfDialog::cleanup() {
    m_host.reset();
    // The dialog went with its host; the waiting show resumes in a later turn of the event
    // loop, and a task left suspended would never free its coroutine.
    if (m_shown)
        QTRY_VERIFY(m_shown->isReady());
    m_shown.reset();
    // Objects released with deleteLater() are destroyed now, while the cubit and the environment
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_appCubit.reset();
    ServiceRegistry::instance().clear();
    // The default locale is process-wide; the next test expects English texts such as the title
    // "INFO".
    QLocale::setDefault(QLocale(QLocale::English));
    m_environment.reset();
}

// Returns null when there is no dialog or it never gets exposed, so callers must check the result.
// The host is searched right after the call, so show() has to create the dialog before it first
// suspends. The host keeps ownership of the dialog.
PreviewPdfDialog* TestPreviewPdfDialog::open(const QString& searchText) {
    m_shown.emplace(PreviewPdfDialog::show(m_host.get(), *m_appCubit, searchText));
    auto* dialog = m_host->findChild<PreviewPdfDialog*>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Waits for a postponed reveal, then requires the whole hit rectangle inside the viewport. A
// failing check returns only from this helper: the test is marked as failed, but its caller runs
// on.
void TestPreviewPdfDialog::verifyFirstHitRevealed(PdfSearchViewer* viewer) {
    QTRY_VERIFY(!viewer->isRevealPending());
    QVERIFY(viewer->viewport()->rect().contains(viewer->hitRect(0)));
}

void TestPreviewPdfDialog::opensAtFirstHit_data() {
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QSize>("windowSize");
    // Page indexes count from zero, so "Page 8" is found on page 7. There is one entry per hit, in
    // the order the viewer reports them.
    QTest::addColumn<QList<int>>("hitPages");
    QTest::addColumn<QString>("picture");
    QTest::newRow("page 8, desktop")
        << "Page 8" << QSize(1280, 800) << QList<int>{7} << "pdf_dialog_page8_1280x800";
    QTest::newRow("page 8, narrow")
        << "Page 8" << QSize(400, 800) << QList<int>{7} << "pdf_dialog_page8_400x800";
    // "Page 1" is also the start of "Page 10" to "Page 12".
    QTest::newRow("page 1") << "Page 1" << QSize(1280, 800) << QList<int>{0, 9, 10, 11}
                            << QString();
}

void TestPreviewPdfDialog::opensAtFirstHit() {
    QFETCH(QString, searchText);
    QFETCH(QSize, windowSize);
    QFETCH(QList<int>, hitPages);
    QFETCH(QString, picture);
    // Resized before opening, so that the dialog takes its first size from this window.
    m_host->resize(windowSize);
    PreviewPdfDialog* dialog = open(searchText);
    QVERIFY(dialog);
    QCOMPARE(dialog->searchText(), searchText);
    QVERIFY(dialog->width() <= std::min(1800, windowSize.width()));
    QVERIFY(m_host->geometry().contains(dialog->geometry()));
    QCOMPARE(dialog->findChild<QLabel*>("previewPdfTitle")->text(), QString("INFO"));
    QVERIFY(dialog->findChild<QLabel*>("previewPdfTitle")->font().bold());

    PdfSearchViewer* viewer = dialog->viewer();
    QVERIFY(viewer->isLoaded());
    QList<int> pages;
    for (const QPdfLink& hit : viewer->hits())
        pages << hit.page();
    QCOMPARE(pages, hitPages);
    QCOMPARE(viewer->currentHitPage(), hitPages.first());
    verifyFirstHitRevealed(viewer);
    const int scrolled = viewer->verticalScrollBar()->value();
    // Both sides must agree: a hit on the first page leaves the view at the top, and a hit on a
    // later page must have scrolled it.
    QCOMPARE(scrolled == 0, hitPages.first() == 0);

    // The hit is tinted and its text still shows through; the page beside it is plain.
    const QImage image = viewer->viewport()->grab().toImage();
    // The rectangle is in viewport coordinates and the image is a grab of that viewport, so the
    // loops can index pixels directly. This relies on a device pixel ratio of 1.
    const QRect hit = viewer->hitRect(0);
    // The two counts may overlap: a dark orange of 150, 90, 0 has a red-blue difference of 150 and
    // a grey value of 96, so it adds to both.
    int tinted = 0;
    int dark = 0;
    for (int y = hit.top(); y <= hit.bottom(); ++y) {
        for (int x = hit.left(); x <= hit.right(); ++x) {
            tinted += isTinted(image.pixel(x, y));
            dark += isDark(image.pixel(x, y));
        }
    }
    // For a hit of 50 by 16 pixels the area is 800, so more than 720 pixels must be tinted and
    // more than 40 dark.
    const int area = hit.width() * hit.height();
    QVERIFY2(tinted > area * 9 / 10, qPrintable(QString("%1 of %2").arg(tinted).arg(area)));
    QVERIFY(dark > area / 20);
    const QRect page =
        viewer->pages()->pageRect(hitPages.first()).translated(viewer->pages()->pos());
    // Four pixels inside the page's right edge at the height of the hit, where the margin should
    // be blank paper.
    const QRgb beside = image.pixel(page.right() - 4, hit.center().y());
    QVERIFY(!isTinted(beside) && qGray(beside) > 240);
    // Only the pages around the visible part are kept rendered.
    QVERIFY(viewer->pages()->renderedPageCount() > 0);
    QVERIFY(viewer->pages()->renderedPageCount() < viewer->pages()->pageCount());

    if (!picture.isEmpty())
        QVERIFY(screenshot::save(dialog, picture));
}

void TestPreviewPdfDialog::resizingKeepsThePlace() {
    PreviewPdfDialog* dialog = open("Page 8");
    QVERIFY(dialog);
    PdfSearchViewer* viewer = dialog->viewer();
    verifyFirstHitRevealed(viewer);
    const int pageWidth = viewer->pages()->pageRect(7).width();
    m_host->resize(900, 700);
    // The dialog keeps 40 pixels free on each side, so a 900 pixel window gives 820. The new
    // layout may arrive later, hence the wait.
    QTRY_COMPARE(dialog->width(), 900 - 2 * 40);
    // The pages shrink with the dialog, so the old scroll offset would now point at another place;
    // the hit must still be in view.
    QVERIFY(viewer->pages()->pageRect(7).width() < pageWidth);
    QVERIFY(viewer->viewport()->rect().contains(viewer->hitRect(0)));
}

void TestPreviewPdfDialog::searchBeforeOrAfterDocument_data() {
    QTest::addColumn<bool>("searchFirst");
    QTest::newRow("search before the document") << true;
    QTest::newRow("document before the search") << false;
}

// Uses the viewer without a dialog. Search and document both arrive while it is still hidden, in
// either order, and must lead to the same hit.
void TestPreviewPdfDialog::searchBeforeOrAfterDocument() {
    QFETCH(bool, searchFirst);
    const QByteArray manual = ServiceRegistry::instance().get<ManualMap>()->manual("en");
    PdfSearchViewer viewer;
    viewer.resize(800, 600);
    if (searchFirst)
        viewer.search("Page 8");
    viewer.setDocumentBytes(manual);
    if (!searchFirst)
        viewer.search("Page 8");
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.hits().size(), 1);
    QCOMPARE(viewer.currentHitPage(), 7);
    verifyFirstHitRevealed(&viewer);
}

void TestPreviewPdfDialog::languageChangeShowsThatManual() {
    PreviewPdfDialog* dialog = open("Page 8");
    QVERIFY(dialog);
    PdfSearchViewer* viewer = dialog->viewer();
    verifyFirstHitRevealed(viewer);
    QVERIFY(viewer->hits().first().contextBefore().contains("(English)"));
    // Back to the top, so that the final scroll check proves a new reveal and not a position left
    // over from the English manual.
    viewer->verticalScrollBar()->setValue(0);

    // Through the application's own language switch.
    LanguageSwitch languageSwitch(*m_appCubit);
    // The language switch has to exist before this call to take part in the change.
    m_appCubit->change("de");

    QCOMPARE(dialog->shownLanguageCode(), QString("de"));
    QTRY_COMPARE(dialog->findChild<QLabel*>("previewPdfTitle")->text(), QString("INFORMATIONEN"));
    QCOMPARE(viewer->hits().size(), 1);
    QVERIFY(viewer->hits().first().contextBefore().contains("(Deutsch)"));
    QCOMPARE(viewer->currentHitPage(), 7);
    verifyFirstHitRevealed(viewer);
    QVERIFY(viewer->verticalScrollBar()->value() > 0);
}

void TestPreviewPdfDialog::closeButtonFinishesShow() {
    // QPointer turns null when the dialog is deleted, so the last check proves destruction and not
    // mere hiding.
    QPointer<PreviewPdfDialog> dialog = open("Page 8");
    QVERIFY(dialog);
    QVERIFY(!m_shown->isReady());
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(m_shown->isReady());
    QTRY_VERIFY(!dialog);
}

void TestPreviewPdfDialog::closedByEscapeOrTheWindowNotByATapOutside_data() {
    QTest::addColumn<QString>("action"); // "tap outside", "escape", "escape in the viewer", "close"
    QTest::addColumn<bool>("closes");
    QTest::newRow("a tap outside keeps it") << "tap outside" << false;
    QTest::newRow("Escape closes it") << "escape" << true;
    QTest::newRow("Escape over the pages closes it") << "escape in the viewer" << true;
    QTest::newRow("the window's close request closes it") << "close" << true;
}

void TestPreviewPdfDialog::closedByEscapeOrTheWindowNotByATapOutside() {
    QFETCH(QString, action);
    QFETCH(bool, closes);
    QPointer<PreviewPdfDialog> dialog = open("Page 8");
    QVERIFY(dialog);
    if (action == "tap outside") {
        const QPoint outside(4, 4);
        // Both sides are in screen coordinates. The check makes sure that the click really lands
        // beside the dialog.
        QVERIFY(!dialog->geometry().contains(m_host->mapToGlobal(outside)));
        QTest::mouseClick(m_host.get(), Qt::LeftButton, {}, outside);
    } else if (action == "escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (action == "escape in the viewer") {
        // The key goes to the pages' viewport first and has to find its way up to the dialog.
        QTest::keyClick(dialog->viewer()->viewport(), Qt::Key_Escape);
    } else {
        // As the window system asks, such as for Alt+F4: delivered as QTest delivers keys,
        // since sendEvent would take the mark off.
        QCloseEvent request;
        QSpontaneKeyEvent::setSpontaneous(&request);
        qApp->notify(dialog, &request);
    }
    if (closes) {
        QTRY_VERIFY(m_shown->isReady());
        QTRY_VERIFY(!dialog);
        // The dialog is gone by now, so the checks below must not touch it.
        return;
    }
    // Twice: a close would be reported in a later turn of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());
    QVERIFY(!m_shown->isReady());
}

void TestPreviewPdfDialog::parentGoingAwayFinishesShow() {
    QVERIFY(open("Page 8"));
    // Deletes the dialog as a child of the host, without any close request; the waiting show must
    // still finish. cleanup() copes with the host being gone already.
    m_host.reset();
    QTRY_VERIFY(m_shown->isReady());
}

void TestPreviewPdfDialog::brokenManualShowsMessage_data() {
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QByteArray>("english");
    // Qt Test calls data functions before init(), so the manuals are loaded here and not taken
    // from the registry.
    const QByteArray real = loadedManuals()->manual("en");
    QTest::newRow("no manuals at all") << false << QByteArray();
    QTest::newRow("english missing") << true << QByteArray();
    QTest::newRow("not a pdf") << true << QByteArray("%PDF? no, just text");
    // Keeps the PDF header but loses the end of the file, where a PDF holds the way to its
    // cross-reference table.
    QTest::newRow("cut short") << true << real.left(real.size() / 2);
}

void TestPreviewPdfDialog::brokenManualShowsMessage() {
    QFETCH(bool, registered);
    QFETCH(QByteArray, english);
    // Fetched before the registry is cleared, since the map registered by init() is dropped there.
    const QByteArray german = ServiceRegistry::instance().get<ManualMap>()->manual("de");
    ServiceRegistry::instance().clear();
    if (registered) {
        auto manuals = std::make_shared<ManualMap>();
        // Empty bytes stand for a missing entry, so the map then holds German alone.
        if (!english.isEmpty())
            manuals->insert("en", english);
        manuals->insert("de", german);
        ServiceRegistry::instance().registerSingleton(manuals);
    }
    PreviewPdfDialog* dialog = open("Page 8");
    QVERIFY(dialog);
    QVERIFY(dialog->showsLoadFailure());
    auto* message = dialog->findChild<QLabel*>("previewPdfFailure");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QString("The manual could not be opened."));
    // The failure is the catalogue's text and follows the language.
    dialog->setLocale(QLocale(QLocale::German));
    // setLocale() sends a LocaleChange event, not this one, and no LanguageSwitch exists in this
    // test, so it is sent by hand. Delivery is immediate, and the text can be compared at once.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(dialog, &languageChange);
    QCOMPARE(message->text(), QString("Das Handbuch konnte nicht geöffnet werden."));
    QVERIFY(!dialog->viewer()->isVisible());
    QVERIFY(dialog->viewer()->hits().isEmpty());
    if (!registered)
        QVERIFY(screenshot::save(dialog, "pdf_dialog_broken_manual"));

    // A readable manual of the next language replaces the message.
    m_appCubit->change("de");
    // With German registered the message goes away and the search for "Page 8" is still in force.
    // With no manuals registered there is nothing to show, so the failure stays.
    QCOMPARE(dialog->showsLoadFailure(), !registered);
    if (registered) {
        QCOMPARE(dialog->viewer()->currentHitPage(), 7);
        verifyFirstHitRevealed(dialog->viewer());
    }
}

QTEST_MAIN(TestPreviewPdfDialog)
#include "tst_preview_pdf_dialog.moc"
