/*
 * Shows local HTML pages in a separate window with back and forward buttons. The constructor ties
 * the buttons to the text browser's history in both directions: clicks move through it, and its
 * signals tell which button can be used. showPage() then points the browser at a file, and from
 * there the user moves on by links.
 */
#include "gui/views/HelpWindow.h"

#include "util/product.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vorteka::gui {

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_back(new QToolButton(this))
    , m_forward(new QToolButton(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(product::name() + tr(" - Guida in Linea"));
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Pages of the program are followed here; addresses on the net are the browser's business.
    m_browser->setOpenExternalLinks(false);
    // The browser loads a clicked link itself, which adds to the history the two buttons walk
    // through.
    m_browser->setOpenLinks(true);
    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_back->setIcon(
        QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowBack)));
    m_back->setToolTip(tr("Indietro"));
    m_back->setEnabled(false);
    m_forward->setObjectName(QStringLiteral("HelpForward"));
    m_forward->setIcon(
        QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowForward)));
    m_forward->setToolTip(tr("Avanti"));
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);
    resize(760, 560);
}

void HelpWindow::showPage(const QString &path)
{
    // The page's own folder is searched for files it names relatively, and is replaced with each
    // page shown.
    m_browser->setSearchPaths({QFileInfo(path).absolutePath()});
    // The path is made absolute first, because fromLocalFile() would keep a relative one relative.
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace vorteka::gui
