// SPDX-License-Identifier: GPL-3.0-or-later
// The scan for a member named twice in one object, which Qt's reader lets pass: names as the
// reader reads them, strings that look like structure, and names that only repeat elsewhere.
#include <QtTest>

#include "files/json_members.h"

class JsonMembersTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void firstRepeatedMember_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");  // empty for none
        QTest::addColumn<int>("offset");

        QTest::newRow("none") << QByteArray(R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}]})") << ""
                              << -1;
        QTest::newRow("twice") << QByteArray(R"({"a": 1, "a": 2})") << "a" << 9;
        QTest::newRow("the first of two repeats")
            << QByteArray(R"({"b": 1, "a": 1, "a": 2, "b": 2})") << "a" << 17;
        QTest::newRow("in an object inside")
            << QByteArray(R"({"s": {"t": 1, "t": 2}})") << "s.t" << 15;
        QTest::newRow("in an array's object")
            << QByteArray(R"({"x": [[], {}, {"k": 0, "k": 1}]})") << "x[2].k" << 24;
        QTest::newRow("escaped as the other is not")
            << QByteArray(R"({"link_rate": 1, "link\u005Frate": 2})") << "link_rate" << 17;
        QTest::newRow("a character as two escapes and as UTF-8")
            << QByteArray("{\"\\uD83D\\uDE00\": 1, \"\xF0\x9F\x98\x80\": 2}")
            << QString::fromUtf8("\xF0\x9F\x98\x80") << 20;
        QTest::newRow("cyrillic") << QByteArray("{\"\xD0\xB1\": 1, \"\xD0\xB1\": 2}")
                                  << QString::fromUtf8("\xD0\xB1") << 10;
        // Quotes, braces and commas inside strings are text, not structure. (Texts with an odd
        // number of quotes are no raw strings: moc loses its way in them.)
        QTest::newRow("structure inside strings")
            << QByteArray("{\"a\": \"\\\", \\\"a\\\": {\", \"b\": \"}, \\\"b\\\"\", \"c\": 1}")
            << "" << -1;
        QTest::newRow("a value that is a name elsewhere")
            << QByteArray(R"({"a": "a", "b": ["a", "a"]})") << "" << -1;
        QTest::newRow("names that differ by an escape")
            << QByteArray(R"({"a\n": 1, "a\\n": 2, "a/": 3, "a\/": 4})") << "a/" << 31;
        // Bytes Qt's reader refuses still get an answer, never a fault.
        QTest::newRow("cut off in a name") << QByteArray("{\"a\": 1, \"a") << "a" << 9;
        QTest::newRow("cut off in an escape") << QByteArray("{\"a\\u00") << "" << -1;
        QTest::newRow("unbalanced") << QByteArray(R"(]]}}{"a":1,"a":2)") << "a" << 11;
    }

    void firstRepeatedMember() {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(int, offset);
        const std::optional<files::RepeatedMember> repeated = files::FirstRepeatedMember(json);
        QCOMPARE(repeated.has_value(), !name.isEmpty());
        if (repeated) {
            QCOMPARE(repeated->name, name);
            QCOMPARE(repeated->offset, qsizetype{offset});
        }
    }
};

QTEST_GUILESS_MAIN(JsonMembersTest)
#include "test_json_members.moc"
