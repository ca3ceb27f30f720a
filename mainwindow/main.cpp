// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Zahlenformat.h"
#include "mainwindow/QorMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

int main(int argc, char *argv[])
{
    // A file-size limit reached while saving fails the write and gives the program's message,
    // instead of ending the program with the book unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velt"));
    QCoreApplication::setApplicationName(QStringLiteral("Qorvik"));

    // Amounts in the user's number format, German where the system names none.
    QLocale::setDefault(Kern::Zahlenformat());

    // German captions of the standard buttons (Ja, Nein, Abbrechen) and Qt's own dialogs.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexte);

    TfrmQorMain hauptfenster;
    hauptfenster.show();
    return app.exec();
}
