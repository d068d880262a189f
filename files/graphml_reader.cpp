// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/graphml_reader.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QXmlStreamReader>

#include "files/file_access.h"
#include "files/import_ids.h"
#include "files/import_values.h"
#include "files/network_assembly.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

// What a key's data means on a node or an edge; Other is data the program has no use for.
enum class Meaning { Other, Label, Name, Longitude, Latitude, X, Y, Rate, NodeGraphics };
constexpr int kMeanings = static_cast<int>(Meaning::NodeGraphics) + 1;

Meaning MeaningOf(QStringView name, bool on_node) {
    const auto is = [&](const char* word) {
        return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (is("rate") || is("failure_rate")) {
        return Meaning::Rate;
    }
    if (!on_node) {
        return Meaning::Other;
    }
    constexpr std::pair<const char*, Meaning> kNodeKeys[] = {
        {"label", Meaning::Label},       {"name", Meaning::Name}, {"longitude", Meaning::Longitude},
        {"latitude", Meaning::Latitude}, {"x", Meaning::X},       {"y", Meaning::Y}};
    for (const auto& [word, meaning] : kNodeKeys) {
        if (is(word)) {
            return meaning;
        }
    }
    return Meaning::Other;
}

struct Key {
    QString id;
    Meaning on_node = Meaning::Other;
    Meaning on_edge = Meaning::Other;
    std::optional<QString> default_value;
};

// The data of one node or edge, by what it means.
using Values = std::array<std::optional<QString>, kMeanings>;

// What yEd draws a node with: its label and the centre of its box.
struct NodeGraphics {
    std::optional<QString> label;
    engine::NodePosition centre{std::nan(""), std::nan("")};
};

// The centre of the box yEd's geometry gives by its corner and size, when it gives them all.
engine::NodePosition CentreOf(const QXmlStreamAttributes& box) {
    const std::optional<double> x = NumberOfText(box.value(QLatin1String("x")));
    const std::optional<double> y = NumberOfText(box.value(QLatin1String("y")));
    const std::optional<double> width = NumberOfText(box.value(QLatin1String("width")));
    const std::optional<double> height = NumberOfText(box.value(QLatin1String("height")));
    if (!x || !y || !width || !height) {
        return {std::nan(""), std::nan("")};
    }
    return {*x + *width / 2, *y + *height / 2};
}

class GraphMlReader {
  public:
    GraphMlReader(const QByteArray& bytes, const QString& file_name)
        : xml_(bytes), shown_(ShownName(file_name)), assembly_(shown_) {}

    ImportedNetwork Read() {
        while (!xml_.atEnd() && xml_.readNext() != QXmlStreamReader::StartElement) {
        }
        if (xml_.hasError() || xml_.name() != u"graphml") {
            RefuseImport(shown_, 0, Tr(QT_TRANSLATE_NOOP("NetworkImport", "это не файл GraphML")));
        }
        int graphs = 0;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"key") {
                ReadKey();
            } else if (xml_.name() == u"graph" && graphs++ == 0) {
                ReadGraph();
            } else {
                xml_.skipCurrentElement();
            }
        }
        while (!xml_.atEnd()) {
            xml_.readNext();
        }
        if (xml_.hasError()) {
            QString fault = xml_.errorString();
            if (fault.endsWith(u'.')) {
                fault.chop(1);
            }
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport", "ошибка XML: %1")).arg(fault));
        }
        if (graphs == 0) {
            RefuseImport(shown_, 0, Tr(QT_TRANSLATE_NOOP("NetworkImport", "в файле нет графа")));
        }
        if (graphs > 1) {
            assembly_.NoteOtherGraphs(graphs);
        }
        for (const PendingEnd& end : pending_) {
            const int node = nodes_.Find(QStringView(end.id));
            if (node < 0) {
                RefuseImport(shown_, end.line,
                             Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                                  "связь ведёт к узлу «%1», которого нет в графе"))
                                 .arg(QuotedText(QStringView(end.id))));
            }
            assembly_.SetLinkEnd(end.link, end.to_end, node);
        }
        return assembly_.Finish();
    }

  private:
    [[noreturn]] void Refuse(const QString& fault) const {
        RefuseImport(shown_, xml_.lineNumber(), fault);
    }

    void ReadKey() {
        const QXmlStreamAttributes attributes = xml_.attributes();
        const QStringView domain = attributes.value(QLatin1String("for"));
        const QStringView name = attributes.value(QLatin1String("attr.name"));
        Key key;
        key.id = attributes.value(QLatin1String("id")).toString();
        if (domain.isEmpty() || domain == u"all" || domain == u"node") {
            key.on_node = attributes.value(QLatin1String("yfiles.type")) == u"nodegraphics"
                              ? Meaning::NodeGraphics
                              : MeaningOf(name, true);
        }
        if (domain.isEmpty() || domain == u"all" || domain == u"edge") {
            key.on_edge = MeaningOf(name, false);
        }
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"default") {
                key.default_value = xml_.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (key.on_node != Meaning::Other || key.on_edge != Meaning::Other) {
            keys_.push_back(std::move(key));
        }
    }

    const Key* KeyOf(QStringView id) const {
        for (const Key& key : keys_) {
            if (key.id == id) {
                return &key;
            }
        }
        return nullptr;
    }

    void ReadGraph() {
        const QStringView edge_default = xml_.attributes().value(QLatin1String("edgedefault"));
        if (!edge_default.isEmpty() && edge_default != u"directed" &&
            edge_default != u"undirected") {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                        "атрибут «edgedefault» должен быть «directed» или "
                                        "«undirected», а не «%1»"))
                       .arg(QuotedText(edge_default)));
        }
        const bool directed = edge_default == u"directed";
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"node") {
                ReadNode();
            } else if (xml_.name() == u"edge") {
                ReadEdge(directed);
            } else if (xml_.name() == u"hyperedge") {
                Refuse(Tr(QT_TRANSLATE_NOOP(
                    "NetworkImport", "гиперсвязь (hyperedge): такие связи не поддерживаются")));
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    // The data of the node or edge just begun, until its end; a graph inside it is refused.
    void ReadValues(Meaning Key::*meaning, Values& values, NodeGraphics* graphics) {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"graph") {
                Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                            "граф внутри узла или связи: вложенные графы не "
                                            "поддерживаются")));
            }
            const Key* key = xml_.name() == u"data"
                                 ? KeyOf(xml_.attributes().value(QLatin1String("key")))
                                 : nullptr;
            const Meaning what = key ? key->*meaning : Meaning::Other;
            if (what == Meaning::NodeGraphics && graphics) {
                ReadNodeGraphics(*graphics);
            } else if (what != Meaning::Other && what != Meaning::NodeGraphics) {
                values[static_cast<int>(what)] =
                    xml_.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                xml_.skipCurrentElement();
            }
        }
        for (const Key& key : keys_) {
            std::optional<QString>& value = values[static_cast<int>(key.*meaning)];
            if (key.default_value && !value) {
                value = key.default_value;
            }
        }
    }

    void ReadNodeGraphics(NodeGraphics& graphics) {
        for (int depth = 1; depth > 0 && !xml_.atEnd();) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token != QXmlStreamReader::StartElement) {
                continue;
            } else if (xml_.name() == u"NodeLabel") {
                const QString text = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!graphics.label && !IsBlank(QStringView(text))) {
                    graphics.label = text;
                }
            } else {
                ++depth;
                if (xml_.name() == u"Geometry" && !graphics.centre.Known()) {
                    graphics.centre = CentreOf(xml_.attributes());
                }
            }
        }
    }

    void ReadNode() {
        const qint64 line = xml_.lineNumber();
        const QString id = xml_.attributes().value(QLatin1String("id")).toString();
        if (id.isEmpty()) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport", "у узла нет атрибута «id»")));
        }
        if (const int known = nodes_.Insert(id, assembly_.NodeCount());
            known < assembly_.NodeCount()) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport", "узел «%1» уже есть в строке %2"))
                       .arg(QuotedText(QStringView(id)),
                            QString::number(node_lines_[static_cast<std::size_t>(known)])));
        }
        const int node = assembly_.AddNode(line);
        node_lines_.push_back(line);
        Values values;
        NodeGraphics graphics;
        ReadValues(&Key::on_node, values, &graphics);

        const auto value = [&](Meaning meaning) -> const std::optional<QString>& {
            return values[static_cast<int>(meaning)];
        };
        if (const auto& name = value(Meaning::Label)  ? value(Meaning::Label)
                               : value(Meaning::Name) ? value(Meaning::Name)
                                                      : graphics.label) {
            assembly_.SetName(node, *name);
        }
        const QString shown_id = QuotedText(QStringView(id));
        constexpr std::pair<Meaning, Coordinate> kCoordinates[] = {
            {Meaning::Longitude, Coordinate::Longitude},
            {Meaning::Latitude, Coordinate::Latitude},
            {Meaning::X, Coordinate::X},
            {Meaning::Y, Coordinate::Y}};
        for (const auto& [meaning, coordinate] : kCoordinates) {
            const std::optional<QString>& text = value(meaning);
            if (!text || IsBlank(QStringView(*text))) {
                continue;
            }
            const std::optional<double> number = NumberOfText(QStringView(*text));
            const QString quoted = QuotedText(QStringView(*text));
            if (!number) {
                RefuseImport(shown_, line, CoordinateFault(KeyName(meaning), shown_id, quoted));
            }
            if (coordinate == Coordinate::Latitude && !IsLatitude(*number)) {
                RefuseImport(shown_, line, LatitudeFault(shown_id, quoted));
            }
            assembly_.SetCoordinate(node, coordinate, *number);
        }
        if (graphics.centre.Known() && !value(Meaning::X) && !value(Meaning::Y)) {
            assembly_.SetCoordinate(node, Coordinate::X, graphics.centre.x);
            assembly_.SetCoordinate(node, Coordinate::Y, graphics.centre.y);
        }
        if (const std::optional<QString>& text = value(Meaning::Rate);
            text && !IsBlank(QStringView(*text))) {
            const std::optional<double> rate = RateOfText(QStringView(*text));
            if (!rate) {
                RefuseImport(
                    shown_, line,
                    RateFault(Tr(QT_TRANSLATE_NOOP("NetworkImport", "узла «%1»")).arg(shown_id),
                              QuotedText(QStringView(*text))));
            }
            assembly_.SetRate(node, *rate);
        }
    }

    // The name of the key a coordinate came from, as the file most likely spells it.
    static QString KeyName(Meaning meaning) {
        switch (meaning) {
            case Meaning::Longitude:
                return QStringLiteral("Longitude");
            case Meaning::Latitude:
                return QStringLiteral("Latitude");
            case Meaning::X:
                return QStringLiteral("x");
            default:
                return QStringLiteral("y");
        }
    }

    void ReadEdge(bool directed) {
        const qint64 line = xml_.lineNumber();
        const QXmlStreamAttributes attributes = xml_.attributes();
        const QString ends[2] = {attributes.value(QLatin1String("source")).toString(),
                                 attributes.value(QLatin1String("target")).toString()};
        for (const char* name : {"source", "target"}) {
            if (!attributes.hasAttribute(QLatin1String(name))) {
                Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport", "у связи нет атрибута «%1»"))
                           .arg(QLatin1String(name)));
            }
        }
        bool one_way = directed;
        if (const QStringView said = attributes.value(QLatin1String("directed")); !said.isEmpty()) {
            if (said != u"true" && said != u"false") {
                Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                            "атрибут «directed» должен быть «true» или «false», "
                                            "а не «%1»"))
                           .arg(QuotedText(said)));
            }
            one_way = said == u"true";
        }
        Values values;
        ReadValues(&Key::on_edge, values, nullptr);
        double rate = std::numeric_limits<double>::quiet_NaN();
        if (const std::optional<QString>& text = values[static_cast<int>(Meaning::Rate)];
            text && !IsBlank(QStringView(*text))) {
            const std::optional<double> given = RateOfText(QStringView(*text));
            if (!given) {
                RefuseImport(shown_, line,
                             RateFault(Tr(QT_TRANSLATE_NOOP("NetworkImport", "связи «%1» – «%2»"))
                                           .arg(QuotedText(QStringView(ends[0])),
                                                QuotedText(QStringView(ends[1]))),
                                       QuotedText(QStringView(*text))));
            }
            rate = *given;
        }
        int nodes[2];
        for (int end = 0; end < 2; ++end) {
            nodes[end] = nodes_.Find(QStringView(ends[end]));
        }
        const int link = assembly_.AddLink(nodes[0], nodes[1], one_way, rate, line);
        for (int end = 0; end < 2; ++end) {
            if (nodes[end] < 0) {
                pending_.push_back({link, end == 1, ends[end], line});
            }
        }
    }

    // An edge's end that names a node the graph lists only further on, or never.
    struct PendingEnd {
        int link;
        bool to_end;
        QString id;
        qint64 line;
    };

    QXmlStreamReader xml_;
    QString shown_;
    NetworkAssembly assembly_;
    std::vector<Key> keys_;
    TextIds nodes_;
    std::vector<qint64> node_lines_;
    std::vector<PendingEnd> pending_;
};

}  // namespace

ImportedNetwork ParseGraphMl(const QByteArray& bytes, const QString& file_name) {
    RefuseIfBlank(bytes, file_name);
    return GraphMlReader(bytes, file_name).Read();
}

ImportedNetwork ReadGraphMl(const QString& path) {
    return ParseGraphMl(ReadImportedFile(path), path);
}

}  // namespace files
