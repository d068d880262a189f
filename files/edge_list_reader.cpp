// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/edge_list_reader.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QStringDecoder>

#include "files/csv_records.h"
#include "files/file_access.h"
#include "files/import_ids.h"
#include "files/import_values.h"
#include "files/network_assembly.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

constexpr int kNone = -1;

// The first column named any of `names`, or kNone.
int ColumnOf(const std::vector<std::string>& columns,
             std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const auto found = std::find(columns.begin(), columns.end(), name);
        if (found != columns.end()) {
            return static_cast<int>(found - columns.begin());
        }
    }
    return kNone;
}

// A number as spreadsheets of many languages write it, with a comma for its decimal point.
std::string_view WithPoint(std::string_view text, std::string& scratch) {
    if (text.find('.') != std::string_view::npos ||
        std::count(text.begin(), text.end(), ',') != 1) {
        return text;
    }
    scratch.assign(text);
    std::replace(scratch.begin(), scratch.end(), ',', '.');
    return scratch;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// One CSV file as the reader goes through it: its name, records and columns.
struct Table {
    Table(const QByteArray& bytes, const QString& name)
        : shown(ShownName(name)), records(bytes, shown) {}

    [[noreturn]] void Refuse(const QString& fault) const {
        RefuseImport(shown, records.Line(), fault);
    }

    // The next record, refused when it has more fields than the header has columns.
    bool Next() {
        if (!records.Next(fields)) {
            return false;
        }
        if (fields.size() > columns.size()) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                        "полей в строке: %1, а столбцов в заголовке: %2"))
                       .arg(fields.size())
                       .arg(columns.size()));
        }
        return true;
    }

    std::string_view Field(int column) const {
        return column == kNone || static_cast<std::size_t>(column) >= fields.size()
                   ? std::string_view()
                   : Trimmed(fields[static_cast<std::size_t>(column)]);
    }

    // The field of a name, which must not be blank.
    std::string_view Name(int column, const char* column_name) const {
        const std::string_view name = Field(column);
        if (name.empty()) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport", "пустое поле «%1»"))
                       .arg(QLatin1String(column_name)));
        }
        return name;
    }

    QString Text(std::string_view bytes) const {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (utf8.hasError()) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                        "текст не в кодировке UTF-8. Сохраните файл в UTF-8")));
        }
        return text;
    }

    QString shown;
    CsvRecords records;
    std::vector<std::string> columns;
    std::vector<std::string_view> fields;
    std::string scratch;
};

class EdgeListReader {
  public:
    EdgeListReader(const QString& links_name, const QString& nodes_name)
        : assembly_(ShownName(links_name)), nodes_name_(nodes_name) {}

    ImportedNetwork Read(const QByteArray& links, const QString& links_name,
                         const QByteArray& nodes) {
        if (!nodes_name_.isEmpty()) {
            RefuseIfBlank(nodes, nodes_name_);
            ReadNodes(nodes);
        }
        RefuseIfBlank(links, links_name);
        ReadLinks(links, links_name);
        return assembly_.Finish();
    }

  private:
    void ReadNodes(const QByteArray& bytes) {
        Table table(bytes, nodes_name_);
        if (!table.records.ReadHeader(table.columns, [](const std::vector<std::string>& columns) {
                return ColumnOf(columns, {"name"}) != kNone;
            })) {
            RefuseImport(
                table.shown, 0,
                Tr(QT_TRANSLATE_NOOP("NetworkImport", "в первой строке нет столбца «name»")));
        }
        const std::vector<std::string>& columns = table.columns;
        const int name_column = ColumnOf(columns, {"name"});
        const int rate_column = ColumnOf(columns, {"rate", "failure_rate"});
        const std::pair<int, Coordinate> places[] = {
            {ColumnOf(columns, {"longitude", "lon"}), Coordinate::Longitude},
            {ColumnOf(columns, {"latitude", "lat"}), Coordinate::Latitude},
            {ColumnOf(columns, {"x"}), Coordinate::X},
            {ColumnOf(columns, {"y"}), Coordinate::Y}};
        while (table.Next()) {
            const std::string_view name = table.Name(name_column, "name");
            const QString text = table.Text(name);
            if (const int known = ids_.Insert(Kept(name), assembly_.NodeCount());
                known < assembly_.NodeCount()) {
                table.Refuse(
                    Tr(QT_TRANSLATE_NOOP("NetworkImport", "узел «%1» уже есть в строке %2"))
                        .arg(QuotedText(name),
                             QString::number(node_lines_[static_cast<std::size_t>(known)])));
            }
            const int node = assembly_.AddNode(table.records.Line());
            node_lines_.push_back(table.records.Line());
            assembly_.SetName(node, text);
            for (const auto& [column, coordinate] : places) {
                const std::string_view field = table.Field(column);
                if (field.empty()) {
                    continue;
                }
                const std::optional<double> value = NumberOfText(WithPoint(field, table.scratch));
                if (!value) {
                    table.Refuse(CoordinateFault(QString::fromStdString(columns[column]),
                                                 QuotedText(name), QuotedText(field)));
                }
                if (coordinate == Coordinate::Latitude && !IsLatitude(*value)) {
                    table.Refuse(LatitudeFault(QuotedText(name), QuotedText(field)));
                }
                assembly_.SetCoordinate(node, coordinate, *value);
            }
            if (const std::string_view field = table.Field(rate_column); !field.empty()) {
                const std::optional<double> rate = RateOfText(WithPoint(field, table.scratch));
                if (!rate) {
                    table.Refuse(RateFault(
                        Tr(QT_TRANSLATE_NOOP("NetworkImport", "узла «%1»")).arg(QuotedText(name)),
                        QuotedText(field)));
                }
                assembly_.SetRate(node, *rate);
            }
        }
    }

    void ReadLinks(const QByteArray& bytes, const QString& name) {
        Table table(bytes, name);
        if (!table.records.ReadHeader(table.columns, [](const std::vector<std::string>& columns) {
                return ColumnOf(columns, {"from", "source"}) != kNone &&
                       ColumnOf(columns, {"to", "target"}) != kNone;
            })) {
            RefuseImport(table.shown, 0,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                              "в первой строке нет столбцов «from» и «to»")));
        }
        const int ends[2] = {ColumnOf(table.columns, {"from", "source"}),
                             ColumnOf(table.columns, {"to", "target"})};
        const int rate_column = ColumnOf(table.columns, {"rate", "failure_rate"});
        const int one_way_column = ColumnOf(table.columns, {"one_way"});
        while (table.Next()) {
            int nodes[2] = {};
            std::string_view names[2];
            for (int end = 0; end < 2; ++end) {
                names[end] = table.Name(ends[end], end == 0 ? "from" : "to");
                nodes[end] = NodeNamed(table, names[end]);
            }
            double rate = std::numeric_limits<double>::quiet_NaN();
            if (const std::string_view field = table.Field(rate_column); !field.empty()) {
                const std::optional<double> given = RateOfText(WithPoint(field, table.scratch));
                if (!given) {
                    table.Refuse(
                        RateFault(Tr(QT_TRANSLATE_NOOP("NetworkImport", "связи «%1» – «%2»"))
                                      .arg(QuotedText(names[0]), QuotedText(names[1])),
                                  QuotedText(field)));
                }
                rate = *given;
            }
            const bool one_way = OneWay(table, table.Field(one_way_column));
            assembly_.AddLink(nodes[0], nodes[1], one_way, rate, table.records.Line());
        }
    }

    // The node a link names: a row of the nodes file, or without one a node first named here.
    int NodeNamed(const Table& table, std::string_view name) {
        if (const int found = ids_.Find(name); found >= 0) {
            return found;
        }
        if (!nodes_name_.isEmpty()) {
            table.Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport", "узла «%1» нет в файле узлов «%2»"))
                             .arg(QuotedText(name), ShownName(nodes_name_)));
        }
        const QString text = table.Text(name);
        const int node = assembly_.AddNode(table.records.Line());
        ids_.Insert(Kept(name), node);
        assembly_.SetName(node, text);
        return node;
    }

    static bool OneWay(const Table& table, std::string_view field) {
        if (field.empty() || field == "0" || field == "1") {
            return field == "1";
        }
        const QString text = table.Text(field);
        const auto any_of = [&](std::initializer_list<const char*> words) {
            return std::any_of(words.begin(), words.end(), [&](const char* word) {
                return text.compare(QString::fromUtf8(word), Qt::CaseInsensitive) == 0;
            });
        };
        if (any_of({"false", "no", "нет"})) {
            return false;
        }
        if (!any_of({"true", "yes", "да"})) {
            table.Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                              "в столбце «one_way» должно быть 1 или 0, true или "
                                              "false, а не «%1»"))
                             .arg(QuotedText(field)));
        }
        return true;
    }

    // A name's bytes kept for as long as the ids refer to them.
    std::string_view Kept(std::string_view name) { return kept_.emplace_back(name); }

    NetworkAssembly assembly_;
    QString nodes_name_;
    std::deque<std::string> kept_;
    ByteIds ids_;
    std::vector<qint64> node_lines_;
};

}  // namespace

ImportedNetwork ParseEdgeList(const QByteArray& links, const QString& links_name,
                              const QByteArray& nodes, const QString& nodes_name) {
    return EdgeListReader(links_name, nodes_name).Read(links, links_name, nodes);
}

ImportedNetwork ReadEdgeList(const QString& path, const QString& nodes_path) {
    const QByteArray nodes = nodes_path.isEmpty() ? QByteArray() : ReadImportedFile(nodes_path);
    return ParseEdgeList(ReadImportedFile(path), path, nodes, nodes_path);
}

}  // namespace files
