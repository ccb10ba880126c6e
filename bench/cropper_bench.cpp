// Cropping a 12-megapixel photo taken sideways (EXIF orientation 6) to the 254 by 56 title
// picture, from its file bytes, beside decoding the same bytes once with QImageReader
// turning it upright: the crop may cost at most 1.3 times the decode.
#include "core/shared/utils/crop_controller.h"
#include "exif_jpeg.h"
#include "support/benchmark_main.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Soft gradients with scattered shapes, so that the JPEG is about as dense as a photo.
QImage photo() {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(190, 120, 60));
    gradient.setColorAt(1, QColor(40, 70, 120));
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), gradient);
    QRandomGenerator random(12);
    for (int shape = 0; shape < 4000; ++shape) {
        painter.setBrush(QColor::fromRgb(random.generate() | 0xFF000000));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(random.bounded(4000), random.bounded(3000)),
                            random.bounded(4, 60), random.bounded(4, 60));
    }
    return picture;
}

const QByteArray& sidewaysPhoto() {
    static const QByteArray bytes = jpegWithExifOrientation(photo(), 6, 90);
    return bytes;
}

void decodeOnce(benchmark::State& run) {
    const QByteArray& bytes = sidewaysPhoto();
    for (auto _ : run) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        QImage upright = reader.read();
        benchmark::DoNotOptimize(upright.constBits());
    }
    run.counters["megabytes"] = double(bytes.size()) / (1024 * 1024);
}

// From the file bytes to the base64 title picture, at the zoom the slider passes.
void cropToTitle(benchmark::State& run) {
    const QByteArray& bytes = sidewaysPhoto();
    const double zoom = double(run.range(0)) / 100;
    for (auto _ : run) {
        CropController controller;
        controller.setImageBytes(bytes);
        controller.updatePreview(zoom);
        controller.moveBy(QPointF(-700, -900));
        std::optional<QString> title = controller.handleCrop();
        benchmark::DoNotOptimize(title);
    }
}

} // namespace

BENCHMARK(decodeOnce)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(cropToTitle)->Arg(100)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    QGuiApplication application(argc, argv);
    sidewaysPhoto();
    return benchmark_main::run(argc, argv);
}
