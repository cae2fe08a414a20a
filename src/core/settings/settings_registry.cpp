/*
 * Defines each registered setting once, with its section, key, type, designed default, control
 * name, flags and sometimes a range, and finds a definition by key or by control name. The list is
 * built on the first call to settingsRegistry and stays constant; the index over it is built on
 * the first lookup and holds positions in that list. Flags are only recorded here, and the lookups
 * ignore them. Toolbar layouts and memo column widths have no rows: the last functions just form
 * their section and key names.
 */
#include "settings/settings_registry.h"

#include <QHash>

namespace vorteka {

namespace {

// Windows system colours as the designed panels show them.
constexpr int clBlack = 0x000000;
constexpr int clBtnText = clBlack;
constexpr int clBtnFace = 0xF0F0F0;
// These numbers hold red in the lowest byte and blue in the third, the reverse of web notation. A
// colour written here the web way would have its red and blue swapped.
constexpr int clRed = 0x0000FF;
constexpr int clBlue = 0xFF0000;
constexpr int clNavy = 0x800000;
constexpr int clYellow = 0x00FFFF;
constexpr int clGray = 0x808080;
constexpr int clSkyBlue = 0xF0CAA6;

// Section, type and SaveAll are fixed here. extra is added to SaveAll and cannot replace it, so a
// check box that must stay out of the save of all settings needs a full SettingDef row, as those
// of the report window have.
SettingDef check(const char *key, const char *control, bool on, unsigned extra = NoFlag)
{
    return {section::Options, key, SettingType::Bool, on, control, SaveAll | extra};
}

// Unlike check, this adds no flag of its own: the caller passes the whole set, or NoFlag. The
// value is stored as given, so it must already have red in its lowest byte.
SettingDef color(const char *sec, const char *key, const char *control, int value, unsigned flags)
{
    return {sec, key, SettingType::Color, value, control, flags};
}

// Two rules bind a new row. Its default enters SettingsModel unchecked, so it must match the type
// and range. Its key must differ from the others of its section in more than letter case, because
// the index lowercases keys and a later row would replace an earlier one there.
QList<SettingDef> buildRegistry()
{
    using T = SettingType;
    // Typed as QString, so a text setting without a designed value still starts as valid text and
    // not as an invalid QVariant.
    const QString none;
    // The fields of a row are positional: Status has default 0 before its control name, then after
    // the flags its lowest and highest value, 0 and 2. An empty control name keeps a setting out
    // of the lookup by control.
    QList<SettingDef> r;

    // Main window placement.
    r << SettingDef{section::MainForm, "Status", T::Int, 0, "", SaveAll, 0, 2}
      << SettingDef{section::MainForm, "MainTop", T::Int, 100, "", SaveAll}
      << SettingDef{section::MainForm, "MainLeft", T::Int, 100, "", SaveAll}
      << SettingDef{section::MainForm, "MainWidth", T::Int, 800, "", SaveAll}
      << SettingDef{section::MainForm, "MainHeight", T::Int, 600, "", SaveAll};

    // Options: check boxes.
    r << check("ExitNoConfirm", "cbExitNoConfirm", false) << check("ShowGridLines", "cbShowGrid", true)
      << check("FlatScrollBars", "cbBarrePiatte", false) << check("ShowMenuIcon", "cbIconeMenu", true)
      << check("ShowCaptionInGraphicsControl", "cbTestiGrafici", false) << check("AudioOn", "cbAudioOn", true)
      << check("UseInternalAudio", "cbUseInternalAudio", true)
      << check("AutoCheckAll", "cbAttivaTutto", false) << check("AutoMonitoring", "cbMonitorizzaSubito", true)
      << check("ShowOldMemo", "cbShowOldMemo", true) << check("AutoStart", "cbAvviaAuto", true)
      << check("ScreenCenter", "cbScreenCenter", false) << check("RoundedMemo", "cbArrotonda", false)
      << check("CloseAnimate", "cbCloseAnimate", true) << check("Magnetism", "cbBordiMagnetici", true)
      << check("MagnetismPostIT", "cbBordiMagneticiIT", true) << check("ShowLogo", "cbShowLogo", true)
      << check("ShowDaysInIcon", "cbIconCalendar", true)
      << check("HideApplication", "cbNascondiApplicazione", true) << check("CloseMemo", "cbCloseMemo", false)
      << check("FileNotify", "cbNotifica", false, NetFile)
      << check("NotifyAllErrorMessages", "cbNotificaErrori", false, NetFile)
      << check("NotifyNoDataCheck", "cbNotificaSenzaVerificaData", false, NetFile)
      << check("AlwaysBackup", "cbBackupAutomatico", true, NetFile)
      << check("AutoDailyBackup", "cbBackupAutomaticoGiornaliero", true, NetFile)
      << check("Check4Updates", "cbVerificaAggiornamenti", true)
      << check("StopScreenSaver", "cbScreenSaverStop", false)
      << check("SaveMemoOnExit", "cbSaveMemoOnExit", true) << check("SavePrefsOnExit", "cbSaveOnExit", true)
      << check("ShowTodayDates", "cbImpegniOggi", false) << check("DropDownShadow", "cbOmbraMemo", true)
      << check("FreeDaysNotify", "cbNotificaFestivi", true)
      << check("Notifica_Popup", "cbNotificaPopup", false)
      << check("GetInfoFromInternet", "cbInternetCheck", true)
      << check("ShowFullScreen", "cbVisualizzaTuttoSchermo", false)
      << check("ShowCalendarPageAllways", "cbMostraSempreCalendario", true)
      << check("DoNotShowDisabledPostIT", "cbNoPostITDisabilitati", true)
      << check("PostITNoDateTime", "cbPostITNoDateTime", true)
      << check("PostITCompact", "cbPostITCompact", true) << check("CloseAnimateIT", "cbCloseAnimateIT", true)
      << check("CalendarShowGrid", "cbCalendarioGriglia", true)
      << check("DesktopNotification", "cbNotificaDesktop", false);

    // Options: other controls.
    const char *O = section::Options;
    // SettingsModel::normalised applies the ranges: a NotifyActiveMonitorSecs of 2 becomes 5, and
    // 2000 becomes 900. Font sizes are text, and NumericText makes the model refuse one that is
    // not an integer. The path defaults must stay empty, because setUserFolder fills a path only
    // while it is empty.
    r << SettingDef{O, "InterfaceStyle", T::Text, none, "cmbInterfaccia", SaveAll}
      << SettingDef{O, "Language", T::Int, 0, "cmbLingua", SaveAll, 0, 2}
      << SettingDef{O, "UserReq", T::Int, 1, "rdTipoFinestre", SaveAll, 0, 1}
      << SettingDef{O, "NotifyActiveMonitorSecs", T::Int, 10, "seMonitorAttivoSec", SaveAll | NetFile, 5, 900}
      << SettingDef{O,
                    "AutoSaveBackupMins",
                    T::Int,
                    60,
                    "csSalvataggioAutomaticoMinuti",
                    SaveAll | NetFile,
                    15,
                    5000}
      << SettingDef{O, "AutoCalcEaster", T::Bool, true, "QVCalendar", SaveAll}
      << SettingDef{O, "FilterPrivate", T::Bool, false, "ActPrivato", SaveAll}
      << SettingDef{O, "FilterCategory", T::Bool, false, "ActCategoria", SaveAll}
      << SettingDef{O, "FilterCategoryString", T::Text, QStringLiteral("Memo"), "ComboCategoria", SaveAll}
      << SettingDef{O, "ShowTimeLine", T::Bool, true, "ActVisualizzaElenco", SaveAll}
      << SettingDef{O, "ShowWeekPlanner", T::Bool, false, "ActSettimanale", SaveAll}
      << SettingDef{O, "ShowMemoCaptionPlanner", T::Bool, false, "cbIntestazioneMemo", SaveAll | FixedDefault}
      << SettingDef{O, "TitleMemoType", T::Int, 0, "cmbTitoloMemo", SaveAll, 0, 1}
      << SettingDef{O, "FontName", T::Text, QStringLiteral("Arial"), "cbFontName", SaveAll}
      << SettingDef{O, "FontSize", T::Text, QStringLiteral("8"), "cbFontSize", SaveAll | NumericText}
      << SettingDef{O, "FontBold", T::Bool, true, "sbBold", SaveAll}
      << SettingDef{O, "FontItalic", T::Bool, false, "sbItalic", SaveAll}
      << color(O, "FontColor", "PanTextColor", clBtnText, SaveAll)
      << color(O, "BackColor", "PanBackColor", colorFromRgb(0xFFFFB5), SaveAll)
      << color(O, "BorderColor", "PanBorderColor", clBlack, SaveAll)
      << SettingDef{O, "MemoTransparency", T::Int, 180, "TBTrasparenzaMemo", SaveAll, 30, 255}
      << SettingDef{O, "Notifica_PopupMinuti", T::Int, 30, "csNotificaPopupMinuti", SaveAll, 1, 1440}
      << SettingDef{O, "SamplingSec", T::Int, 3, "csSecondi", SaveAll, 1, 59}
      << SettingDef{O, "Snd1", T::Text, none, "edAudio1", SaveAll}
      << SettingDef{O, "SoundRepeatEvery", T::Int, 10, "seRipetiSound", SaveAll}
      << SettingDef{O, "SoundRepeatMax", T::Int, 1, "seMaxRepeat", SaveAll}
      << SettingDef{O, "SelectedFilter", T::Int, 19, "ComboTipo", SaveAll}
      << SettingDef{O, "FontNameIT", T::Text, QStringLiteral("Arial"), "cbFontNameIT", SaveAll}
      << SettingDef{O, "FontSizeIT", T::Text, QStringLiteral("8"), "cbFontSizeIT", SaveAll | NumericText}
      << SettingDef{O, "FontBoldIT", T::Bool, true, "sbBoldIT", SaveAll}
      << SettingDef{O, "FontItalicIT", T::Bool, false, "sbItalicIT", SaveAll}
      << color(O, "FontColorIT", "PanTextColorIT", clBtnText, SaveAll)
      << color(O, "BorderColorIT", "PanBorderColorIT", clBlack, SaveAll)
      << color(O, "BackColorITNormal", "PanBkColorITnormale", colorFromRgb(0xFFFF4A), SaveAll)
      << color(O, "BackColorITImportant", "PanBkColorITimportante", colorFromRgb(0x80FF80), SaveAll)
      << color(O, "BackColorITSpecial", "PanBkColorITspeciale", colorFromRgb(0xFFCACA), SaveAll)
      << SettingDef{O, "PostITTransparency", T::Int, 180, "TBTrasparenzaPostIT", SaveAll, 30, 255}
      << SettingDef{O, "GridFontName", T::Text, QStringLiteral("Arial"), "cmbGrigliaFont", SaveAll}
      << SettingDef{O, "GridFontSize", T::Text, QStringLiteral("10"), "cmbGrigliaSize", SaveAll | NumericText}
      << SettingDef{O, "GridFontBold", T::Bool, false, "sbGrigliaBold", SaveAll}
      << SettingDef{O, "GridFontItalic", T::Bool, false, "sbGrigliaItalic", SaveAll}
      << color(O, "GridFontColor", "panGrigliaColoreFont", clBtnText, SaveAll)
      << SettingDef{O, "StartDelay", T::Int, 5, "csRitardoAvvio", SaveAll, 1, 59}
      << SettingDef{O, "LastPanel", T::Int, 0, "AdvOfficePager1", SaveAll}
      << color(O, "CalendarFreeColor", "panColoreCalFestivi", clSkyBlue, SaveAll)
      << color(O, "CalendarDaysColor", "panColoreCalGiorni", clBlack, SaveAll)
      << color(O, "CalendarColumnTitleColor", "panColoreCalIntestazioni", clNavy, SaveAll)
      << color(O, "CalendarMemoColor", "panColoreCalMemo", clRed, SaveAll)
      << color(O, "CalendarSelectedColor", "panColoreCalSelezione", clBlue, SaveAll)
      << color(O, "CalendarEmpyCellColor", "panColoreCalVuote", clBtnFace, SaveAll)
      // The three paths default to the user's folder; SettingsModel::setUserFolder fills them in.
      << SettingDef{O, "DataFile", T::Text, none, "edDataFile", SaveAll | NetFile}
      << SettingDef{O, "DataFileNET", T::Text, none, "", SaveAll | NetFile}
      << SettingDef{O, "BackupFile", T::Text, none, "edBackupFile", SaveAll | NetFile};

    // Options not bound to a control.
    r << SettingDef{O, "MaxMemoInVideo", T::Int, 15, "", SaveAll}
      << SettingDef{O, "ShutDownTimeOut", T::Int, 15, "", SaveAll}
      << SettingDef{O, "LastUpdateDate", T::Real, 0.0, "", SaveAll}
      << SettingDef{O, "LastUpdateDateLive", T::Real, 0.0, "", SaveAll}
      << SettingDef{O, "CheckUpdateEvery", T::Int, 30, "", ReadOnly}
      << SettingDef{O, "CheckUpdateEveryLive", T::Int, 1, "", SaveAll}
      // The maker's site. The key that signs its downloads is no setting: the settings file may
      // lie in a folder others write (internet/update_check.h).
      << SettingDef{O, "WebSiteAddress", T::Text, QStringLiteral("https://www.vorteka.it"), "", SaveAll}
      // Where "Contatta il supporto via Email" writes to; set in the settings file.
      << SettingDef{O, "SupportAddress", T::Text, QStringLiteral("supporto@vorteka.it"), "", ReadOnly}
      << SettingDef{O, "LastSearchString", T::Text, none, "", SaveAll}
      << SettingDef{O, "LastSearchField", T::Int, 0, "", SaveAll}
      << SettingDef{O, "AnimateMilliseconds", T::Int, 400, "", ReadOnly}
      << SettingDef{O, "ReturnChar", T::Int, -80, "", ReadOnly | FixedDefault}
      // The station's own mark for private memos, taken once from its first address.
      << SettingDef{O, "StationMark", T::Text, none, "", NetOnly};

    // Row colours by memo kind.
    const char *C = section::ColorTable;
    // These rows have no control name, so they are reached by section and key only. Colours may
    // repeat, so a memo kind cannot be worked out from its colour: COLOR_YEARLY and COLOR_3YEARS
    // have the same default, as have COLOR_2YEARS and COLOR_4YEARS.
    r << color(C, "COLOR_SINGLE", "", colorFromRgb(0xFFFFFF), SaveAll | FixedDefault)
      << color(C, "COLOR_DAYLY", "", colorFromRgb(0xFFFF99), SaveAll)
      << color(C, "COLOR_IGNORED", "", colorFromRgb(0xFFCCFF), SaveAll)
      << color(C, "COLOR_WEEKLY", "", colorFromRgb(0x66FF99), SaveAll)
      << color(C, "COLOR_2WEEKS", "", colorFromRgb(0x00CC66), SaveAll)
      << color(C, "COLOR_MONTHLY", "", colorFromRgb(0xFFCC99), SaveAll)
      << color(C, "COLOR_2MONTHS", "", colorFromRgb(0xFFCC00), SaveAll)
      << color(C, "COLOR_3MONTHS", "", colorFromRgb(0xFF9900), SaveAll)
      << color(C, "COLOR_4MONTHS", "", colorFromRgb(0xFF9933), SaveAll)
      << color(C, "COLOR_6MONTHS", "", colorFromRgb(0xFF6600), SaveAll)
      << color(C, "COLOR_YEARLY", "", colorFromRgb(0xFF3366), SaveAll)
      << color(C, "COLOR_2YEARS", "", colorFromRgb(0xFF0000), SaveAll)
      << color(C, "COLOR_3YEARS", "", colorFromRgb(0xFF3366), SaveAll)
      << color(C, "COLOR_4YEARS", "", colorFromRgb(0xFF0000), SaveAll)
      << color(C, "COLOR_POSTIT", "", colorFromRgb(0xCCFF00), SaveAll)
      << color(C, "COLOR_PERSONAL", "", colorFromRgb(0xFFCC70), SaveAll);

    // Planner view; only PlannerColorCurrent travels with the save of all settings.
    const char *P = section::Planner;
    // Ten of these keys name the control Planner1, which the index leaves out, so they are found
    // by section and key only. PlannerGotoCurrentTime has its own check box and can be found both
    // ways. 0xC1FFFF is passed without colorFromRgb, so it reads as red 0xFF, green 0xFF and blue
    // 0xC1, a pale yellow.
    r << SettingDef{P, "PlannerDisplayStart", T::Int, 0, "Planner1"}
      << SettingDef{P, "PlannerDisplayEnd", T::Int, 48, "Planner1"}
      << SettingDef{P, "PlannerActiveStart", T::Int, 16, "Planner1"}
      << SettingDef{P, "PlannerActiveEnd", T::Int, 40, "Planner1"}
      << SettingDef{P, "PlannerDisplayScale", T::Int, 50, "Planner1"}
      << SettingDef{P, "PlannerDisplayUnit", T::Int, 30, "Planner1"}
      << color(P, "PlannerColorNonActive", "Planner1", 0xDEDEDE, NoFlag)
      << color(P, "PlannerColorActive", "Planner1", 0xC1FFFF, NoFlag)
      << color(P, "PlannerHourLineColor", "Planner1", clGray, NoFlag)
      << color(P, "PlannerColorCurrent", "Planner1", clYellow, SaveAll)
      << SettingDef{P, "PlannerGotoCurrentTime", T::Bool, true, "cbPosizionaOrario"};

    // Analog desktop clock.
    const char *K = section::FormClock;
    const unsigned both = SaveAll | DesktopWriter;
    // ClockLeft starts at 1024 - 100 = 924 only until SettingsModel::setScreenWidth is told the
    // width: 1280 makes the designed value 1180, and an untouched clock follows it. ClockLeft and
    // ClockTop carry DesktopWriter without SaveAll, while FormClockShowData and ClockStayOnTop
    // carry SaveAll alone.
    r << SettingDef{K, "ShowDesktopClock", T::Bool, true, "cbFormClock", both}
      << SettingDef{K, "ClockLeft", T::Int, 1024 - 100, "", DesktopWriter}
      << SettingDef{K, "ClockTop", T::Int, 15, "", DesktopWriter}
      << SettingDef{K, "FormClockAlpha", T::Int, 120, "FormClockAlpha", both, 30, 255}
      << color(K, "FormClockHourColor", "panClockColoreOre", clBlack, both)
      << color(K, "FormClockMinsColor", "panClockColoreMinuti", clBlack, both)
      << color(K, "FormClockSecondsColor", "panClockColoreSecondi", clRed, both)
      << color(K, "FormClockDateTimeColor", "panClockColoreDataOra", clBlue, both)
      << SettingDef{K, "FormClockShowData", T::Bool, true, "cbClockVisualizzaData", SaveAll}
      << SettingDef{K, "ClockFace", T::Int, 5, "cmbClockFace", both}
      << SettingDef{K, "ClockStayOnTop", T::Bool, true, "cbClockSemprePrimoPiano", SaveAll};

    // Desktop date display.
    const char *D = section::FormData;
    // Unlike the clock's position, DesktopLeft and DesktopTop carry both flags; here
    // FormDeskTopAlpha is the one row with DesktopWriter alone. Its range turns an alpha of 0 into
    // 30.
    r << SettingDef{D, "ShowDesktopWindow", T::Bool, false, "cbFormDesktop", both}
      << SettingDef{D, "DesktopWindowFontName", T::Text, QStringLiteral("Arial"), "cmbDesktopName", both}
      << SettingDef{D,
                    "DesktopWindowFontSize",
                    T::Text,
                    QStringLiteral("16"),
                    "cmbDesktopSize",
                    both | NumericText}
      << color(D, "DesktopWindowColor", "panDeskTopColor", clYellow, both)
      << SettingDef{D, "DesktopTextBold", T::Bool, false, "sbDesktopBold", both}
      << SettingDef{D, "DesktopTextItalic", T::Bool, false, "sbDesktopItalic", both}
      << SettingDef{D, "DesktopLeft", T::Int, 0, "", both} << SettingDef{D, "DesktopTop", T::Int, 0, "", both}
      << SettingDef{D, "DesktopShadow", T::Bool, true, "cbDesktopOmbra", both}
      << SettingDef{D, "DesktopTransparency", T::Bool, true, "cbDesktopTrasparente", both}
      << color(D, "DesktopWindowTextShadowColor", "panDesktopColoreOmbra", clBlack, both)
      << color(D, "DesktopWindowTextShadowFrontColor", "panDesktopColoreOmbraAnt", clGray, both)
      << color(D, "DesktopWindowBackgroundColor", "panDesktopFondo", colorFromRgb(0x8080FF), both)
      << SettingDef{D,
                    "DesktopFormat",
                    T::Text,
                    QStringLiteral("DDDD D MMMM YYYY - HH:MM:SS"),
                    "cmbDesktopFormato",
                    both}
      << SettingDef{D, "FormDeskTopAlpha", T::Int, 120, "FormDeskTopAlpha", DesktopWriter, 30, 255};

    // Report window.
    const char *H = section::HtmlPrefs;
    // None of these rows asks for SaveAll, as the report window has its own reader and writer.
    // NoFlag is spelled out only where a range follows, because the fields are positional. The
    // three table numbers are held within 0 to 10, so 25 becomes 10.
    r << SettingDef{H, "HTMLTabSize", T::Int, 1, "seBorder", NoFlag, 0, 10}
      << SettingDef{H, "HTMLTabSpace", T::Int, 1, "seSpaces", NoFlag, 0, 10}
      << SettingDef{H, "HTMLTabPadding", T::Int, 1, "sePadding", NoFlag, 0, 10}
      << SettingDef{H, "HTMLTitle", T::Text, QStringLiteral("Scrivere il titolo del tabulato qui"),
                    "edTitolo"}
      << SettingDef{H, "HTMLDateOnly", T::Bool, false, "cbDateOnly"}
      << SettingDef{H, "HTMLExcludeDisabled", T::Bool, false, "cbEscludiDisattivi"}
      << SettingDef{H, "HTMLPrivateOnly", T::Bool, false, "cbPrivati"}
      << SettingDef{H, "HTMLColored", T::Bool, true, "cbColora"}
      << SettingDef{H, "HTMLTypeToPrint", T::Int, 19, "ComboTipo"}
      << SettingDef{H, "HTMLFileName", T::Text, none, "edFileName"}
      << SettingDef{H, "HTMLRicorrenza", T::Bool, true, "cbRicorrenza"}
      << SettingDef{H, "HTMLData", T::Bool, true, "cbData"}
      << SettingDef{H, "HTMLOra", T::Bool, true, "cbOra"}
      << SettingDef{H, "HTMLGiorno", T::Bool, true, "cbGiorno"}
      << SettingDef{H, "HTMLCategoria", T::Bool, true, "cbCategoria"}
      << SettingDef{H, "HTMLMemo", T::Bool, true, "cbMessaggio"}
      << SettingDef{H, "HTMLSound", T::Bool, false, "cbSuono"}
      << SettingDef{H, "HTMLPrg", T::Bool, false, "cbPrg"}
      << SettingDef{H, "HTMLPeriodoIntero", T::Bool, true, "cbElencoIntero"}
      << SettingDef{H, "HTMLDataInizio", T::Real, 0.0, "dtpDataInizio"}
      << SettingDef{H, "HTMLDataFine", T::Real, 0.0, "dtpDataFine"}
      << SettingDef{H, "HTMLFiltered", T::Bool, true, "cbFiltro"}
      << SettingDef{H, "HTMLFiler", T::Text, none, "edFiltro"}
      << SettingDef{H, "HTMLFilterCat", T::Bool, true, "cbFiltroCategoria"}
      << SettingDef{H, "HTMLFilterCatType", T::Text, none, "cmbFiltroCategoria"};

    // Period agenda window.
    const char *A = section::TodayForm;
    // These rows give no control name, flags or range, so the model puts no limit of its own on
    // the window's size or the number of days beyond that of an int.
    r << SettingDef{A, "Top", T::Int, 100, ""} << SettingDef{A, "Left", T::Int, 100, ""}
      << SettingDef{A, "Width", T::Int, 500, ""} << SettingDef{A, "Height", T::Int, 400, ""}
      << SettingDef{A, "Days", T::Int, 7, ""};
    return r;
}

// Used both to fill the index and to search it, so the two sides cannot fold keys differently.
// "FontName" becomes "fontname" after the slash. SettingsModel::id is a separate form that keeps
// the registry's spelling, and the two must not be mixed.
QString indexKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key.toLower();
}

// Both tables hold positions in settingsRegistry(), which stay right because the list never
// changes once built. Control names keep their letter case, unlike keys.
struct Index
{
    QHash<QString, qsizetype> byKey;
    QHash<QString, qsizetype> byControl;
};

// The lambda runs once, on the first lookup, even if two threads arrive together. It asks for
// settingsRegistry() itself, so the list is complete before the first position is taken.
const Index &registryIndex()
{
    static const Index index = [] {
        Index i;
        const QList<SettingDef> &r = settingsRegistry();
        for (qsizetype n = 0; n < r.size(); ++n) {
            i.byKey.insert(indexKey(QLatin1String(r[n].section), QLatin1String(r[n].key)), n);
            // Planner1 is bound by many keys: only one-to-one bindings are looked up by control.
            const QString control = QLatin1String(r[n].control);
            // Entering the empty names would let a lookup of "" return an unrelated setting.
            if (!control.isEmpty() && control != QLatin1String("Planner1"))
                i.byControl.insert(control, n);
        }
        return i;
    }();
    return index;
}

} // namespace

// Gives the one shared list, built on first use and not at program start, so other static objects
// may ask for it while they are being constructed. Being const, it keeps valid the pointers that
// the find functions give out.
const QList<SettingDef> &settingsRegistry()
{
    static const QList<SettingDef> registry = buildRegistry();
    return registry;
}

// Returns a pointer into the shared list, or nullptr for a key that is not registered, so callers
// must test it. The registry owns the definition; callers must not delete it.
const SettingDef *findSetting(const QString &section, const QString &key)
{
    // Windows profile keys are case-insensitive; section names are kept as written.
    const auto it = registryIndex().byKey.constFind(indexKey(section, key));
    return it == registryIndex().byKey.constEnd() ? nullptr : &settingsRegistry().at(*it);
}

// Gives nullptr for a name that is not indexed, the empty name and Planner1 included. The model
// takes only section and key from the result and goes on through value and setValue, so clamping
// and the change callback apply to controls too.
const SettingDef *findSettingByControl(const QString &objectName)
{
    const auto it = registryIndex().byControl.constFind(objectName);
    return it == registryIndex().byControl.constEnd() ? nullptr : &settingsRegistry().at(*it);
}

// With the version in the name, a layout saved under one version is not found under another: "2.1"
// gives "ToolBarPrefs_2.1".
QString toolbarSection(const QString &productVersion)
{
    return QStringLiteral("ToolBarPrefs_") + productVersion;
}

// A section apart from the current layout, so saving the user's toolbars leaves the designed ones
// intact for a later reset. No separator precedes the version: "2.1" gives
// "ToolBarPrefs_DEFAULT2.1".
QString toolbarDefaultSection(const QString &productVersion)
{
    return QStringLiteral("ToolBarPrefs_DEFAULT") + productVersion;
}

// Column 3 gives "ColWidth3". These keys are not registered, so findSetting returns nullptr for
// them and SettingsModel::setValue ignores them; the widths go through setColumnWidths instead.
QString columnWidthKey(int column)
{
    return QStringLiteral("ColWidth") + QString::number(column);
}

} // namespace vorteka
