/*
 * Wraps the names of controls in a small constexpr type, so that code asks for a setting through a
 * C++ identifier and the text behind it is written in one place. Each constant of the inner
 * namespace spells the same text as its own identifier, and the array at the end gathers the
 * constants in the same order, so that a loop can walk over them. No value, type or default is
 * kept here. Adding a key takes two edits, the constant and its array entry: the compiler rejects
 * an entry without a constant, but accepts a constant without an entry.
 */
#pragma once

// The settings that a control of the program shows, named after the control. Code reads and
// writes them through these keys, so a misspelt name does not compile; the settings tests check
// that this list and the registry name the same controls.

namespace vorteka {

// A type of its own instead of a bare const char*: a function that takes a ControlKey refuses a
// plain string literal, because an aggregate has no converting constructor. Braces still build
// one, as in ControlKey{"cbData"}, and such a key escapes the check on its spelling.
struct ControlKey
{
    // Points at a string literal, which lives as long as the program, so a ControlKey can be
    // copied freely and frees nothing. Compare two keys by text and not by pointer, because equal
    // literals need not share an address. There is no default text: ControlKey{} holds a null
    // pointer.
    const char *name;
};

namespace ctl {

// With inline, the sources that include this header share one object per key; constexpr alone
// would give each source its own copy. The compiler checks the identifier but not the text in the
// braces, so a slip inside the quotes still builds.
inline constexpr ControlKey cbExitNoConfirm{"cbExitNoConfirm"};
inline constexpr ControlKey cbShowGrid{"cbShowGrid"};
inline constexpr ControlKey cbBarrePiatte{"cbBarrePiatte"};
inline constexpr ControlKey cbIconeMenu{"cbIconeMenu"};
inline constexpr ControlKey cbTestiGrafici{"cbTestiGrafici"};
inline constexpr ControlKey cbAudioOn{"cbAudioOn"};
inline constexpr ControlKey cbUseInternalAudio{"cbUseInternalAudio"};
inline constexpr ControlKey cbAttivaTutto{"cbAttivaTutto"};
inline constexpr ControlKey cbMonitorizzaSubito{"cbMonitorizzaSubito"};
inline constexpr ControlKey cbShowOldMemo{"cbShowOldMemo"};
inline constexpr ControlKey cbAvviaAuto{"cbAvviaAuto"};
inline constexpr ControlKey cbScreenCenter{"cbScreenCenter"};
inline constexpr ControlKey cbArrotonda{"cbArrotonda"};
inline constexpr ControlKey cbCloseAnimate{"cbCloseAnimate"};
inline constexpr ControlKey cbBordiMagnetici{"cbBordiMagnetici"};
// The name above plus the two letters IT, and a separate key. The same happens with cbCloseAnimate
// and cbCloseAnimateIT: leaving out the ending still compiles and silently reaches the other
// setting.
inline constexpr ControlKey cbBordiMagneticiIT{"cbBordiMagneticiIT"};
inline constexpr ControlKey cbShowLogo{"cbShowLogo"};
inline constexpr ControlKey cbIconCalendar{"cbIconCalendar"};
inline constexpr ControlKey cbNascondiApplicazione{"cbNascondiApplicazione"};
inline constexpr ControlKey cbCloseMemo{"cbCloseMemo"};
// This whole name is also the beginning of other keys, such as cbNotificaErrori and
// cbNotificaPopup. A lookup has to compare the full text, because a test on the first letters
// would match several keys.
inline constexpr ControlKey cbNotifica{"cbNotifica"};
inline constexpr ControlKey cbNotificaErrori{"cbNotificaErrori"};
inline constexpr ControlKey cbNotificaSenzaVerificaData{"cbNotificaSenzaVerificaData"};
inline constexpr ControlKey cbBackupAutomatico{"cbBackupAutomatico"};
inline constexpr ControlKey cbBackupAutomaticoGiornaliero{"cbBackupAutomaticoGiornaliero"};
inline constexpr ControlKey cbVerificaAggiornamenti{"cbVerificaAggiornamenti"};
inline constexpr ControlKey cbScreenSaverStop{"cbScreenSaverStop"};
// Not to be confused with cbSaveOnExit just below: the two differ by one word in the middle and
// are separate keys.
inline constexpr ControlKey cbSaveMemoOnExit{"cbSaveMemoOnExit"};
inline constexpr ControlKey cbSaveOnExit{"cbSaveOnExit"};
inline constexpr ControlKey cbImpegniOggi{"cbImpegniOggi"};
inline constexpr ControlKey cbOmbraMemo{"cbOmbraMemo"};
inline constexpr ControlKey cbNotificaFestivi{"cbNotificaFestivi"};
inline constexpr ControlKey cbNotificaPopup{"cbNotificaPopup"};
inline constexpr ControlKey cbInternetCheck{"cbInternetCheck"};
inline constexpr ControlKey cbVisualizzaTuttoSchermo{"cbVisualizzaTuttoSchermo"};
inline constexpr ControlKey cbMostraSempreCalendario{"cbMostraSempreCalendario"};
inline constexpr ControlKey cbNoPostITDisabilitati{"cbNoPostITDisabilitati"};
inline constexpr ControlKey cbPostITNoDateTime{"cbPostITNoDateTime"};
inline constexpr ControlKey cbPostITCompact{"cbPostITCompact"};
inline constexpr ControlKey cbCloseAnimateIT{"cbCloseAnimateIT"};
inline constexpr ControlKey cbCalendarioGriglia{"cbCalendarioGriglia"};
// Every alert also raises a notification of the desktop.
inline constexpr ControlKey cbNotificaDesktop{"cbNotificaDesktop"};
// A key does not carry the type of its value, so the compiler cannot notice when a setting is read
// as a flag, a number or a text by mistake. The caller has to pick the access that fits the
// setting.
inline constexpr ControlKey cmbInterfaccia{"cmbInterfaccia"};
inline constexpr ControlKey cmbLingua{"cmbLingua"};
inline constexpr ControlKey rdTipoFinestre{"rdTipoFinestre"};
inline constexpr ControlKey seMonitorAttivoSec{"seMonitorAttivoSec"};
inline constexpr ControlKey csSalvataggioAutomaticoMinuti{"csSalvataggioAutomaticoMinuti"};
inline constexpr ControlKey QVCalendar{"QVCalendar"};
inline constexpr ControlKey ActPrivato{"ActPrivato"};
inline constexpr ControlKey ActCategoria{"ActCategoria"};
inline constexpr ControlKey ComboCategoria{"ComboCategoria"};
inline constexpr ControlKey ActVisualizzaElenco{"ActVisualizzaElenco"};
inline constexpr ControlKey ActSettimanale{"ActSettimanale"};
inline constexpr ControlKey cbIntestazioneMemo{"cbIntestazioneMemo"};
inline constexpr ControlKey cmbTitoloMemo{"cmbTitoloMemo"};
// The names cbFontName, cbFontSize, sbBold and sbItalic return further down with IT added, but the
// Griglia and Desktop keys follow other patterns, such as cmbGrigliaFont and cmbDesktopName. Don't
// build a key by joining a stem and an ending; use the constant as it is listed.
inline constexpr ControlKey cbFontName{"cbFontName"};
inline constexpr ControlKey cbFontSize{"cbFontSize"};
inline constexpr ControlKey sbBold{"sbBold"};
inline constexpr ControlKey sbItalic{"sbItalic"};
// The capital P belongs to the name. Keys further down, such as panGrigliaColoreFont, begin with a
// small p, and a comparison that minds the case tells the two forms apart.
inline constexpr ControlKey PanTextColor{"PanTextColor"};
inline constexpr ControlKey PanBackColor{"PanBackColor"};
inline constexpr ControlKey PanBorderColor{"PanBorderColor"};
inline constexpr ControlKey TBTrasparenzaMemo{"TBTrasparenzaMemo"};
// Shares its middle part with cbNotificaPopup but differs in the first letters and in the ending,
// so the two are separate keys.
inline constexpr ControlKey csNotificaPopupMinuti{"csNotificaPopupMinuti"};
inline constexpr ControlKey csSecondi{"csSecondi"};
inline constexpr ControlKey edAudio1{"edAudio1"};
inline constexpr ControlKey seRipetiSound{"seRipetiSound"};
inline constexpr ControlKey seMaxRepeat{"seMaxRepeat"};
inline constexpr ControlKey ComboTipo{"ComboTipo"};
inline constexpr ControlKey cbFontNameIT{"cbFontNameIT"};
inline constexpr ControlKey cbFontSizeIT{"cbFontSizeIT"};
inline constexpr ControlKey sbBoldIT{"sbBoldIT"};
inline constexpr ControlKey sbItalicIT{"sbItalicIT"};
inline constexpr ControlKey PanTextColorIT{"PanTextColorIT"};
inline constexpr ControlKey PanBorderColorIT{"PanBorderColorIT"};
// There is no PanBackColorIT to pair with PanBackColor. The list has three keys instead, written
// with the shorter Bk and told apart by their last word.
inline constexpr ControlKey PanBkColorITnormale{"PanBkColorITnormale"};
inline constexpr ControlKey PanBkColorITimportante{"PanBkColorITimportante"};
inline constexpr ControlKey PanBkColorITspeciale{"PanBkColorITspeciale"};
inline constexpr ControlKey TBTrasparenzaPostIT{"TBTrasparenzaPostIT"};
inline constexpr ControlKey cmbGrigliaFont{"cmbGrigliaFont"};
inline constexpr ControlKey cmbGrigliaSize{"cmbGrigliaSize"};
inline constexpr ControlKey sbGrigliaBold{"sbGrigliaBold"};
inline constexpr ControlKey sbGrigliaItalic{"sbGrigliaItalic"};
inline constexpr ControlKey panGrigliaColoreFont{"panGrigliaColoreFont"};
inline constexpr ControlKey csRitardoAvvio{"csRitardoAvvio"};
inline constexpr ControlKey AdvOfficePager1{"AdvOfficePager1"};
inline constexpr ControlKey panColoreCalFestivi{"panColoreCalFestivi"};
inline constexpr ControlKey panColoreCalGiorni{"panColoreCalGiorni"};
inline constexpr ControlKey panColoreCalIntestazioni{"panColoreCalIntestazioni"};
inline constexpr ControlKey panColoreCalMemo{"panColoreCalMemo"};
inline constexpr ControlKey panColoreCalSelezione{"panColoreCalSelezione"};
inline constexpr ControlKey panColoreCalVuote{"panColoreCalVuote"};
inline constexpr ControlKey edDataFile{"edDataFile"};
inline constexpr ControlKey edBackupFile{"edBackupFile"};
inline constexpr ControlKey cbPosizionaOrario{"cbPosizionaOrario"};
inline constexpr ControlKey cbFormClock{"cbFormClock"};
inline constexpr ControlKey FormClockAlpha{"FormClockAlpha"};
inline constexpr ControlKey panClockColoreOre{"panClockColoreOre"};
inline constexpr ControlKey panClockColoreMinuti{"panClockColoreMinuti"};
inline constexpr ControlKey panClockColoreSecondi{"panClockColoreSecondi"};
inline constexpr ControlKey panClockColoreDataOra{"panClockColoreDataOra"};
inline constexpr ControlKey cbClockVisualizzaData{"cbClockVisualizzaData"};
inline constexpr ControlKey cmbClockFace{"cmbClockFace"};
inline constexpr ControlKey cbClockSemprePrimoPiano{"cbClockSemprePrimoPiano"};
inline constexpr ControlKey cbFormDesktop{"cbFormDesktop"};
inline constexpr ControlKey cmbDesktopName{"cmbDesktopName"};
inline constexpr ControlKey cmbDesktopSize{"cmbDesktopSize"};
// Written with a capital T in the middle, as is FormDeskTopAlpha, while neighbours such as
// panDesktopFondo have a small one. Making the spelling uniform would change the text of the key,
// so it has to be done together with whatever matches that text.
inline constexpr ControlKey panDeskTopColor{"panDeskTopColor"};
inline constexpr ControlKey sbDesktopBold{"sbDesktopBold"};
inline constexpr ControlKey sbDesktopItalic{"sbDesktopItalic"};
inline constexpr ControlKey cbDesktopOmbra{"cbDesktopOmbra"};
inline constexpr ControlKey cbDesktopTrasparente{"cbDesktopTrasparente"};
inline constexpr ControlKey panDesktopColoreOmbra{"panDesktopColoreOmbra"};
// The name above plus three letters. Both are full keys, so this is another pair that a comparison
// of the first letters would mix up.
inline constexpr ControlKey panDesktopColoreOmbraAnt{"panDesktopColoreOmbraAnt"};
inline constexpr ControlKey panDesktopFondo{"panDesktopFondo"};
inline constexpr ControlKey cmbDesktopFormato{"cmbDesktopFormato"};
inline constexpr ControlKey FormDeskTopAlpha{"FormDeskTopAlpha"};
inline constexpr ControlKey seBorder{"seBorder"};
inline constexpr ControlKey seSpaces{"seSpaces"};
inline constexpr ControlKey sePadding{"sePadding"};
inline constexpr ControlKey edTitolo{"edTitolo"};
inline constexpr ControlKey cbDateOnly{"cbDateOnly"};
inline constexpr ControlKey cbEscludiDisattivi{"cbEscludiDisattivi"};
inline constexpr ControlKey cbPrivati{"cbPrivati"};
inline constexpr ControlKey cbColora{"cbColora"};
inline constexpr ControlKey edFileName{"edFileName"};
inline constexpr ControlKey cbRicorrenza{"cbRicorrenza"};
inline constexpr ControlKey cbData{"cbData"};
inline constexpr ControlKey cbOra{"cbOra"};
inline constexpr ControlKey cbGiorno{"cbGiorno"};
// Several keys end in Categoria: this one, ActCategoria, ComboCategoria, cbFiltroCategoria and
// cmbFiltroCategoria. The beginning of the name is what separates them.
inline constexpr ControlKey cbCategoria{"cbCategoria"};
inline constexpr ControlKey cbMessaggio{"cbMessaggio"};
inline constexpr ControlKey cbSuono{"cbSuono"};
inline constexpr ControlKey cbPrg{"cbPrg"};
inline constexpr ControlKey cbElencoIntero{"cbElencoIntero"};
inline constexpr ControlKey dtpDataInizio{"dtpDataInizio"};
inline constexpr ControlKey dtpDataFine{"dtpDataFine"};
// The four filter keys form two pairs, cbFiltro with edFiltro and cbFiltroCategoria with
// cmbFiltroCategoria, whose names differ only in the prefix. Swapping the two of a pair compiles,
// since both are of the same type.
inline constexpr ControlKey cbFiltro{"cbFiltro"};
inline constexpr ControlKey edFiltro{"edFiltro"};
inline constexpr ControlKey cbFiltroCategoria{"cbFiltroCategoria"};
// A key added after this one also goes at the end of the array below, which follows the order of
// the declarations so that the two lists can be compared side by side. The array takes its length
// from its entries, so there is no count to update.
inline constexpr ControlKey cmbFiltroCategoria{"cmbFiltroCategoria"};

// Every key above, for the check against the registry.
inline constexpr ControlKey all[] = {
    cbExitNoConfirm,
    cbShowGrid,
    cbBarrePiatte,
    cbIconeMenu,
    cbTestiGrafici,
    cbAudioOn,
    cbUseInternalAudio,
    cbAttivaTutto,
    cbMonitorizzaSubito,
    cbShowOldMemo,
    cbAvviaAuto,
    cbScreenCenter,
    cbArrotonda,
    cbCloseAnimate,
    cbBordiMagnetici,
    cbBordiMagneticiIT,
    cbShowLogo,
    cbIconCalendar,
    cbNascondiApplicazione,
    cbCloseMemo,
    cbNotifica,
    cbNotificaErrori,
    cbNotificaSenzaVerificaData,
    cbBackupAutomatico,
    cbBackupAutomaticoGiornaliero,
    cbVerificaAggiornamenti,
    cbScreenSaverStop,
    cbSaveMemoOnExit,
    cbSaveOnExit,
    cbImpegniOggi,
    cbOmbraMemo,
    cbNotificaFestivi,
    cbNotificaPopup,
    cbInternetCheck,
    cbVisualizzaTuttoSchermo,
    cbMostraSempreCalendario,
    cbNoPostITDisabilitati,
    cbPostITNoDateTime,
    cbPostITCompact,
    cbCloseAnimateIT,
    cbCalendarioGriglia,
    cbNotificaDesktop,
    cmbInterfaccia,
    cmbLingua,
    rdTipoFinestre,
    seMonitorAttivoSec,
    csSalvataggioAutomaticoMinuti,
    QVCalendar,
    ActPrivato,
    ActCategoria,
    ComboCategoria,
    ActVisualizzaElenco,
    ActSettimanale,
    cbIntestazioneMemo,
    cmbTitoloMemo,
    cbFontName,
    cbFontSize,
    sbBold,
    sbItalic,
    PanTextColor,
    PanBackColor,
    PanBorderColor,
    TBTrasparenzaMemo,
    csNotificaPopupMinuti,
    csSecondi,
    edAudio1,
    seRipetiSound,
    seMaxRepeat,
    ComboTipo,
    cbFontNameIT,
    cbFontSizeIT,
    sbBoldIT,
    sbItalicIT,
    PanTextColorIT,
    PanBorderColorIT,
    PanBkColorITnormale,
    PanBkColorITimportante,
    PanBkColorITspeciale,
    TBTrasparenzaPostIT,
    cmbGrigliaFont,
    cmbGrigliaSize,
    sbGrigliaBold,
    sbGrigliaItalic,
    panGrigliaColoreFont,
    csRitardoAvvio,
    AdvOfficePager1,
    panColoreCalFestivi,
    panColoreCalGiorni,
    panColoreCalIntestazioni,
    panColoreCalMemo,
    panColoreCalSelezione,
    panColoreCalVuote,
    edDataFile,
    edBackupFile,
    cbPosizionaOrario,
    cbFormClock,
    FormClockAlpha,
    panClockColoreOre,
    panClockColoreMinuti,
    panClockColoreSecondi,
    panClockColoreDataOra,
    cbClockVisualizzaData,
    cmbClockFace,
    cbClockSemprePrimoPiano,
    cbFormDesktop,
    cmbDesktopName,
    cmbDesktopSize,
    panDeskTopColor,
    sbDesktopBold,
    sbDesktopItalic,
    cbDesktopOmbra,
    cbDesktopTrasparente,
    panDesktopColoreOmbra,
    panDesktopColoreOmbraAnt,
    panDesktopFondo,
    cmbDesktopFormato,
    FormDeskTopAlpha,
    seBorder,
    seSpaces,
    sePadding,
    edTitolo,
    cbDateOnly,
    cbEscludiDisattivi,
    cbPrivati,
    cbColora,
    edFileName,
    cbRicorrenza,
    cbData,
    cbOra,
    cbGiorno,
    cbCategoria,
    cbMessaggio,
    cbSuono,
    cbPrg,
    cbElencoIntero,
    dtpDataInizio,
    dtpDataFine,
    cbFiltro,
    edFiltro,
    cbFiltroCategoria,
    cmbFiltroCategoria,
};

} // namespace ctl

} // namespace vorteka
