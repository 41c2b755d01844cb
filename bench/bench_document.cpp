// How long "Save as PDF…" takes once its dialog is answered, for the longest loan a schedule lists (200,000 at 6 % over
// 1,200 payments, 25 pages of A4 or 27 of Letter): the document filled from the window (every cell as it shows it), the
// PDF painted into memory, and the whole save to a file through QSaveFile. Run: build/bench/bench_document (offscreen;
// add
// --benchmark_repetitions=9 on a busy machine). The goal: well under a second.

#include "frmschedule.h"
#include "scheduledocument.h"
#include "scheduleoutput.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

frmSchedule *window = nullptr;

void fill(benchmark::State &state)
{
    for (auto _ : state) {
        const ScheduleDocument document = window->document();
        benchmark::DoNotOptimize(document.rows.size());
    }
}

void paint(benchmark::State &state)
{
    const ScheduleDocument document = window->document();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        document.writePdf(&buffer);
        bytes = buffer.size();
    }
    state.counters["bytes"] = double(bytes);
    // The pages, from the texts on the last.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(ScheduleDocument::resolution);
    writer.setPageLayout(document.pageLayout);
    QList<ScheduleDocument::DrawnText> drawn;
    document.paint(&writer, &drawn);
    state.counters["pages"] = drawn.isEmpty() ? 0 : drawn.last().page;
}

void save(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("schedule.pdf"));
    for (auto _ : state) {
        const QString said = ScheduleOutput::save(window->document(), path);
        benchmark::DoNotOptimize(said.size());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    window = new frmSchedule;
    window->showSchedule(calc::CalculatorKind::AmortizedLoan, {"200000", "6", "1200"}, QStringLiteral("$ 1,002.52"));
    benchmark::RegisterBenchmark("document/fill, 1,200 payments", fill)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("document/PDF in memory, 1,200 payments", paint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("document/saved to a file, 1,200 payments", save)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete window;
    return 0;
}
