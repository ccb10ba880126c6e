/*
 * Drives the picture cropper the way its owner does: encoded bytes go in, mouse drags and slider
 * clicks act on the widgets, and the outcome is read from the shared CropController or from the
 * pixels the preview paints. CropperWorld ties cropper, zoom slider and preview to one controller,
 * and each test that needs them builds its own, so no crop state passes between tests. The plain
 * test picture carries its coordinates as colours, so a single pixel tells which part is shown.
 * Input is sent and pixels are grabbed only after the window is exposed.
 */
#include "core/l10n/app_localizations.h"
#include "core/shared/utils/crop_controller.h"
#include "exif_jpeg.h"
#include "screenshot.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/crop_view.h"
#include "ui/shared/widgets/atoms/image_cropper_preview.h"
#include "ui/shared/widgets/atoms/slider_with_text_field.h"
#include "ui/shared/widgets/molecules/image_cropper.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/thumbnail_preview.h"

#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Red holds x and green holds y, each cut to eight bits, so colours repeat after 256 pixels: x =
// 300 looks like x = 44. The tests read positions below 256, where the colour is unambiguous.
QRgb coordinateColour(int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, 128);
}

// PNG is lossless, so the colours survive encoding and decoding exactly. A lossy format would
// shift them and break the pixel comparisons.
QByteArray coordinatePng(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, coordinateColour(x, y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A photo of stripes taken sideways, for the pictures of the cropper.
QByteArray sidewaysPhoto() {
    // Stored lying down at 480 by 320. Orientation 6 asks for a quarter turn, so the decoded
    // picture measures 320 by 480, which pictures() checks.
    QImage picture(480, 320, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor colours[] = {QColor(0xC6, 0x28, 0x28), QColor(0xF9, 0xA8, 0x25),
                              QColor(0x2E, 0x7D, 0x32), QColor(0x15, 0x65, 0xC0)};
    for (int band = 0; band < 4; ++band)
        painter.fillRect(QRect(band * 120, 0, 120, 320), colours[band]);
    // Painting must have ended before the image is handed on to be encoded.
    painter.end();
    return jpegWithExifOrientation(picture, 6);
}

// What an owner (the title editor) builds: the cropper, its zoom slider and the preview.
struct CropperWorld {
    // The controller and the window come first because the initialisers below use them. Members
    // are destroyed in reverse order, so the window and its child widgets go before the controller
    // they were given.
    CropController controller;
    QWidget window;
    ImageCropper* cropper = new ImageCropper(QStringLiteral("Image"), controller, &window);
    // Range 10 to 200, value 100, step 10. The slider counts in percent: 100 stands for a scale of
    // 1.0 in the controller.
    SliderInput* zoom = new SliderInput(QStringLiteral("Zoom"), 10, 200, 100, 10, false, &window);
    // Created without a parent and handed to the thumbnail on the next line, which shows it in its
    // box.
    ImageCropperPreview* preview = new ImageCropperPreview(controller, 1.0);
    ThumbnailPreview* thumbnail = new ThumbnailPreview(QStringLiteral("Preview"), preview, nullptr,
                                                       ThumbnailPreview::titleSize, &window);

    explicit CropperWorld(QSize size) {
        window.setAttribute(Qt::WA_StyledBackground);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(cropper);
        column->addWidget(zoom);
        column->addWidget(thumbnail);
        column->addStretch(1);
        // The two connections keep slider and cropper in step. A slider change sets the zoom, and
        // a zoom reported by the cropper is written back with the same range and step, so only the
        // value moves.
        QObject::connect(zoom, &SliderInput::changed, cropper, &ImageCropper::setZoom);
        QObject::connect(cropper, &ImageCropper::zoomChanged, zoom,
                         [this](double value) { zoom->setInputs(10, 200, value, 10, false); });
        window.resize(size);
        window.show();
    }
    CropView* view() const { return cropper->view(); }
};

// Whether the target took the wheel turn.
bool wheel(QWidget* target, int angle) {
    // The event carries both local and global positions, so the centre is computed once and
    // mapped. The angle is in eighths of a degree, where 120 is one notch of an ordinary wheel.
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

} // namespace

// QtTest runs initTestCase first and then the slots in the order declared here, and pictures_data
// supplies the rows for pictures. The class lives in a source file, so its generated moc code has
// to be included at the end.
class TestImageCropper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dragMovesThePictureAndTheReleaseUpdatesThePreview();
    void onlyTheSliderZooms();
    void previewShowsThePartUnderTheFrame();
    void refusedPictureIsExplainedAndChangesNothing();
    void pictures_data();
    void pictures();
};

// The theme is applied once to the whole application, before the first widget exists, since the
// tests compare colours and sizes.
void TestImageCropper::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestImageCropper::dragMovesThePictureAndTheReleaseUpdatesThePreview() {
    CropperWorld world(QSize(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    QCOMPARE(world.cropper->loadPicture(coordinatePng(QSize(400, 200))),
             CropController::PictureCheck::Accepted);
    // The frame starts at (32, 36) in the view. An unmoved picture therefore has to shift by (-32,
    // -36) to put that point at the preview's origin.
    const QTransform framed = world.controller.previewTransform();
    QCOMPARE(framed, QTransform::fromTranslate(-32, -36));

    // Offsets count from the press at (100, 60): the move to (80, 50) and on to (60, 40) adds up
    // to (-40, -20).
    QTest::mousePress(world.view(), Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseMove(world.view(), QPoint(80, 50));
    QTest::mouseMove(world.view(), QPoint(60, 40));
    QCOMPARE(world.controller.translation(), QPointF(-40, -20));
    // The preview follows only once the picture is let go.
    QCOMPARE(world.controller.previewTransform(), framed);
    // The release position counts as a last move: (50, 30) lies (-50, -30) from the press. The
    // preview then adds the frame's offset, -32 - 50 = -82 and -36 - 30 = -66.
    QTest::mouseRelease(world.view(), Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(world.controller.translation(), QPointF(-50, -30));
    QCOMPARE(world.controller.previewTransform(), QTransform::fromTranslate(-82, -66));

    // A move without a pressed button does not drag.
    QTest::mouseMove(world.view(), QPoint(10, 10));
    QCOMPARE(world.controller.translation(), QPointF(-50, -30));
}

// The wheel over the cropper leaves the zoom alone and is passed on to what holds it; the
// owner's slider is the one way to zoom.
void TestImageCropper::onlyTheSliderZooms() {
    CropperWorld world(QSize(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    world.cropper->loadPicture(coordinatePng(QSize(400, 200)));
    // The spy starts after loading, so only signals caused by the wheel or the slider are counted.
    QSignalSpy zooms(world.cropper, &ImageCropper::zoomChanged);
    const QTransform framed = world.controller.previewTransform();

    // Half a notch, single notches and thirty notches in both directions must all be left
    // unaccepted.
    for (const int angle : {120, -120, 60, 120 * 30, -120 * 30})
        QVERIFY(!wheel(world.view(), angle));
    QCOMPARE(world.controller.scale(), 1.0);
    QCOMPARE(world.controller.previewTransform(), framed);
    QCOMPARE(world.zoom->currentValue(), 100.0);
    QCOMPARE(zooms.size(), 0);

    // One click on plus adds the step of 10 to 100, giving 110 and a scale of 1.1. The cropper
    // does not report this change back, so the spy stays empty.
    QTest::mouseClick(world.zoom->slider()->plusButton(), Qt::LeftButton);
    QCOMPARE(world.controller.scale(), 1.1);
    QCOMPARE(world.controller.previewTransform().m11(), 1.1);
    QVERIFY(!wheel(world.view(), -120));
    QCOMPARE(world.controller.scale(), 1.1);
    QCOMPARE(zooms.size(), 0);
}

void TestImageCropper::previewShowsThePartUnderTheFrame() {
    CropperWorld world(QSize(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    world.cropper->loadPicture(coordinatePng(QSize(400, 200)));
    // The grabbed image is measured in device pixels, so the sizes and positions below hold at a
    // device pixel ratio of 1. Preview pixel (100, 10) shows picture pixel (100 + 32, 10 + 36) =
    // (132, 46).
    QImage shown = world.preview->grab().toImage();
    QCOMPARE(shown.size(), QSize(254, 56));
    QCOMPARE(QColor(shown.pixel(0, 0)).name(), QColor(coordinateColour(32, 36)).name());
    QCOMPARE(QColor(shown.pixel(100, 10)).name(), QColor(coordinateColour(132, 46)).name());

    // In the title preview's box; fully transparent, the box's surface shows through.
    QFrame* box = world.thumbnail->box();
    QCOMPARE(QColor(box->grab().toImage().pixel(20, 20)).name(),
             QColor(coordinateColour(52, 56)).name());
    world.preview->setOpacity(0);
    QCOMPARE(QColor(box->grab().toImage().pixel(20, 20)).name(), QString("#1a1a1a"));
    // The preview takes no pointer input.
    QVERIFY(world.preview->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestImageCropper::refusedPictureIsExplainedAndChangesNothing() {
    CropperWorld world(QSize(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    world.cropper->loadPicture(coordinatePng(QSize(400, 200)));
    // Moves the picture away from its starting place, so that a refusal which reset the crop would
    // show up in the translation check below.
    world.controller.moveBy(QPointF(5, 5));
    QCOMPARE(world.cropper->loadPicture("name,number\n"),
             CropController::PictureCheck::NotAPicture);
    QVERIFY(world.cropper->messageLabel()->isVisible());
    QCOMPARE(world.cropper->messageLabel()->text(), QString("The file is not a picture."));
    QCOMPARE(world.controller.picture().size(), QSize(400, 200));
    QCOMPARE(world.controller.translation(), QPointF(5, 5));
    QVERIFY(screenshot::save(&world.window, "cropper_refused_picture"));

    // An accepted picture takes the earlier refusal message away, here even one of 50 by 50, which
    // is smaller than the preview.
    world.cropper->loadPicture(coordinatePng(QSize(50, 50)));
    QVERIFY(!world.cropper->messageLabel()->isVisible());
    QCOMPARE(ImageCropper::refusalText(CropController::PictureCheck::TooLarge,
                                       *lookupAppLocalizations("en")),
             QString("The picture is larger than 20 MB."));

    // The refusals are the catalogue's, in the chosen language.
    const AppLocalizations& german = *lookupAppLocalizations("de");
    QCOMPARE(ImageCropper::refusalText(CropController::PictureCheck::NotAPicture, german),
             QString("Die Datei ist kein Bild."));
    QCOMPARE(ImageCropper::refusalText(CropController::PictureCheck::Unreadable, german),
             QString("Die Datei konnte nicht gelesen werden."));
    // This result has no text of its own, so callers must be ready for an empty string.
    QCOMPARE(ImageCropper::refusalText(CropController::PictureCheck::Undecodable, german),
             QString());
    // The locale is set on the cropper alone, and the next refusal picks it up without the widget
    // being rebuilt.
    world.cropper->setLocale(QLocale(QLocale::German));
    world.cropper->loadPicture("name,number\n");
    QCOMPARE(world.cropper->messageLabel()->text(), QString("Die Datei ist kein Bild."));
}

void TestImageCropper::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("desktop") << QSize(700, 420) << "cropper_desktop";
    QTest::newRow("mobile") << QSize(360, 420) << "cropper_mobile";
}

void TestImageCropper::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    CropperWorld world(size);
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    QCOMPARE(world.cropper->loadPicture(sidewaysPhoto()), CropController::PictureCheck::Accepted);
    // Width and height have changed places against the stored 480 by 320, which shows that the
    // orientation was applied while loading.
    QCOMPARE(world.controller.picture().size(), QSize(320, 480));
    wheel(world.view(), -5 * 120);
    // No move is sent between press and release. The release alone carries the drag of (-40, -20).
    QTest::mousePress(world.view(), Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseRelease(world.view(), Qt::LeftButton, {}, QPoint(60, 40));
    QVERIFY(screenshot::save(&world.window, name));
}

// The application object has to exist before the test object creates widgets, and it outlives the
// test because it is declared first.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TestImageCropper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_image_cropper.moc"
