/*
 * Shows the support page in a real window with the production addresses and a link opener that
 * only records, so clicks can be checked without opening anything. Before each test a fresh
 * configuration goes into the service registry, and its addresses are kept as the expected values.
 * A test then builds a SupportWorld at desktop or mobile size, waits for the window, clicks or
 * switches the language, and compares. The registry and the default locale are shared by the whole
 * process, so both are reset after each test.
 */
#include "core/configs/config_production.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "screenshot.h"
#include "ui/features/support/view/support_page.h"
#include "ui/features/support/view/support_view.h"
#include "ui/features/support/view/widgets/support_content.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

namespace {

// Wide enough for the desktop layout, while the 400 pixels below give the mobile one. The click
// tests assert which layout they got.
const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);

// The page with a link opener that records what it was asked to open.
struct SupportWorld {
    QList<QUrl> opened;
    // Read at each call of the opener, so a test can set it to false after the page is built. It
    // and the list stand before the page, whose opener reaches both through this.
    bool launches = true;
    SupportPage page{LinkOpener([this](const QUrl& link) {
        opened.append(link);
        return launches;
    })};

    explicit SupportWorld(QSize size) {
        page.resize(size);
        page.show();
    }
    SupportContent* content() const { return page.view()->content(); }
};

// Collects the label texts inside the header's versionLabel widget, which must exist. Prefix and
// number come as separate entries, "v" and "1.0.12".
QStringList versionTexts(const PageHeader* header) {
    QStringList texts;
    for (const QLabel* label : header->findChild<QWidget*>("versionLabel")->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// The locale is set first because sendEvent runs the handlers at once, and they are to find the
// new language. QLocale::setDefault sends no event itself, so the widgets, hidden ones included,
// get one by hand.
void switchLanguage(const QString& code) {
    QLocale::setDefault(QLocale(code));
    QEvent change(QEvent::LanguageChange);
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &change);
}

} // namespace

class TestSupportPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void init();
    void cleanup();
    void desktopTilesOpenTheHelpPages();
    void mobileEntriesOpenTheHelpPagesAndTheCatalogue();
    void versionOnBothLayouts_data();
    void versionOnBothLayouts();
    void unopenableLinkIsLogged();
    void textsFollowTheLanguage();
    void pictures_data();
    void pictures();

private:
    SupportUrls m_urls;
};

void TestSupportPage::init() {
    auto config = std::make_shared<ConfigProduction>();
    // Copied out here, so a test can still compare addresses after it has cleared the registry.
    m_urls = config->supportUrls();
    ServiceRegistry::instance().clear();
    ServiceRegistry::instance().registerSingleton<AppConfig>(config);
}

void TestSupportPage::cleanup() {
    ServiceRegistry::instance().clear();
    QLocale::setDefault(QLocale(QLocale::English));
}

void TestSupportPage::desktopTilesOpenTheHelpPages() {
    SupportWorld world(desktopSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    QVERIFY(!world.page.view()->layouts()->isMobileLayout());
    QCOMPARE(world.page.view()->header()->titleLabel()->text(), QString("Support"));
    QCOMPARE(world.page.view()->header()->subtitleLabel()->text(),
             QString("Click to navigate to required area."));
    const QList<ImageButton*> tiles = world.content()->tiles();
    QCOMPARE(tiles.size(), 3);
    QStringList titles;
    QStringList subtitles;
    for (ImageButton* tile : tiles) {
        titles.append(tile->title());
        subtitles.append(tile->subtitle());
        QTest::mouseClick(tile, Qt::LeftButton);
    }
    QCOMPARE(titles, QStringList({"Q&A", "Learn How To", "Contact Vetrano Support"}));
    QCOMPARE(subtitles, QStringList({"How can we help?", "Step by step tutorials.",
                                     "Get in touch with our team"}));
    QCOMPARE(world.opened, QList<QUrl>({m_urls.questions, m_urls.howTo, m_urls.contact}));
    // Two tiles side by side over the contact tile across the whole width.
    QCOMPARE(tiles.at(0)->y(), tiles.at(1)->y());
    QVERIFY(tiles.at(2)->y() > tiles.at(0)->geometry().bottom());
    // QRect::right() is x + width - 1, hence the + 1: with tiles at x 20 and 420, each 380 wide,
    // right() is 799 and the full width 799 - 20 + 1 = 780.
    QCOMPARE(tiles.at(2)->width(), tiles.at(1)->geometry().right() - tiles.at(0)->x() + 1);
    // One pixel is allowed, since two rows cannot share an odd height equally.
    QVERIFY(std::abs(tiles.at(2)->height() - tiles.at(0)->height()) <= 1);
}

void TestSupportPage::mobileEntriesOpenTheHelpPagesAndTheCatalogue() {
    SupportWorld world(mobileSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    QVERIFY(world.page.view()->layouts()->isMobileLayout());
    QVERIFY(world.content()->tiles().isEmpty());
    QStringList labels;
    for (NavigationButton* entry : world.content()->menuEntries()) {
        labels.append(entry->label());
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    QCOMPARE(labels,
             QStringList({"Q&A", "LEARN HOW TO", "CONTACT VETRANO SUPPORT", "ABOUT OVENS"}));
    QCOMPARE(world.opened,
             QList<QUrl>({m_urls.questions, m_urls.howTo, m_urls.contact, m_urls.catalogue}));
    QVERIFY(!world.opened.contains(m_urls.accessRequest));
}

void TestSupportPage::versionOnBothLayouts_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::newRow("desktop") << desktopSize << "en";
    QTest::newRow("mobile") << mobileSize << "en";
    QTest::newRow("desktop, German") << desktopSize << "de";
}

void TestSupportPage::versionOnBothLayouts() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QLocale::setDefault(QLocale(language));
    SupportWorld world(size);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    PageHeader* header = world.page.view()->header();
    QCOMPARE(versionTexts(header), QStringList({"v", "1.0.12"}));
    // At the right end of the header.
    QWidget* version = header->findChild<QWidget*>("versionLabel");
    // Maps the label's right edge into header coordinates with one pixel of slack: in a header
    // 1280 wide, 1279 still passes.
    QVERIFY(version->mapTo(header, QPoint(version->width(), 0)).x() >= header->width() - 1);
    for (const QLabel* label : version->findChildren<QLabel*>())
        QCOMPARE(label->font().pixelSize(), 12);
}

void TestSupportPage::unopenableLinkIsLogged() {
    SupportWorld world(desktopSize);
    world.launches = false;
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    // Has to be announced before the click. An announced message that never arrives fails the
    // test, which is how the logging is checked.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Could not launch " + m_urls.howTo.toString()));
    QTest::mouseClick(world.content()->tiles().at(1), Qt::LeftButton);
    QCOMPARE(world.opened, QList<QUrl>{m_urls.howTo});
    QVERIFY(world.page.isVisible());

    // Without a configuration the address is empty, and that too is only logged.
    ServiceRegistry::instance().clear();
    QTest::ignoreMessage(QtWarningMsg, "Could not launch ");
    QTest::mouseClick(world.content()->tiles().at(0), Qt::LeftButton);
}

void TestSupportPage::textsFollowTheLanguage() {
    SupportWorld world(mobileSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    switchLanguage("sv");
    const auto* texts = lookupAppLocalizations(QStringLiteral("sv"));
    QVERIFY(texts);
    QCOMPARE(world.page.view()->header()->titleLabel()->text(), texts->navigationSupportLabel());
    // Entry 3 is the catalogue, which has no desktop tile. The mobile entries show their texts in
    // capitals, hence toUpper().
    QCOMPARE(world.content()->menuEntries().at(3)->label(), texts->supportAboutTitle().toUpper());
    QCOMPARE(versionTexts(world.page.view()->header()), QStringList({"v", "1.0.12"}));
    world.page.resize(desktopSize);
    // The layout may change only once events are processed, and tiles() is empty until it does.
    QTRY_VERIFY(!world.page.view()->layouts()->isMobileLayout());
    QCOMPARE(world.content()->tiles().at(0)->title(), texts->supportQaTitle());
}

void TestSupportPage::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("desktop") << desktopSize << "support_desktop";
    QTest::newRow("mobile") << mobileSize << "support_mobile";
}

void TestSupportPage::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    SupportWorld world(size);
    world.page.setAttribute(Qt::WA_StyledBackground);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    // A tile caught in mid-animation would make the picture vary from run to run. The mobile
    // layout has no tiles, so nothing is waited for there.
    for (ImageButton* tile : world.content()->tiles())
        QTRY_VERIFY(tile->findChild<QVariantAnimation*>()->state() == QAbstractAnimation::Stopped);
    // Delivers the pending layout requests of all objects now, so the picture shows the final
    // positions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(screenshot::save(&world.page, name));
}

// The application has to exist before the tests run, because initTestCase uses qApp and the pages
// are widgets.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TestSupportPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_support_page.moc"
