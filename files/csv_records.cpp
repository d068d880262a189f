// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_records.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

#include "files/file_access.h"
#include "files/import_values.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsPadding(char c, char delimiter) {
    return (c == ' ' || c == '\t' || c == '\r') && c != delimiter;
}

}  // namespace

CsvRecords::CsvRecords(const QByteArray& bytes, QString shown)
    : text_(bytes.constData(), static_cast<std::size_t>(bytes.size())), shown_(std::move(shown)) {
    // Text of two or four bytes a character holds zero bytes or begins with their byte-order
    // mark, which no UTF-8 text does.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        text_.substr(0, 4096).find('\0') != std::string_view::npos) {
        RefuseImport(shown_, 0,
                     Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                          "текст не в кодировке UTF-8: похоже, он записан в "
                                          "UTF-16 или UTF-32. Сохраните его в UTF-8")));
    }
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        at_ = kByteOrderMark.size();
    }
}

std::string CsvRecords::Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lowered;
}

bool CsvRecords::Next(std::vector<std::string_view>& fields) {
    const std::size_t size = text_.size();
    while (at_ < size) {
        fields.clear();
        record_line_ = line_;
        bool blank = true;
        for (std::size_t field = 0;; ++field) {
            std::size_t start = at_;
            while (start < size && IsPadding(text_[start], delimiter_)) {
                ++start;
            }
            std::string_view value;
            if (start < size && text_[start] == '"') {
                at_ = start;
                value = QuotedField(field);
            } else {
                std::size_t end = start;
                while (end < size && text_[end] != delimiter_ && text_[end] != '\n') {
                    ++end;
                }
                at_ = end;
                while (end > start && IsPadding(text_[end - 1], delimiter_)) {
                    --end;
                }
                value = text_.substr(start, end - start);
            }
            fields.push_back(value);
            blank = blank && value.empty();
            if (at_ < size && text_[at_] == delimiter_) {
                ++at_;
                continue;
            }
            if (at_ < size) {
                ++at_;  // the line break
                ++line_;
            }
            break;
        }
        if (!blank) {
            return true;
        }
    }
    return false;
}

bool CsvRecords::NextOrNothing(std::vector<std::string_view>& fields) {
    try {
        return Next(fields);
    } catch (const DocumentError&) {
        return false;
    }
}

std::string_view CsvRecords::QuotedField(std::size_t field) {
    const qint64 opened = line_;
    const std::size_t start = ++at_;
    bool doubled = false;
    std::size_t end = 0;
    for (;;) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos) {
            RefuseImport(shown_, opened,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                              "кавычка, открытая в этой строке, не закрыта")));
        }
        line_ += std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                            text_.begin() + static_cast<std::ptrdiff_t>(quote), '\n');
        if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
            doubled = true;
            at_ = quote + 2;
            continue;
        }
        end = quote;
        at_ = quote + 1;
        break;
    }
    while (at_ < text_.size() && IsPadding(text_[at_], delimiter_)) {
        ++at_;
    }
    if (at_ < text_.size() && text_[at_] != delimiter_ && text_[at_] != '\n') {
        RefuseImport(shown_, line_,
                     Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                          "после закрывающей кавычки должен быть разделитель "
                                          "полей или конец строки")));
    }
    const std::string_view raw = text_.substr(start, end - start);
    if (!doubled) {
        return raw;
    }
    if (unquoted_.size() <= field) {
        unquoted_.resize(field + 1);
    }
    std::string& copy = unquoted_[field];
    copy.clear();
    for (std::size_t k = 0; k < raw.size(); ++k) {
        copy += raw[k];
        k += raw[k] == '"' ? 1 : 0;
    }
    return copy;
}

}  // namespace files
