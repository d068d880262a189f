// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_members.h"

#include <vector>

#include <QSet>

namespace files {

namespace {

// The index of the closing quote of the string whose opening quote is at `begin`, or the size
// of the text when it has none.
qsizetype StringEnd(const QByteArray& json, qsizetype begin) {
    for (qsizetype at = begin + 1; at < json.size(); ++at) {
        if (json[at] == '\\') {
            ++at;
        } else if (json[at] == '"') {
            return at;
        }
    }
    return json.size();
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The four hexadecimal digits at `at`, or -1.
int CodeUnit(const QByteArray& json, qsizetype at, qsizetype end) {
    if (end - at < 4) {
        return -1;
    }
    int code = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        const int digit = HexValue(json[i]);
        if (digit < 0) {
            return -1;
        }
        code = code * 16 + digit;
    }
    return code;
}

// The text of the string between its quotes at `begin` and `end`, its escapes read: the name
// Qt's reader gives the member. A "\u" escape is one UTF-16 unit, as in the reader, so that the
// two halves of a character written as two escapes make the character.
QString StringText(const QByteArray& json, qsizetype begin, qsizetype end) {
    QString text;
    qsizetype taken = begin + 1;  // the first byte not yet in `text`
    for (qsizetype at = begin + 1; at < end; ++at) {
        if (json[at] != '\\') {
            continue;
        }
        // An escape is ASCII, so the bytes before it end with a whole character.
        text += QString::fromUtf8(json.constData() + taken, at - taken);
        const char escaped = at + 1 < end ? json[at + 1] : '\\';
        ++at;
        switch (escaped) {
            case 'b':
                text += QLatin1Char('\b');
                break;
            case 'f':
                text += QLatin1Char('\f');
                break;
            case 'n':
                text += QLatin1Char('\n');
                break;
            case 'r':
                text += QLatin1Char('\r');
                break;
            case 't':
                text += QLatin1Char('\t');
                break;
            case 'u':
                if (const int code = CodeUnit(json, at + 1, end); code >= 0) {
                    text += QChar(static_cast<char16_t>(code));
                    at += 4;
                } else {
                    text += QLatin1Char('u');
                }
                break;
            default:
                text += QLatin1Char(escaped);
                break;
        }
        taken = at + 1;
    }
    text += QString::fromUtf8(json.constData() + taken, end - taken);
    return text;
}

// An object or an array the scan is inside.
struct Container {
    bool object = false;
    bool naming = false;    // an object's next string names a member
    QString member;         // the member of an object being read
    qsizetype element = 0;  // the element of an array being read
    QSet<QString> names;    // an object's names so far
};

// `member` of the innermost container of `open`, named through those around it.
QString NameIn(const std::vector<Container>& open, const QString& member) {
    QString name;
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        const Container& container = open[i];
        if (!container.object) {
            name += QStringLiteral("[%1]").arg(container.element);
        } else {
            name += (name.isEmpty() ? QString() : QStringLiteral(".")) + container.member;
        }
    }
    return name.isEmpty() ? member : name + QLatin1Char('.') + member;
}

}  // namespace

std::optional<RepeatedMember> FirstRepeatedMember(const QByteArray& json) {
    std::vector<Container> open;
    for (qsizetype at = 0; at < json.size(); ++at) {
        switch (json[at]) {
            case '"': {
                const qsizetype end = StringEnd(json, at);
                if (!open.empty() && open.back().object && open.back().naming) {
                    Container& object = open.back();
                    QString name = StringText(json, at, end);
                    if (object.names.contains(name)) {
                        return RepeatedMember{NameIn(open, name), at};
                    }
                    object.names.insert(name);
                    object.member = std::move(name);
                    object.naming = false;
                }
                at = end;
                break;
            }
            case '{':
                open.emplace_back();
                open.back().object = true;
                open.back().naming = true;
                break;
            case '[':
                open.emplace_back();
                break;
            case '}':
            case ']':
                if (!open.empty()) {
                    open.pop_back();
                }
                break;
            case ',':
                if (!open.empty()) {
                    Container& container = open.back();
                    container.naming = container.object;
                    container.element += container.object ? 0 : 1;
                }
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace files
