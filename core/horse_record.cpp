#include "core/horse_record.h"

namespace pg {

const std::array<const char*, kCommandCount> kCommandTexts = {
    "休養をとる",   "レース１に出走", "レース２に出走", "レース３に出走",
    "ＳＰ調教(弱)", "ＳＰ調教(中)",   "ＳＰ調教(強)",   "ＳＴ調教(弱)",
    "ＳＴ調教(中)", "ＳＴ調教(強)",   "１ヶ月放牧する",
};

}  // namespace pg
