#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTranslator>

#include <initializer_list>

namespace vorteka::test {

// Stands in for a catalogue of another language while it lives: the texts of the given contexts
// come back marked "EN ", so a marked word in a file or an output shows a translation reached it.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator(std::initializer_list<const char *> contexts)
    {
        for (const char *context : contexts)
            m_contexts << QByteArray(context);
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator &) = delete;
    MarkingTranslator &operator=(const MarkingTranslator &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!m_contexts.contains(QByteArray(context)))
            return {};
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }

private:
    QList<QByteArray> m_contexts;
};

} // namespace vorteka::test
