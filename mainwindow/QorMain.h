#pragma once

#include <QMainWindow>

class TfrmQorMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmQorMain(QWidget *parent = nullptr);
};
