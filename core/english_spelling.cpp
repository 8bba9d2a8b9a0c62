#include "core/english_spelling.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace pg {
namespace {

// The sounds a spelling is read as, the ones katakana can write.
enum class Sound : std::uint8_t {
  // consonants, in the order of kRows
  K,
  G,
  S,
  Z,
  T,
  D,
  N,
  H,
  B,
  P,
  M,
  Y,
  R,
  W,
  F,
  Ch,
  Sh,
  J,
  Ts,
  // vowels, in the order of a row
  A,
  I,
  U,
  E,
  O,
  Long,     // the vowel before is long: ー
  Doubled,  // the consonant after is held: ッ
};

constexpr bool IsVowel(Sound sound) {
  return sound >= Sound::A && sound <= Sound::O;
}
constexpr bool IsConsonant(Sound sound) {
  return sound < Sound::A;
}
constexpr std::size_t Column(Sound vowel) {
  return static_cast<std::size_t>(vowel) - static_cast<std::size_t>(Sound::A);
}

using Row = std::array<std::string_view, 5>;  // with a, i, u, e, o

constexpr std::array<Row, 19> kRows{{
    {"カ", "キ", "ク", "ケ", "コ"},         {"ガ", "ギ", "グ", "ゲ", "ゴ"},
    {"サ", "シ", "ス", "セ", "ソ"},         {"ザ", "ジ", "ズ", "ゼ", "ゾ"},
    {"タ", "ティ", "ツ", "テ", "ト"},       {"ダ", "ディ", "ドゥ", "デ", "ド"},
    {"ナ", "ニ", "ヌ", "ネ", "ノ"},         {"ハ", "ヒ", "フ", "ヘ", "ホ"},
    {"バ", "ビ", "ブ", "ベ", "ボ"},         {"パ", "ピ", "プ", "ペ", "ポ"},
    {"マ", "ミ", "ム", "メ", "モ"},         {"ヤ", "イ", "ユ", "イエ", "ヨ"},
    {"ラ", "リ", "ル", "レ", "ロ"},         {"ワ", "ウィ", "ウ", "ウェ", "ウォ"},
    {"ファ", "フィ", "フ", "フェ", "フォ"}, {"チャ", "チ", "チュ", "チェ", "チョ"},
    {"シャ", "シ", "シュ", "シェ", "ショ"}, {"ジャ", "ジ", "ジュ", "ジェ", "ジョ"},
    {"ツァ", "ツィ", "ツ", "ツェ", "ツォ"},
}};

// A consonant with a y before a, u or o: キャ, ニュ; "Cute" キュート, "Tune" チューン.
constexpr std::array<std::array<std::string_view, 3>, 19> kPalatal{{
    {"キャ", "キュ", "キョ"}, {"ギャ", "ギュ", "ギョ"}, {"シャ", "シュ", "ショ"},
    {"ジャ", "ジュ", "ジョ"}, {"チャ", "チュ", "チョ"}, {"ジャ", "デュ", "ジョ"},
    {"ニャ", "ニュ", "ニョ"}, {"ヒャ", "ヒュ", "ヒョ"}, {"ビャ", "ビュ", "ビョ"},
    {"ピャ", "ピュ", "ピョ"}, {"ミャ", "ミュ", "ミョ"}, {"ヤ", "ユ", "ヨ"},
    {"リャ", "リュ", "リョ"}, {"ワ", "ウ", "ウォ"},     {"ファ", "フュ", "フォ"},
    {"チャ", "チュ", "チョ"}, {"シャ", "シュ", "ショ"}, {"ジャ", "ジュ", "ジョ"},
    {"ツァ", "ツ", "ツォ"},
}};

constexpr Row kVowels{"ア", "イ", "ウ", "エ", "オ"};

// After a bare ク, w and a vowel are written as in クイーン, クエスト.
constexpr Row kAfterKu{"ワ", "イ", "ウ", "エ", "オ"};

const Row& RowOf(Sound consonant) {
  return kRows[static_cast<std::size_t>(consonant)];
}

// The vowel a consonant takes when none follows it: ト and ド, チ and ジ, else the u column.
Sound Closing(Sound consonant) {
  switch (consonant) {
    case Sound::T:
    case Sound::D:
      return Sound::O;
    case Sound::Ch:
    case Sound::J:
      return Sound::I;
    default:
      return Sound::U;
  }
}

std::string_view Kana(Sound consonant, Sound vowel) {
  return RowOf(consonant)[Column(vowel)];
}

std::string_view PalatalKana(Sound consonant, Sound vowel) {
  if (vowel == Sound::I || vowel == Sound::E) return Kana(consonant, vowel);
  const std::size_t column = vowel == Sound::A ? 0 : vowel == Sound::U ? 1 : 2;
  return kPalatal[static_cast<std::size_t>(consonant)][column];
}

// The consonants ッ can hold: not the nasals, the liquids, the glides nor h.
bool Holdable(Sound sound) {
  return IsConsonant(sound) && sound != Sound::N && sound != Sound::M && sound != Sound::R &&
         sound != Sound::Y && sound != Sound::W && sound != Sound::H;
}

std::string Write(const std::vector<Sound>& sounds) {
  std::string kana;
  bool afterVowel = false;  // the last kana written ends in a vowel (not ン, ッ nor ー)
  bool bareKu = false;      // the last kana written is a ク that took no vowel of its own
  const auto at = [&](std::size_t i) { return i < sounds.size() ? sounds[i] : Sound::Long; };
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const Sound sound = sounds[i];
    const Sound next = at(i + 1);
    const bool wasBareKu = bareKu;
    bareKu = false;
    if (sound == Sound::Long) {
      if (afterVowel) kana += "ー";
      afterVowel = false;
      continue;
    }
    if (sound == Sound::Doubled) {
      if (afterVowel && i + 1 < sounds.size() && Holdable(next)) {
        kana += "ッ";
        afterVowel = false;
      }
      continue;
    }
    if (IsVowel(sound)) {
      kana += kVowels[Column(sound)];
      afterVowel = true;
      continue;
    }
    // A consonant, with the vowel after it if there is one.
    const bool palatal =
        next == Sound::Y && sound != Sound::Y && i + 2 < sounds.size() && IsVowel(sounds[i + 2]);
    if (palatal) {
      kana += PalatalKana(sound, sounds[i + 2]);
      i += 2;
      afterVowel = true;
      continue;
    }
    if (IsVowel(next)) {
      kana += sound == Sound::W && wasBareKu ? kAfterKu[Column(next)] : Kana(sound, next);
      ++i;
      afterVowel = true;
      continue;
    }
    if (sound == Sound::N || (sound == Sound::M && (next == Sound::B || next == Sound::P))) {
      kana += "ン";
      afterVowel = false;
      continue;
    }
    if (sound == Sound::H) continue;  // an h before no vowel is not heard
    kana += Kana(sound, Closing(sound));
    afterVowel = true;
    bareKu = sound == Sound::K;
  }
  return kana;
}

constexpr bool IsVowelLetter(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
// A letter that makes a syllable's vowel here: y after a consonant does ("Lucky", "Lynx").
constexpr bool IsVowelish(char c) {
  return IsVowelLetter(c) || c == 'y';
}
constexpr bool IsConsonantLetter(char c) {
  return c >= 'a' && c <= 'z' && !IsVowelLetter(c);
}

// The words whose th is voiced (ザ, ズ), as it is inside "-ther".
bool IsVoicedThWord(std::string_view word) {
  constexpr std::array<std::string_view, 16> kWords{
      "the",  "this", "that",  "than",   "then", "there", "these", "those",
      "they", "them", "their", "though", "thus", "thy",   "thee",  "thine"};
  for (std::string_view voiced : kWords) {
    if (word == voiced) return true;
  }
  return false;
}

// Reads a lower-case word letter by letter into sounds, each rule looking at the letters
// around it.
class Reader {
 public:
  explicit Reader(std::string_view word) : word_(word) {}

  std::vector<Sound> Read() {
    if (word_.size() > 2 && word_.starts_with("mc")) {
      // McCoy マッコイ, McDonald マクドナルド
      Say(Sound::M);
      SayShort(Sound::A);
      at_ = 2;
      if (word_[2] == 'c' || word_[2] == 'k' || word_[2] == 'q') {
        Hold();
      } else {
        Say(Sound::K);
      }
    }
    while (at_ < word_.size()) {
      switch (word_[at_]) {
        case 'a':
          VowelA();
          break;
        case 'e':
          VowelE();
          break;
        case 'i':
          VowelI();
          break;
        case 'o':
          VowelO();
          break;
        case 'u':
          VowelU();
          break;
        default:
          Consonant(word_[at_]);
      }
    }
    return sounds_;
  }

 private:
  // The letter `offset` places from the one being read; '\0' outside the word.
  char Letter(std::ptrdiff_t offset) const {
    const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(at_) + offset;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(word_.size())) return '\0';
    return word_[static_cast<std::size_t>(index)];
  }
  std::string_view Rest(std::size_t skip = 0) const {
    return at_ + skip < word_.size() ? word_.substr(at_ + skip) : std::string_view();
  }
  bool Next(std::string_view letters) const { return Rest().starts_with(letters); }
  // The word ends with these letters, from the one being read; a plural s may follow.
  bool Ends(std::string_view letters) const {
    const std::string_view rest = Rest();
    return rest == letters ||
           (rest.size() == letters.size() + 1 && rest.starts_with(letters) && rest.back() == 's');
  }
  // Nothing but a plural s follows the next `count` letters.
  bool ClosesWord(std::size_t count) const {
    const std::string_view after = Rest(count);
    return after.empty() || after == "s";
  }
  // A vowel letter before the one being read: a y before a vowel is a consonant (Yes).
  bool VowelBefore() const {
    for (std::size_t i = 0; i < at_; ++i) {
      if (IsVowelLetter(word_[i]) || (word_[i] == 'y' && !IsVowelLetter(word_[i + 1]))) {
        return true;
      }
    }
    return false;
  }
  // A vowel, one consonant and a silent e ending the word (Stone, Stones), or an -le after one
  // syllable (Noble): the vowel is long.
  bool Magic() const {
    const char consonant = Letter(1);
    if (!IsConsonantLetter(consonant) || consonant == 'w' || consonant == 'x' || consonant == 'y' ||
        consonant == 'h' || consonant == 'r') {
      return false;
    }
    const std::string_view after = Rest(2);
    if (after == "e" || after == "es") return true;
    return (after == "le" || after == "les") && consonant != 'l' && !VowelBefore();
  }

  void Say(Sound sound) {
    sounds_.push_back(sound);
    short_ = false;
  }
  void SayShort(Sound vowel) {
    sounds_.push_back(vowel);
    short_ = true;
  }
  // A short vowel holds the consonant that follows it.
  void Hold() {
    if (short_) sounds_.push_back(Sound::Doubled);
    short_ = false;
  }
  // A u with the y English gives it (Cute, Music), but not after s, z, r, l, j, ch, sh
  // (Super, Blue, June); and long as in Tune or short as in Unicorn.
  void SayYu(bool long_) {
    const Sound last = sounds_.empty() ? Sound::A : sounds_.back();
    const bool plain = last == Sound::S || last == Sound::Z || last == Sound::R ||
                       last == Sound::J || last == Sound::Ch || last == Sound::Sh ||
                       last == Sound::Y;
    if (!plain) Say(Sound::Y);
    Say(Sound::U);
    if (long_) Say(Sound::Long);
  }
  void Say(std::initializer_list<Sound> sounds, std::size_t letters) {
    for (Sound sound : sounds) Say(sound);
    at_ += letters;
  }
  void SayShort(Sound vowel, std::size_t letters) {
    SayShort(vowel);
    at_ += letters;
  }
  // The letters after the consonant when the vowel being read is the word's first and one
  // consonant and a vowel follow it: "er" for Tiger; with `digraphs`, th, ph, ch and sh count
  // as one consonant, "on" for Python. Such a vowel is often long.
  std::optional<std::string_view> FirstOpenSyllable(bool digraphs) const {
    if (VowelBefore()) return std::nullopt;
    const char consonant = Letter(1);
    if (!IsConsonantLetter(consonant) || consonant == 'w' || consonant == 'x' || consonant == 'y' ||
        consonant == 'q') {
      return std::nullopt;
    }
    const bool digraph =
        digraphs && Letter(2) == 'h' &&
        (consonant == 't' || consonant == 'p' || consonant == 'c' || consonant == 's');
    if (consonant == 'h' || (!digraph && IsConsonantLetter(Letter(2)) && Letter(2) != 'y')) {
      return std::nullopt;
    }
    const std::string_view after = Rest(digraph ? 3 : 2);
    if (after.empty() || !IsVowelish(after[0])) return std::nullopt;
    return after;
  }
  // The endings after which an open first i or y is long: Tiger, Python, Silent, Pilot.
  static bool IsLongAfterOpenI(std::string_view ending) {
    return IsAnyOf(ending,
                   {"er", "ers", "ing", "ings", "ed",   "on",  "ons", "an", "ans",  "al",  "als",
                    "ot", "ots", "ent", "ents", "ence", "ol",  "ols", "or", "ors",  "ant", "ants",
                    "us", "is",  "oon", "oons", "em",   "ems", "o",   "os", "asty", "amo"});
  }
  static bool IsAnyOf(std::string_view text, std::initializer_list<std::string_view> options) {
    for (std::string_view option : options) {
      if (text == option) return true;
    }
    return false;
  }

  void VowelA();
  void VowelE();
  void VowelI();
  void VowelO();
  void VowelU();
  void LetterY();
  void Consonant(char letter);
  void LetterC();
  void LetterG();
  void LetterS();
  void LetterT();

  std::string_view word_;
  std::size_t at_ = 0;
  std::vector<Sound> sounds_;
  bool short_ = false;  // the last sound is a short vowel
};

void Reader::VowelA() {
  using enum Sound;
  const bool afterW = Letter(-1) == 'w' || (Letter(-1) == 'u' && Letter(-2) == 'q');
  if (Next("augh")) return Say({O, Long}, 4);
  if (Next("au") || (Next("aw") && !IsVowelLetter(Letter(2)))) return Say({O, Long}, 2);
  if (Next("air")) return Say({E, A}, IsVowelish(Letter(3)) ? 2 : 3);         // Fair; Fairy
  if (Next("awe") && IsConsonantLetter(Letter(3))) return Say({O, Long}, 3);  // Awesome
  if (Next("ai")) return Say({E, I}, 2);
  if (Next("ay")) return Say({E, I}, IsVowelLetter(Letter(2)) ? 1 : 2);  // Player: y begins
  if (Ends("are")) return Say({E, A}, 3);
  if (Next("ar") && Letter(2) != 'r' && !IsVowelish(Letter(2))) {
    return Say({afterW ? O : A, Long}, 2);
  }
  if (!VowelBefore()) {
    if (Next("all") && !IsVowelish(Letter(3))) return Say({O, Long}, 1);
    if (Next("alk")) return Say({O, Long}, 2);  // the l is silent
    if (Next("alm")) return Say({A, Long}, 2);
    if (Next("alt") || Next("ald")) return SayShort(O, 1);  // Salt ソルト
  }
  if (Ends("ange") || Ends("anger")) return SayShort(E, 1);  // Change チェンジ, Ranger
  if (Ends("aste") || Next("ature") || Next("ation")) return Say({E, I}, 1);
  if (VowelBefore() && Ends("age")) return Say({E, Long}, 1);  // Image, Heritage
  if (Magic()) return Say({E, I}, 1);
  if (const std::optional<std::string_view> open = FirstOpenSyllable(false);
      open && Letter(1) != 'r' && IsAnyOf(*open, {"er", "ers", "ar", "ing", "ings", "ed", "y"})) {
    return Say({E, I}, 1);  // Racer, Radar, Baby
  }
  if (Ends("ah")) return Say({A}, 2);
  if (afterW &&
      (Next("atch") || Next("ash") || Next("ant") || Next("asp") || Next("arr") || Ends("at"))) {
    return SayShort(O, 1);  // Watch ウォッチ, Warrior
  }
  // A hard c or g before a short a in a closed first syllable: Cat キャット, Gallop ギャロップ.
  const char before = Letter(-1);
  const char after = Letter(1);
  const bool closed = IsConsonantLetter(after) && after != 'r' && after != 'w' && after != 'y' &&
                      after != 'h' && !IsVowelish(Letter(2)) && !(after == 's' && Ends("as"));
  if ((before == 'c' || (before == 'g' && Letter(-2) != 'g')) && closed && !VowelBefore()) {
    Say(Y);
  }
  if (at_ + 1 == word_.size()) return Say({A}, 1);
  SayShort(A, 1);
}

void Reader::VowelE() {
  using enum Sound;
  if (Next("eau")) return Say({O, Long}, 3);
  if (Next("ead") || Next("eath") || Next("eavy") || Next("eaven") || Next("easure") ||
      Next("ealth") || Next("eant")) {
    return SayShort(E, 2);  // Head, Weather, Heaven, Measure, Health
  }
  if (Next("ear")) {
    const char after = Letter(3);
    if (IsConsonantLetter(after) && after != 'y') return Say({A, Long}, 3);  // Earth, Pearl
    return Say({I, A}, IsVowelish(after) ? 2 : 3);                           // Dear, Clear
  }
  if (Next("ea")) return Say({I, Long}, 2);
  if (Next("eer") && !IsVowelish(Letter(3))) return Say({I, A}, 3);
  if (Next("ee")) return Say({I, Long}, 2);
  if (Next("eigh")) return Say({E, I}, 4);
  if (Ends("eign")) return Say({E, I}, 3);  // Reign: the g is silent
  if (Next("ei")) return Say({E, I}, 2);
  if (Ends("ey")) return VowelBefore() ? Say({I, Long}, 2) : Say({E, I}, 2);  // Honey; Grey
  if (Next("ey")) return Say({E, I}, IsVowelLetter(Letter(2)) ? 1 : 2);
  if (Next("eu") || Next("ew")) {
    SayYu(true);
    at_ += 2;
    return;
  }
  if (Ends("ere")) {
    const bool where = Letter(-1) == 'h' && (Letter(-2) == 'w' || Letter(-2) == 't');
    return Say({where ? E : I, A}, 3);
  }
  if (Next("er") && Letter(2) != 'r' && !IsVowelish(Letter(2))) return Say({A, Long}, 2);
  const char before = Letter(-1);
  if (at_ + 1 == word_.size()) {
    if (VowelBefore()) return void(++at_);  // a silent e
    return Say({I, Long}, 1);               // He, Me
  }
  if (Rest() == "es" && VowelBefore()) {
    // Roses, Foxes: heard after a hissing sound, else silent (Stones, James)
    const bool heard = before == 's' || before == 'z' || before == 'x' ||
                       (before == 'h' && (Letter(-2) == 'c' || Letter(-2) == 's'));
    if (heard) Say(E);
    ++at_;
    return;
  }
  if (Rest() == "ed" && VowelBefore() && before != 't' && before != 'd') return void(++at_);
  if (Magic()) return Say({I, Long}, 1);
  SayShort(E, 1);
}

void Reader::VowelI() {
  using enum Sound;
  if (Next("igh")) return Say({A, I}, 3);
  if (Ends("ie")) return VowelBefore() ? Say({I, Long}, 2) : Say({A, I}, 2);
  if (Ends("ier")) return Say({I, A}, 3);
  if (Next("ierce")) return Say({I, A, Long}, 3);  // Fierce, Pierce
  if (Next("ie")) {
    if (Next("ield") || Next("ief") || Next("iece") || Next("ieve") || Next("iest")) {
      return Say({I, Long}, 2);
    }
    return Say({A, I}, 1);  // the e is heard after it: Quiet, Diet
  }
  if (Ends("ique")) return Say({I, Long}, 1);
  if (Next("ir") && Letter(2) != 'r' && !IsVowelish(Letter(2))) return Say({A, Long}, 2);
  if (Ends("ire")) return Say({A, I, A}, 3);
  if (Ends("ind") || Ends("ild")) return Say({A, I}, 1);
  if (Ends("ign")) return Say({A, I}, 2);  // the g is silent
  if (at_ + 1 == word_.size()) return VowelBefore() ? Say({I}, 1) : Say({A, I}, 1);
  if (VowelBefore() && (Ends("ive") || Ends("ice"))) return SayShort(I, 1);  // Native, Justice
  if (Magic()) return Say({A, I}, 1);
  if (const std::optional<std::string_view> open = FirstOpenSyllable(true);
      open && Letter(1) != 'v' && IsLongAfterOpenI(*open)) {
    return Say({A, I}, 1);  // Tiger, Silent, Viking; not City, Liberty, River
  }
  // Before another vowel: Lion, Violet as the first syllable, Champion after it.
  if (IsVowelLetter(Letter(1))) return VowelBefore() ? Say({I}, 1) : Say({A, I}, 1);
  SayShort(I, 1);
}

void Reader::VowelO() {
  using enum Sound;
  const bool afterW = Letter(-1) == 'w';
  if (Next("oar") && IsConsonantLetter(Letter(3))) return Say({O, Long}, 3);  // Board
  if (Next("oar")) return Say({O, A}, IsVowelish(Letter(3)) ? 2 : 3);         // Roar; Soaring
  if (Next("oa")) return Say({O, Long}, 2);
  if (Ends("oe")) return Say({O, Long}, 2);
  if (Next("oe")) return SayShort(E, 2);  // Phoenix
  if (Next("oi")) return Say({O, I}, 2);
  if (Next("oy")) return Say({O, I}, IsVowelLetter(Letter(2)) ? 1 : 2);  // Royal: y begins
  if (Next("ook")) {
    SayShort(U);
    Hold();
    return Say({K}, 3);  // Book ブック, Cookie クッキー
  }
  if (Next("ood") && ClosesWord(3)) return SayShort(U, 2);  // Good グッド, Wood
  if (Next("oor") && !IsVowelish(Letter(3))) return Say({O, A}, 3);
  if (Next("oo")) return Say({U, Long}, 2);
  if (Next("ought") || Ends("ough")) return Say({O, Long}, 4);
  if (Next("ould")) return SayShort(U, 3);  // Could: the l is silent
  if (Next("ouble") || Next("ouple") || Next("oung") || Next("ountry") || Next("ousin")) {
    return SayShort(A, 2);  // Double, Young
  }
  if (Ends("our")) return VowelBefore() ? Say({A, Long}, 3) : Say({A, W, A, Long}, 3);
  if (Next("our") && IsConsonantLetter(Letter(3))) return Say({O, Long}, 3);  // Court
  if (Rest() == "ous") return SayShort(A, 2);
  if (Next("ou")) return Say({A, U}, 2);
  if (Ends("ow")) return Say({O, Long}, 2);
  if (Next("ow")) {
    if (IsVowelLetter(Letter(2))) return Say({A}, 1);  // Power: the w begins
    return Say({A, U}, 2);
  }
  if (Ends("ore")) return Say({O, A}, 3);
  if (Next("or") && Letter(2) != 'r' && !IsVowelish(Letter(2))) {
    if (afterW && !ClosesWord(2)) return Say({A, Long}, 2);        // World
    if (ClosesWord(2) && VowelBefore()) return Say({A, Long}, 2);  // Doctor
    return Say({O, Long}, 2);
  }
  if (Next("other") || Next("oney") || (afterW && Next("on")) ||
      (Ends("ove") && (Letter(-1) == 'l' || Letter(-1) == 'd' || Letter(-1) == 'b') &&
       Letter(-2) != 'c') ||
      (Ends("ome") && (Letter(-1) == 'c' || Letter(-1) == 's'))) {
    return SayShort(A, 1);  // Mother, Honey, Wonder, Love, Come
  }
  if (Rest() == "ogue" && !VowelBefore()) return Say({O, Long}, 1);  // Rogue
  if (Next("old") || Ends("oll")) return Say({O, Long}, 1);
  if (at_ + 1 == word_.size()) return VowelBefore() ? Say({O}, 1) : Say({O, Long}, 1);
  if (Magic()) return Say({O, Long}, 1);
  if (const std::optional<std::string_view> open = FirstOpenSyllable(false);
      open && Letter(1) != 'v' && IsAnyOf(*open, {"er", "ers", "ar", "ing", "ings", "ed"})) {
    return Say({O, Long}, 1);  // Solar, Joker
  }
  SayShort(O, 1);
}

void Reader::VowelU() {
  using enum Sound;
  if (Ends("ue")) {
    if (Letter(-1) != 'g') SayYu(true);  // League: silent
    at_ += 2;
    return;
  }
  if (Next("ui")) {
    SayYu(true);
    at_ += 2;
    return;
  }
  if (Next("uy")) return Say({A, I}, 2);
  if (Ends("ure")) {
    SayYu(false);
    return Say({A}, 3);
  }
  if (Next("ur") && Letter(2) != 'r' && !IsVowelish(Letter(2))) return Say({A, Long}, 2);
  const char before = Letter(-1);
  const bool round = (before == 'f' && VowelBefore() && Rest() == "ul") ||
                     ((before == 'p' || before == 'b' || before == 'f') &&
                      (Rest() == "ull" || Next("ush") || Rest() == "ut"));
  if (round) return SayShort(U, 1);  // Wonderful, Bull, Push
  if (at_ + 1 == word_.size() || IsVowelLetter(Letter(1))) {
    SayYu(at_ + 1 == word_.size());  // Menu; Duel
    ++at_;
    return;
  }
  if (Magic()) {
    SayYu(true);
    ++at_;
    return;
  }
  // An open syllable: Super, Music; short at the start of the word, Unicorn.
  if (IsConsonantLetter(Letter(1)) && Letter(1) != 'y' && IsVowelish(Letter(2))) {
    SayYu(at_ > 0);
    ++at_;
    return;
  }
  SayShort(A, 1);
}

void Reader::LetterY() {
  using enum Sound;
  if (Rest() == "ye" && !VowelBefore()) return Say({A, I}, 2);  // Bye
  if (Next("ying") && at_ > 0) {
    // Flying フライング: the i that follows is the y's second half; after another vowel
    // (Hurrying) the y is not heard apart from it.
    if (!VowelBefore()) Say(A);
    return void(++at_);
  }
  if (IsVowelLetter(Letter(1))) return Say({Y}, 1);
  if (Next("yr") && !IsVowelish(Letter(2))) return Say({A, Long}, 2);            // Zephyr, Myrtle
  if (ClosesWord(1)) return VowelBefore() ? Say({I, Long}, 1) : Say({A, I}, 1);  // Lucky; Sky
  if (Magic()) return Say({A, I}, 1);                                            // Style
  if (const std::optional<std::string_view> open = FirstOpenSyllable(true);
      open && IsLongAfterOpenI(*open)) {
    return Say({A, I}, 1);  // Typhoon, Hyper
  }
  SayShort(I, 1);
}

void Reader::LetterC() {
  using enum Sound;
  if (Next("ch")) {
    if (Next("chr") || Next("chl")) return Say({K}, 2);
    if (ClosesWord(2)) Hold();
    return Say({Ch}, 2);
  }
  if (Next("ck")) {
    if (!Next("cket")) Hold();  // Black ブラック, but Rocket ロケット
    return Say({K}, 2);
  }
  if (Next("cq")) return void(++at_);
  const char after = Letter(1);
  if (Next("cc")) {
    const char third = Letter(2);
    if (third == 'e' || third == 'i' || third == 'y') return Say({K, S}, 2);  // Accent
    Hold();
    return Say({K}, 2);
  }
  if ((Next("cia") || Next("cio") || Next("cie")) && VowelBefore()) return Say({Sh}, 2);
  if (after == 'e' || after == 'i' || after == 'y') return Say({S}, 1);
  if (ClosesWord(1)) Hold();
  Say({K}, 1);
}

void Reader::LetterG() {
  using enum Sound;
  if (Next("gh")) {
    if (at_ == 0) Say(G);  // Ghost; elsewhere silent
    at_ += 2;
    return;
  }
  if (at_ == 0 && Next("gn")) return void(++at_);
  if (Next("gg")) return Say({G}, 2);
  if (Next("gu") && IsVowelLetter(Letter(2))) return Say({G}, 2);  // Guard, League
  const char after = Letter(1);
  if (after == 'e' || after == 'i' || after == 'y') {
    // Soft, but after ng only when a or e comes before it (Danger, Avenger; Finger, Hunger),
    // and always at the end (Change, Sponge).
    const bool soft = Letter(-1) != 'n' || Ends("ge") || Letter(-2) == 'a' || Letter(-2) == 'e';
    if (soft) return Say({J}, 1);
  }
  if (ClosesWord(1) && Letter(-1) != 'n') Hold();
  Say({G}, 1);
}

void Reader::LetterS() {
  using enum Sound;
  if (Next("sch")) return Say({S, K}, 3);
  if (Next("sh")) {
    if (ClosesWord(2)) Hold();
    return Say({Sh}, 2);
  }
  if (Next("ssion") || Next("ssia")) {
    Hold();
    return Say({Sh}, 3);
  }
  if (Next("sion")) return Say({IsVowelLetter(Letter(-1)) ? J : Sh}, 2);  // Vision; Mansion
  if (Ends("sure") && IsVowelLetter(Letter(-1))) return Say({J, A, Long}, 4);
  if (Ends("ssure")) {
    Hold();
    return Say({Sh, A, Long}, 5);
  }
  if (Next("sc") && (Letter(2) == 'e' || Letter(2) == 'i' || Letter(2) == 'y')) {
    return Say({S}, 2);
  }
  if (Ends("stle") || Ends("sten")) return Say({S}, 2);  // Castle, Listen: the t is silent
  if (Next("ss")) return Say({S}, 2);
  const char before = Letter(-1);
  if (at_ > 0 && at_ + 1 == word_.size()) {
    // A final s is voiced after a voiced sound: Stars, Days, James; not in Venus, Iris.
    bool onlyVowelIsE = before == 'e';
    for (std::size_t i = 0; i + 2 < word_.size(); ++i) {
      if (IsVowelish(word_[i])) onlyVowelIsE = false;
    }
    const bool voiced = (before == 'e' && !onlyVowelIsE) || before == 'y' || before == 'w' ||
                        before == 'b' || before == 'd' || before == 'l' || before == 'm' ||
                        before == 'n' || before == 'r' || before == 'v' ||
                        (before == 'g' && Letter(-2) != 'n');
    return Say({voiced ? Z : S}, 1);
  }
  if (at_ > 0 && IsVowelish(before) && IsVowelish(Letter(1))) {
    // Between vowels s is voiced (Rose, Music, Season), but not in Base, House, Goose.
    const bool voiceless = Ends("se") && (before == 'a' || (before == 'u' && Letter(-2) == 'o') ||
                                          (before == 'o' && Letter(-2) == 'o'));
    return Say({voiceless ? S : Z}, 1);
  }
  Say({S}, 1);
}

void Reader::LetterT() {
  using enum Sound;
  if (Next("th")) {
    const bool voiced = at_ == 0 ? IsVoicedThWord(word_) : Next("ther");
    return Say({voiced ? Z : S}, 2);
  }
  if (Next("tch")) {
    Hold();
    return Say({Ch}, 3);
  }
  if (Next("tion")) return Say({Letter(-1) == 's' ? Ch : Sh}, 2);  // Question; Nation
  const bool tiVowel = Next("tia") || Next("tio") || Next("tie");
  if (tiVowel && Letter(-1) == 's') return Say({Ch}, 2);                              // Christian
  if (tiVowel && at_ > 0 && VowelBefore() && Letter(-1) != 't') return Say({Sh}, 2);  // Patient
  if (Ends("ture")) return Say({Ch, A, Long}, 4);
  if (Rest() == "ts" || Next("tz") || (at_ == 0 && Next("ts"))) {
    Hold();
    return Say({Ts}, 2);  // Cats キャッツ, Blitz ブリッツ, Tsunami
  }
  if (Next("tt")) {
    if (ClosesWord(2)) Hold();
    return Say({T}, 2);
  }
  if (ClosesWord(1)) Hold();
  Say({T}, 1);
}

void Reader::Consonant(char letter) {
  using enum Sound;
  switch (letter) {
    case 'b':
      return Say({B}, Next("bb") ? 2 : 1);
    case 'c':
      return LetterC();
    case 'd':
      if (Next("dge")) {
        Hold();
        return Say({J}, 2);  // the e is silent or begins -er
      }
      if (Rest() == "ds" || Rest() == "dds") {
        Hold();
        return Say({Z}, Rest().size());  // Friends フレンズ, Odds オッズ
      }
      if (Next("dd")) return Say({D}, 2);
      if (ClosesWord(1)) Hold();
      return Say({D}, 1);
    case 'f':
      return Say({F}, Next("ff") ? 2 : 1);
    case 'g':
      return LetterG();
    case 'h':
      // an h not taken by ch, sh, th, ph, gh or wh is heard only before a vowel
      if (IsVowelish(Letter(1))) Say(H);
      ++at_;
      return;
    case 'j':
      return Say({J}, 1);
    case 'k':
      if (at_ == 0 && Next("kn")) return void(++at_);
      if (Next("kh")) return Say({K}, 2);  // Khan
      if (Next("kk")) {
        Hold();
        return Say({K}, 2);
      }
      if (ClosesWord(1)) Hold();
      return Say({K}, 1);
    case 'l':
      return Say({R}, Next("ll") ? 2 : 1);
    case 'm':
      if (Ends("mb") || Ends("mn")) return Say({M}, 2);  // Lamb, Autumn
      return Say({M}, Next("mm") ? 2 : 1);
    case 'n':
      return Say({N}, Next("nn") ? 2 : 1);
    case 'p':
      if (Next("ph")) return Say({F}, 2);
      if (Next("pph")) return Say({F}, 3);  // Sapphire
      if (Next("pp")) {
        Hold();
        return Say({P}, 2);
      }
      if (at_ == 0 && (Next("ps") || Next("pn") || Next("pt"))) return void(++at_);
      if (ClosesWord(1)) Hold();
      return Say({P}, 1);
    case 'q':
      if (Ends("que")) return Say({K}, 3);
      if (Next("qu")) return Say({K, W}, 2);
      return Say({K}, 1);
    case 'r': {
      if (Ends("re") && IsConsonantLetter(Letter(-1))) return Say({A, Long}, 2);  // Spectre
      at_ += Next("rr") || Next("rh") ? 2 : 1;
      if (IsVowelish(Letter(0))) return Say(R);
      // An r after a vowel the rules above did not take lengthens it.
      if (!sounds_.empty() && IsVowel(sounds_.back())) return Say(Long);
      if (!sounds_.empty() && sounds_.back() == Long) return;
      return Say(R);
    }
    case 's':
      return LetterS();
    case 't':
      return LetterT();
    case 'v':
      return Say({B}, Next("vv") ? 2 : 1);  // Victory ビクトリー: written as b, as is usual
    case 'w':
      if (at_ == 0 && Next("wr")) return void(++at_);
      if (Next("who")) return Say({H}, 2);
      if (Next("wh")) return Say({W}, 2);
      if (IsVowelish(Letter(1))) return Say({W}, 1);
      ++at_;  // a w closing a vowel is part of it
      return;
    case 'x':
      if (at_ == 0) return Say({Z}, 1);  // Xena
      if (ClosesWord(1)) Hold();
      return Say({K, S}, 1);
    case 'y':
      return LetterY();
    case 'z':
      return Say({Z}, Next("zz") ? 2 : 1);
    default:
      ++at_;
  }
}

}  // namespace

std::string_view LetterName(char letter) {
  static constexpr std::array<std::string_view, 26> kNames{
      "エー",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
      "ジェイ", "ケイ",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
      "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット"};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return {};
  return kNames[static_cast<std::size_t>(letter - 'a')];
}

std::string KatakanaBySpelling(std::string_view word) {
  std::string letters;
  for (char c : word) {
    if (c >= 'A' && c <= 'Z') letters += static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') letters += c;
  }
  std::string kana = Write(Reader(letters).Read());
  if (kana.empty()) {
    // Letters no sound is heard in (Hh, Ww) are read by their names.
    for (char letter : letters) kana += LetterName(letter);
  }
  return kana;
}

}  // namespace pg
