/*
 * Checks the export file format in both directions: content becomes compact JSON, is encrypted
 * with AES in CBC mode and written as base64, and decoding goes back through the same layers. The
 * openssl tool and Qt's JSON parser give a second reading of the same bytes. Tables of damaged,
 * oversized and hostile input fix the error text of each layer. encoded() and decoded() use the
 * sample cipher unless a test passes another, and the service registry is emptied around each
 * test, so a registered configuration does not reach the next one.
 */
#include "tst_export_file_codec.h"

#include "core/configs/environment_config.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/export_file_content/export_file_recipes.h"
#include "core/features/file_export/utils/export_file_codec.h"
#include "core/foundation/crypto/base64_text.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "export_samples.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTest>

using namespace export_samples;

namespace {
const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// The English texts are passed because encode() words a refusal in the user's language, as the
// test of a too large export shows.
Outcome<QByteArray> encoded(const ExportFileContent& content,
                            const AesCbcCipher& cipher = export_samples::cipher()) {
    return ExportFileCodec::encode(content, cipher, english());
}

JsonResult<ExportFileContent> decoded(const QByteArray& file,
                                      const AesCbcCipher& cipher = export_samples::cipher()) {
    return ExportFileCodec::decode<ExportFileContent>(file, cipher);
}

// Makes "openssl enc" use the same cipher and file form. The tool's cipher name holds the key
// length in bits: a key of 16 bytes gives 16 * 8 = 128, so "-aes-128-cbc". Key and vector are
// passed as hex digits, which -K and -iv expect. With -base64, -A keeps the text on one line, as
// the application's decoder refuses a line break inside it.
QStringList opensslKey(const QByteArray& key, const QByteArray& iv) {
    const QString cipherName = QStringLiteral("-aes-%1-cbc").arg(key.size() * 8);
    return {cipherName,
            QStringLiteral("-K"),
            QString::fromLatin1(key.toHex()),
            QStringLiteral("-iv"),
            QString::fromLatin1(iv.toHex()),
            QStringLiteral("-base64"),
            QStringLiteral("-A")};
}

void registerConfiguration(const QByteArray& text) {
    const auto config = EnvironmentConfig::parse(text, QStringLiteral("test"));
    QVERIFY2(config.ok(), qPrintable(config.error));
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
}
} // namespace

// The row "not loaded" depends on this: no configuration may be left from an earlier row.
void TestExportFileCodec::init() {
    ServiceRegistry::instance().clear();
}

void TestExportFileCodec::cleanup() {
    ServiceRegistry::instance().clear();
}

void TestExportFileCodec::fileIsCompactOrderedJson() {
    ExportFileContent withoutSettings = content();
    // Without settings the file must end in "settings":null, so the key stays in the file.
    withoutSettings.settings.reset();
    const QByteArray file = *encoded(withoutSettings).value;

    // One line of the standard alphabet, padded.
    QVERIFY(!file.contains('\n') && !file.contains('-') && !file.contains('_'));
    // Padding fills the last group of four characters.
    QCOMPARE(file.size() % 4, 0);
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(file)).value;
    // Compared as text, because a QJsonObject does not keep the order in which keys were written.
    // The quote in the name is escaped, while the non-ASCII letters stay plain UTF-8.
    QVERIFY2(plain.startsWith(R"({"recipes":[{"id":21,"name":"Pizza \"Rösti\" 日本","number":3,)"),
             plain.left(80).constData());
    QVERIFY(plain.contains(R"(],"categories":[{"name":"Snacks","id":5,"recipeNumber":0,)"));
    QVERIFY(plain.endsWith(R"(],"settings":null})"));
    // Absent values are written, and nothing stands between the tokens.
    QVERIFY(plain.contains(R"("image":null,"imageData":null})"));
    // Works only while no text in the sample content has a colon or comma followed by a blank.
    QVERIFY(!plain.contains(": ") && !plain.contains(", ") && !plain.contains('\n'));
    QCOMPARE(QJsonDocument::fromJson(plain).object(), withoutSettings.toJson().toJsonObject());
}

// The key length picks the AES variant: 16, 24 or 32 bytes.
void TestExportFileCodec::exportReadsBackWithOpenssl_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("AES-128") << QByteArray("0123456789abcdef");
    QTest::newRow("AES-192") << QByteArray("0123456789abcdef01234567");
    QTest::newRow("AES-256") << QByteArray(key);
}

void TestExportFileCodec::exportReadsBackWithOpenssl() {
    // The fetched key hides the sample key within this function; iv is still the sample vector.
    QFETCH(QByteArray, key);
    const QByteArray file = *encoded(content(), cipher(key)).value;

    QString error;
    const auto plain =
        openssl(QStringList{QStringLiteral("-d")} + opensslKey(key, iv), file, &error);

    QVERIFY2(plain, qPrintable(error));
    QCOMPARE(*plain, content().toJson().toJsonText());
}

// The opposite direction: the tool encrypts, so the application's own encryption cannot hide an
// error in its decryption.
void TestExportFileCodec::fileMadeByOpensslDecodes() {
    const QByteArray json = content().toJson().toJsonText();
    QString error;
    const auto file = openssl(opensslKey(key, iv), json, &error);
    QVERIFY2(file, qPrintable(error));

    const JsonResult<ExportFileContent> read = decoded(*file);

    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(*read, content());
}

// The rows name the layer that stops the file: size, text, base64, cipher, or the decrypted JSON.
// Each expected text is the beginning of the message, not all of it.
void TestExportFileCodec::badFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // empty: the file decodes
    const QByteArray json = content().toJson().toJsonText();
    // A line break is accepted after the base64 text but refused inside it, as a later row shows.
    QTest::newRow("a line break at the end") << fileOf(json) + "\r\n" << QString();
    QTest::newRow("another key") << fileOf(json, cipher("another-key-of-32-bytes-00000001"))
                                 << "The data could not be decrypted: wrong key or damaged data";
    // In CBC mode the vector affects only the first block. The padding at the end stays valid and
    // decryption succeeds, but the first 16 bytes come out wrong. The expected text therefore
    // stops before it says which check of the decrypted data fails.
    QTest::newRow("another initialisation vector")
        << fileOf(json, cipher(key, "0123456789abcdef")) << "The decrypted data is not";
    QTest::newRow("not base64") << QByteArray("this is not base64!")
                                << "The file is not base64 text";
    QTest::newRow("base64 with a line break inside")
        << fileOf(json).insert(64, '\n') << "The file is not base64 text";
    QTest::newRow("URL-safe alphabet") << QByteArray("ab-_") << "The file is not base64 text";
    // The length is given because the literal holds a zero byte.
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe\x00\x41", 4) << "The file is not UTF-8 text";
    // Empty text is valid base64 for no bytes, so it is the cipher that refuses it: padded data
    // has at least one block.
    QTest::newRow("empty") << QByteArray() << "The encrypted data is no whole number of AES blocks";
    // 40 characters of base64 are 30 bytes, which is one AES block and 14 bytes more.
    QTest::newRow("cut short") << fileOf(json).left(40)
                               << "The encrypted data is no whole number of AES blocks";
    // The byte C3 opens a two-byte character, and 28 cannot continue it.
    QTest::newRow("decrypted not UTF-8")
        << fileOf("{\"recipes\":\"\xc3\x28\"}") << "The decrypted data is not UTF-8 text";
    QTest::newRow("decrypted not JSON") << fileOf("recipes") << "The decrypted data is not JSON";
    QTest::newRow("decrypted an array")
        << fileOf("[{}]") << "The decrypted data is not a JSON object";
    // Four more characters are one whole base64 group, so the size is what gets refused.
    QTest::newRow("larger than allowed")
        << QByteArray(ExportFileCodec::largestFile + 4, 'A') << "The file is larger than 256 MB";
}

void TestExportFileCodec::badFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);

    const JsonResult<ExportFileContent> read = decoded(file);

    // Every text starts with the empty string, so for a row without an error it is the next line
    // that decides.
    QVERIFY2(read.error().startsWith(error), qPrintable(read.error()));
    QCOMPARE(read.hasValue(), error.isEmpty());
    // A message may be shown or logged, so it must not carry the key.
    QVERIFY(!read.error().contains(QLatin1String(key)));
}

void TestExportFileCodec::keyFromTheConfiguration_data() {
    QTest::addColumn<QByteArray>("configuration"); // "<none>": nothing registered
    QTest::addColumn<QString>("error");
    QTest::newRow("loaded") << configuration() << QString();
    QTest::newRow("not loaded") << QByteArray("<none>")
                                << "The configuration env/.env.production is not loaded";
    // The word "test" at the end is the name that registerConfiguration() gives to parse().
    QTest::newRow("no key") << QByteArray("ENCRYPTION_IV=kmv-dev-iv-00001\n")
                            << "The configuration key ENCRYPTION_KEY is missing in test";
    // A key with an empty value counts as missing.
    QTest::newRow("empty IV") << QByteArray("ENCRYPTION_KEY=0123456789abcdef\nENCRYPTION_IV=\n")
                              << "The configuration key ENCRYPTION_IV is missing in test";
}

void TestExportFileCodec::keyFromTheConfiguration() {
    QFETCH(QByteArray, configuration);
    QFETCH(QString, error);
    if (configuration != "<none>")
        registerConfiguration(configuration);

    const Outcome<AesCbcCipher> configured = ExportFileCodec::configuredCipher();

    QCOMPARE(configured.error, error);
    // Where a cipher was configured, a round trip shows that it also works.
    if (configured.ok()) {
        const QByteArray file = *encoded(content(), *configured.value).value;
        QCOMPARE(*decoded(file), content());
    }
}

void TestExportFileCodec::shortTextsDecode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<QByteArray>>("data");
    // A typed empty optional, because the value put into a row must have exactly the column's
    // type.
    const std::optional<QByteArray> refused;
    QTest::newRow("empty") << QByteArray() << std::optional(QByteArray());
    QTest::newRow("two of padding") << QByteArray("QQ==") << std::optional(QByteArray("A"));
    QTest::newRow("one of padding") << QByteArray("QUI=") << std::optional(QByteArray("AB"));
    QTest::newRow("no padding") << QByteArray("QUJD") << std::optional(QByteArray("ABC"));
    QTest::newRow("padding after a whole group")
        << QByteArray("QUJDRA==") << std::optional(QByteArray("ABCD"));
    // The sextets 62, 63, 62, 63 are the bits 111110 111111 111110 111111, which regroup into the
    // bytes FB FF BF.
    QTest::newRow("every sextet") << QByteArray("+/+/")
                                  << std::optional(QByteArray("\xfb\xff\xbf"));
    QTest::newRow("length not a multiple of four") << QByteArray("QQ=") << refused;
    QTest::newRow("three of padding") << QByteArray("Q===") << refused;
    QTest::newRow("padding first") << QByteArray("=QQQ") << refused;
    QTest::newRow("padding inside the last group") << QByteArray("QQ=Q") << refused;
    // The length is a multiple of four here, so the refusal comes from the padding itself.
    QTest::newRow("a group of padding only") << QByteArray("QUJD====") << refused;
    QTest::newRow("padding in an earlier group") << QByteArray("QQ==QUJD") << refused;
    QTest::newRow("blank") << QByteArray("QU I") << refused;
    QTest::newRow("line break") << QByteArray("QUJ\n") << refused;
    QTest::newRow("URL-safe character") << QByteArray("QUJ-") << refused;
    QTest::newRow("non-ASCII byte") << QByteArray("\xc3\xa9QQ") << refused;
    QTest::newRow("zero byte") << QByteArray("QU\0D", 4) << refused;
}

void TestExportFileCodec::shortTextsDecode() {
    QFETCH(QByteArray, text);
    QFETCH(std::optional<QByteArray>, data);
    QCOMPARE(base64_text::decode(text), data);
    // An accepted text must come back unchanged, padding included.
    if (data)
        QCOMPARE(base64_text::encode(*data), text);
}

// Several megabytes decode on several threads: the bytes are those of one whole decoding,
// and a bad group anywhere, also deep in a later piece, refuses the text.
void TestExportFileCodec::longTextDecodesInPieces_data() {
    // A negative badAt counts from the end of the text, except -1, which leaves the text whole.
    QTest::addColumn<qsizetype>("badAt");
    QTest::addColumn<char>("badCharacter");
    QTest::newRow("whole text") << qsizetype(-1) << '\0';
    QTest::newRow("bad character in the first piece") << qsizetype(10) << '!';
    QTest::newRow("bad character near the end") << qsizetype(-9) << '*';
    QTest::newRow("blank in the middle") << qsizetype(-2'000'000) << ' ';
    // The text has 4,194,308 characters, so this is index 1,194,307, the last of its group of
    // four. Padding would be allowed there if the group were the last one.
    QTest::newRow("padding in the middle") << qsizetype(-3'000'001) << '=';
}

void TestExportFileCodec::longTextDecodesInPieces() {
    QFETCH(qsizetype, badAt);
    QFETCH(char, badCharacter);
    // Two bytes more than a multiple of three, so the text ends in one padding character.
    QByteArray data(3 * 1024 * 1024 + 2, Qt::Uninitialized);
    // The term index / 251 keeps the bytes from repeating every 256, so a piece put in the wrong
    // place shows.
    for (qsizetype index = 0; index < data.size(); ++index)
        data[index] = char((index * 7919 + index / 251) & 0xFF);
    QByteArray text = base64_text::encode(data);
    QCOMPARE(text, data.toBase64());
    if (badAt == -1) {
        QCOMPARE(base64_text::decode(text), std::optional(data));
        return;
    }
    text[badAt >= 0 ? badAt : text.size() + badAt] = badCharacter;
    QCOMPARE(base64_text::decode(text), std::nullopt);
}

// Megabytes that the openssl tool encrypted come back whole, ours encrypt to the same bytes,
// and a damaged end is refused.
void TestExportFileCodec::longDataMadeByOpensslDecrypts() {
    // Five bytes past a whole number of blocks: the last block holds 5 bytes of data and 11 of
    // padding.
    QByteArray data(3 * 1024 * 1024 + 5, Qt::Uninitialized);
    for (qsizetype index = 0; index < data.size(); ++index)
        data[index] = char((index * 31 + index / 4099) & 0xFF);
    QString error;
    const auto text = openssl(opensslKey(key, iv), data, &error);
    QVERIFY2(text, qPrintable(error));
    const std::optional<QByteArray> encrypted = base64_text::decode(*text);
    QVERIFY(encrypted);

    const Outcome<QByteArray> plain = cipher().decrypt(*encrypted);
    QVERIFY2(plain.ok(), qPrintable(plain.error));
    QCOMPARE(plain.value->size(), data.size());
    QVERIFY(*plain.value == data);
    // The same key, vector and data give the same bytes in CBC mode, so the two results can be
    // compared directly.
    QCOMPARE(*cipher().encrypt(data).value, *encrypted);

    QByteArray damaged = *encrypted;
    // One changed byte garbles its whole block on decryption, and in the last block the padding
    // with it.
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5A);
    QVERIFY(!cipher().decrypt(damaged).ok());
}

// A file of thousands of recipes reads as Qt's parser and the records' QJsonObject reading
// read it, and a break deep inside is named as that parser names it.
void TestExportFileCodec::longFileReadsAsOneParse() {
    ExportFileContent many = content();
    // Doubles the list from 2 recipes until it holds 8,192.
    while (many.recipes.size() < 6'000)
        many.recipes.append(many.recipes);
    QByteArray plain = many.toJsonText();
    // Should the sample content shrink, this fails instead of letting the test go on with a short
    // text.
    QVERIFY(plain.size() > qsizetype(4) * 1024 * 1024);

    const JsonResult<ExportFileContent> read = decoded(fileOf(plain));
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(*read, ExportFileContent::fromJson(QJsonDocument::fromJson(plain).object()).value());

    // Finds a record past four fifths of the text and puts a key without a value right behind its
    // opening brace.
    const qsizetype deepInside = plain.indexOf("{\"id\"", plain.size() * 4 / 5);
    plain.insert(deepInside + 1, "\"broken\":,");
    QJsonParseError error;
    // Qt's parser supplies the expected message and offset, so neither is written down here.
    QJsonDocument::fromJson(plain, &error);
    QVERIFY(error.error != QJsonParseError::NoError);
    QCOMPARE(decoded(fileOf(plain)).error(),
             QStringLiteral("The decrypted data is not JSON: %1 at %2")
                 .arg(error.errorString())
                 .arg(error.offset));
}

void TestExportFileCodec::hostileFilesStopAtTheirFirstBreak_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<JsonPlace>>("place");
    // Past the length up to which Qt's parser is given the text, so it cannot be the source of the
    // error.
    const qsizetype large = ExportFileCodec::largestParsedText + 1024;
    QByteArray zeros = "{\"recipes\":[";
    while (zeros.size() < large)
        zeros += "0,";
    zeros += "0]}";
    QTest::newRow("a list of zeros for the recipes")
        << zeros << R"(export file: "recipes"[0] must be an object)"
        << QList<JsonPlace>{{.key = "recipes"}, {.index = 0}};
    const QByteArray recipe = content().recipes.last().toJsonText();
    QByteArray tooMany = "{\"recipes\":[" + recipe;
    // With the recipe already in the list this makes 1,000 entries, one more than the bound of
    // 999.
    for (int count = 1; count <= record_bounds::mostRecipes; ++count)
        tooMany += ',' + recipe;
    // A break after the first recipe past the bound: the read stops before it.
    QTest::newRow("one recipe more than the oven numbers, then a break")
        << tooMany + R"(,{"id":nul}]})"
        << R"(export file: "recipes" holds more than 999 entries)"
        << QList<JsonPlace>{{.key = "recipes"}};
    QByteArray longName = recipe;
    const QByteArray nameKey = R"("name":")";
    // Puts 20 MB of letters in front of the recipe's own name.
    longName.replace(nameKey, nameKey + QByteArray(qsizetype(20) * 1024 * 1024, 'n'));
    QTest::newRow("a name of 20 MB")
        << R"({"recipes":[)" + longName + "]}"
        << R"(export file: "recipes"[0]: Recipe: "name" is longer than 256 characters)"
        << QList<JsonPlace>{{.key = "recipes"}, {.index = 0}, {.key = "name"}};
    // The blanks are valid JSON and "1." behind them is not, as a digit must follow the point. The
    // message gives no position, and the place stays empty.
    QTest::newRow("more than Qt's parser is given, not as this application writes it")
        << R"({"recipes":[],"x":[)" + QByteArray(large, ' ') + "1.]}"
        << "The decrypted data is not JSON as this application writes it" << QList<JsonPlace>{};
}

// What the editors cannot hold stops the read where it stands, named by the text reader: Qt's
// parser never reads the whole text.
void TestExportFileCodec::hostileFilesStopAtTheirFirstBreak() {
    QFETCH(QByteArray, plain);
    QFETCH(QString, error);
    QFETCH(QList<JsonPlace>, place);
    const QByteArray file = fileOf(plain);

    // Read as ExportFileRecipes, which enforces the bound on entries; ExportFileContent takes the
    // 8,192 recipes of the test above.
    const JsonResult<ExportFileRecipes> read =
        ExportFileCodec::decode<ExportFileRecipes>(file, cipher());

    QCOMPARE(read.error(), error);
    QCOMPARE(read.failure().place, place);
}

// The last block's padding, as the openssl tool encrypted it without padding of its own: one
// to sixteen bytes of their count are taken off, anything else refuses the data.
void TestExportFileCodec::paddingIsChecked_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<std::optional<QByteArray>>("decrypted");
    // Exactly one block, so the sixteen bytes that a row adds to it are the last block.
    const QByteArray text = "sixteen bytes!!!";
    const std::optional<QByteArray> refused;
    QTest::newRow("one byte") << text + QByteArray(15, 'x') + '\x01'
                              << std::optional(text + QByteArray(15, 'x'));
    QTest::newRow("fifteen bytes")
        << text + 'x' + QByteArray(15, '\x0f') << std::optional(text + 'x');
    QTest::newRow("a whole block") << text + QByteArray(16, '\x10') << std::optional(text);
    QTest::newRow("zero") << text + QByteArray(15, 'x') + '\0' << refused;
    // The count is 17, more than one block can hold.
    QTest::newRow("more than a block") << text + QByteArray(16, '\x11') << refused;
    // The last byte claims four bytes of padding but one of them is 3, so all the counted bytes
    // are compared, not just the last.
    QTest::newRow("a byte that differs")
        << text + QByteArray(12, 'x') + "\x04\x03\x04\x04" << refused;
    // One block of padding is valid and gives empty data, unlike input with no block at all.
    QTest::newRow("nothing but padding") << QByteArray(16, '\x10') << std::optional(QByteArray());
}

void TestExportFileCodec::paddingIsChecked() {
    QFETCH(QByteArray, plain);
    QFETCH(std::optional<QByteArray>, decrypted);
    QString error;
    // With -nopad the tool encrypts the bytes as they are, which needs input of whole blocks.
    const auto text = openssl(opensslKey(key, iv) << QStringLiteral("-nopad"), plain, &error);
    QVERIFY2(text, qPrintable(error));
    const Outcome<QByteArray> result = cipher().decrypt(*base64_text::decode(*text));
    QCOMPARE(result.ok(), decrypted.has_value());
    if (decrypted)
        QCOMPARE(*result.value, *decrypted);
    else
        QCOMPARE(result.error, "The data could not be decrypted: wrong key or damaged data");
}

// The sizes lie around the block edges, where padding adds 1 to 16 bytes: 15 bytes become 16 and
// then 24 characters, while 16 become 32 and then 44.
void TestExportFileCodec::fileSizeIsKnownBeforeEncrypting_data() {
    QTest::addColumn<qsizetype>("plainSize");
    for (const qsizetype size : {0, 1, 15, 16, 17, 47, 48, 1000, 65536})
        QTest::addRow("%lld bytes", static_cast<long long>(size)) << size;
}

void TestExportFileCodec::fileSizeIsKnownBeforeEncrypting() {
    QFETCH(qsizetype, plainSize);
    const QByteArray file =
        base64_text::encode(*cipher().encrypt(QByteArray(plainSize, 'x')).value);
    // The size computed from the plain length must match what the cipher and base64 really
    // produce.
    QCOMPARE(ExportFileCodec::fileSizeOf(plainSize), file.size());
}

// A file the import would refuse for its size is not made.
void TestExportFileCodec::exportLargerThanAnImportReadsIsRefused() {
    ExportFileContent huge = content();
    // Base64 turns three bytes into four characters, so this picture alone encodes to about the
    // limit, and the rest of the JSON takes the file past it.
    huge.recipes.first().imageData = QString(ExportFileCodec::largestFile / 4 * 3, QChar('A'));
    // Checks the premise first: the refusal below must be due to the size.
    QVERIFY(ExportFileCodec::fileSizeOf(huge.toJsonText().size()) > ExportFileCodec::largestFile);

    const Outcome<QByteArray> file = encoded(huge);

    QCOMPARE(file.error, english().exportTooLarge("256"));
}
