/*
 * Checks that a picture's size is judged before it is decoded: the callback that chooses the
 * decoding size may run only for a readable picture within largestPictureSide. Each row supplies
 * bytes, whether the callback is expected, and the size that should come out.
 */
#include "ui/shared/utils/bounded_picture.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>

namespace {

// QBuffer writes straight into bytes, so nothing needs flushing before the return.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestBoundedPicture : public QObject {
    Q_OBJECT
private slots:
    void decodesOnlyWhatItMay_data();
    void decodesOnlyWhatItMay();
};

// The two rows one pixel over the bound have a side of 1, so they fail on a single dimension and
// not on area.
void TestBoundedPicture::decodesOnlyWhatItMay_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Whether the size to decode at is asked: only for a picture within the bound.
    QTest::addColumn<bool>("asked");
    // Empty: no picture comes out.
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("no bytes") << QByteArray() << false << QSize();
    QTest::newRow("no picture") << QByteArray("not a picture at all") << false << QSize();
    QTest::newRow("as wide as allowed") << png({largestPictureSide, 1}) << true << QSize(80, 1);
    QTest::newRow("wider than allowed") << png({largestPictureSide + 1, 1}) << false << QSize();
    QTest::newRow("taller than allowed") << png({1, largestPictureSide + 1}) << false << QSize();
    QTest::newRow("small, at the size asked") << png({40, 20}) << true << QSize(80, 40);
}

// The size asked for is twice the picture's width, at most 80, the height following it.
void TestBoundedPicture::decodesOnlyWhatItMay() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asked);
    QFETCH(QSize, decoded);
    bool wasAsked = false;
    const QImage picture = decodeBoundedPicture(bytes, [&wasAsked](QSize size) {
        wasAsked = true;
        // A 40x20 picture gets a bound 80 wide and becomes 80x40. For a very wide one the height
        // rounds down to 0, which expandedTo lifts to 1.
        const QSize bound(std::min(2 * size.width(), 80), largestPictureSide);
        return size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
    });
    QCOMPARE(wasAsked, asked);
    QCOMPARE(picture.isNull(), decoded.isEmpty());
    if (!decoded.isEmpty())
        QCOMPARE(picture.size(), decoded);
}

QTEST_MAIN(TestBoundedPicture)

#include "tst_bounded_picture.moc"
