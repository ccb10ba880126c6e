/*
 * Checks how text is made fit to show: control characters and characters that change the writing
 * direction each turn into U+FFFD, while other text passes through unchanged. The LineBreaks
 * argument decides whether line breaks count among the replaced characters.
 */
#include "core/foundation/utils/shown_text.h"

#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(LineBreaks)

class TestShownText : public QObject {
    Q_OBJECT
private slots:
    void replacesControlsAndDirectionChanges_data();
    void replacesControlsAndDirectionChanges();
    void textWithNothingToReplaceIsNotCopied();
};

void TestShownText::replacesControlsAndDirectionChanges_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineBreaks>("lineBreaks");
    QTest::addColumn<QString>("shown");
    const auto replace = LineBreaks::Replace;
    const auto keep = LineBreaks::Keep;
    QTest::newRow("plain") << "Pizza Margherita" << replace << "Pizza Margherita";
    QTest::newRow("letters beyond ASCII")
        << u"Brötchen 日本 שלום"_qs << replace << u"Brötchen 日本 שלום"_qs;
    // Only the escape character itself is replaced; the "[31m" after it is plain text and stays.
    QTest::newRow("terminal escape")
        << "Bad\x1b[31mRequest\x07" << replace << u"Bad\uFFFD[31mRequest\uFFFD"_qs;
    // The explicit length of 4 carries the text past its NUL; without it the string would end
    // after the "a".
    QTest::newRow("NUL and DEL") << QString::fromLatin1("a\0b\x7f", 4) << replace
                                 << u"a\uFFFDb\uFFFD"_qs;
    QTest::newRow("C1 controls") << u"a\u0080b\u009bc\u009f"_qs << replace
                                 << u"a\uFFFDb\uFFFDc\uFFFD"_qs;
    QTest::newRow("tab") << "a\tb" << replace << u"a\uFFFDb"_qs;
    QTest::newRow("right-to-left override")
        << u"Invoice \u202Efdp.exe"_qs << replace << u"Invoice \uFFFDfdp.exe"_qs;
    QTest::newRow("embeddings, overrides and their end")
        << u"\u202A\u202B\u202C\u202D\u202E"_qs << replace << QString(5, QChar(0xFFFD));
    QTest::newRow("isolates") << u"\u2066a\u2067b\u2068c\u2069"_qs << replace
                              << u"\uFFFDa\uFFFDb\uFFFDc\uFFFD"_qs;
    // The single direction marks U+200E and U+200F are kept, unlike the embeddings, overrides and
    // isolates above.
    QTest::newRow("marks stay") << u"\u200Fשלום\u200E 12"_qs << replace
                                << u"\u200Fשלום\u200E 12"_qs;
    // One replacement for each character, so "\r\n" yields two.
    QTest::newRow("line breaks replaced")
        << "one\ntwo\r\nthree\rfour" << replace << u"one\uFFFDtwo\uFFFD\uFFFDthree\uFFFDfour"_qs;
    // These two are replaced even when line breaks are kept; Keep spares "\n" and the pair "\r\n".
    QTest::newRow("line and paragraph separators")
        << u"one\u2028two\u2029"_qs << keep << u"one\uFFFDtwo\uFFFD"_qs;
    QTest::newRow("line breaks kept") << "one\ntwo\r\nthree" << keep << "one\ntwo\r\nthree";
    QTest::newRow("a lone CR is no line break") << "one\rtwo\r" << keep << u"one\uFFFDtwo\uFFFD"_qs;
    QTest::newRow("controls among kept lines")
        << "one\n\x1b[2Jtwo" << keep << u"one\n\uFFFD[2Jtwo"_qs;
    QTest::newRow("empty") << "" << replace << "";
}

void TestShownText::replacesControlsAndDirectionChanges() {
    QFETCH(QString, text);
    QFETCH(LineBreaks, lineBreaks);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text, lineBreaks), shown);
}

void TestShownText::textWithNothingToReplaceIsNotCopied() {
    // Comparing the addresses of the characters, not the characters, shows that the result shares
    // the buffer of the argument.
    const QString name = QStringLiteral("Croissant").repeated(100);
    QCOMPARE(shownText(name).constData(), name.constData());
}

QTEST_GUILESS_MAIN(TestShownText)
#include "tst_shown_text.moc"
