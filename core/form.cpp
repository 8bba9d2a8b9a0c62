/*
 * Gives each window its frm name for messages, and makes lookup by identity fail loudly for a
 * window never registered.
 */
#include "core/form.h"

#include <stdexcept>
#include <string>

namespace pg {

const char* FormName(FormId id) {
  static constexpr std::array<const char*, static_cast<std::size_t>(FormId::Count)> kNames = {
      "frmTitle",   "frmMain",      "frmMsg",      "frmRace",    "frmSelling", "frmService",
      "frmName",    "frmHorseData", "frmFarmData", "frmProgram", "frmOld",     "frmOldStart",
      "frmHistory", "frmBackup",    "frmOverview", "frmMonth",
  };
  return kNames[static_cast<std::size_t>(id)];
}

Form& FormRegistry::operator[](FormId id) const {
  Form* form = Find(id);
  // Find gives null for an unregistered window; this throws logic_error naming it instead of
  // binding a reference to null.
  if (form == nullptr) throw std::logic_error(std::string("window not created: ") + FormName(id));
  return *form;
}

}  // namespace pg
