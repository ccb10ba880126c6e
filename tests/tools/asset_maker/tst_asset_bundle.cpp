/*
 * Checks the files of the asset folder against what the application expects of them: presence,
 * format, size, transparency, animation, manual page marks and environment settings. The lists at
 * the top feed the data functions, so a path added there gets its own test rows without a change
 * to the test bodies. bundlePath() turns the relative paths into real ones, and the images,
 * manuals and settings are then read through Qt's own readers, with the format checked before the
 * contents.
 */
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPdfDocument>
#include <QPdfSearchModel>
#include <QTest>

namespace {

// One manual is expected per code. The presence test and the page test both loop over this list,
// so a new language needs its PDF in the bundle at the same time.
const QStringList languageCodes = {"en", "fr", "de", "es", "it", "nl", "sv", "ja", "pt"};
constexpr int manualPages = 12;

// Resolves against the folder in KMV_ASSETS_DIR. With the variable unset the result is relative to
// the working directory, and the tests then look for the files there.
QString bundlePath(const QString& relativePath) {
    return QDir(qEnvironmentVariable("KMV_ASSETS_DIR")).filePath(relativePath);
}

// Picture path and the pixel size the screens are laid out for.
const QList<std::pair<QString, QSize>> pictures = {
    {"assets/images/login_bg.jpg", {1600, 1000}}, {"assets/images/home_1.jpg", {800, 500}},
    {"assets/images/home_2.jpg", {800, 500}},     {"assets/images/home_3.jpg", {800, 500}},
    {"assets/images/home_4.jpg", {800, 500}},     {"assets/images/support_1.jpg", {800, 500}},
    {"assets/images/support_2.jpg", {800, 500}},  {"assets/images/support_3.jpg", {800, 500}},
};

const QStringList pngIcons = {
    "assets/icons/navigation/icon_home.png",
    "assets/icons/navigation/icon_recipe.png",
    "assets/icons/navigation/icon_category.png",
    "assets/icons/navigation/icon_menu_transfer.png",
    "assets/icons/navigation/icon_settings.png",
    "assets/icons/navigation/icon_regions.png",
    "assets/icons/navigation/icon_retail_chains.png",
    "assets/icons/navigation/icon_stores.png",
    "assets/icons/navigation/icon_users.png",
    "assets/icons/navigation/icon_system_settings.png",
    "assets/icons/navigation/icon_support.png",
    "assets/icons/icon_cs_time.png",
    "assets/icons/icon_cs_broil.png",
    "assets/icons/icon_cs_microwave.png",
    "assets/icons/icon_cs_convection.png",
    "assets/icons/icon_cs_fan_speed.png",
};

const QStringList svgIcons = {
    "assets/icons/icon_edit.svg",   "assets/icons/icon_bin.svg",  "assets/icons/icon_file_open.svg",
    "assets/icons/icon_export.svg", "assets/icons/icon_view.svg",
};

QString manualPath(const QString& code) {
    return QStringLiteral("assets/pdf/instructions_%1.pdf").arg(code);
}

} // namespace

class TestAssetBundle : public QObject {
    Q_OBJECT
private slots:
    // Gathers 40 rows: 2 single files, 9 manuals, 8 pictures, 16 PNG icons and 5 SVG icons. The
    // path doubles as the row name, so a failure names the file.
    void everyNamedFileIsInTheBundle_data() {
        QTest::addColumn<QString>("path");
        QStringList all = {"env/.env.production", "assets/images/splash.gif"};
        for (const QString& code : languageCodes) {
            all << manualPath(code);
        }
        for (const auto& picture : pictures) {
            all << picture.first;
        }
        all << pngIcons << svgIcons;
        for (const QString& path : all) {
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void everyNamedFileIsInTheBundle() {
        QFETCH(QString, path);
        const QFileInfo file(bundlePath(path));
        QVERIFY2(file.isFile(), qPrintable(file.filePath()));
        QVERIFY(file.size() > 0);
    }

    void picturesDecodeAtTheirLayoutSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const auto& [path, size] : pictures) {
            QTest::newRow(qPrintable(path)) << path << size;
        }
    }

    void picturesDecodeAtTheirLayoutSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImageReader reader(bundlePath(path));
        // The reader reports an empty format when it cannot read the file, so a missing file or a
        // picture of another kind fails here, before any decoding.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    void iconsAreLightShapesOnTransparency_data() {
        QTest::addColumn<QString>("path");
        for (const QString& path : pngIcons) {
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void iconsAreLightShapesOnTransparency() {
        QFETCH(QString, path);
        // Converting a null image gives a null image again, so the check below still catches a
        // file that did not load. The conversion also gives a picture without transparency an
        // alpha of 255, which fails at the corner pixel.
        const QImage icon = QImage(bundlePath(path)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.width(), icon.height());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        int lightPixels = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                // The conditional binds weaker than the comparisons, so this adds 1 for a pixel
                // that is both fully opaque and brighter than 200, and 0 otherwise.
                // Half-transparent edge pixels do not count.
                lightPixels += qAlpha(pixel) == 255 && qGray(pixel) > 200 ? 1 : 0;
            }
        }
        // The threshold grows with the icon: one 48 pixels wide needs at least 49 light pixels,
        // more than a single full row.
        QVERIFY(lightPixels > icon.width());
    }

    void svgIconsRender_data() {
        QTest::addColumn<QString>("path");
        for (const QString& path : svgIcons) {
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void svgIconsRender() {
        QFETCH(QString, path);
        QImageReader reader(bundlePath(path));
        QCOMPARE(reader.format(), QByteArray("svg"));
        // Must come before read(), as the drawing is rendered at the size set here.
        reader.setScaledSize(QSize(48, 48));
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
    }

    void splashIsAnEndlessAnimation() {
        QImageReader reader(bundlePath("assets/images/splash.gif"));
        QCOMPARE(reader.format(), QByteArray("gif"));
        QVERIFY(reader.supportsAnimation());
        QVERIFY(reader.imageCount() > 1);
        // Qt reports -1 for an animation that repeats without end; 0 would mean that it plays
        // once.
        QCOMPARE(reader.loopCount(), -1);
        QList<QImage> frames;
        for (int frame = 0; frame < reader.imageCount(); ++frame) {
            // Each read() moves on to the next frame, so the loop has to read them in order. The
            // first frame sets the size that the later ones must match.
            frames << reader.read();
            QVERIFY2(!frames.last().isNull(), qPrintable(reader.errorString()));
            QCOMPARE(frames.last().size(), frames.first().size());
        }
        // Two equal frames at the start would show no movement. Index 1 exists because the image
        // count was checked to be above 1.
        QVERIFY(frames.at(0) != frames.at(1));
    }

    void manualMarksEachPageOnce_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : languageCodes) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }

    // The manual button searches "Page N"; it must land on page N and nowhere before it.
    void manualMarksEachPageOnce() {
        QFETCH(QString, code);
        QPdfDocument document;
        QCOMPARE(document.load(bundlePath(manualPath(code))), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), manualPages);
        // Pages count from 0 in the document but from 1 in the printed mark, so index 0 must hold
        // "Page 1" and index 11 "Page 12". The final count of one keeps out a second mark, such as
        // a contents list naming other pages, which a search would hit first.
        for (int page = 0; page < manualPages; ++page) {
            const QString text = document.getAllText(page).text();
            QVERIFY2(text.contains(QStringLiteral("KMV Tavrolin")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Page %1").arg(page + 1)), qPrintable(text));
            QCOMPARE(text.count(QStringLiteral("Page ")), 1);
        }
    }

    void searchFindsThePageOfTheNumber() {
        // Declared before the search model that points to it, so the model is destroyed first.
        QPdfDocument document;
        QCOMPARE(document.load(bundlePath(manualPath("ja"))), QPdfDocument::Error::None);
        QPdfSearchModel search;
        search.setDocument(&document);
        search.setSearchString(QStringLiteral("Page 5"));
        for (int page = 0; page < manualPages; ++page) {
            // Index 4 is the page marked "Page 5". The marks "Page 10" to "Page 12" do not contain
            // the search text, so the other pages must give no result.
            QCOMPARE(search.resultsOnPage(page).size(), page == 4 ? 1 : 0);
        }
    }

    void environmentFileHoldsTheThreeSettings() {
        QFile file(bundlePath("env/.env.production"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QMap<QString, QString> values;
        // A newline at the end of the file leaves an empty last piece, which the check for empty
        // lines skips.
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith('#')) {
                continue;
            }
            // Splits at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c".
            // A line without the sign gives -1 and one without a name gives 0; both fail the check
            // below.
            const qsizetype equals = line.indexOf('=');
            QVERIFY2(equals > 0, qPrintable(line));
            values.insert(line.left(equals), line.mid(equals + 1));
        }
        // QMap returns its keys sorted, so the expected names stand in alphabetical order whatever
        // their order in the file. An extra setting fails as well as a missing one.
        QCOMPARE(values.keys(), QStringList({"API_BASE", "ENCRYPTION_IV", "ENCRYPTION_KEY"}));
        QCOMPARE(values.value("API_BASE"), QString());
        // AES-256-CBC: a 32-byte key and a 16-byte initialisation vector.
        QCOMPARE(values.value("ENCRYPTION_KEY").toUtf8().size(), 32);
        QCOMPARE(values.value("ENCRYPTION_IV").toUtf8().size(), 16);
    }

private:
    // Built with the test object and kept until it goes, so all the tests of this class share one
    // temporary home.
    TestEnvironment m_environment;
};

QTEST_MAIN(TestAssetBundle)
#include "tst_asset_bundle.moc"
