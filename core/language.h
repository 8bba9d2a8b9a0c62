#pragma once
// The language the game speaks: Japanese, in which its texts are written, or English, their
// translation. The desktop's language chooses unless the player or the command line has.

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace pg {

enum class Language { Japanese, English };

// The desktop's choice from its user-interface languages, most wanted first
// (QLocale::system().uiLanguages()): Japanese for Japanese and for a locale that names no
// language (C or POSIX, or none at all), English for every other language.
Language DesktopLanguage(const QStringList& uiLanguages);

// "ja" or "en", as --lang and the settings write them.
std::optional<Language> LanguageFromCode(std::string_view code);
std::string LanguageCode(Language language);

// The command line's choice over the player's setting over the desktop's.
Language ChooseLanguage(std::optional<Language> commandLine, std::optional<Language> setting,
                        const QStringList& uiLanguages);

// Loads the game's translation and Qt's own for `language` into the running application,
// replacing those of an earlier call. Needs a QCoreApplication.
void UseLanguage(Language language);

// The language of the last UseLanguage, Japanese before any.
Language CurrentLanguage();

}  // namespace pg
