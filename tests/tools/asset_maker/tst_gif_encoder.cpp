/*
 * Encodes palette images to GIF bytes and reads them back with Qt's own GIF reader, so the encoder
 * is judged by an independent decoder. Two helpers build the frames from an index function or from
 * seeded noise. The rows are chosen to stress different parts of the LZW compression, and a second
 * test covers the input that the encoder turns down.
 */
#include "gif_encoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

namespace {

QImage indexedFrame(QSize size, int colours, const std::function<int(int x, int y)>& indexAt) {
    QImage frame(size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        // 37 has no common factor with 256, so the red values of up to 256 entries all differ and
        // a wrong index shows as a wrong colour. Entry 7, for example, becomes (3, 125, 248).
        table << qRgb((i * 37) % 256, (i * 91) % 256, (255 - i) % 256);
    }
    // The table has to be in place before setPixel(), which refuses an index beyond its end.
    frame.setColorTable(table);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            frame.setPixel(x, y, uint(indexAt(x, y)));
        }
    }
    return frame;
}

// The same seed gives the same picture on each run, so a failure can be repeated.
QImage noise(QSize size, int colours, quint32 seed) {
    QRandomGenerator random(seed);
    return indexedFrame(size, colours, [&](int, int) { return int(random.bounded(colours)); });
}

} // namespace

class TestGifEncoder : public QObject {
    Q_OBJECT
private slots:
    void framesSurviveARoundTrip_data() {
        QTest::addColumn<QList<QImage>>("frames");
        const auto stripes = [](int x, int y) { return (x + y) % 3; };
        QTest::newRow("single pixel")
            << QList<QImage>{indexedFrame({1, 1}, 2, [](int, int) { return 1; })};
        // GIF colour tables hold a power of two, so 3 colours need a table of 4.
        QTest::newRow("three colours, padded table")
            << QList<QImage>{indexedFrame({17, 3}, 3, stripes), indexedFrame({17, 3}, 3, stripes)};
        // When each code covers one pixel more than the last, about 283 codes cover the 40,000
        // pixels, enough to push the code width up to 9 bits.
        QTest::newRow("long runs widen the codes")
            << QList<QImage>{indexedFrame({200, 200}, 2, [](int, int) { return 0; })};
        // GIF codes stop at 12 bits, or 4096 entries. The 65,536 random pixels of a frame need
        // more codes than that, so the encoder must cope with a full table.
        QTest::newRow("noise fills the code table, few colours")
            << QList<QImage>{noise({256, 256}, 4, 1), noise({256, 256}, 4, 2)};
        QTest::newRow("noise fills the code table, full palette")
            << QList<QImage>{noise({320, 240}, 256, 3), noise({320, 240}, 256, 4)};
    }

    void framesSurviveARoundTrip() {
        QFETCH(QList<QImage>, frames);
        QByteArray bytes = GifEncoder::encode(frames, 5);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        QCOMPARE(reader.imageCount(), frames.size());
        QCOMPARE(reader.loopCount(), -1);
        for (const QImage& expected : frames) {
            const QImage decoded = reader.read();
            QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
            // Both sides are converted to plain RGB because the decoder need not return the same
            // pixel format or palette; only the colours seen count.
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(reader.nextImageDelay(), 50); // 5 centiseconds
    }

    void rejectsUnusableFrames_data() {
        QTest::addColumn<QList<QImage>>("frames");
        // A usable frame by itself, so each row below that uses it breaks just one rule.
        const QImage small = indexedFrame({4, 4}, 2, [](int, int) { return 0; });
        QTest::newRow("no frames") << QList<QImage>{};
        QTest::newRow("not palette based")
            << QList<QImage>{small.convertToFormat(QImage::Format_RGB32)};
        QTest::newRow("sizes differ")
            << QList<QImage>{small, indexedFrame({5, 4}, 2, [](int, int) { return 0; })};
    }

    void rejectsUnusableFrames() {
        QFETCH(QList<QImage>, frames);
        QVERIFY(GifEncoder::encode(frames, 5).isEmpty());
    }
};

QTEST_MAIN(TestGifEncoder)
#include "tst_gif_encoder.moc"
