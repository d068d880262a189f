// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gml_reader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "files/file_access.h"
#include "files/gml_tokens.h"
#include "files/import_ids.h"
#include "files/import_values.h"
#include "files/network_assembly.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

QString Quoted(const GmlToken& token) {
    return QuotedText(token.text);
}

class GmlReader {
  public:
    GmlReader(const QByteArray& bytes, const QString& file_name)
        : shown_(ShownName(file_name)),
          tokens_(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  shown_),
          assembly_(shown_) {}

    ImportedNetwork Read() {
        int graphs = 0;
        for (GmlToken key = tokens_.Next(); key.kind != GmlToken::End; key = tokens_.Next()) {
            const GmlToken value = ValueOf(key);
            if (key.Is("graph") && value.kind == GmlToken::Open && graphs++ == 0) {
                ReadGraph(value.line);
            } else {
                Skip(value);
            }
        }
        if (graphs == 0) {
            RefuseImport(
                shown_, 0,
                Tr(QT_TRANSLATE_NOOP("NetworkImport", "в файле нет графа (списка «graph [ … ]»)")));
        }
        if (graphs > 1) {
            assembly_.NoteOtherGraphs(graphs);
        }
        return assembly_.Finish();
    }

  private:
    // An edge as its list gives it, its ends known once the whole graph is read.
    struct Edge {
        std::string_view source;
        std::string_view target;
        qint64 line;
        double rate;
    };

    [[noreturn]] void Unclosed(qint64 line) const {
        RefuseImport(shown_, line,
                     Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                          "список, открытый в этой строке, не закрыт знаком «]»")));
    }

    // The value after `key`, which must be a key; networkx writes INF and NAN as bare words.
    GmlToken ValueOf(const GmlToken& key) {
        if (key.kind == GmlToken::Close) {
            RefuseImport(shown_, key.line,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport", "лишний знак «]»")));
        }
        if (key.kind != GmlToken::Key) {
            RefuseImport(shown_, key.line,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport", "ожидался ключ, а не «%1»"))
                             .arg(Quoted(key)));
        }
        GmlToken value = tokens_.Next();
        if (value.kind == GmlToken::Key && (value.Is("inf") || value.Is("nan"))) {
            value.kind = GmlToken::Number;
        }
        if (value.kind == GmlToken::End || value.kind == GmlToken::Close ||
            value.kind == GmlToken::Key) {
            RefuseImport(shown_, key.line,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport", "у ключа «%1» нет значения"))
                             .arg(Quoted(key)));
        }
        return value;
    }

    // Passes over a value, and over the whole of a list, however deep, without recursion.
    void Skip(const GmlToken& value) {
        if (value.kind != GmlToken::Open) {
            return;
        }
        std::vector<qint64> open_lines{value.line};
        while (!open_lines.empty()) {
            const GmlToken key = tokens_.Next();
            if (key.kind == GmlToken::Close) {
                open_lines.pop_back();
            } else if (key.kind == GmlToken::End) {
                Unclosed(open_lines.back());
            } else if (const GmlToken inner = ValueOf(key); inner.kind == GmlToken::Open) {
                open_lines.push_back(inner.line);
            }
        }
    }

    // The next key of the list opened at `line`, or nothing at its end.
    std::optional<GmlToken> NextKey(qint64 line) {
        const GmlToken key = tokens_.Next();
        if (key.kind == GmlToken::End) {
            Unclosed(line);
        }
        if (key.kind == GmlToken::Close) {
            return std::nullopt;
        }
        return key;
    }

    // The value of a key the program reads, which must be no list.
    GmlToken ScalarOf(const GmlToken& key) {
        const GmlToken value = ValueOf(key);
        if (value.kind == GmlToken::Open) {
            RefuseImport(shown_, value.line,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                              "значение ключа «%1» должно быть числом или "
                                              "строкой, а не списком"))
                             .arg(Quoted(key)));
        }
        return value;
    }

    void ReadGraph(qint64 line) {
        bool directed = false;
        while (const std::optional<GmlToken> key = NextKey(line)) {
            if (key->Is("directed")) {
                const GmlToken value = ScalarOf(*key);
                const std::optional<double> flag = NumberOfText(value.text);
                if (value.kind != GmlToken::Number || !flag || (*flag != 0 && *flag != 1)) {
                    RefuseImport(shown_, value.line,
                                 Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                                      "значение ключа «directed» должно быть 0 "
                                                      "или 1, а не «%1»"))
                                     .arg(Quoted(value)));
                }
                directed = *flag == 1;
                continue;
            }
            const GmlToken value = ValueOf(*key);
            if (key->Is("node") && value.kind == GmlToken::Open) {
                ReadNode(value.line);
            } else if (key->Is("edge") && value.kind == GmlToken::Open) {
                ReadEdge(value.line);
            } else {
                Skip(value);
            }
        }
        for (const Edge& edge : edges_) {
            int ends[2] = {};
            for (int end = 0; end < 2; ++end) {
                const std::string_view id = end == 0 ? edge.source : edge.target;
                const int node = ids_.Find(id);
                if (node < 0) {
                    RefuseImport(
                        shown_, edge.line,
                        Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                             "связь ведёт к узлу с id «%1», которого нет в графе"))
                            .arg(QuotedText(id)));
                }
                ends[end] = node;
            }
            assembly_.AddLink(ends[0], ends[1], directed, edge.rate, edge.line);
        }
    }

    // The x and y of yEd's graphics list, the centre of the node's box, when it has both.
    engine::NodePosition ReadGraphics(qint64 line) {
        std::optional<double> x;
        std::optional<double> y;
        while (const std::optional<GmlToken> key = NextKey(line)) {
            const GmlToken value = ValueOf(*key);
            if (key->Is("x") && value.kind == GmlToken::Number) {
                x = NumberOfText(value.text);
            } else if (key->Is("y") && value.kind == GmlToken::Number) {
                y = NumberOfText(value.text);
            } else {
                Skip(value);
            }
        }
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        return x && y ? engine::NodePosition{*x, *y} : engine::NodePosition{kUnknown, kUnknown};
    }

    // A key the program reads, with its value.
    struct Given {
        GmlToken key;
        GmlToken value;
    };

    void ReadNode(qint64 line) {
        std::optional<Given> id;
        std::optional<Given> label;
        std::optional<Given> name;
        std::optional<Given> rate;
        std::optional<Given> coordinates[4];
        constexpr std::pair<const char*, Coordinate> kCoordinates[] = {
            {"longitude", Coordinate::Longitude},
            {"latitude", Coordinate::Latitude},
            {"x", Coordinate::X},
            {"y", Coordinate::Y}};
        engine::NodePosition graphics{std::nan(""), std::nan("")};
        while (const std::optional<GmlToken> key = NextKey(line)) {
            std::optional<Given>* field = key->Is("id")                                ? &id
                                          : key->Is("label")                           ? &label
                                          : key->Is("name")                            ? &name
                                          : key->Is("rate") || key->Is("failure_rate") ? &rate
                                                                                       : nullptr;
            for (int c = 0; c < 4 && !field; ++c) {
                field = key->Is(kCoordinates[c].first) ? &coordinates[c] : nullptr;
            }
            if (field) {
                *field = Given{*key, ScalarOf(*key)};
                continue;
            }
            const GmlToken value = ValueOf(*key);
            if (key->Is("graphics") && value.kind == GmlToken::Open) {
                graphics = ReadGraphics(value.line);
            } else {
                Skip(value);
            }
        }
        if (!id) {
            RefuseImport(shown_, line,
                         Tr(QT_TRANSLATE_NOOP("NetworkImport", "у узла нет ключа «id»")));
        }
        if (const int known = ids_.Insert(id->value.text, assembly_.NodeCount());
            known < assembly_.NodeCount()) {
            RefuseImport(
                shown_, id->key.line,
                Tr(QT_TRANSLATE_NOOP("NetworkImport", "узел с id «%1» уже есть в строке %2"))
                    .arg(Quoted(id->value),
                         QString::number(node_lines_[static_cast<std::size_t>(known)])));
        }
        const int node = assembly_.AddNode(line);
        node_lines_.push_back(line);
        if (const std::optional<Given>& given = label ? label : name) {
            assembly_.SetName(node, GmlText(given->value.text));
        }
        const QString shown_id = Quoted(id->value);
        for (int c = 0; c < 4; ++c) {
            if (!coordinates[c] || IsBlank(coordinates[c]->value.text)) {
                continue;
            }
            const Given& given = *coordinates[c];
            const std::optional<double> number = NumberOfText(given.value.text);
            if (!number) {
                RefuseImport(shown_, given.key.line,
                             CoordinateFault(Quoted(given.key), shown_id, Quoted(given.value)));
            }
            if (kCoordinates[c].second == Coordinate::Latitude && !IsLatitude(*number)) {
                RefuseImport(shown_, given.key.line, LatitudeFault(shown_id, Quoted(given.value)));
            }
            assembly_.SetCoordinate(node, kCoordinates[c].second, *number);
        }
        if (graphics.Known() && !coordinates[2] && !coordinates[3]) {
            assembly_.SetCoordinate(node, Coordinate::X, graphics.x);
            assembly_.SetCoordinate(node, Coordinate::Y, graphics.y);
        }
        if (rate && !IsBlank(rate->value.text)) {
            const std::optional<double> value = RateOfText(rate->value.text);
            if (!value) {
                RefuseImport(
                    shown_, rate->key.line,
                    RateFault(
                        Tr(QT_TRANSLATE_NOOP("NetworkImport", "узла с id «%1»")).arg(shown_id),
                        Quoted(rate->value)));
            }
            assembly_.SetRate(node, *value);
        }
    }

    void ReadEdge(qint64 line) {
        std::optional<GmlToken> ends[2];
        std::optional<GmlToken> rate;
        while (const std::optional<GmlToken> key = NextKey(line)) {
            if (key->Is("source") || key->Is("target")) {
                ends[key->Is("target") ? 1 : 0] = ScalarOf(*key);
            } else if (key->Is("rate") || key->Is("failure_rate")) {
                rate = ScalarOf(*key);
            } else {
                Skip(ValueOf(*key));
            }
        }
        for (int end = 0; end < 2; ++end) {
            if (!ends[end]) {
                RefuseImport(shown_, line,
                             Tr(QT_TRANSLATE_NOOP("NetworkImport", "у связи нет ключа «%1»"))
                                 .arg(QLatin1String(end == 0 ? "source" : "target")));
            }
        }
        double value = std::numeric_limits<double>::quiet_NaN();
        if (rate && !IsBlank(rate->text)) {
            const std::optional<double> given = RateOfText(rate->text);
            if (!given) {
                RefuseImport(shown_, rate->line,
                             RateFault(Tr(QT_TRANSLATE_NOOP("NetworkImport", "связи «%1» – «%2»"))
                                           .arg(Quoted(*ends[0]), Quoted(*ends[1])),
                                       Quoted(*rate)));
            }
            value = *given;
        }
        edges_.push_back({ends[0]->text, ends[1]->text, line, value});
    }

    QString shown_;
    GmlTokens tokens_;
    NetworkAssembly assembly_;
    ByteIds ids_;
    std::vector<qint64> node_lines_;
    std::vector<Edge> edges_;
};

}  // namespace

ImportedNetwork ParseGml(const QByteArray& bytes, const QString& file_name) {
    RefuseIfBlank(bytes, file_name);
    return GmlReader(bytes, file_name).Read();
}

ImportedNetwork ReadGml(const QString& path) {
    return ParseGml(ReadImportedFile(path), path);
}

}  // namespace files
