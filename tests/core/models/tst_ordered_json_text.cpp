/*
 * Checks the text that OrderedJsonObject writes, first by exact bytes and then by reading it back.
 * The table puts one value at a time under the key "v"; a separate test covers nesting and key
 * order.
 */
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonDocument>
#include <QTest>

// The ordered writer produces its JSON text itself: it must agree with Qt's parser.
class TestOrderedJsonText : public QObject {
    Q_OBJECT
private slots:
    void scalarsReadBackAsWritten_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("integer") << QJsonValue(qint64(-42)) << QByteArray("-42");
        // This is 2^53 + 1, which a double cannot hold: passing through one would give a last
        // digit of 2.
        QTest::newRow("large integer")
            << QJsonValue(qint64(9007199254740993)) << QByteArray("9007199254740993");
        QTest::newRow("fraction") << QJsonValue(2.5) << QByteArray("2.5");
        QTest::newRow("true") << QJsonValue(true) << QByteArray("true");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QByteArray("null");
        QTest::newRow("quotes and backslash")
            << QJsonValue("say \"hi\" \\ o/") << QByteArray("\"say \\\"hi\\\" \\\\ o/\"");
        QTest::newRow("control characters")
            << QJsonValue(QString("a\nb\tc") + QChar(0x01)) << QByteArray("\"a\\nb\\tc\\u0001\"");
        QTest::newRow("non-ASCII") << QJsonValue(QString::fromUtf8("Crème brûlée 焼き"))
                                   << QString::fromUtf8("\"Crème brûlée 焼き\"").toUtf8();
        // As Qt's writer keeps them: in UTF-8 a lone surrogate would come back as a '?'.
        const QString pair = QString::fromUtf8("\xf0\x9f\x8d\x9e");
        // A low half, a whole pair, a high half before "x" and a high half at the end. Only the
        // unpaired halves are escaped, while the pair becomes plain UTF-8.
        QTest::newRow("lone surrogates beside a pair")
            << QJsonValue(QChar(0xdf5e) + pair + QChar(0xd83c) + "x" + QChar(0xd83c))
            << "\"\\udf5e" + pair.toUtf8() + "\\ud83cx\\ud83c\"";
        QTest::newRow("empty text") << QJsonValue(QString()) << QByteArray("\"\"");
        // The long plain run in front checks that a special character is still noticed far into
        // the text.
        QTest::newRow("escape after a long plain run")
            << QJsonValue(QString(40, QLatin1Char('a')) + QLatin1Char('\\'))
            << "\"" + QByteArray(40, 'a') + "\\\\\"";
        QTest::newRow("non-ASCII at the end")
            << QJsonValue(QString(20, QLatin1Char('b')) + QChar(0xE9))
            << "\"" + QByteArray(20, 'b') + "\xC3\xA9\"";
    }

    void scalarsReadBackAsWritten() {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, text);
        OrderedJsonObject object;
        object.insert("v", value);
        const QByteArray written = object.toJsonText();
        QCOMPARE(written, "{\"v\":" + text + "}");
        // The second look goes through Qt's parser, so a mistake shared by writer and expected
        // text would still show.
        QCOMPARE(QJsonDocument::fromJson(written).object().value("v"), value);
    }

    void nestedOrderIsKept() {
        OrderedJsonObject inner;
        // "z" goes in before "a", so a writer that sorted its keys would fail here.
        inner.insert("z", 1).insert("a", 2);
        OrderedJsonObject outer;
        outer.insert("second", inner).insert("first", QJsonValue("x"));
        QCOMPARE(outer.toJsonText(), QByteArray("{\"second\":{\"z\":1,\"a\":2},\"first\":\"x\"}"));
    }
};

QTEST_GUILESS_MAIN(TestOrderedJsonText)
#include "tst_ordered_json_text.moc"
