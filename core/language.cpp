/*
 * Chooses and installs the running language. The choice goes command line, then setting, then
 * desktop. UseLanguage swaps the game's and Qt's translators on the application and remembers the
 * choice for CurrentLanguage. Japanese needs no game translator, since the texts are written in
 * it.
 */
#include "core/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace pg {
namespace {

// Process-wide, and changed only by UseLanguage.
Language current = Language::Japanese;

// Installed translators stay alive until the next choice replaces them.
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> qtTranslator;

std::unique_ptr<QTranslator> Install(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  // A missing Qt translation leaves Qt's English texts; the game goes on.
  if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get())) {
    // A translator that failed to load or install is dropped and null returned, so the caller's
    // pointer stays empty and the next removal skips it.
    return nullptr;
  }
  return translator;
}

}  // namespace

Language DesktopLanguage(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return Language::Japanese;
  const QString first = uiLanguages.first();
  // Keeps only the language part: "en-US" and "en_GB" both give "en", so English. An empty first
  // entry gives Japanese.
  const QString language = first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  if (language == QLatin1String("ja") || language == QLatin1String("C") ||
      language == QLatin1String("POSIX") || language.isEmpty()) {
    return Language::Japanese;
  }
  return Language::English;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::string LanguageCode(Language language) {
  return language == Language::English ? "en" : "ja";
}

Language ChooseLanguage(std::optional<Language> commandLine, std::optional<Language> setting,
                        const QStringList& uiLanguages) {
  if (commandLine) return *commandLine;
  if (setting) return *setting;
  return DesktopLanguage(uiLanguages);
}

void UseLanguage(Language language) {
  for (std::unique_ptr<QTranslator>* installed : {&gameTranslator, &qtTranslator}) {
    // Removal comes before reset, so the application never holds a pointer to a deleted
    // translator.
    if (*installed) QCoreApplication::removeTranslator(installed->get());
    installed->reset();
  }
  current = language;
  const QString code = QString::fromStdString(LanguageCode(language));
  if (language == Language::English) {
    gameTranslator = Install(QStringLiteral("paddock-glory_en"), QStringLiteral(":/i18n"));
  }
  qtTranslator =
      Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language CurrentLanguage() {
  return current;
}

}  // namespace pg
