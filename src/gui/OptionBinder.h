#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace vorteka {
class SettingsModel;
}

namespace vorteka::gui {

// Binds the option controls under a widget to the settings model by object name: every child
// whose name the settings registry knows shows the model's value and writes its changes back.
// Check boxes, checkable buttons, spin boxes, sliders, line edits, combo boxes (editable ones by
// text, others by index unless the setting is a text), groups of radio buttons (by index) and
// colour buttons are understood.
class OptionBinder : public QObject
{
    Q_OBJECT
public:
    OptionBinder(SettingsModel &model, QObject *parent = nullptr);
    ~OptionBinder() override;

    // Binds every known control under `root`; returns how many were bound.
    int bind(QWidget *root);
    // Shows the model's values again in every bound control (after a reset or a load).
    void load();
    // Shows the model's value of one control.
    void loadControl(const QString &objectName);
    bool isBound(const QString &objectName) const { return m_controls.contains(objectName); }
    QWidget *control(const QString &objectName) const { return m_controls.value(objectName); }

signals:
    // The user changed a control and the model took the value.
    void changed(const QString &objectName);

private:
    void write(const QString &objectName, const QVariant &value);
    static QVariant controlValue(QWidget *control, const QString &objectName);
    static void showValue(QWidget *control, const QString &objectName, const QVariant &value);

    SettingsModel &m_model;
    QHash<QString, QPointer<QWidget>> m_controls;
    bool m_loading = false;
};

} // namespace vorteka::gui
