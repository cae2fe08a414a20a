#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace vorteka::gui {

// The program's own viewer of its HTML pages (the help, a report): used when the desktop has no
// browser. Links between local pages are followed inside it.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void showPage(const QString &path);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
    QToolButton *m_back;
    QToolButton *m_forward;
};

} // namespace vorteka::gui
