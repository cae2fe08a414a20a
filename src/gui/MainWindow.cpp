/*
 * Shows a plain window with the program's title and, where the desktop has a system tray, an icon
 * with a small menu. Whether m_tray is set decides what closing the window means: closeEvent()
 * hides the window when there is an icon and quits when there is none.
 */
#include "gui/MainWindow.h"

#include "util/product.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

namespace vorteka::gui {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(product::windowCaption());
    resize(640, 480);
    auto *label = new QLabel(product::titoloProgramma(), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);

    // Without a tray m_tray stays null, so the window is not hidden where no icon could bring it
    // back.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView), this);
        auto *menu = new QMenu(this);
        QAction *show = menu->addAction(QStringLiteral("Visualizza l'&Interfaccia"));
        connect(show, &QAction::triggered, this, [this] {
            showNormal();
            raise();
            activateWindow();
        });
        menu->addSeparator();
        QAction *quit = menu->addAction(QStringLiteral("&Uscita dal Programma"));
        connect(quit, &QAction::triggered, qApp, &QApplication::quit);
        m_tray->setContextMenu(menu);
        m_tray->setToolTip(product::titoloProgramma());
        // Other activation reasons, such as a single click, are ignored here.
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick)
                showNormal();
        });
        m_tray->show();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window only sends the program to the tray; leaving is an explicit command.
    if (m_tray) {
        hide();
        event->ignore();
    } else {
        QApplication::quit();
        event->accept();
    }
}

} // namespace vorteka::gui
