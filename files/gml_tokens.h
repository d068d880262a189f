// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The words of a GML file: keys, numbers, quoted strings and the brackets of lists.
#pragma once

#include <string_view>

#include <QString>
#include <QtGlobal>

namespace files {

struct GmlToken {
    enum Kind {
        End,     ///< no more words
        Key,     ///< a word of letters, digits and "_" that begins with a letter or "_"
        Number,  ///< a word that begins with a digit, a sign or a point: checked where used
        String,  ///< the bytes between two quotes, as the file has them
        Open,    ///< "["
        Close,   ///< "]"
    };
    Kind kind = End;
    std::string_view text;
    qint64 line = 0;

    /// A key, or a number's word such as networkx's INF and NAN, that is `word` in any case.
    bool Is(std::string_view word) const;
};

/// Splits a GML text into words, one at a time. A "#" outside a string begins a comment to the
/// end of its line. A quote left open and a character that begins no word are refused, naming
/// the file and the line.
class GmlTokens {
  public:
    /// `text` must outlive the tokens; `shown` is the file's name in messages.
    GmlTokens(std::string_view text, QString shown);

    GmlToken Next();

  private:
    std::string_view text_;
    QString shown_;
    std::size_t at_ = 0;
    qint64 line_ = 1;
};

/// A string's bytes as text: UTF-8, or ISO 8859-1 when they are not UTF-8, with the entities
/// that GML writes for other characters (&amp;, &quot;, &lt;, &gt;, &apos;, &#228;, &#xE4;)
/// decoded; any other "&" stays as it is.
QString GmlText(std::string_view bytes);

}  // namespace files
