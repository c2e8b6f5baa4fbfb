#include "mainmenu.h"
#include "ui_MainMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>

MainMenu::MainMenu(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::MainMenu>()) {
    ui->setupUi(this);
}

MainMenu::~MainMenu() = default;

// Unloading the main window ends the program at once, without a question.
void MainMenu::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}
