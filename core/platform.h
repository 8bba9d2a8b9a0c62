#pragma once
// The services the game takes from its platform, as small seams. The Qt game and the
// scripted platform of the tests and of paddock-sim each implement them; the game logic
// receives them through a Platform and never reaches for a global.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace pg {

class Form;

class RandomInterface {
 public:
  virtual ~RandomInterface() = default;
  // Uniform single-precision value in [0, 1).
  virtual float RandomUnit() = 0;
  // Reseeds from the clock; a run started with a fixed seed keeps its sequence instead.
  virtual void Reseed() = 0;
};

class ClockInterface {
 public:
  virtual ~ClockInterface() = default;
  // The 32-bit millisecond clock; it wraps around.
  virtual std::uint32_t NowMs() = 0;
  // Processes pending window events once, sleeping at most maxWaitMs for one to arrive.
  // A virtual clock moves on by maxWaitMs instead of sleeping.
  virtual void ProcessEvents(std::int32_t maxWaitMs) = 0;
};

class DialogInterface {
 public:
  virtual ~DialogInterface() = default;
  virtual void Notify(const std::string& text) = 0;
  // True for OK / Yes.
  virtual bool AskOkCancel(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
};

class WindowInterface {
 public:
  virtual ~WindowInterface() = default;
  // Makes the form's real window visible (modal or not) or hides it. The form's own
  // visibility flag is kept by the game; these only mirror it on screen.
  virtual void Show(Form& form, bool modal) = 0;
  virtual void Hide(Form& form) = 0;
  // Runs events until the modal form has hidden itself.
  virtual void RunUntilHidden(Form& form) = 0;
};

// Where the game's files live: the Data folder it reads and the Save folder it writes.
struct GamePaths {
  std::filesystem::path dataDir;
  std::filesystem::path saveDir;

  std::filesystem::path Data(const std::string& name) const { return dataDir / name; }
  std::filesystem::path Save(const std::string& name) const { return saveDir / name; }

  // The files the game itself reads and writes, named here once.
  std::filesystem::path ProgramPath() const { return Data("Program.txt"); }
  std::filesystem::path StallionPath() const { return Data("Stallion.txt"); }
  std::filesystem::path FarmPath() const { return Save("Farm.txt"); }
  std::filesystem::path HorsePath() const { return Save("Horse.txt"); }
  std::filesystem::path OldPath() const { return Save("Old.txt"); }
  // A save in progress: the farm record followed by the stable, as one file.
  std::filesystem::path PendingSavePath() const { return Save("Saving.txt"); }
  // The farm a restore puts in place of an unreadable one, as a pending file, until every
  // file of the unreadable farm has been moved aside.
  std::filesystem::path RestoringPath() const { return Save("Restoring.txt"); }
  std::filesystem::path HistoryPath() const { return Save("History.txt"); }
  // What the farm's money did, year by year and kind by kind.
  std::filesystem::path LedgerPath() const { return Save("Ledger.txt"); }
  std::filesystem::path StartsPath() const { return Save("Starts.txt"); }
  std::filesystem::path NamesPath() const { return Save("Names.txt"); }
  // One folder per kept copy of the farm, and the files moved aside when they could not be read.
  std::filesystem::path BackupDir() const { return Save("Backup"); }
  std::filesystem::path DamagedDir() const { return Save("Damaged"); }
  // Held by the one game that plays the farm.
  std::filesystem::path LockPath() const { return Save("Farm.lock"); }
};

// What stands at a path, the path itself looked at: a link is never followed.
enum class FileKind { Missing, File, Folder, Other /* a link, or a device, socket or pipe */ };

class FileInterface {
 public:
  virtual ~FileInterface() = default;
  virtual bool Exists(const std::filesystem::path& path) = 0;
  virtual FileKind Kind(const std::filesystem::path& path) = 0;
  virtual void MakeDir(const std::filesystem::path& path) = 0;
  virtual void DeleteFile(const std::filesystem::path& path) = 0;
  // The whole file's bytes, or nothing when it cannot be read.
  virtual std::optional<std::string> ReadAll(const std::filesystem::path& path) = 0;
  // Replaces the file whole: a temporary file in the same folder, flushed, renamed into place.
  // Throws FileError when that fails; the old file then stays as it was.
  virtual void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) = 0;
  // The names of the files and folders in `folder`, sorted; none when it does not exist.
  virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
  // Moves a file to a new name in the same file system at once. Throws FileError when that
  // fails; the file then stays where it was.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

// Something the program holds while it runs and must let go of when it ends, such as the
// farm's lock.
class HeldUntilEnd {
 public:
  virtual ~HeldUntilEnd() = default;
};

class LifetimeInterface {
 public:
  virtual ~LifetimeInterface() = default;
  // Keeps `held` until the program ends, whichever way it ends: EndProgram lets go of it first,
  // and a return from main lets go of it with the platform.
  void Hold(std::unique_ptr<HeldUntilEnd> held);
  // Lets go of what is held, closes every window and ends the program; nothing after it runs.
  [[noreturn]] void EndProgram();

 protected:
  // Lets go of everything held, newest first, as a normal end unwinds.
  void LetGo();

 private:
  // Ends the program the platform's way, once everything held has been let go of.
  [[noreturn]] virtual void End() = 0;

  std::vector<std::unique_ptr<HeldUntilEnd>> held_;
};

// A file operation that failed. The disk's files name the file it was for and the system's
// reason, so that the game can tell the player in the player's language.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
  FileError(const std::string& what, std::filesystem::path failedFile, std::error_code why)
      : std::runtime_error(what), file(std::move(failedFile)), reason(why) {}

  std::filesystem::path file;  // empty when not known
  std::error_code reason;      // none when not known
};

struct Platform {
  RandomInterface& random;
  ClockInterface& clock;
  DialogInterface& dialogs;
  WindowInterface& windows;
  FileInterface& files;
  LifetimeInterface& lifetime;
  GamePaths paths;
};

// Pauses for ms milliseconds while window events keep being processed (at least once);
// a negative count waits 0 ms.
void WaitMs(Platform& platform, std::int32_t ms);

}  // namespace pg
