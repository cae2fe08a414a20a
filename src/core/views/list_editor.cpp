/*
 * Keeps an editable list of texts with one selected element, searches rows for a text, and loads
 * the categories with a built-in fallback. Texts given to add and modify pass through normalise
 * before they are compared or stored. m_selected is an index into m_items, or -1 for none, so code
 * that moves elements must settle it too. sort sets m_sorted, after which add looks for a place
 * instead of appending.
 */
#include "views/list_editor.h"

#include "util/text_file.h"

#include <QCoreApplication>

#include <algorithm>

namespace vorteka {

QStringList builtinCategories()
{
    // Only the first list offered where there is no category file: chosen ones are stored with the
    // Memo, in the language they were offered in, like any category the user types.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Categories", "Anniversario"), QT_TRANSLATE_NOOP("Categories", "Appuntamento"),
        QT_TRANSLATE_NOOP("Categories", "Auguri"),       QT_TRANSLATE_NOOP("Categories", "Cena"),
        QT_TRANSLATE_NOOP("Categories", "Compleanno"),   QT_TRANSLATE_NOOP("Categories", "Festa"),
        QT_TRANSLATE_NOOP("Categories", "Lavoro"),       QT_TRANSLATE_NOOP("Categories", "Memo"),
        QT_TRANSLATE_NOOP("Categories", "Nota"),         QT_TRANSLATE_NOOP("Categories", "Pagamento"),
        QT_TRANSLATE_NOOP("Categories", "Pranzo"),       QT_TRANSLATE_NOOP("Categories", "Ricorda"),
        QT_TRANSLATE_NOOP("Categories", "Riunione"),     QT_TRANSLATE_NOOP("Categories", "Scadenza"),
        QT_TRANSLATE_NOOP("Categories", "Spesa"),        QT_TRANSLATE_NOOP("Categories", "Telefonata")};
    QStringList list;
    // Translated at each call, so the list follows the translation in use at that moment.
    for (const char *name : names)
        list.append(QCoreApplication::translate("Categories", name));
    return list;
}

QStringList loadCategories(const QString &path)
{
    QStringList lines;
    if (!readTextLines(path, &lines))
        return builtinCategories();
    // Empty lines are no categories, so a file holding nothing else gives the built-in list. A
    // line of blanks stays.
    lines.removeAll(QString());
    return lines.isEmpty() ? builtinCategories() : lines;
}

EditableList::EditableList(QStringList items, int maxLength, bool upperCase)
    : m_items(std::move(items))
    , m_maxLength(maxLength <= 0 ? 255 : maxLength)
    , m_upperCase(upperCase)
    , m_selected(m_items.isEmpty() ? -1 : 0)
{}

QString EditableList::normalise(const QString &text) const
{
    // Upper-casing comes before the cut because it can lengthen the text: "straße" becomes
    // "STRASSE", which a limit of 6 cuts to "STRASS".
    const QString t = m_upperCase ? text.toUpper() : text;
    return t.left(m_maxLength);
}

EditableList::Result EditableList::add(const QString &text)
{
    const QString t = normalise(text);
    if (t.isEmpty())
        return Result::Empty;
    const int existing = static_cast<int>(m_items.indexOf(t));
    if (existing >= 0) {
        m_selected = existing;
        return Result::Duplicate;
    }
    int at = static_cast<int>(m_items.size());
    if (m_sorted) {
        // Uses the comparison of sort() and gives the first place whose element does not come
        // before t: between "Auguri" and "Cena", "cena" goes in front of "Cena".
        const auto pos =
            std::lower_bound(m_items.begin(), m_items.end(), t, [](const QString &a, const QString &b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        at = static_cast<int>(pos - m_items.begin());
    }
    m_items.insert(at, t);
    m_selected = at;
    return Result::Done;
}

EditableList::Result EditableList::modify(const QString &text)
{
    if (m_selected < 0)
        return Result::NoSelection;
    const QString t = normalise(text);
    if (t.isEmpty())
        return Result::Empty;
    // The search covers the selected element too, so its own unchanged text also comes back as
    // Duplicate.
    const int existing = static_cast<int>(m_items.indexOf(t));
    if (existing >= 0) {
        m_selected = existing;
        return Result::Duplicate;
    }
    m_items[m_selected] = t;
    return Result::Done;
}

EditableList::Result EditableList::remove()
{
    if (m_selected < 0)
        return Result::NoSelection;
    m_items.removeAt(m_selected);
    // Removing the first element gives -1 even when others remain: another remove then returns
    // NoSelection until something is selected.
    m_selected = m_selected - 1;
    return Result::Done;
}

void EditableList::sort()
{
    // Sorting moves elements, so the selection is found again by its text, not its index.
    const QString current = m_selected >= 0 ? m_items.at(m_selected) : QString();
    // Stable, so that elements differing only in case keep their order.
    std::stable_sort(m_items.begin(), m_items.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_sorted = true;
    if (m_selected >= 0)
        m_selected = static_cast<int>(m_items.indexOf(current));
}

bool EditableList::import(const QString &path)
{
    // Read into a list of its own, so that a failed read leaves the items and the selection as
    // they were.
    QStringList lines;
    if (!readTextLines(path, &lines))
        return false;
    replaceAll(lines);
    return true;
}

void EditableList::replaceAll(const QStringList &items)
{
    m_items = items;
    m_selected = m_items.isEmpty() ? -1 : 0;
}

int findRow(const QStringList &values, const QString &text, FindDirection direction, int selected)
{
    const QString needle = text.toLower();
    if (needle.isEmpty())
        return -1;
    const int count = static_cast<int>(values.size());
    auto matches = [&](int i) { return values.at(i).toLower().contains(needle); };
    switch (direction) {
    case FindDirection::First:
    case FindDirection::Next:
        // With nothing selected (-1) Next starts at row 0, as First does. From the last row
        // nothing is left to look at: the search does not wrap round.
        for (int i = direction == FindDirection::First ? 0 : qMax(0, selected + 1); i < count; ++i)
            if (matches(i))
                return i;
        return -1;
    case FindDirection::Last:
    case FindDirection::Previous: {
        // With nothing selected "previous" looks at the first line only.
        int from = direction == FindDirection::Last ? count - 1 : (selected < 0 ? 0 : selected - 1);
        // A selection beyond the rows is pulled back to the last one. With no rows, or with
        // Previous from row 0, the start is -1 and the loop does not run.
        from = qMin(from, count - 1);
        for (int i = from; i >= 0; --i)
            if (matches(i))
                return i;
        return -1;
    }
    }
    return -1;
}

} // namespace vorteka
