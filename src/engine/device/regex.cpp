/*
 * Wraps Qt's regular expressions and domain encoding for callers that use standard strings: text
 * goes in as UTF-8, is converted to Qt's strings, and comes back as UTF-8.
 */
#include "engine/device/regex.h"

#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace Vyperon {

std::optional<std::string> RegexSearch(std::string_view text, std::string_view pattern) {
    // A million steps take a few milliseconds.
    const QRegularExpression expression("(*LIMIT_MATCH=1000000)" + QString::fromUtf8(pattern),
                                        QRegularExpression::UseUnicodePropertiesOption);
    // An invalid expression would simply match nothing, so a mistake in the pattern would look
    // like absent text.
    if (!expression.isValid())
        throw std::invalid_argument("bad regular expression: " + expression.errorString().toStdString());
    const QRegularExpressionMatch match = expression.match(QString::fromUtf8(text));
    // An empty match is still a match: "a*" on "b" gives an empty string, not nothing.
    return match.hasMatch() ? std::optional(match.captured().toStdString()) : std::nullopt;
}

std::optional<std::string> DomainToAscii(std::string_view domain) {
    const QByteArray ascii = QUrl::toAce(QString::fromUtf8(domain));
    return ascii.isEmpty() ? std::nullopt : std::optional(ascii.toStdString());
}

} // namespace Vyperon
