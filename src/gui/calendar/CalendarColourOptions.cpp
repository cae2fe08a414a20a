/*
 * Lets the user pick the calendar's colours and switch its grid, and writes each choice straight
 * into the settings model. A control's object name is also the key of its setting, so one click
 * handler and one paint method serve all the colour buttons. A change goes in a fixed order: store
 * the value, repaint the control from the settings, then run the `applied` callback so that the
 * calendar can follow.
 */
#include "gui/calendar/CalendarColourOptions.h"

#include "gui/calendar/PlannerSettings.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>

namespace vorteka::gui {

namespace {
// `name` becomes the button's object name and with it the key of the setting; `text` is only
// marked for translation here and is translated when the button is made.
struct Panel
{
    const char *name;
    const char *text;
};
// The order gives the place in the grid, two to a row: index 4 lands in row 2, column 0. Six
// entries fill rows 0 to 2, and the grid switch and the reset button sit in row 3, so more entries
// need those moved.
constexpr Panel kPanels[] = {
    {"panColoreCalGiorni", QT_TRANSLATE_NOOP("CalendarColourOptions", "Giorni")},
    {"panColoreCalFestivi", QT_TRANSLATE_NOOP("CalendarColourOptions", "Festività")},
    {"panColoreCalMemo", QT_TRANSLATE_NOOP("CalendarColourOptions", "Giorni con Memo")},
    {"panColoreCalIntestazioni", QT_TRANSLATE_NOOP("CalendarColourOptions", "Intestazioni")},
    {"panColoreCalSelezione", QT_TRANSLATE_NOOP("CalendarColourOptions", "Selezione")},
    {"panColoreCalVuote", QT_TRANSLATE_NOOP("CalendarColourOptions", "Celle Vuote")}};
} // namespace

CalendarColourOptions::CalendarColourOptions(SettingsModel &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_grid(new QCheckBox(tr("&Visualizza Griglia"), this))
{
    setObjectName(QStringLiteral("CalendarColourOptions"));
    auto *layout = new QGridLayout(this);
    int i = 0;
    for (const Panel &p : kPanels) {
        auto *b = new QPushButton(QCoreApplication::translate("CalendarColourOptions", p.text), this);
        b->setObjectName(QLatin1String(p.name));
        // Keeps Enter in a surrounding dialog from pressing a colour button.
        b->setAutoDefault(false);
        m_panels << b;
        layout->addWidget(b, i / 2, i % 2);
        ++i;
        connect(b, &QPushButton::clicked, this, [this, b] {
            const int current = m_settings.valueForControl(b->objectName()).toInt();
            // A negative value stands for no choice, from the replaced chooser as well as from a
            // cancelled dialog, which returns an invalid colour. Nothing is stored then and the
            // callback does not run.
            int chosen = -1;
            if (m_choose) {
                chosen = m_choose(current);
            } else {
                const QColor c = QColorDialog::getColor(colorFromWindows(current), this);
                chosen = c.isValid() ? windowsFromColor(c) : -1;
            }
            if (chosen < 0)
                return;
            m_settings.setValueForControl(b->objectName(), chosen);
            paintPanel(b);
            apply();
        });
    }
    m_grid->setObjectName(QStringLiteral("cbCalendarioGriglia"));
    layout->addWidget(m_grid, 3, 0);
    auto *reset = new QPushButton(tr("&Ripristina Predefiniti"), this);
    reset->setObjectName(QStringLiteral("btnCalendarioRipristina"));
    reset->setToolTip(tr("Ripristina i colori predefiniti"));
    reset->setAutoDefault(false);
    layout->addWidget(reset, 3, 1);
    // Uses clicked, not toggled: the setChecked() in reload() does not emit it, so reading the
    // settings back never writes them again.
    connect(m_grid, &QCheckBox::clicked, this, [this](bool on) {
        m_settings.setValueForControl(m_grid->objectName(), on);
        apply();
    });
    connect(reset, &QPushButton::clicked, this, &CalendarColourOptions::btnCalendarioRipristinaClick);
    reload();
}

void CalendarColourOptions::paintPanel(QPushButton *panel)
{
    const QColor c = colorFromWindows(m_settings.valueForControl(panel->objectName()).toInt());
    // The caption stays readable on its own colour: lightness runs from 0 to 255, so black (0)
    // gets white text and white (255) gets black text.
    panel->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;")
            .arg(c.name(), c.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

void CalendarColourOptions::reload()
{
    for (QPushButton *p : std::as_const(m_panels))
        paintPanel(p);
    m_grid->setChecked(m_settings.valueForControl(m_grid->objectName()).toBool());
}

void CalendarColourOptions::btnCalendarioRipristinaClick()
{
    // Holidays sky blue, days black, day names navy, days with Memo red, selection blue, empty
    // cells button face: the designed values of the settings.
    for (QPushButton *p : std::as_const(m_panels)) {
        // A panel without a definition in the registry keeps its present colour.
        const SettingDef *def = findSettingByControl(p->objectName());
        if (def)
            m_settings.setValueForControl(p->objectName(), def->defaultValue);
    }
    // The grid goes back to on by a fixed value, not by a look into the registry. The callback
    // runs once at the end, not for each colour.
    m_settings.setValueForControl(m_grid->objectName(), true);
    reload();
    apply();
}

void CalendarColourOptions::apply()
{
    if (m_applied)
        m_applied();
}

} // namespace vorteka::gui
