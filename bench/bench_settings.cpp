// Start-up load of the labels and a single settings write, on a typical and on a near-limit tfx.ini.
#include "labels/Labels.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tfx;

namespace {

// Every key the program stores, as the label editors and the document commands leave them.
QByteArray typicalFile()
{
    QByteArray bytes = "[CurrentFile]\nLedgerbookFile=/home/user/Budget.tfx\n";
    for (int n = 1; n <= Labels::kCount; ++n)
        bytes += "[field" + QByteArray::number(n) + "]\nf" + QByteArray::number(n) + "=Label "
            + QByteArray::number(n) + "\n";
    bytes += "[fieldcurr]\nfcurr=US\n[fielddate]\nfdate=mdy\n[fieldfont]\nffont=1\n[fieldfontsize]"
             "\nffontsize=1\n";
    return bytes;
}

// A hand-edited file just under the size limit, the keys at its end: the slowest file still read.
QByteArray nearLimitFile()
{
    const QByteArray tail = typicalFile();
    QByteArray filler;
    const QByteArray line = "; " + QByteArray(76, 'x') + "\n";
    while (filler.size() + line.size() + tail.size() < SettingsFile::kMaxFileSize)
        filler += line;
    return filler + tail;
}

// Lines that are neither sections, keys nor comments, keys at the end.
QByteArray nearLimitJunkFile()
{
    const QByteArray tail = typicalFile();
    QByteArray filler;
    const QByteArray line = QByteArray(78, 'j') + "\n";
    while (filler.size() + line.size() + tail.size() < SettingsFile::kMaxFileSize)
        filler += line;
    return filler + tail;
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void loadLabels(benchmark::State &state, const QByteArray &contents)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    put(settings.pathOf(kSettingsFileName), contents);
    Labels labels;
    for ([[maybe_unused]] auto _ : state) {
        loadLabels(labels, settings);
        benchmark::DoNotOptimize(labels.text[40]);
    }
    state.SetBytesProcessed(state.iterations() * contents.size());
}

void BM_LoadLabelsTypicalFile(benchmark::State &state)
{
    loadLabels(state, typicalFile());
}
void BM_LoadLabelsNearLimitFile(benchmark::State &state)
{
    loadLabels(state, nearLimitFile());
}

void BM_LoadLabelsNearLimitJunkFile(benchmark::State &state)
{
    loadLabels(state, nearLimitJunkFile());
}

void BM_WriteOneLabelTypicalFile(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    put(settings.pathOf(kSettingsFileName), typicalFile());
    int i = 0;
    for ([[maybe_unused]] auto _ : state)
        settings.write("field9", "f9", (i++ % 2) ? "Water" : "Well", kSettingsFileName);
}

} // namespace

BENCHMARK(BM_LoadLabelsTypicalFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLabelsNearLimitFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLabelsNearLimitJunkFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOneLabelTypicalFile)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
