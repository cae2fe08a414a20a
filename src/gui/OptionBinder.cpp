/*
 * Keeps option controls and the settings model in step, with the widget's object name as the key
 * on both sides. bind() connects a control's change signal to write() and registers the control,
 * while load() and loadControl() carry the model's value back through showValue(). controlValue()
 * and showValue() must use the same form of value for a given widget type, because write()
 * compares the one with the model and repairs the control through the other. While m_loading is
 * set, write() drops whatever arrives, so showing a value does not store it again. Controls must
 * exist and be named before bind() runs, since it searches the widget tree just once.
 */
#include "gui/OptionBinder.h"

#include "gui/ColorButton.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>

namespace vorteka::gui {

namespace {

// Decides whether a fixed combo box is kept by text or by index. A name the registry does not know
// counts as not text.
bool textSetting(const QString &objectName)
{
    const SettingDef *def = findSettingByControl(objectName);
    return def && def->type == SettingType::Text;
}

// The position in this list is the stored value, so the buttons must be created in the order of
// the setting's values. A radio button nested in an inner widget is not found and would not count.
QList<QRadioButton *> radiosOf(QWidget *group)
{
    return group->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

OptionBinder::OptionBinder(SettingsModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{}

OptionBinder::~OptionBinder() = default;

int OptionBinder::bind(QWidget *root)
{
    int count = 0;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QString name = w->objectName();
        // The first widget of a name wins. A second bind() over the same root therefore connects
        // nothing twice and returns 0.
        if (name.isEmpty() || !findSettingByControl(name) || m_controls.contains(name))
            continue;
        if (auto *colour = qobject_cast<ColorButton *>(w)) {
            connect(colour, &ColorButton::colourChanged, this, [this, name](int c) { write(name, c); });
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            connect(spin, &QSpinBox::valueChanged, this, [this, name](int v) { write(name, v); });
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
            connect(slider, &QAbstractSlider::valueChanged, this, [this, name](int v) { write(name, v); });
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // A text setting is read back through controlValue() because the text shown may differ
            // from the text stored in the item's data.
            if (combo->isEditable() || textSetting(name))
                connect(combo, &QComboBox::currentTextChanged, this,
                        [this, name, combo] { write(name, controlValue(combo, name)); });
            else
                connect(combo, &QComboBox::currentIndexChanged, this,
                        [this, name](int i) { write(name, i); });
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            connect(edit, &QLineEdit::textChanged, this, [this, name](const QString &t) { write(name, t); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A plain push button has no state to store, so it is left out of the count as well.
            if (!button->isCheckable())
                continue;
            connect(button, &QAbstractButton::toggled, this, [this, name](bool on) { write(name, on); });
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            const QList<QRadioButton *> radios = radiosOf(group);
            if (radios.isEmpty())
                continue;
            for (int i = 0; i < radios.size(); ++i) {
                connect(radios.at(i), &QRadioButton::toggled, this, [this, name, i](bool on) {
                    // One choice toggles two buttons, the old one off and the new one on; writing
                    // only for the latter gives a single write.
                    if (on)
                        write(name, i);
                });
            }
        } else {
            continue;
        }
        m_controls.insert(name, w);
        ++count;
        // Must follow the insert, because loadControl() looks the widget up in m_controls.
        loadControl(name);
    }
    return count;
}

void OptionBinder::load()
{
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        loadControl(it.key());
}

void OptionBinder::loadControl(const QString &objectName)
{
    QWidget *w = m_controls.value(objectName);
    // The QPointer turns null when its widget is destroyed, so a stale entry ends here like an
    // unknown name.
    if (!w)
        return;
    // The earlier state is put back instead of false, so a nested call does not lift the guard of
    // an outer one.
    const bool wasLoading = m_loading;
    m_loading = true;
    showValue(w, objectName, m_model.valueForControl(objectName));
    m_loading = wasLoading;
}

void OptionBinder::write(const QString &objectName, const QVariant &value)
{
    if (m_loading)
        return;
    m_model.setValueForControl(objectName, value);
    // The model may have clamped or refused the value: the control shows what it holds.
    QWidget *w = m_controls.value(objectName);
    // If the model limits a setting to 60 and the control sends 90, the two differ here and the
    // control goes back to 60.
    if (w && controlValue(w, objectName) != m_model.valueForControl(objectName))
        loadControl(objectName);
    emit changed(objectName);
}

QVariant OptionBinder::controlValue(QWidget *w, const QString &objectName)
{
    if (auto *colour = qobject_cast<ColorButton *>(w))
        return colour->colour();
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->value();
    if (auto *slider = qobject_cast<QAbstractSlider *>(w))
        return slider->value();
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Items shown under another name carry the stored text as their data.
        const QVariant data = combo->currentData();
        if (!combo->isEditable() && textSetting(objectName) && data.isValid())
            return data;
        return combo->isEditable() || textSetting(objectName) ? QVariant(combo->currentText())
                                                              : QVariant(combo->currentIndex());
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked();
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        const QList<QRadioButton *> radios = radiosOf(group);
        for (int i = 0; i < radios.size(); ++i) {
            if (radios.at(i)->isChecked())
                return i;
        }
        // No button is checked, which differs from index 0, the first button.
        return -1;
    }
    return {};
}

void OptionBinder::showValue(QWidget *w, const QString &objectName, const QVariant &value)
{
    // Blocks the signals of this widget only; the radio buttons of a group send their own and are
    // blocked one by one below.
    const QSignalBlocker blocker(w);
    if (auto *colour = qobject_cast<ColorButton *>(w)) {
        colour->setColour(value.toInt());
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        spin->setValue(value.toInt());
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
        slider->setValue(value.toInt());
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable()) {
            combo->setCurrentText(value.toString());
        } else if (textSetting(objectName)) {
            const int byData = combo->findData(value.toString());
            // Stored text is matched with the item data first and the visible text second. If both
            // fail, findText() gives -1 and the combo box shows no selection.
            combo->setCurrentIndex(byData >= 0 ? byData : combo->findText(value.toString()));
        } else {
            combo->setCurrentIndex(value.toInt());
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(value.toString());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setChecked(value.toBool());
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        const QList<QRadioButton *> radios = radiosOf(group);
        const int index = value.toInt();
        for (int i = 0; i < radios.size(); ++i) {
            const QSignalBlocker radioBlocker(radios.at(i));
            // Checking one button makes Qt uncheck its sibling, which can emit toggled(false)
            // outside this blocker. The handlers from bind() ignore that signal.
            radios.at(i)->setChecked(i == index);
        }
    }
}

} // namespace vorteka::gui
