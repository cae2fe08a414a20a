/*
 * Lets the user pick or type a name, enter a password and start the main program, or start it
 * without a user. The constructor builds the widgets and fills the list from StarterLogin; each
 * change of the name then updates the lock picture. Both buttons ask StarterLogin for the
 * arguments and end in launch(), which hides the window, starts the program and accepts the
 * dialog. The window keeps a reference to the StarterLogin, which must outlive it.
 */
#include "gui/starter/StarterLoginWindow.h"

#include "gui/UserPicture.h"
#include "launcher/starter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// A clock face drawn in code. The circle runs from 4 to 44, so its centre is (24, 24), where both
// hands begin, and half of the 3-pixel pen still fits inside the 48-pixel picture.
QPixmap logoPicture()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 3));
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(QRect(4, 4, 40, 40));
    p.drawLine(24, 24, 24, 11);
    p.drawLine(24, 24, 33, 28);
    return pixmap;
}

} // namespace

// The customised hints leave a title bar without asking for a close button. Escape still rejects
// the dialog, as QDialog's key handling is not replaced.
StarterLoginWindow::StarterLoginWindow(StarterLogin &login, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_login(login)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(tr("Vorteka - Selezione Utente"));

    auto *image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(logoPicture());
    auto *label1 = new QLabel(tr("Vorteka è stato predisposto per funzionare in Multiutenza. Per procedere "
                                 "occorre inserire un nominativo e la relativa password (se presente)."),
                              this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    auto *label4 =
        new QLabel(tr("Se non si desidera utilizzare questa funzionalità selezionare il pulsante 'Avvia "
                      "Normalmente', in questo caso Vorteka sarà avviato in modalità Singolo Utente."),
                   this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);

    m_nome = new QComboBox(this);
    m_nome->setObjectName(QStringLiteral("cbNomeUtente"));
    m_nome->setEditable(true);
    // Pressing Enter on a typed name must not add it to the list: the item indexes are passed to
    // StarterLogin and have to keep matching the order of names().
    m_nome->setInsertPolicy(QComboBox::NoInsert);
    m_nome->addItems(m_login.names());
    // With no names the index is -1, and the methods that read it pass that value on.
    m_nome->setCurrentIndex(m_nome->count() > 0 ? 0 : -1);
    auto *nomeLabel = new QLabel(tr("&Nome Utente"), this);
    nomeLabel->setBuddy(m_nome);

    m_imageUser = new QLabel(this);
    m_imageUser->setObjectName(QStringLiteral("ImageUser"));
    m_imageUser->setPixmap(userPicture(false));
    m_imageLock = new QLabel(this);
    m_imageLock->setObjectName(QStringLiteral("ImageLock"));
    m_imageLock->setPixmap(userPicture(true));
    // Both pictures share one grid cell, so one of them has to be hidden.
    m_imageLock->hide();

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, shown in place of each character typed.
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    auto *passwordLabel = new QLabel(tr("&Password"), this);
    passwordLabel->setBuddy(m_password);

    auto *conferma = new QPushButton(tr("&Conferma"), this);
    conferma->setObjectName(QStringLiteral("btnConferma"));
    conferma->setToolTip(tr("Conferma l'accesso per l'Utente Selezionato"));
    conferma->setDefault(true);
    auto *singolo = new QPushButton(tr("&Avvia Normalmente"), this);
    singolo->setObjectName(QStringLiteral("btnSingoloUtente"));
    singolo->setToolTip(tr("Accede a Vorteka normalmente"));
    // An auto-default button becomes the default when it gets the focus. Without that, Enter in
    // the dialog keeps meaning btnConferma.
    singolo->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(image1, 0, Qt::AlignTop);
    top->addWidget(label1, 1);
    auto *grid = new QGridLayout;
    grid->addWidget(nomeLabel, 0, 0);
    grid->addWidget(m_nome, 0, 1);
    grid->addWidget(m_imageUser, 0, 2);
    grid->addWidget(m_imageLock, 0, 2);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(conferma);
    buttons->addWidget(singolo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(label4);
    layout->addLayout(buttons);
    setFixedWidth(440);

    connect(conferma, &QPushButton::clicked, this, &StarterLoginWindow::btnConfermaClick);
    connect(singolo, &QPushButton::clicked, this, &StarterLoginWindow::btnSingoloUtenteClick);
    // Both signals are needed: typing changes the text but not necessarily the index. A choice
    // from the list may run the slot twice, which does no harm because it works out the state
    // afresh from the widgets.
    connect(m_nome, &QComboBox::currentIndexChanged, this, &StarterLoginWindow::cbNomeUtenteChange);
    connect(m_nome, &QComboBox::editTextChanged, this, &StarterLoginWindow::cbNomeUtenteChange);
    // The list was filled before the signals were connected, so the first picture has to be set by
    // hand.
    cbNomeUtenteChange();
}

void StarterLoginWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The available area leaves out task bars and panels, so the window is centred in the space
    // that is free.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_nome->setFocus();
}

void StarterLoginWindow::cbNomeUtenteChange()
{
    // The text comes first, since it may name another user than the index does. While it matches
    // no name, as with a half-typed one, the picture follows the entry last chosen.
    int index = m_login.indexOf(m_nome->currentText());
    if (index < 0)
        index = m_nome->currentIndex();
    const bool locked = m_login.isProtected(index);
    m_imageLock->setVisible(locked);
    m_imageUser->setVisible(!locked);
}

void StarterLoginWindow::btnConfermaClick()
{
    const StarterLogin::Choice choice = m_login.conferma(m_nome->currentText(), m_password->text());
    // A refused login changes nothing here: the window stays open with the name and password as
    // typed.
    if (choice.accepted)
        launch(choice.arguments);
}

void StarterLoginWindow::btnSingoloUtenteClick()
{
    // Passes the chosen entry's index, so neither the edited text nor the password plays a part.
    launch(m_login.avviaNormalmente(m_nome->currentIndex()).arguments);
}

void StarterLoginWindow::launch(const QStringList &arguments)
{
    // Hidden before the start delay, which blocks.
    hide();
    // Lets the hiding reach the screen now, because no events are handled while launch() blocks.
    QCoreApplication::processEvents();
    m_login.launch(arguments);
    // Comes last, so the dialog reports its result after the start attempt has returned.
    accept();
}

} // namespace vorteka::gui
