#pragma once
// A window of the game as the rules see it: an identity, a visibility flag and the
// activation routine that runs whenever the window becomes active. The Qt windows and the
// scripted platform only show what the forms hold.

#include <array>
#include <cstddef>

namespace pg {

enum class FormId : std::size_t {
  Title,      // frmTitle
  Main,       // frmMain
  Msg,        // frmMsg, the pause box
  Race,       // frmRace
  Selling,    // frmSelling, the auction
  Service,    // frmService, stud service and the stallion list
  Name,       // frmName
  HorseData,  // frmHorseData
  FarmData,   // frmFarmData
  Program,    // frmProgram
  Old,        // frmOld, the exhibition window
  OldStart,   // frmOldStart, the distance dialog
  History,    // frmHistory, the farm's history chart
  Backup,     // frmBackup, the backups to restore
  Overview,   // frmOverview, every horse of the stable in one table
  Month,      // frmMonth, the calendar a month at a time, with entry for this week
  Count,
};

const char* FormName(FormId id);  // "frmMain" and so on

class Form {
 public:
  explicit Form(FormId id) : id_(id) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  FormId Id() const { return id_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Runs whenever the window becomes active: when shown, and when a modal window it opened
  // closes. It must bear being run again at any such moment.
  virtual void Activate() = 0;

  // Words the view's texts again in the language now running, from what the form holds:
  // the player changed the language while the window exists. Nothing else changes, nothing
  // is drawn or read anew, and no window opens.
  virtual void Retranslate() {}

 private:
  FormId id_;
  bool visible_ = false;
};

// The game's windows, looked up by identity.
class FormRegistry {
 public:
  void Register(Form& form) { forms_[static_cast<std::size_t>(form.Id())] = &form; }
  Form& operator[](FormId id) const;
  Form* Find(FormId id) const { return forms_[static_cast<std::size_t>(id)]; }

 private:
  std::array<Form*, static_cast<std::size_t>(FormId::Count)> forms_{};
};

}  // namespace pg
