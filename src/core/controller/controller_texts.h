#pragma once

#include "util/clock.h"

#include <QString>
#include <QStringList>

namespace vorteka {

struct LocaleFormats;

// Texts of the controller, shared with the tests.
namespace ControllerTexts {
QString giaInEsecuzione();
QString fileDatiNonTrovato(const QString &path);
QString confermaFileLocale();
QString monitoraggioDisattivato();
QString esciDalProgramma();
QString verificaAggiornamenti(int days);
QString cancellaMemo();
QString spegnimentoImpossibile();
QString verificareFile(const QString &command);
QString erroreEsecuzione(const QString &command);
QString comandoNonConsentito(const QString &command, const QString &memoText);
QString spegnimentoNonConsentito(const QString &memoText);
// Before the question about a Memo approved once and changed since: what changed.
QString consensoCambiato(const QStringList &changes);
QString fileAudioMancante(const QString &path);
QString programmaMancante(const QString &command);
QString controlCenterDomanda();
QString controlCenterMancante(const QString &folder);
QString esempio(const Moment &now, const LocaleFormats &formats);
} // namespace ControllerTexts

} // namespace vorteka
