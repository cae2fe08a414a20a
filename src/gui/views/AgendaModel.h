#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace vorteka {
struct Agenda;
}

namespace vorteka::gui {

// The agenda's lines for a view, handed out a screenful at a time: a year of a long list holds
// hundreds of thousands of lines, and making a row of each before the window paints froze it.
// The lines' texts are the agenda's own copies, so a Memo deleted meanwhile leaves them intact. The
// agenda may still be growing: linesAdded() brings its first screenful in as the lines arrive.
class AgendaModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int FetchRows = 500;

    explicit AgendaModel(QObject *parent = nullptr);

    // Shows a new agenda (which must outlive its use here), its first rows at once.
    void setAgenda(const Agenda *agenda);
    // The agenda shown has more lines at its end: the rows of the first screenful appear.
    void linesAdded();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    int available() const;

    const Agenda *m_agenda = nullptr;
    QStringList m_titles;
    int m_shown = 0;
};

} // namespace vorteka::gui
