#pragma once
// The game's texts in English for as long as it lives, with the application that Qt's
// translators need, and Japanese again afterwards: for tests of what an English player reads.

#include <QCoreApplication>

#include "core/language.h"

namespace pg::testing {

class EnglishTexts {
 public:
  EnglishTexts() { UseLanguage(Language::English); }
  ~EnglishTexts() { UseLanguage(Language::Japanese); }
  EnglishTexts(const EnglishTexts&) = delete;
  EnglishTexts& operator=(const EnglishTexts&) = delete;

 private:
  int argc_ = 1;
  char program_[16] = "paddock-tests";
  char* argv_[2] = {program_, nullptr};
  QCoreApplication app_{argc_, argv_};
};

}  // namespace pg::testing
