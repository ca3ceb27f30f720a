// Committing a booking at row 0 of a 100,000-booking book through the main window: the row is
// inserted, numbers and balances are recomputed from row 0, and the journal is redrawn.

#include "controls/DecimalNumberEdit.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/QorMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>

#include <benchmark/benchmark.h>

using namespace Kern;

namespace {

constexpr int Buchungen = 100000;

// Answers every message with Ja, so the benchmark can delete the booking again.
class JaDienst : public Meldungsdienst
{
public:
    QMessageBox::StandardButton zeige(const TMeldung &) override { return QMessageBox::Yes; }
};

TfrmQorMain *fenster = nullptr;

void fuelle(TfrmQorMain &w)
{
    const BetragFormat format(BetragMuster);
    for (int i = 0; i < Buchungen; ++i) {
        w.SetLeerZeile(i);
        const bool einnahme = i % 3 != 2;
        const QString betrag = format.format(Betrag(100 + i % 977) * 100);
        w.SetZeile(i, einnahme ? betrag : QString(), einnahme ? QString() : betrag, QStringLiteral("4711"),
                   QString(), QStringLiteral("01.01."), QStringLiteral("Buchung %1").arg(i));
    }
    w.Kassenbuch().Anfangsbestand = Betrag(1000000) * 10000;
    w.BestandUpdate(0);
}

void BM_BuchenInZeileNull(benchmark::State &state)
{
    TfrmQorMain &w = *fenster;
    for (auto _ : state) {
        state.PauseTiming();
        w.WaehleZeile(0);
        w.ediDatum->setText(QStringLiteral("01.01"));
        w.nedEin->setText(QStringLiteral("12"));
        w.ediText->setText(QStringLiteral("Neu"));
        QApplication::processEvents();
        state.ResumeTiming();

        w.ediTextKeyPress(QChar(13));
        QApplication::processEvents(); // the journal redraws

        state.PauseTiming();
        if (w.Kassenbuch().Buchungen.size() != Buchungen + 1)
            state.SkipWithError("booking was not committed");
        w.WaehleZeile(0);
        w.A_BuchLoeschenExecute();
        state.ResumeTiming();
    }
}

void BM_JournalBlaettern(benchmark::State &state)
{
    // Paging through the journal: the view asks the model for the visible rows only.
    TfrmQorMain &w = *fenster;
    QScrollBar *balken = w.lvListe->verticalScrollBar();
    int wert = 0;
    for (auto _ : state) {
        wert = (wert + 997 * 17) % std::max(1, balken->maximum());
        balken->setValue(wert);
        w.lvListe->viewport()->repaint();
    }
}

} // namespace

BENCHMARK(BM_BuchenInZeileNull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_JournalBlaettern)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    JaDienst meldungen;
    TfrmQorMain w(&meldungen);
    w.show();
    QApplication::processEvents();
    fuelle(w);
    fenster = &w;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
