// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gml_tokens.h"

#include <utility>

#include <QCoreApplication>
#include <QStringDecoder>

#include "files/import_values.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The character an entity's name, between "&" and ";", stands for; 0 for none.
char32_t EntityCharacter(QStringView name) {
    constexpr std::pair<const char*, char32_t> kNamed[] = {
        {"amp", U'&'}, {"quot", U'"'}, {"lt", U'<'}, {"gt", U'>'}, {"apos", U'\''}};
    for (const auto& [word, character] : kNamed) {
        if (name == QLatin1String(word)) {
            return character;
        }
    }
    if (name.size() < 2 || name[0] != u'#') {
        return 0;
    }
    bool ok = false;
    const uint code = name[1] == u'x' || name[1] == u'X' ? name.mid(2).toUInt(&ok, 16)
                                                         : name.mid(1).toUInt(&ok, 10);
    const bool character = ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return character ? static_cast<char32_t>(code) : 0;
}

}  // namespace

bool GmlToken::Is(std::string_view word) const {
    if (text.size() != word.size() || (kind != Key && kind != Number)) {
        return false;
    }
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (Lower(text[k]) != Lower(word[k])) {
            return false;
        }
    }
    return true;
}

GmlTokens::GmlTokens(std::string_view text, QString shown)
    : text_(text), shown_(std::move(shown)) {}

GmlToken GmlTokens::Next() {
    const std::size_t size = text_.size();
    while (at_ < size) {
        const char c = text_[at_];
        if (c == '#') {
            while (at_ < size && text_[at_] != '\n') {
                ++at_;
            }
        } else if (c == '\n') {
            ++line_;
            ++at_;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++at_;
        } else {
            break;
        }
    }
    GmlToken token;
    token.line = line_;
    if (at_ >= size) {
        return token;
    }
    const std::size_t start = at_;
    const char c = text_[at_];
    if (c == '[' || c == ']') {
        token.kind = c == '[' ? GmlToken::Open : GmlToken::Close;
        token.text = text_.substr(at_++, 1);
    } else if (c == '"') {
        const std::size_t close = text_.find('"', start + 1);
        if (close == std::string_view::npos) {
            RefuseImport(shown_, token.line,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport", "кавычка не закрыта")));
        }
        token.kind = GmlToken::String;
        token.text = text_.substr(start + 1, close - start - 1);
        for (const char inside : token.text) {
            line_ += inside == '\n' ? 1 : 0;
        }
        at_ = close + 1;
    } else if (IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.') {
        token.kind = IsLetter(c) ? GmlToken::Key : GmlToken::Number;
        while (at_ < size && (IsLetter(text_[at_]) || IsDigit(text_[at_]) ||
                              (token.kind == GmlToken::Number &&
                               (text_[at_] == '+' || text_[at_] == '-' || text_[at_] == '.')))) {
            ++at_;
        }
        token.text = text_.substr(start, at_ - start);
    } else {
        // A whole UTF-8 character, so that the message shows it as it is.
        std::size_t end = start + 1;
        while (end < size && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) {
            ++end;
        }
        RefuseImport(shown_, token.line,
                     Tr(QT_TRANSLATE_NOOP("NetworkImport", "знак «%1» здесь не к месту"))
                         .arg(QuotedText(text_.substr(start, end - start))));
    }
    return token;
}

QString GmlText(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    if (!text.contains(u'&')) {
        return text;
    }
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const qsizetype end = text[k] == u'&' ? text.indexOf(u';', k + 1) : -1;
        const char32_t character =
            end > k ? EntityCharacter(QStringView(text).mid(k + 1, end - k - 1)) : 0;
        if (character == 0) {
            decoded += text[k];
            continue;
        }
        decoded += QString::fromUcs4(&character, 1);
        k = end;
    }
    return decoded;
}

}  // namespace files
