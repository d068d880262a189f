// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The records of a CSV text as spreadsheets write it: fields apart by a comma, a semicolon or
/// a tab, told from the header, and quoted fields that may hold any of them, doubled quotes and
/// line breaks.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace files {

class CsvRecords {
  public:
    /// `bytes` must outlive the records; a UTF-8 byte-order mark before them is passed over,
    /// and a text in UTF-16 or UTF-32 is refused. `shown` is the file's name in messages.
    CsvRecords(const QByteArray& bytes, QString shown);

    /// Reads the header, the first record that is not blank, with the first of the delimiters
    /// ',', ';' and '\t' under which `fits` takes its fields, which are trimmed and in lower
    /// case; that delimiter then splits every record. Returns false, reading nothing, when none
    /// fits.
    template <typename Fits>
    bool ReadHeader(std::vector<std::string>& columns, Fits fits) {
        for (const char delimiter : {',', ';', '\t'}) {
            delimiter_ = delimiter;
            const std::size_t at = at_;
            const qint64 line = line_;
            std::vector<std::string_view> fields;
            if (NextOrNothing(fields)) {
                columns.clear();
                for (const std::string_view field : fields) {
                    columns.push_back(Lowered(field));
                }
                if (fits(columns)) {
                    return true;
                }
            }
            at_ = at;
            line_ = line;
        }
        return false;
    }

    /// The next record that is not blank, its unquoted fields trimmed; false at the end. The
    /// fields live until the next call. An unclosed quote, and anything but a delimiter after
    /// a closing quote, are refused naming the line.
    bool Next(std::vector<std::string_view>& fields);

    /// The line the last record began on.
    qint64 Line() const { return record_line_; }
    char Delimiter() const { return delimiter_; }

  private:
    static std::string Lowered(std::string_view text);
    // Next, with a record that this delimiter cannot split ("a";"b" split at commas) taken for
    // none.
    bool NextOrNothing(std::vector<std::string_view>& fields);
    std::string_view QuotedField(std::size_t field);

    std::string_view text_;
    QString shown_;
    std::size_t at_ = 0;
    qint64 line_ = 1;
    qint64 record_line_ = 1;
    char delimiter_ = ',';
    // The fields that held doubled quotes, one per field, apart so that growing keeps them.
    std::deque<std::string> unquoted_;
};

}  // namespace files
