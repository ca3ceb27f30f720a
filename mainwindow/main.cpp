#include "mainwindow/QorMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TfrmQorMain hauptfenster;
    hauptfenster.show();
    return app.exec();
}
