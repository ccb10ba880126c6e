/*
 * Tests a reader that takes a JSON object whose first member is a named array and parses that
 * array piece by piece. One table lists texts it must read just as QJsonDocument does, the other
 * texts it must decline with nullopt. Both run with several piece sizes, as the size must not
 * affect the result.
 */
#include "core/data/convertors/json_object_in_pieces.h"

#include <QJsonDocument>
#include <QTest>

// The pieces must give exactly what one parse gives, and give nothing for any text that one
// parse would refuse. Small pieces make every text below several pieces long.
class TestJsonObjectInPieces : public QObject {
    Q_OBJECT
private slots:
    void readsAsOneParse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("records and other members") << QByteArray(
            R"({"recipes":[{"a":1},{"b":2},{"c":3}],"categories":[],"settings":null})");
        // Commas and brackets within strings are no place to cut. An even run of backslashes lets
        // the next quote close the string, as after the four in "back"; an odd run, such as the
        // three that follow, escapes it.
        QTest::newRow("separators inside strings") << QByteArray(
            "{\"recipes\":[{\"n\":\"a,b]}[{\"},{\"n\":\"q\\\"uote,\"},{\"n\":\"back\\\\\\\\\"},"
            "{\"n\":\"\\\\\\\"\"},\"\\\\\\\\\\\\\\\"],\"],\"x\":\"]\"}");
        // Only commas at the top level of the array separate elements; those within inner arrays
        // and objects do not.
        QTest::newRow("nested elements") << QByteArray(
            R"({"recipes":[{"s":[{"x":[1,2]},{"y":{}}]},[1,[2,[3]]],"s",12,true,null]})");
        // Blanks may stand around every separator and after the closing brace.
        QTest::newRow("blanks") << QByteArray("{\"recipes\":[ {\"a\" : 1} ,\n {\"b\":2}\t] , "
                                              "\"k\" : [1, 2] }\n");
        QTest::newRow("array only") << QByteArray("{\"recipes\":[1,2,3,4,5,6,7,8,9,10]}");
        QTest::newRow("empty array") << QByteArray(R"({"recipes":[],"categories":[1,2,3,4,5]})");
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("{\"recipes\":[\"é,ü\",\"日本,語\",\"\\u00e9\"]}").toUtf8();
    }

    void readsAsOneParse() {
        QFETCH(QByteArray, text);
        const QJsonObject whole = QJsonDocument::fromJson(text).object();
        // Makes sure that the sample itself is valid JSON with content, so the comparison means
        // something.
        QVERIFY(!whole.isEmpty());
        for (const qsizetype pieceBytes : {1, 3, 8, 16}) {
            const std::optional<QJsonObject> pieces =
                json_in_pieces::parseObject(text, QLatin1StringView("recipes"), pieceBytes);
            QVERIFY2(pieces, qPrintable(QString::number(pieceBytes)));
            QCOMPARE(*pieces, whole);
        }
    }

    // The flag tells valid texts that are merely left to one parse from broken texts that one
    // parse refuses too.
    void leavesOtherTextsToOneParse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("oneParseReads");
        // Valid JSON, but the array that can be cut does not come first.
        QTest::newRow("another first member")
            << QByteArray(R"({"categories":[1],"recipes":[2]})") << true;
        QTest::newRow("blank before") << QByteArray(" {\"recipes\":[1,2,3,4]}") << true;
        // Run with a piece size of 64 further down, far more than its 15 bytes.
        QTest::newRow("short text") << QByteArray("{\"recipes\":[1]}") << true;
        QTest::newRow("array closed by a brace")
            << QByteArray(R"({"recipes":[1,2}, "b":2})") << false;
        QTest::newRow("comma before the bracket")
            << QByteArray(R"({"recipes":[1,2,],"b":1})") << false;
        QTest::newRow("comma at the very end") << QByteArray("{\"recipes\":[1,2,3,4,]}") << false;
        QTest::newRow("empty element") << QByteArray("{\"recipes\":[1,,2,3]}") << false;
        QTest::newRow("bad element") << QByteArray(R"({"recipes":[1,{"a":}]})") << false;
        QTest::newRow("comma after the array") << QByteArray("{\"recipes\":[1,2],}") << false;
        QTest::newRow("text after the object") << QByteArray("{\"recipes\":[1,2]} x") << false;
        // JSON allows only space, tab, line feed and carriage return as blanks, so form feed and
        // vertical tab are errors, here and in the next rows.
        QTest::newRow("form feed after the array")
            << QByteArray("{\"recipes\":[1,2]\f,\"b\":1}") << false;
        QTest::newRow("form feed before the end") << QByteArray("{\"recipes\":[1,2]\f}") << false;
        QTest::newRow("vertical tab after the object")
            << QByteArray("{\"recipes\":[1,2],\"b\":1}\v") << false;
        // One parse accepts a repeated key, so this text is declined and not refused as broken.
        QTest::newRow("key twice") << QByteArray(R"({"recipes":[1,2],"recipes":[3]})") << true;
        // moc loses its way in a raw string with an open quote.
        // NOLINTNEXTLINE(modernize-raw-string-literal)
        QTest::newRow("open string") << QByteArray("{\"recipes\":[\"abc,1,2,3") << false;
        QTest::newRow("open array") << QByteArray("{\"recipes\":[1,2,3") << false;
        // The byte C3 opens a two-byte character, and 28 cannot continue it.
        QTest::newRow("bad UTF-8") << QByteArray("{\"recipes\":[\"\xc3\x28\",1,2]}") << false;
        QTest::newRow("deep nesting")
            << "{\"recipes\":[1," + QByteArray(600, '[') + QByteArray(600, ']') + "]}" << true;
    }

    void leavesOtherTextsToOneParse() {
        QFETCH(QByteArray, text);
        QFETCH(bool, oneParseReads);
        QJsonParseError error;
        QJsonDocument::fromJson(text, &error);
        // Checks the row's own flag against Qt's parser, so that no text is listed on the wrong
        // side.
        QCOMPARE(error.error == QJsonParseError::NoError, oneParseReads);
        for (const qsizetype pieceBytes : {1, 3, 8}) {
            const qsizetype bytes =
                QTest::currentDataTag() == QByteArray("short text") ? 64 : pieceBytes;
            QCOMPARE(json_in_pieces::parseObject(text, QLatin1StringView("recipes"), bytes),
                     std::nullopt);
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonObjectInPieces)
#include "tst_json_object_in_pieces.moc"
