#include "mainwindow/QorMain.h"

#include "mainwindow/Version.h"

TfrmQorMain::TfrmQorMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(Programmtitel());
}
