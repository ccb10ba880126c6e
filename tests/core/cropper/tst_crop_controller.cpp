/*
 * Checks CropController by feeding it pictures whose pixels tell their own position, then reading
 * back what the cut shows. The helpers at the top build and encode such pictures. The table tests
 * call the static cropFramedPart directly, while the others drive an instance through loading,
 * moving, zooming, updateCrop and handleCrop. Refused or missing input is tested as well: it has
 * to leave the earlier picture, placement and cropped result as they were.
 */
#include "core/shared/utils/crop_controller.h"
#include "exif_jpeg.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <cstdlib>

namespace {

// Every pixel tells where it came from.
QRgb coordinateColour(int x, int y) {
    // Red and green hold the low bytes of x and y, blue their high parts, so positions stay
    // distinct below 4096 in both directions. Example: (574, 186) gives red 62, green 186 and blue
    // 0x20, since 574 is 2 * 256 + 62. Pixel (0, 0) is plain black and cannot be told from the
    // fill.
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

QImage coordinatePicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, coordinateColour(x, y));
    }
    return picture;
}

QByteArray encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    // The buffer writes straight into bytes, and it has to be open before save can use it as a
    // device.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Landscape quadrants: red top left, green top right, blue bottom left, white bottom right.
QImage quadrantPicture() {
    QImage picture(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The borders at 20 and 10 halve both sides, so after a quarter turn each quadrant is
            // still a quadrant, just in another corner.
            const bool right = x >= 20;
            const bool bottom = y >= 10;
            picture.setPixel(x, y,
                             bottom ? (right ? qRgb(255, 255, 255) : qRgb(0, 0, 255))
                                    : (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
        }
    }
    return picture;
}

// JPEG is lossy, so colours are compared channel by channel with room for 48 steps. The test
// colours differ by 255 in at least one channel, so they cannot be mistaken for one another.
bool near(QRgb actual, QRgb expected, int tolerance = 48) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// Builds a scale followed by a move: the translation is in resized pixels and is not multiplied by
// the scale.
QTransform placement(double scale, QPointF translation) {
    return QTransform(scale, 0, 0, scale, translation.x(), translation.y());
}

// An output pixel and the picture pixel it shows; a negative picture pixel means black.
using Probe = std::pair<QPoint, QPoint>;

// The CRC-32 that PNG uses, worked out bit by bit with the lowest bit first. The register starts
// with all bits set and is inverted at the end.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast matters where char is signed: byte 0x89 would otherwise widen to 0xFFFFFF89 and
        // flip the upper bits of the register. In the inner loop 0 - (crc & 1) is all ones or
        // zero, which applies the polynomial just when the bit shifted out is 1.
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A well-formed PNG whose header claims a picture far beyond the reader's allocation limit.
QByteArray hugePngHeader() {
    QByteArray png = encoded(coordinatePicture(QSize(4, 4)), "PNG");
    const QByteArray side = QByteArray::fromHex("00030d40"); // 200000 pixels
    // A PNG starts with an 8 byte signature, then the header chunk's length at 8 and its type at
    // 12. Its data begins at 16 with the width, followed by the height at 20, both as big-endian
    // 32 bit numbers.
    png.replace(16, 4, side);
    png.replace(20, 4, side);
    // The header chunk's type and data (at 12, 17 bytes) are covered by its CRC (at 29).
    const quint32 crc = crc32(png.mid(12, 17));
    // Stores the checksum with its highest byte first, using shifts of 24, 16, 8 and 0. With the
    // old checksum the header itself would be invalid, and the row would no longer test the
    // claimed size.
    for (int index = 0; index < 4; ++index)
        png[29 + index] = char(crc >> (24 - 8 * index));
    return png;
}

} // namespace

// Lets the enum travel in a QVariant, which is how addColumn, newRow and QFETCH pass values from a
// data table to its test.
Q_DECLARE_METATYPE(CropController::PictureCheck)

class TestCropController : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the private slots in the order declared here. A slot ending in _data fills a
    // table for the slot named without that ending, which then runs once per row.
    void framedPart_data();
    void framedPart();
    void sidewaysPhotoIsCroppedUpright();
    void zoomKeepsTheTopLeftPointAndPreviewFollowsTheFrame();
    void dragMovesWithoutBound();
    void noPictureGivesNothing();
    void refusedBytesChangeNothing_data();
    void refusedBytesChangeNothing();
    void oversizedFileIsNotRead();
};

// The expected pixels put the frame's corner at (32, 36) minus the translation, measured in the
// resized picture. Where that lies inside the picture, the cut starts 2 pixels further in. At
// scale 1 without translation, output (0, 0) therefore shows (34, 38), and the last output pixel
// (253, 55) shows (287, 93).
void TestCropController::framedPart_data() {
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<QList<Probe>>("probes");
    const QPoint black(-1, -1);
    QTest::newRow("covered, 2 further right and down")
        << QSize(300, 100) << 1.0 << QPointF(0, 0)
        << QList<Probe>{{{0, 0}, {34, 38}}, {{253, 55}, {287, 93}}};
    // The corner falls at 32 - 40 = -8, so eight black columns come first and picture column 0
    // follows at output 8 without the shift of 2. Vertically the shift remains, hence row 38.
    QTest::newRow("frame past the left edge")
        << QSize(300, 100) << 1.0 << QPointF(40, 0)
        << QList<Probe>{{{7, 10}, black}, {{8, 0}, {0, 38}}, {{253, 55}, {245, 93}}};
    // Here the corner is exactly (0, 0). The cut begins at (2, 2), so the picture's last pixel
    // (99, 39) lands on (97, 37), and column 98 and row 38 are the first black ones.
    QTest::newRow("small picture, rest black") << QSize(100, 40) << 1.0 << QPointF(32, 36)
                                               << QList<Probe>{{{0, 0}, {2, 2}},
                                                               {{97, 37}, {99, 39}},
                                                               {{98, 0}, black},
                                                               {{0, 38}, black},
                                                               {{253, 55}, black}};
    // The picture shrinks to 500 by 200 before the cut, so one output step covers two picture
    // pixels: (253 + 34) * 2 = 574 and (55 + 38) * 2 = 186.
    QTest::newRow("half scale resizes first")
        << QSize(1000, 400) << 0.5 << QPointF(0, 0)
        << QList<Probe>{{{0, 0}, {68, 76}}, {{1, 1}, {70, 78}}, {{253, 55}, {574, 186}}};
    // Outputs (0, 0) and (1, 1) are pixels (34, 38) and (35, 39) of the enlarged picture, and
    // halving leads both back to (17, 19). Output column 2 is 36 there and gives 18.
    QTest::newRow("double scale samples each pixel twice")
        << QSize(300, 100) << 2.0 << QPointF(0, 0)
        << QList<Probe>{{{0, 0}, {17, 19}}, {{1, 1}, {17, 19}}, {{2, 0}, {18, 19}}};
    // The corner is (31.5, 36.5), which rounds to (32, 37); the shift of 2 then gives (34, 39).
    QTest::newRow("half pixels round away from zero")
        << QSize(300, 100) << 1.0 << QPointF(0.5, -0.5) << QList<Probe>{{{0, 0}, {34, 39}}};
    // The corner is limited to the last pixel, which the cut keeps.
    QTest::newRow("picture far up left: its last pixel only")
        << QSize(300, 100) << 1.0 << QPointF(-5000, -5000)
        << QList<Probe>{{{0, 0}, {299, 99}}, {{1, 0}, black}, {{253, 55}, black}};
    // Three pixels at 0.1 make 0.3, which rounds to an empty picture. The result still has its
    // full size and format.
    QTest::newRow("scale too small for one pixel: all black")
        << QSize(3, 3) << 0.1 << QPointF(0, 0) << QList<Probe>{{{0, 0}, black}};
}

void TestCropController::framedPart() {
    QFETCH(QSize, pictureSize);
    QFETCH(double, scale);
    QFETCH(QPointF, translation);
    QFETCH(QList<Probe>, probes);
    const QImage result = CropController::cropFramedPart(coordinatePicture(pictureSize),
                                                         placement(scale, translation));
    QCOMPARE(result.size(), QSize(254, 56));
    QCOMPARE(result.format(), QImage::Format_RGB888);
    for (const auto& [output, source] : probes) {
        const QRgb expected =
            source.x() < 0 ? qRgb(0, 0, 0) : coordinateColour(source.x(), source.y());
        QCOMPARE(QColor(result.pixel(output)).name(), QColor(expected).name());
    }
}

// A photo taken sideways: stored 40 by 20, upright 20 by 40 once turned a quarter clockwise.
void TestCropController::sidewaysPhotoIsCroppedUpright() {
    CropController controller;
    const QByteArray photo = jpegWithExifOrientation(quadrantPicture(), 6, 100);
    QCOMPARE(controller.setImageBytes(photo), CropController::PictureCheck::Accepted);
    QCOMPARE(controller.picture().size(), QSize(20, 40));
    QCOMPARE(controller.imageBytes(), std::optional(photo));

    // Zooming comes first because it also scales the translation. The move then adds just what is
    // missing to reach (34, 38), whatever the zoom left there.
    controller.updatePreview(5);
    controller.moveBy(QPointF(34, 38) - controller.translation());
    const std::optional<QString> cropped = controller.handleCrop();
    QVERIFY(cropped);
    const QByteArray jpeg = QByteArray::fromBase64(cropped->toLatin1());
    // The three bytes with which a JPEG file starts; loading it as JPEG below checks the rest.
    QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
    QImage result;
    QVERIFY(result.loadFromData(jpeg, "JPEG"));
    QCOMPARE(result.size(), QSize(254, 56));
    // Upright, the stored bottom-left (blue) is the top-left and the stored top-left (red)
    // the top-right; the resized picture is 100 by 200 and starts 2 pixels in.
    QVERIFY(near(result.pixel(10, 20), qRgb(0, 0, 255)));
    // Output (80, 20) is pixel (78, 18) of the resized picture, which is (15, 3) upright. That is
    // right of the border at 10 and so in the red quadrant.
    QVERIFY(near(result.pixel(80, 20), qRgb(255, 0, 0)));
    QVERIFY(near(result.pixel(0, 0), qRgb(0, 0, 0)));
    QVERIFY(near(result.pixel(200, 20), qRgb(0, 0, 0)));
}

void TestCropController::zoomKeepsTheTopLeftPointAndPreviewFollowsTheFrame() {
    CropController controller;
    QVERIFY(controller.setImageBytes(encoded(coordinatePicture(QSize(50, 50)), "PNG")) ==
            CropController::PictureCheck::Accepted);
    // The spy is created after loading, so it counts the signals of the three following steps
    // only: the move, the zoom and updateCrop.
    QSignalSpy changes(&controller, &CropController::changed);
    controller.moveBy(QPointF(10, 20));
    controller.updatePreview(2);
    QCOMPARE(controller.scale(), 2.0);
    // Zooming from 1 to 2 doubles the translation (10, 20) too, which keeps the same picture point
    // at the top left of the view.
    QCOMPARE(controller.translation(), QPointF(20, 40));
    QCOMPARE(controller.previewTransform(), QTransform());
    controller.updateCrop();
    // The preview stays at identity until updateCrop, then takes the editor's placement relative
    // to the frame: 20 - 32 = -12 and 40 - 36 = 4.
    QCOMPARE(controller.previewTransform(), placement(2, QPointF(-12, 4)));
    QCOMPARE(changes.size(), 3);

    // A scale has to be a positive number. NaN needs its own case, as each ordering comparison
    // with it is false and a test for scale <= 0 alone would let it through.
    for (const double ignored : {0.0, -1.0, qQNaN()}) {
        controller.updatePreview(ignored);
        QCOMPARE(controller.scale(), 2.0);
    }
}

void TestCropController::dragMovesWithoutBound() {
    CropController controller;
    // Works without a picture: moves simply add up, even far outside the frame.
    controller.moveBy(QPointF(-900, 700));
    controller.moveBy(QPointF(-100, 300));
    QCOMPARE(controller.translation(), QPointF(-1000, 1000));
    QCOMPARE(controller.scale(), 1.0);
}

void TestCropController::noPictureGivesNothing() {
    CropController controller;
    QCOMPARE(controller.handleCrop(), std::nullopt);
    QVERIFY(controller.setImageBytes(encoded(coordinatePicture(QSize(8, 8)), "PNG")) ==
            CropController::PictureCheck::Accepted);
    controller.updatePreview(1.5);
    QVERIFY(controller.handleCrop());
    controller.clear();
    QCOMPARE(controller.handleCrop(), std::nullopt);
    QVERIFY(controller.picture().isNull());
    QCOMPARE(controller.editorTransform(), QTransform());
    QCOMPARE(controller.previewTransform(), QTransform());
}

void TestCropController::refusedBytesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CropController::PictureCheck>("check");
    QTest::addColumn<QString>("logged");
    QByteArray padded = encoded(coordinatePicture(QSize(4, 4)), "PNG");
    // Zero bytes after the complete PNG bring it to one byte over the limit, so the size alone is
    // what has it refused.
    padded.append(QByteArray(CropController::maxPictureBytes + 1 - padded.size(), '\0'));
    QTest::newRow("a picture over 20 MB")
        << padded << CropController::PictureCheck::TooLarge << QString();
    QTest::newRow("text") << QByteArray("name;number\nbread;1\n")
                          << CropController::PictureCheck::NotAPicture << QString();
    QTest::newRow("empty") << QByteArray() << CropController::PictureCheck::NotAPicture
                           << QString();
    QTest::newRow("a PDF") << QByteArray("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n")
                           << CropController::PictureCheck::NotAPicture << QString();
    // The first 200 bytes still identify a JPEG, so the expected check is Undecodable, not
    // NotAPicture, and a warning is logged.
    QTest::newRow("a cut JPEG") << encoded(coordinatePicture(QSize(64, 64)), "JPEG").left(200)
                                << CropController::PictureCheck::Undecodable
                                << "The picture could not be decoded:.*";
    QTest::newRow("a PNG claiming 200000 by 200000")
        << hugePngHeader() << CropController::PictureCheck::Undecodable
        << "The picture could not be decoded:.*";
}

void TestCropController::refusedBytesChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(CropController::PictureCheck, check);
    QFETCH(QString, logged);
    CropController controller;
    const QByteArray first = encoded(coordinatePicture(QSize(30, 10)), "PNG");
    QVERIFY(controller.setImageBytes(first) == CropController::PictureCheck::Accepted);
    controller.moveBy(QPointF(3, 4));
    controller.updateCrop();
    // Keeps the cropped result from before the refused call, so the last comparison covers picture
    // and placement together.
    const std::optional<QString> before = controller.handleCrop();
    QSignalSpy changes(&controller, &CropController::changed);

    // Both expectations have to be set before the call. An ignored message that never arrives
    // fails the test, and in the other rows any warning does.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    else
        QTest::failOnWarning(QRegularExpression(".*"));
    QCOMPARE(controller.setImageBytes(bytes), check);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(controller.imageBytes(), std::optional(first));
    QCOMPARE(controller.picture().size(), QSize(30, 10));
    QCOMPARE(controller.translation(), QPointF(3, 4));
    QCOMPARE(controller.handleCrop(), before);
}

void TestCropController::oversizedFileIsNotRead() {
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(encoded(coordinatePicture(QSize(4, 4)), "PNG"));
    // Growing the file fills it with zeros, so it holds a readable PNG at one byte over the limit.
    // Cut to exactly the limit below, the same file is accepted.
    QVERIFY(file.resize(CropController::maxPictureBytes + 1));
    file.close();
    CropController controller;
    QCOMPARE(controller.setImageFile(file.fileName()), CropController::PictureCheck::TooLarge);
    QVERIFY(file.resize(CropController::maxPictureBytes));
    QCOMPARE(controller.setImageFile(file.fileName()), CropController::PictureCheck::Accepted);
    QCOMPARE(controller.picture().size(), QSize(4, 4));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The picture file could not be read:.*"));
    QCOMPARE(controller.setImageFile(file.fileName() + ".gone"),
             CropController::PictureCheck::Unreadable);
}

// Starts the tests with an application object. The moc output is included afterwards because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCropController)
#include "tst_crop_controller.moc"
