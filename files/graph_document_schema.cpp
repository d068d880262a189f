// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/graph_document_schema.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

#include "engine/graph.h"
#include "files/document_reading.h"
#include "files/json_writing.h"
#include "files/number_text.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkDocument", text);
}

constexpr char kFormat[] = "irventa-network";
constexpr int kVersion = 2;

struct UnitName {
    TimeUnit unit;
    const char* name;
};
constexpr UnitName kUnitNames[] = {
    {TimeUnit::Hour, "hour"},
    {TimeUnit::Day, "day"},
    {TimeUnit::Year, "year"},
};

const char* NameOf(TimeUnit unit) {
    for (const UnitName& known : kUnitNames) {
        if (known.unit == unit) {
            return known.name;
        }
    }
    return "";
}

QString Member(const QString& list, int index, const char* name) {
    return Indexed(list, index) + QLatin1Char('.') + QLatin1String(name);
}

QString MustBeName(const QString& member) {
    return MustBe(member,
                  Tr(QT_TRANSLATE_NOOP("NetworkDocument", "непустой строкой не длиннее %1 знаков"))
                      .arg(kLongestNodeName));
}

QString NameTaken(const QString& name, int node, int first) {
    return Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                "имя «%1» узла «%2» уже носит узел «%3»; имена узлов должны "
                                "различаться"))
        .arg(name, Indexed(QStringLiteral("nodes"), node), Indexed(QStringLiteral("nodes"), first));
}

QString LinkToItself(int link) {
    return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "связь «%1» соединяет узел с самим собой"))
        .arg(Indexed(QStringLiteral("links"), link));
}

bool GoodName(const QString& name) {
    return !name.isEmpty() && name.size() <= kLongestNodeName;
}

class Reader {
  public:
    explicit Reader(const DocumentReading& reading) : r_(reading) {}

    GraphDocument Read(const QJsonObject& top) const {
        r_.CheckMembers(
            top,
            {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("nodes"),
             QStringLiteral("links"), QStringLiteral("settings")},
            {QStringLiteral("geographic")}, QString());
        GraphDocument document;
        if (top.contains(QLatin1String("geographic"))) {
            document.geographic =
                r_.Switch(top.value(QLatin1String("geographic")), QStringLiteral("geographic"));
        }
        ReadNodes(top.value(QLatin1String("nodes")), document);
        ReadLinks(top.value(QLatin1String("links")), document);
        const QJsonObject settings =
            r_.Object(top.value(QLatin1String("settings")), QStringLiteral("settings"));
        r_.CheckMembers(settings, DocumentReading::SettingsMembers(),
                        {QStringLiteral("element_repair_rate"), QStringLiteral("time_unit")},
                        QStringLiteral("settings."));
        r_.ReadSettings(settings, document.graph.NodeCount(), document.settings);
        if (settings.contains(QLatin1String("element_repair_rate"))) {
            document.element_repair_rate =
                r_.Rate(settings.value(QLatin1String("element_repair_rate")),
                        SettingMember("element_repair_rate"));
        }
        if (settings.contains(QLatin1String("time_unit"))) {
            document.time_unit = Unit(settings.value(QLatin1String("time_unit")));
        }
        return document;
    }

  private:
    void ReadNodes(const QJsonValue& value, GraphDocument& document) const {
        const QString list = QStringLiteral("nodes");
        const QJsonArray nodes =
            r_.List(value, list, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом узлов")));
        if (nodes.size() < engine::kLeastGraphNodes || nodes.size() > engine::kMostGraphNodes) {
            r_.Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                          "в «nodes» должно быть от %1 до %2 узлов, а их %3"))
                         .arg(engine::kLeastGraphNodes)
                         .arg(engine::kMostGraphNodes)
                         .arg(nodes.size()));
        }
        const int count = static_cast<int>(nodes.size());
        engine::Graph& graph = document.graph;
        graph.node_rates.resize(count);
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        std::vector<engine::NodePosition> positions(count, {unknown, unknown});
        std::vector<double> repair_rates(count, 0.0);
        QStringList names;
        bool any_name = false;
        bool any_position = false;
        bool any_repair = false;
        QHash<QString, int> named;
        const QStringList required = {QStringLiteral("rate")};
        const QStringList optional = {QStringLiteral("name"), QStringLiteral("x"),
                                      QStringLiteral("y"), QStringLiteral("repair_rate")};
        for (int n = 0; n < count; ++n) {
            const QJsonObject node = r_.Object(nodes.at(n), Indexed(list, n));
            r_.CheckMembers(node, required, optional, Indexed(list, n) + QLatin1Char('.'));
            graph.node_rates[n] =
                r_.Rate(node.value(QLatin1String("rate")), Member(list, n, "rate"));
            QString name;
            if (node.contains(QLatin1String("name"))) {
                const QJsonValue text = node.value(QLatin1String("name"));
                name = text.toString();
                if (!text.isString() || !GoodName(name)) {
                    r_.Fault(MustBeName(Member(list, n, "name")));
                }
                if (const auto first = named.constFind(name); first != named.cend()) {
                    r_.Fault(NameTaken(name, n, first.value()));
                }
                named.insert(name, n);
                any_name = true;
            }
            names.push_back(name);
            const bool x = node.contains(QLatin1String("x"));
            const bool y = node.contains(QLatin1String("y"));
            if (x != y) {
                r_.Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                              "у узла «%1» задано «%2» без «%3»: место узла — "
                                              "оба числа или ни одного"))
                             .arg(Indexed(list, n), QLatin1String(x ? "x" : "y"),
                                  QLatin1String(x ? "y" : "x")));
            }
            if (x) {
                positions[n] = {r_.Finite(node.value(QLatin1String("x")), Member(list, n, "x")),
                                r_.Finite(node.value(QLatin1String("y")), Member(list, n, "y"))};
                any_position = true;
            }
            if (node.contains(QLatin1String("repair_rate"))) {
                repair_rates[n] = r_.Rate(node.value(QLatin1String("repair_rate")),
                                          Member(list, n, "repair_rate"));
                any_repair = true;
            }
        }
        if (any_name) {
            document.names = names;
        }
        if (any_position) {
            graph.positions = std::move(positions);
        }
        if (any_repair) {
            graph.node_repair_rates = std::move(repair_rates);
        }
    }

    void ReadLinks(const QJsonValue& value, GraphDocument& document) const {
        const QString list = QStringLiteral("links");
        const QJsonArray links =
            r_.List(value, list, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом связей")));
        if (links.size() > engine::kMostGraphLinks) {
            r_.Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                          "в «links» должно быть не больше %1 связей, а их %2"))
                         .arg(engine::kMostGraphLinks)
                         .arg(links.size()));
        }
        const int last = document.graph.NodeCount() - 1;
        const QStringList required = {QStringLiteral("from"), QStringLiteral("to"),
                                      QStringLiteral("rate")};
        const QStringList optional = {QStringLiteral("one_way"), QStringLiteral("repair_rate")};
        document.graph.links.reserve(links.size());
        for (int l = 0; l < static_cast<int>(links.size()); ++l) {
            const QJsonObject object = r_.Object(links.at(l), Indexed(list, l));
            r_.CheckMembers(object, required, optional, Indexed(list, l) + QLatin1Char('.'));
            engine::GraphLink link;
            link.from =
                r_.Whole(object.value(QLatin1String("from")), Member(list, l, "from"), 0, last);
            link.to = r_.Whole(object.value(QLatin1String("to")), Member(list, l, "to"), 0, last);
            if (link.from == link.to) {
                r_.Fault(LinkToItself(l));
            }
            link.rate = r_.Rate(object.value(QLatin1String("rate")), Member(list, l, "rate"));
            if (object.contains(QLatin1String("one_way"))) {
                link.one_way =
                    r_.Switch(object.value(QLatin1String("one_way")), Member(list, l, "one_way"));
            }
            if (object.contains(QLatin1String("repair_rate"))) {
                link.repair_rate = r_.Rate(object.value(QLatin1String("repair_rate")),
                                           Member(list, l, "repair_rate"));
            }
            document.graph.links.push_back(link);
        }
    }

    TimeUnit Unit(const QJsonValue& value) const {
        for (const UnitName& known : kUnitNames) {
            if (value == QJsonValue(QLatin1String(known.name))) {
                return known.unit;
            }
        }
        r_.Fault(MustBe(SettingMember("time_unit"),
                        Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                             "одной из строк \"hour\", \"day\" или \"year\""))));
    }

    const DocumentReading& r_;
};

// A rate of -0 is the rate 0: JSON readers, Qt's among them, take "-0" for the integer 0.
QByteArray RateText(double value) {
    return JsonNumber(value == 0 ? 0.0 : value);
}

void AppendMember(QByteArray& out, const char* name, const QByteArray& value, bool& first) {
    out += first ? "\"" : ", \"";
    out += name;
    out += "\": ";
    out += value;
    first = false;
}

}  // namespace

GraphDocument ReadGraphMembers(const DocumentReading& reading, const QJsonObject& top) {
    return Reader(reading).Read(top);
}

QString GraphDocumentValueFault(const GraphDocument& document) {
    const engine::Graph& graph = document.graph;
    const int nodes = graph.NodeCount();
    const QString node_list = QStringLiteral("nodes");
    const QString link_list = QStringLiteral("links");
    if (nodes < engine::kLeastGraphNodes || nodes > engine::kMostGraphNodes) {
        return MustBe(node_list,
                      Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом от %1 до %2 узлов"))
                          .arg(engine::kLeastGraphNodes)
                          .arg(engine::kMostGraphNodes));
    }
    QHash<QString, int> named;
    for (int n = 0; n < nodes; ++n) {
        if (!IsDocumentRate(graph.node_rates[n])) {
            return MustBeRate(Member(node_list, n, "rate"));
        }
        if (n < document.names.size() && !document.names[n].isEmpty()) {
            const QString& name = document.names[n];
            if (!GoodName(name)) {
                return MustBeName(Member(node_list, n, "name"));
            }
            if (const auto first = named.constFind(name); first != named.cend()) {
                return NameTaken(name, n, first.value());
            }
            named.insert(name, n);
        }
        if (!graph.positions.empty()) {
            const engine::NodePosition& place = graph.positions[n];
            const bool unknown = std::isnan(place.x) && std::isnan(place.y);
            if (!unknown && (!std::isfinite(place.x) || !std::isfinite(place.y))) {
                return MustBe(Member(node_list, n, "x"),
                              Tr(QT_TRANSLATE_NOOP("NetworkDocument", "конечным числом")));
            }
        }
        if (!graph.node_repair_rates.empty() && !IsDocumentRate(graph.node_repair_rates[n])) {
            return MustBeRate(Member(node_list, n, "repair_rate"));
        }
    }
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const engine::GraphLink& link = graph.links[l];
        if (link.from < 0 || link.from >= nodes) {
            return MustBeWhole(Member(link_list, l, "from"), 0, nodes - 1);
        }
        if (link.to < 0 || link.to >= nodes) {
            return MustBeWhole(Member(link_list, l, "to"), 0, nodes - 1);
        }
        if (link.from == link.to) {
            return LinkToItself(l);
        }
        if (!IsDocumentRate(link.rate)) {
            return MustBeRate(Member(link_list, l, "rate"));
        }
        if (!IsDocumentRate(link.repair_rate)) {
            return MustBeRate(Member(link_list, l, "repair_rate"));
        }
    }
    if (const QString fault = SettingsValueFault(document.settings, nodes); !fault.isEmpty()) {
        return fault;
    }
    if (!IsDocumentRate(document.element_repair_rate)) {
        return MustBeRate(SettingMember("element_repair_rate"));
    }
    return {};
}

QByteArray SerializeGraphDocument(const GraphDocument& document) {
    const engine::Graph& graph = document.graph;
    QByteArray out = "{\n    \"format\": \"";
    out += kFormat;
    out += "\",\n    \"version\": " + QByteArray::number(kVersion) + ",\n";
    if (document.geographic) {
        out += "    \"geographic\": true,\n";
    }
    out += "    \"nodes\": [\n";
    for (int n = 0; n < graph.NodeCount(); ++n) {
        out += "        {";
        bool first = true;
        if (n < document.names.size() && !document.names[n].isEmpty()) {
            AppendMember(out, "name", JsonString(document.names[n]), first);
        }
        AppendMember(out, "rate", RateText(graph.node_rates[n]), first);
        if (!graph.positions.empty() && graph.positions[n].Known()) {
            AppendMember(out, "x", JsonNumber(graph.positions[n].x), first);
            AppendMember(out, "y", JsonNumber(graph.positions[n].y), first);
        }
        if (!graph.node_repair_rates.empty() && graph.node_repair_rates[n] != 0) {
            AppendMember(out, "repair_rate", RateText(graph.node_repair_rates[n]), first);
        }
        out += n + 1 < graph.NodeCount() ? "},\n" : "}\n";
    }
    out += "    ],\n    \"links\": [";
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const engine::GraphLink& link = graph.links[l];
        out += l == 0 ? "\n        {" : ",\n        {";
        bool first = true;
        AppendMember(out, "from", QByteArray::number(link.from), first);
        AppendMember(out, "to", QByteArray::number(link.to), first);
        AppendMember(out, "rate", RateText(link.rate), first);
        if (link.one_way) {
            AppendMember(out, "one_way", "true", first);
        }
        if (link.repair_rate != 0) {
            AppendMember(out, "repair_rate", RateText(link.repair_rate), first);
        }
        out += '}';
    }
    out += graph.links.empty() ? "],\n" : "\n    ],\n";
    const engine::RunSettings& settings = document.settings;
    out += "    \"settings\": {\n";
    out += "        \"start\": " + QByteArray::number(settings.jstart) + ",\n";
    out += "        \"end\": " + QByteArray::number(settings.jend) + ",\n";
    out += "        \"trials\": " + QByteArray::number(settings.ntests) + ",\n";
    out += "        \"bars\": " + QByteArray::number(settings.nbars) + ",\n";
    out += QByteArray("        \"repair\": ") + (settings.repair ? "true" : "false") + ",\n";
    out += "        \"repair_rate\": " + RateText(settings.repair_speed);
    if (document.element_repair_rate != 0) {
        out += ",\n        \"element_repair_rate\": " + RateText(document.element_repair_rate);
    }
    if (document.time_unit != TimeUnit::None) {
        out += ",\n        \"time_unit\": \"";
        out += NameOf(document.time_unit);
        out += '"';
    }
    out += "\n    }\n}\n";
    return out;
}

}  // namespace files
