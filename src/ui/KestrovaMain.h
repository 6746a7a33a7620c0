#pragma once
#include <QMainWindow>

// The main window. For now an empty window that opens centred and quits the program on close.
class KestrovaMain : public QMainWindow {
    Q_OBJECT
public:
    explicit KestrovaMain(QWidget *parent = nullptr);
};
