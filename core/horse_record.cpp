/*
 * Holds the command selector's texts, marked with QT_TRANSLATE_NOOP so the translation tools
 * collect them while the array keeps the Japanese source strings.
 */
#include "core/horse_record.h"

#include <QtGlobal>

namespace pg {

// The order matches Command's values, since the code indexes the array by them.
const std::array<const char*, kCommandCount> kCommandTexts = {
    QT_TRANSLATE_NOOP("Command", "休養をとる"),     QT_TRANSLATE_NOOP("Command", "レース１に出走"),
    QT_TRANSLATE_NOOP("Command", "レース２に出走"), QT_TRANSLATE_NOOP("Command", "レース３に出走"),
    QT_TRANSLATE_NOOP("Command", "ＳＰ調教(弱)"),   QT_TRANSLATE_NOOP("Command", "ＳＰ調教(中)"),
    QT_TRANSLATE_NOOP("Command", "ＳＰ調教(強)"),   QT_TRANSLATE_NOOP("Command", "ＳＴ調教(弱)"),
    QT_TRANSLATE_NOOP("Command", "ＳＴ調教(中)"),   QT_TRANSLATE_NOOP("Command", "ＳＴ調教(強)"),
    QT_TRANSLATE_NOOP("Command", "１ヶ月放牧する"),
};

}  // namespace pg
