/*
 * Checks the theme at three levels: plain computations on sizes and colours, the style values
 * chosen for a window size, and pixels grabbed from painted buttons. The theme is installed on the
 * application once, before the first test, and the pixel and palette checks rest on it. Functions
 * ending in _data fill a table, and the function of the same base name runs once per row.
 */
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_colors_extension.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/styles/themed_icon_button_style.h"
#include "ui/shared/styles/themed_primary_outlined_button_style.h"
#include "ui/shared/styles/themed_primary_outlined_icon_button_style.h"
#include "ui/shared/widgets/atoms/filled_button.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

// A data column of type ButtonStyle travels through QVariant, so the type must be known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(ButtonStyle)

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mobileRule_data();
    void mobileRule();
    void mobileFollowsTheWindow_data();
    void mobileFollowsTheWindow();
    void lerpMidpointAndForeign();
    void buttonStyles_data();
    void buttonStyles();
    void outlinedBorderPerState_data();
    void outlinedBorderPerState();
    void filledButtonColors();
    void darkIsInstalled();
};

namespace {

constexpr QRgb primary = 0xFF00B7F1;

// What shows where a translucent colour lies over an opaque one.
QRgb over(QRgb color, QRgb base) {
    // The base counts as opaque and its alpha is ignored. 0x4D00B7F1 over black has alpha 77/255,
    // about 0.302, so green 183 becomes 55, blue 241 becomes 73 and the result is 0xFF003749.
    const double alpha = qAlpha(color) / 255.0;
    const auto mix = [alpha](int above, int below) {
        return int(std::lround(above * alpha + below * (1 - alpha)));
    };
    return qRgb(mix(qRed(color), qRed(base)), mix(qGreen(color), qGreen(base)),
                mix(qBlue(color), qBlue(base)));
}

// Lets each colour channel be off by 3, which absorbs rounding when colours are blended: an
// expected 55 accepts 52 to 58. Alpha is not compared.
bool near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 3 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 3 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 3;
}

} // namespace

void TestTheme::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestTheme::mobileRule_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("mobile");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One side below 600 is enough for mobile and exactly 600 is not, so 599.5 must not be rounded
    // up first.
    QTest::newRow("1024x599") << QSizeF(1024, 599) << true;
    QTest::newRow("1024x600") << QSizeF(1024, 600) << false;
    QTest::newRow("600x600") << QSizeF(600, 600) << false;
    QTest::newRow("599x2000") << QSizeF(599, 2000) << true;
    QTest::newRow("599.5x800") << QSizeF(599.5, 800) << true;
    // The 300 alone would count as mobile, yet a NaN on the other side must give false. A plain
    // width < 600 || height < 600 would answer true here.
    QTest::newRow("nan width") << QSizeF(nan, 300) << false;
    QTest::newRow("nan height") << QSizeF(300, nan) << false;
}

void TestTheme::mobileRule() {
    QFETCH(QSizeF, size);
    QFETCH(bool, mobile);
    QCOMPARE(ThemeGetter::isMobileSize(size), mobile);
}

void TestTheme::mobileFollowsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("mobile");
    QTest::newRow("height 599") << QSize(1024, 599) << true;
    QTest::newRow("height 600") << QSize(1024, 600) << false;
    QTest::newRow("width 599") << QSize(599, 1024) << true;
    QTest::newRow("width 600") << QSize(600, 1024) << false;
}

void TestTheme::mobileFollowsTheWindow() {
    QFETCH(QSize, size);
    QFETCH(bool, mobile);
    QWidget window;
    // addWidget hands inner to the window, which lives on the stack and so deletes inner and
    // element when the row ends. element sits two levels down, so its direct parent is not the
    // window.
    auto* inner = new QWidget;
    auto* element = new QWidget(inner);
    (new QVBoxLayout(&window))->addWidget(inner);
    window.resize(size);
    // The element's own size does not matter, only its window's.
    element->resize(100, 100);
    QCOMPARE(ThemeGetter::isMobile(element), mobile);
    QCOMPARE(ThemeGetter::isNotMobile(element), !mobile);
}

void TestTheme::lerpMidpointAndForeign() {
    const AppColorsExtension from{QColor::fromRgba(0x00000000), QColor::fromRgba(0xFF204060),
                                  QColor::fromRgba(0x10FF0000), QColor::fromRgba(0x80808080),
                                  QColor::fromRgba(0xFFFFFFFF)};
    const AppColorsExtension to{QColor::fromRgba(0xFEFEFEFE), QColor::fromRgba(0x01002000),
                                QColor::fromRgba(0x3000FF00), QColor::fromRgba(0x80808080),
                                QColor::fromRgba(0x00000000)};
    const AppColorsExtension half = from.lerp(to, 0.5);
    QCOMPARE(half.neutralColor.rgba(), QRgb(0x7F7F7F7F));
    QCOMPARE(half.successColor.rgba(), QRgb(0x80103030));
    // Channels are mixed one by one, not weighted by alpha: red 255 and 0 give 127.5, rounded to
    // 128 (0x80), although the alphas 0x10 and 0x30 differ. Alpha itself goes to their mean, 0x20.
    QCOMPARE(half.imageOverlayColor.rgba(), QRgb(0x20808000));
    QCOMPARE(half.disabledOverlayColor.rgba(), QRgb(0x80808080));
    QCOMPARE(from.lerp(to, 0.0), from);
    QCOMPARE(from.lerp(to, 1.0), to);
    QCOMPARE(from.lerp(std::nullopt, 0.5), from);
}

void TestTheme::buttonStyles_data() {
    // Index that buttonStyles() turns into a call: 0 outlined, 1 outlined with icon, 2 icon. Both
    // places must change together.
    QTest::addColumn<int>("factory");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<ButtonStyle>("expected");
    const QSize mobile(800, 599);
    const QSize desktop(800, 600);
    const ButtonStyle wide{std::nullopt, std::nullopt, 8, 16, false};
    QTest::newRow("outlined mobile")
        << 0 << mobile << ButtonStyle{QSize(128, 48), QSize(128, 72), 4, 2, true};
    QTest::newRow("outlined desktop") << 0 << desktop << wide;
    QTest::newRow("outlined icon mobile")
        << 1 << mobile << ButtonStyle{QSize(96, 48), QSize(256, 72), 4, 2, true};
    QTest::newRow("outlined icon desktop") << 1 << desktop << wide;
    QTest::newRow("icon mobile") << 2 << mobile
                                 << ButtonStyle{QSize(32, 32), std::nullopt, 8, 8, true};
    QTest::newRow("icon desktop") << 2 << desktop
                                  << ButtonStyle{std::nullopt, std::nullopt, 8, 8, false};
}

void TestTheme::buttonStyles() {
    QFETCH(int, factory);
    QFETCH(QSize, window);
    QFETCH(ButtonStyle, expected);
    QWidget context;
    context.resize(window);
    // context has no parent and is therefore its own window, so the size given above is the one
    // that selects the mobile or desktop style.
    const ButtonStyle style = factory == 0 ? ThemedPrimaryOutlinedButtonStyle::fromContext(&context)
                              : factory == 1
                                  ? ThemedPrimaryOutlinedIconButtonStyle::fromContext(&context)
                                  : ThemedIconButtonStyle::fromContext(&context);
    QCOMPARE(style, expected);

    // Applied to a button, the limits hold and the theme's border stays.
    QPushButton button(QStringLiteral("OK"));
    style.applyTo(&button);
    // An absent limit must leave Qt's defaults in place: 0x0 as minimum and QWIDGETSIZE_MAX each
    // way as maximum.
    QCOMPARE(button.minimumSize(), expected.minimumSize.value_or(QSize(0, 0)));
    QCOMPARE(button.maximumSize(),
             expected.maximumSize.value_or(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

void TestTheme::outlinedBorderPerState_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QRgb>("border");
    QTest::newRow("enabled") << true << false << primary;
    QTest::newRow("pressed") << true << true << primary;
    QTest::newRow("disabled") << false << false << QRgb(0x4D00B7F1);
}

void TestTheme::outlinedBorderPerState() {
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(QRgb, border);
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Outlined"), &window);
    window.resize(200, 80);
    button->setGeometry(10, 10, 160, 40);
    button->setEnabled(enabled);
    button->setDown(down);
    // grab() paints the window although it is never shown. Reading pixels at widget coordinates
    // needs a device pixel ratio of 1.
    const QImage image = window.grab().toImage();
    // The middle of the left edge lies inside the 2-pixel border, clear of the rounded corners.
    // A translucent border shows over the black window or over the button's own background.
    const auto isBorder = [border](QRgb pixel) {
        // For the disabled border the two mixes are 0xFF003749 over the window and 0xFF12495B over
        // the background. An opaque border gives the same value for both.
        return near(pixel, over(border, 0xFF000000)) || near(pixel, over(border, 0xFF1A1A1A));
    };
    // The button starts at x 10 and is 40 high from y 10, so columns 10 and 11 at y 30 are the two
    // border pixels halfway down.
    const QRgb outer = image.pixel(10, 30);
    const QRgb inner = image.pixel(11, 30);
    QVERIFY2(isBorder(outer) && isBorder(inner),
             qPrintable(QStringLiteral("border %1 %2").arg(outer, 0, 16).arg(inner, 0, 16)));
    // Inside the border the 0xFF1A1A1A background shows.
    QVERIFY(!isBorder(image.pixel(13, 30)));
    // Corners of 4 pixels: the very corner shows the window, not the border.
    QVERIFY(near(image.pixel(10, 10), 0xFF000000));
}

void TestTheme::filledButtonColors() {
    QWidget window;
    auto* button = new FilledButton(QStringLiteral("Filled"), &window);
    window.resize(200, 80);
    button->setGeometry(10, 10, 160, 40);
    const QImage image = window.grab().toImage();
    QVERIFY(near(image.pixel(20, 30), primary));
    button->setEnabled(false);
    const QImage disabled = window.grab().toImage();
    // The pale background lets the black window show through.
    QVERIFY(near(disabled.pixel(20, 14), over(0x4D00B7F1, 0xFF000000)));
}

void TestTheme::darkIsInstalled() {
    QWidget widget;
    const AppColorScheme scheme = ThemeGetter::colorScheme(&widget);
    QCOMPARE(scheme.primary.rgba(), primary);
    QCOMPARE(scheme.surface.rgba(), QRgb(0xFF1A1A1A));
    QCOMPARE(ThemeGetter::appColors(&widget), AppColorsExtension::dark());
    QCOMPARE(ThemeGetter::textTheme(&widget).bodyMedium.pixelSize, 14);
    // The application palette is a second route to the colours, so it must agree with the scheme.
    QCOMPARE(QApplication::palette().color(QPalette::Highlight).rgba(), primary);
    QVERIFY(!AppThemes::lightTheme().appColors.has_value());
}

// Creates the QApplication before the tests run, which makes qApp valid in initTestCase(). The
// .moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
