// One layout pass of a three-line clamped label (height for a width, then the lines drawn)
// for an error text of 5 MB beside one that just fills the lines.
#include "support/benchmark_main.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
QString words(qsizetype size) {
    QString text;
    text.reserve(size);
    while (text.size() < size)
        text += QStringLiteral("ERROR_CODE_FROM_THE_SERVER ");
    text.truncate(size);
    return text;
}

void layOut(benchmark::State& state, qsizetype size) {
    LineClampLabel label(3);
    label.resize(400, 60);
    label.setText(words(size));
    for (auto _ : state) {
        benchmark::DoNotOptimize(label.heightForWidth(400));
        benchmark::DoNotOptimize(label.shownLines());
    }
}

void BM_FiveMegabyteText(benchmark::State& state) {
    layOut(state, 5 * 1024 * 1024);
}
BENCHMARK(BM_FiveMegabyteText)->Unit(benchmark::kMillisecond);

void BM_TextThatFillsTheLines(benchmark::State& state) {
    layOut(state, 200);
}
BENCHMARK(BM_TextThatFillsTheLines)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    QApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
