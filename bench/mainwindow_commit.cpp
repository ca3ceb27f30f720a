// SPDX-License-Identifier: GPL-3.0-or-later
// Committing a booking at row 0 of a 100,000-booking book through the main window: the row is
// inserted, numbers and balances are recomputed from row 0, and the journal is redrawn.

#include "controls/DecimalNumberEdit.h"
#include "core/KassenbuchDokument.h"
#include "dialogs/Meldungsdienst.h"
#include "mainwindow/JournalAnsicht.h"
#include "mainwindow/JournalModel.h"
#include "mainwindow/QorMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Kern;

namespace {

// BM_BuchenInZeileNull expects exactly one more than this after its commit, so fuelle must have
// booked every one.
constexpr int Buchungen = 100000;

// Answers every message with Ja, so the benchmark can delete the booking again.
class JaDienst : public Meldungsdienst
{
public:
    // Answers Yes without showing anything, so no dialog waits for a click in the offscreen run.
    QMessageBox::StandardButton zeige(const TMeldung &) override { return QMessageBox::Yes; }
};

// Set in main before the benchmarks run; teil() dereferences it, so it must not be called earlier.
TfrmQorMain *fenster = nullptr;

template <class T>
T *teil(const char *name)
{
    // Looks the child up by its objectName; the result is nullptr when no child has that name.
    return fenster->findChild<T *>(QString::fromLatin1(name));
}

void fuelle(KassenbuchDokument &dokument)
{
    // The opening balance is 1,000,000 units. About a third of the bookings are expenses of at
    // most 1,076 cents each, roughly 358,700 units in all, so the balance stays positive
    // throughout.
    dokument.SetzeAnfangsbestand(Betrag::Cent(1000000 * 100));
    for (int i = 0; i < Buchungen; ++i) {
        TEingabe b;
        if (i % 3 != 2)
            b.Einnahme = Betrag::Cent(100 + i % 977);
        else
            b.Ausgabe = Betrag::Cent(100 + i % 977);
        b.Konto = QStringLiteral("4711");
        b.Datum = QStringLiteral("01.01");
        b.Text = QStringLiteral("Buchung %1").arg(i);
        // Row i is the current end of the journal, so each booking is appended.
        dokument.Buche(i, false, b, TVormonat::Zulassen);
    }
}

void BM_BuchenInZeileNull(benchmark::State &state)
{
    auto *lvListe = teil<TJournalAnsicht>("lvListe");
    auto *ediDatum = teil<QLineEdit>("ediDatum");
    auto *nedEin = teil<QLineEdit>("nedEin");
    auto *ediText = teil<QLineEdit>("ediText");
    for (auto _ : state) {
        state.PauseTiming();
        // This setup is untimed. Pending events are processed so that the selection and the field
        // texts are settled before the clock resumes.
        lvListe->WaehleZeile(0);
        ediDatum->setText(QStringLiteral("01.01"));
        nedEin->setText(QStringLiteral("12"));
        ediText->setText(QStringLiteral("Neu"));
        QApplication::processEvents();
        state.ResumeTiming();

        // Only the Return key and the redraw it triggers are timed.
        QTest::keyClick(ediText, Qt::Key_Return);
        QApplication::processEvents(); // the journal redraws

        state.PauseTiming();
        if (fenster->Dokument().Buch().Buchungen.size() != Buchungen + 1)
            state.SkipWithError("booking was not committed");
        // Deleting the new booking again, confirmed by JaDienst, restores the book to its original
        // size, so every round inserts into the same number of rows.
        lvListe->WaehleZeile(0);
        teil<QAction>("A_BuchLoeschen")->trigger();
        state.ResumeTiming();
    }
}

void BM_JournalBlaettern(benchmark::State &state)
{
    // Paging through the journal: the view asks the model for the visible rows only.
    auto *lvListe = teil<TJournalAnsicht>("lvListe");
    QScrollBar *balken = lvListe->verticalScrollBar();
    int wert = 0;
    for (auto _ : state) {
        // Each step advances 16,949 positions and wraps at the scrollbar maximum. The std::max
        // guards against a modulo by zero when there is nothing to scroll.
        wert = (wert + 997 * 17) % std::max(1, balken->maximum());
        balken->setValue(wert);
        // repaint() draws at once, unlike update(), so the painting falls inside the timed round.
        lvListe->viewport()->repaint();
    }
}

} // namespace

// The round count is fixed because each round inserts and deletes a booking, and the timing is
// paused for part of every round.
BENCHMARK(BM_BuchenInZeileNull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_JournalBlaettern)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Test mode moves settings and data paths away from the user's own, so the run leaves them
    // untouched.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    JaDienst meldungen;
    TfrmQorMain w(&meldungen);
    w.show();
    QApplication::processEvents();
    fenster = &w;
    // The book is filled after the window is shown and before any benchmark runs, so both
    // benchmarks see all 100,000 bookings.
    fuelle(w.Dokument());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
