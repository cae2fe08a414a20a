#pragma once

#include "memo/memo_record.h"

#include <QString>

namespace vorteka {

// MemoRecord::setMoment for loops over many records in one set of formats: each day's date text
// and day name, and each time of day, are formatted once and then shared by the records showing
// them. `written`, when given, is the number's text as numberToText would write it.
class MomentTexts
{
public:
    explicit MomentTexts(const LocaleFormats &formats);
    ~MomentTexts();
    MomentTexts(const MomentTexts &) = delete;
    MomentTexts &operator=(const MomentTexts &) = delete;

    void setMoment(MemoRecord &memo, double dateNumber, const QString &written = QString());

private:
    struct Cache;
    Cache *m_cache;
};

} // namespace vorteka
