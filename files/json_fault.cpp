// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_fault.h"

#include <algorithm>

#include <QCoreApplication>

namespace files {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Every message is marked for translation where it is written; this looks it up.
QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkDocument", text);
}

QString ParseFault(QJsonParseError::ParseError error) {
    switch (error) {
        case QJsonParseError::UnterminatedObject:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                        "объект не закрыт скобкой «}» или в нём нет запятой"));
        case QJsonParseError::MissingNameSeparator:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "после имени нет двоеточия"));
        case QJsonParseError::UnterminatedArray:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массив не закрыт скобкой «]»"));
        case QJsonParseError::MissingValueSeparator:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "между значениями нет запятой"));
        case QJsonParseError::IllegalValue:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "неверное значение"));
        case QJsonParseError::TerminationByNumber:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "текст обрывается на числе"));
        case QJsonParseError::IllegalNumber:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "неверное число или значение"));
        case QJsonParseError::IllegalEscapeSequence:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "неверный знак после «\\» в строке"));
        case QJsonParseError::IllegalUTF8String:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "текст не в кодировке UTF-8"));
        case QJsonParseError::UnterminatedString:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "строка не закрыта кавычкой"));
        case QJsonParseError::MissingObject:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "после запятой нет элемента"));
        case QJsonParseError::DeepNesting:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "слишком глубокая вложенность"));
        case QJsonParseError::DocumentTooLarge:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "текст слишком велик"));
        case QJsonParseError::GarbageAtEnd:
            return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "лишний текст после конца документа"));
        case QJsonParseError::NoError:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "неизвестная ошибка"));
}

}  // namespace

TextPlace PlaceOf(const QByteArray& bytes, qsizetype offset) {
    // Qt counts the offset in bytes; an editor counts lines and characters, from 1.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    TextPlace place{1, 1};
    for (qsizetype at = 0; at < offset; ++at) {
        if (bytes[at] == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((static_cast<unsigned char>(bytes[at]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes belong to the character before them.
            ++place.column;
        }
    }
    // An editor shows no byte-order mark.
    if (place.line == 1 && bytes.startsWith(kUtf8Bom) && offset >= 3) {
        --place.column;
    }
    return place;
}

QString NotJsonMessage(const QByteArray& bytes, qsizetype offset, const QString& fault,
                       const QString& shown_name) {
    const TextPlace place = PlaceOf(bytes, offset);
    return Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                "Файл «%1» не читается как JSON: строка %2, столбец %3 — %4."))
        .arg(shown_name, QString::number(place.line), QString::number(place.column), fault);
}

QString NotJsonMessage(const QByteArray& bytes, const QJsonParseError& error,
                       const QString& shown_name) {
    return NotJsonMessage(bytes, error.offset, ParseFault(error.error), shown_name);
}

}  // namespace files
