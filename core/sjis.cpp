/*
 * Converts between UTF-8 and CP932 with Qt's converters, returning nothing, never a replacement
 * character, when a text cannot be carried across exactly.
 */
#include "core/sjis.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pg {

std::optional<std::string> EncodeCp932(std::string_view utf8) {
  // Stateless: each call converts its whole input, and hasError then reports malformed input or an
  // unmappable character.
  QStringDecoder fromUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = fromUtf8.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
  if (fromUtf8.hasError()) return std::nullopt;
  QStringEncoder toCp932("CP932", QStringConverter::Flag::Stateless);
  // A Qt without a CP932 codec makes every conversion return nothing.
  if (!toCp932.isValid()) return std::nullopt;
  const QByteArray bytes = toCp932.encode(text);
  if (toCp932.hasError()) return std::nullopt;
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::optional<std::string> DecodeCp932(std::string_view bytes) {
  QStringDecoder fromCp932("CP932", QStringConverter::Flag::Stateless);
  if (!fromCp932.isValid()) return std::nullopt;
  const QString text = fromCp932.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  if (fromCp932.hasError()) return std::nullopt;
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), std::size_t(utf8.size()));
}

// Encodes and drops the bytes.
bool IsCp932Encodable(std::string_view utf8) {
  return EncodeCp932(utf8).has_value();
}

}  // namespace pg
