/*
 * Registers substitutes for the game's font and wires QtPlatform's services into one Platform.
 * Windows refresh before every event round and before every dialog, and a window's failure ends
 * the program through the lifetime.
 */
#include "platform/qt/qt_platform.h"

#include <QFont>

#include "platform/qt/twips.h"

namespace pg {

void InstallGameFont() {
  // Qt tries these families in this order when kGameFontFamily is not installed.
  QFont::insertSubstitutions(kGameFontFamily,
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("Noto Sans CJK JP")});
}

QtPlatform::QtPlatform(GamePaths paths, std::optional<std::uint64_t> seed)
    : random(seed), platform_{random, clock, dialogs, windows, files, lifetime, std::move(paths)} {
  clock.beforeEvents = [this] { windows.RefreshVisible(); };
  dialogs.beforeShow = [this] { windows.RefreshVisible(); };
  windows.endAfterFailure = [this] { lifetime.EndAfterFailure(); };
}

}  // namespace pg
