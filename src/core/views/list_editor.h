#pragma once

#include <QString>
#include <QStringList>

namespace vorteka {

// The built-in categories, used when "Categorie.lst" does not exist.
QStringList builtinCategories();
// The categories from the category file; the built-in list when the file is missing or empty.
QStringList loadCategories(const QString &path);

// The editing rules of the list editor (TFormLista), without its window.
class EditableList
{
public:
    enum class Result { Done, Empty, Duplicate, NoSelection };

    // maxLength <= 0 means 255.
    EditableList(QStringList items, int maxLength, bool upperCase);

    const QStringList &items() const { return m_items; }
    int maxLength() const { return m_maxLength; }
    bool upperCase() const { return m_upperCase; }
    bool sorted() const { return m_sorted; }
    int selected() const { return m_selected; }
    void select(int index) { m_selected = (index >= 0 && index < m_items.size()) ? index : -1; }

    // The text as it will be stored: upper-cased in upper-case mode, cut to the maximum length.
    QString normalise(const QString &text) const;
    // btnAggiungiClick: appended (in alphabetical place once sorted) and selected. On a duplicate
    // (case-sensitive) the existing element becomes selected.
    Result add(const QString &text);
    // sbModificaClick: replaces the selected element.
    Result modify(const QString &text);
    // btnEliminaClick: removes the selected element; the one before becomes selected.
    Result remove();
    // sbSortClick: alphabetical without regard to case; later additions keep the order.
    void sort();
    // sbImportaClick: the list becomes the lines of the file (false when it cannot be read).
    bool import(const QString &path);
    void replaceAll(const QStringList &items);

private:
    QStringList m_items;
    int m_maxLength;
    bool m_upperCase;
    bool m_sorted = false;
    int m_selected = -1;
};

// btnFindFirstClick of the search dialog over the values of one column.
enum class FindDirection { First = 1, Next = 2, Previous = 3, Last = 4 };
// Returns the index of the matching row, or -1. The comparison ignores case; an empty text never
// matches. `selected` is the selected row (-1 for none).
int findRow(const QStringList &values, const QString &text, FindDirection direction, int selected);

} // namespace vorteka
