/*
 * Checks one way of turning JSON text into records against another: field_list::readJsonText,
 * which works on the bytes, and Qt's QJsonDocument followed by readRecord or readRecordList. A
 * data row carries a text, a pointer to a check instantiated for one record type, and the verdict
 * expected of it; the single test function calls the pointer and compares the strings. The check
 * reads the text in two memory layouts, compares those readings with each other and only then with
 * the document reading. As the verdict is a sentence, a failing row says by itself in which way
 * the two readings differ.
 */
#include "fixture_reader.h"

#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/models/store/store.h"
#include "core/data/models/user/user.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <array>
#include <limits>
#include <optional>

namespace {

// The default for most. No list can hold more entries than this, so a check without a bound of its
// own is never refused for its length.
constexpr qsizetype unbounded = std::numeric_limits<qsizetype>::max();

// What Qt's parser and the records' QJsonObject reading make of text; none when the parser
// refuses it.
template <typename Value>
std::optional<JsonResult<Value>> readThroughDocument(const QByteArray& text, qsizetype most) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    // Both shapes go into a QJsonValue so that a list type can meet an object and a record type an
    // array. The refusal of the wrong shape then comes from the reading below, in its own words,
    // and can be compared.
    const QJsonValue root =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // Decided at compile time from the type: a list is read by its element type and held to most,
    // while a single record has no count to bound.
    if constexpr (ordered_json::isList<Value>)
        return readRecordList<typename Value::value_type>(root, most);
    else
        return readRecord<Value>(root);
}

// Compares in three steps: whether there is an answer, whether it is a record or a refusal, then
// the record itself or the words of the refusal. Two readings that both left the text count as the
// same.
template <typename Value>
bool sameReading(const std::optional<JsonResult<Value>>& one,
                 const std::optional<JsonResult<Value>>& other) {
    if (!one || !other)
        return one.has_value() == other.has_value();
    if (one->hasValue() != other->hasValue())
        return false;
    // The first star opens the optional, the second the result. Both are reached only after the
    // checks above have shown that there is something to open on each side.
    return one->hasValue() ? **one == **other : one->error() == other->error();
}

// "taken" when the text reader took text and gave what the document reading gives, "refused"
// when it refused it in the words of the document reading, "left" when it left text to that
// reading, otherwise what went wrong. The text is read once with room after it, in place, and
// once without, copied.
using TextCheck = QString (*)(const QByteArray&);

// The bound is a template argument and not a parameter, so that every type and bound gives a
// function of the one signature TextCheck and can stand in a data row.
template <typename Value, qsizetype most = unbounded>
QString textReading(const QByteArray& text) {
    // This constructor copies the bytes, so the reserve below enlarges a buffer of its own and
    // leaves the row's text as it was. The padding is added to the capacity only; the size stays
    // that of the text.
    QByteArray roomy(text.constData(), text.size());
    roomy.reserve(text.size() + JsonTextValue::padding);
    // Wraps the bytes of text without copying them and so has no spare capacity to offer. It is
    // valid only as long as text lives, which here is the whole function.
    const QByteArray tight = QByteArray::fromRawData(text.constData(), text.size());
    const std::optional<JsonResult<Value>> inPlace = field_list::readJsonText<Value>(roomy, most);
    const std::optional<JsonResult<Value>> copied = field_list::readJsonText<Value>(tight, most);
    // Comes before every other verdict: once both layouts agree, the in-place reading can stand
    // for both in the comparisons that follow.
    if (!sameReading(inPlace, copied))
        return QStringLiteral("read in place and copied differ");
    // The document reading is not asked in this case. A row expecting "left" therefore shows only
    // that the text reader made no decision, not what Qt makes of the text.
    if (!inPlace)
        return QStringLiteral("left");
    const std::optional<JsonResult<Value>> expected = readThroughDocument<Value>(text, most);
    // With no document reading to compare, a record is a failure but a refusal may be right. In
    // [{"id":"1","name":"A"},x the text given for id is refused before the x is reached.
    if (!expected) {
        // The reader stops at the first failure, without looking at the text after it.
        return inPlace->hasValue() ? QStringLiteral("taken, but Qt's parser refuses the text")
                                   : QStringLiteral("refused before the text breaks");
    }
    // One side gives a record and the other a refusal, so there are neither two records nor two
    // messages to compare.
    if (inPlace->hasValue() != expected->hasValue())
        return inPlace->hasValue() ? QStringLiteral("taken, but the document reading refuses it")
                                   : QStringLiteral("refused, but the document reading takes it");
    // Here both sides give the same kind of answer, and only the fields of the record or the words
    // of the refusal can still differ.
    if (!sameReading(inPlace, expected)) {
        return inPlace->hasValue()
                   ? QStringLiteral("taken, but read otherwise than the document reading")
                   : QStringLiteral("refused as %1, the document reading: %2")
                         .arg(inPlace->error(), expected->error());
    }
    return inPlace->hasValue() ? QStringLiteral("taken") : QStringLiteral("refused");
}

// As textReading, with the words of a refusal.
template <typename Value, qsizetype most = unbounded>
QString refusalReading(const QByteArray& text) {
    // A verdict other than exactly "refused" goes back unchanged, including "refused before the
    // text breaks", so rows for such texts expect no words after it.
    QString verdict = textReading<Value, most>(text);
    if (verdict != u"refused")
        return verdict;
    // The text is read once more just to get the message. Opening the answer is sound because
    // "refused" is given only when the reader answered with an error, and both layouts have
    // already agreed on it. A result looks like "refused: the list holds more than 2 entries".
    return verdict + QStringLiteral(": ") + field_list::readJsonText<Value>(text, most)->error();
}

// A QJsonObject keeps its keys sorted, so this text has the keys in alphabetical order and not in
// the order of the record's fields, with line breaks and spaces between them.
QByteArray indented(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Joins the copies with commas inside brackets: listOf("a", 3) gives [a,a,a], and a count of 0
// gives []. The element is inserted as it stands, so broken JSON stays broken.
QByteArray listOf(const QByteArray& element, int count) {
    QByteArrayList elements;
    for (int index = 0; index < count; ++index)
        elements.append(element);
    return '[' + elements.join(',') + ']';
}

// A category holding a category, depth levels down: two JSON levels each.
QByteArray nestedCategory(int depth) {
    // Starts with the innermost category and wraps it from the inside out. A depth of 2 gives
    // three objects and two lists, five levels in all; a depth of 0 gives the bare category.
    QByteArray text = R"({"id":1,"name":"c","color":"c","categoryLevel":1})";
    for (int level = 0; level < depth; ++level)
        text = R"({"id":1,"name":"c","color":"c","categoryLevel":1,"recipeSubCategories":[)" +
               text + "]}";
    return text;
}

// Left open on purpose: the closing brace is missing so that a row can append more keys before it.
// Each use has to add the brace itself unless the text is meant to be broken.
const QByteArray storeJson = R"({"id":1,"name":"A")";
// Values Qt's parser takes and simdjson does not.
const std::array<const char*, 5> qtOnlyValues{".5", "1.", R"("\x")", R"("\ud800")", "\"a\x01z\""};

// Takes an array or an object. For any other value toObject() gives an empty object, so the text
// would be {} without a warning.
QByteArray compact(const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact);
}

// A small recipe with a text of length characters under key.
QByteArray recipeWithText(const QString& key, qsizetype length) {
    // The insert replaces a key that is already there. With "name" the short "n" gives way to the
    // long text, while "imageData" comes in as a further key; either way the required keys are
    // present.
    QJsonObject recipe{{"id", 1}, {"number", 2}, {"color", "c"}, {"name", "n"}};
    recipe.insert(key, QString(length, QChar('t')));
    return compact(recipe);
}
// Ends right after the colon of id, so a row appends a number and a brace. The number thus lands
// in an integer field of the record, whereas rows built on storeJson put theirs under an unknown
// key.
const QByteArray historyJson = R"({"version":"v","timestampUTC":"t","recipeCount":1,
                                "categoryCount":2,"id":)";

} // namespace

// Lets the function pointer type serve as a column of test data. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TextCheck)

// The text reader either gives exactly what Qt's parser and the QJsonObject reading give, a
// record or the same refusal, or leaves the text to them; these cases catch a text it takes
// or refuses otherwise.
class TestRecordTextReading : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the function of the same name without _data. The columns must be
    // declared before the first row, and each row has to stream its values in the order and types
    // of the columns.
    void takesWhatTheDocumentReadingGivesOrLeavesIt_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TextCheck>("check");
        QTest::addColumn<QString>("expected");
        addAnswers();
        addTextsAndNumbers();
        addTextsOnlyQtTakes();
        addTextsNoReaderTakes();
        addTextsThatDoNotFit();
        addTextsPastTheirBounds();
    }

    void takesWhatTheDocumentReadingGivesOrLeavesIt() {
        QFETCH(QByteArray, text);
        QFETCH(TextCheck, check);
        QFETCH(QString, expected);
        // The check runs here and not while the rows are built, so a failure is reported under the
        // name of its row.
        QCOMPARE(check(text), expected);
    }

private:
    static void addAnswers() {
        const QJsonObject recipe = fixtureObject("recipe.json", "recipe");
        const JsonResult<Recipe> read = Recipe::fromJson(recipe);
        // The record's own writer gives the keys in its order. If the fixture could not be read
        // the text is empty, which Qt's parser refuses, so the row cannot come out as "taken" and
        // fails instead of passing unnoticed.
        const QByteArray fieldOrder = read ? read->toJsonText() : QByteArray();
        const QJsonObject organisation = fixtureObject("organisation.json");
        const auto taken = QStringLiteral("taken");
        QTest::newRow("recipe in field order") << fieldOrder << &textReading<Recipe> << taken;
        QTest::newRow("recipe with sorted keys, indented")
            << indented(recipe) << &textReading<Recipe> << taken;
        QTest::newRow("recipe list")
            << listOf(fieldOrder, 3) << &textReading<QList<Recipe>> << taken;
        QTest::newRow("empty list") << QByteArray(" [ ]\n") << &textReading<QList<Recipe>> << taken;
        QTest::newRow("menu hierarchy") << indented(fixtureObject("menu.json", "hierarchy"))
                                        << &textReading<menu::RecipeHierarchy> << taken;
        QTest::newRow("history hierarchy") << indented(fixtureObject("history_hierarchy.json"))
                                           << &textReading<history::RecipeHierarchy> << taken;
        QTest::newRow("oven with settings and a date")
            << indented(fixtureObject("oven.json", "oven")) << &textReading<Oven> << taken;
        QTest::newRow("statistics rows with dates")
            << listOf(indented(organisation["dashboardExport"].toObject()), 2)
            << &textReading<QList<DashboardExport>> << taken;
        QTest::newRow("user with a role")
            << indented(organisation["user"].toObject()) << &textReading<User> << taken;
        // The fraction in 12.7 has to become the same integer in both readings. The null and the
        // keys left out test two ways for a text to be absent.
        QTest::newRow("store with its texts left out or null")
            << QByteArray(R"({"id":12.7,"name":"n","country":null})")
            << &textReading<Store> << taken;
        QTest::newRow("recipe with nulls for its optionals")
            << QByteArray(R"({"id":1,"name":"n","number":2,"color":"Blue","transparency":null,
                "recipeSteps":null,"deviceUuid":null,"image":null,"recipeCategory":null})")
            << &textReading<Recipe> << taken;
        // Unknown values are skipped but still have to be well formed. The value 1e-310 lies below
        // the smallest normal double, about 2.2e-308, yet is not zero, so it must not be treated
        // as underflow.
        QTest::newRow("unknown keys of every kind")
            << QByteArray(R"({"legacy":{"a":[1,2.5,-3e2,true,false,null,"x\u00e9"],"b":{}},
                "id":1,"name":"n","number":2,"color":"c","extra":[[],[{}]],"tiny":1e-310})")
            << &textReading<Recipe> << taken;
        // A hundred wraps make 101 objects and 100 lists, 201 levels. The row with 200 wraps, 401
        // levels, expects "left", so the reader's limit lies between the two.
        QTest::newRow("categories nested below the reader's depth")
            << nestedCategory(100) << &textReading<history::RecipeCategory> << taken;
    }

    static void addTextsAndNumbers() {
        const auto taken = QStringLiteral("taken");
        QTest::newRow("escapes in texts and keys")
            << QByteArray("{\"i\\u0064\":1,\"name\":\"Bun \\u00e9\\ud83d\\ude00\\n\\t\\\\\\/\\\"\","
                          "\"number\":2,\"color\":\"Gr\\u00fcn\"}")
            << &textReading<Recipe> << taken;
        QTest::newRow("a key given twice, the last wins")
            << storeJson + R"(,"id":2})" << &textReading<Store> << taken;
        // The second key reads userRole once unescaped. Its null has to win over the role already
        // read from the first, so the later value must clear the earlier one.
        QTest::newRow("a key given twice, once escaped, the second null")
            << QByteArray(
                   R"({"id":1,"userName":"u","userRoleId":1,"userRole":{"id":1,"name":"r"},)") +
                   R"("user\u0052ole":null})"
            << &textReading<User> << taken;
        QTest::newRow("raw UTF-8 and a NUL escape")
            << QByteArray("{\"id\":1,\"name\":\"Br\xc3\xb6tchen \xf0\x9f\x8d\x9e\\u0000\"}")
            << &textReading<Store> << taken;
        // Edges of both number types: 9007199254740993 is 2^53 + 1, which a double cannot hold;
        // the two 19-digit numbers are the ends of qint64; 9.2233720368547748e18 is the largest
        // double below 2^63. 0e-400 is written as zero and so is no underflow.
        for (const char* number :
             {"2.9", "-2.9", "-0.4", "1e3", "1.0", "-0", "0e-400", "4.9e-324", "9007199254740993",
              "9223372036854775807", "-9223372036854775808", "9.2233720368547748e18"}) {
            QTest::addRow("integer %s", number)
                << historyJson + number + "}" << &textReading<RecipeHistory> << taken;
        }
        // The first two do not fit a qint64, which matters only when a field wants one. Under id
        // the same numbers are refused in addTextsThatDoNotFit.
        for (const char* number : {"9223372036854775808", "1e30", "-1.5e-300"}) {
            QTest::addRow("%s under an unknown key", number)
                << storeJson + ",\"x\":" + number + "}" << &textReading<Store> << taken;
        }
    }

    // Qt's parser is lenient where simdjson is strict; the document reading decides these.
    static void addTextsOnlyQtTakes() {
        const auto left = QStringLiteral("left");
        for (const char* value : qtOnlyValues) {
            QTest::addRow("%s under an unknown key", value)
                << storeJson + ",\"x\":" + value + "}" << &textReading<Store> << left;
        }
        // Thirty digits without an exponent fit no 64-bit integer. 1e30 is of like size but
        // written with an exponent, and is taken under an unknown key.
        QTest::newRow("an integer too long for simdjson")
            << storeJson + R"(,"x":123456789012345678901234567890})" << &textReading<Store> << left;
        // The mark stands before the JSON here. The same character inside a name is ordinary text
        // and is taken, as the last rows of addTextsPastTheirBounds show.
        QTest::newRow("byte order mark")
            << "\xef\xbb\xbf" + storeJson + "}" << &textReading<Store> << left;
        QTest::newRow("categories nested past the reader's depth")
            << nestedCategory(200) << &textReading<history::RecipeCategory> << left;
    }

    // Broken texts and texts that do not fit the record: left to the document reading, which
    // names what is wrong.
    static void addTextsNoReaderTakes() {
        const auto left = QStringLiteral("left");
        for (const char* value : {"[1 2]", "tru", "nul", R"({"a":1,})", "[1,]", "01", "-"}) {
            QTest::addRow("%s under an unknown key", value)
                << storeJson + ",\"x\":" + value + "}" << &textReading<Store> << left;
        }
        // Qt's parser refuses a number that comes out as zero without being written as zero.
        const QByteArray underflowing = "0." + QByteArray(340, '0') + "1";
        // The long number is 1e-341, below the smallest double above zero, about 4.9e-324; 1e400
        // lies above the largest, about 1.8e308. Each is tried in an integer field and under an
        // unknown key, since skipping a value must not hide its range. The row names are cut to 12
        // characters because the long number has 343.
        for (const QByteArray& number : {QByteArray("1e-400"), underflowing, QByteArray("1e400")}) {
            QTest::addRow("integer %.12s", number.constData())
                << historyJson + number + "}" << &textReading<RecipeHistory> << left;
            QTest::addRow("%.12s under an unknown key", number.constData())
                << storeJson + ",\"x\":" + number + "}" << &textReading<Store> << left;
        }
        // The list before the extra characters is complete, so a reader that stopped at its
        // closing bracket would wrongly give a record list for a broken text.
        for (const char* after : {"x", "]", "[]", ","}) {
            QTest::addRow("%s after the list", after)
                << "[" + storeJson + "}] " + after << &textReading<QList<Store>> << left;
        }
        // A bare null, number or text is left here, while an object given for a list is refused by
        // the reader itself in addTextsThatDoNotFit.
        for (const char* text : {"", "  ", "null", "5", R"("text")", "["}) {
            QTest::addRow("not a record list: '%s'", text)
                << QByteArray(text) << &textReading<QList<Store>> << left;
        }
        // Left, unlike a text that is no date, which the reader refuses itself.
        QTest::newRow("an object for a date")
            << QByteArray(R"({"name":"o","serialNumber":"s","ip":"i","installationDate":{}})")
            << &textReading<Oven> << left;
        // The brackets balance, so depth is the only thing wrong with this text.
        QTest::newRow("unknown arrays nested past Qt's depth")
            << storeJson + ",\"x\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}"
            << &textReading<Store> << left;
    }

    // Texts that are JSON but do not fit the record: refused as the document reading refuses
    // them, without handing the text to it.
    static void addTextsThatDoNotFit() {
        const auto refused = QStringLiteral("refused");
        // The first is 2^63, one more than a qint64 holds; -9.3e18 lies below its lower end, about
        // -9.22e18. All three fit a double, so the refusal comes from the integer field and not
        // from parsing.
        for (const char* number : {"9223372036854775808", "-9.3e18", "1e30"}) {
            QTest::addRow("integer %s", number)
                << historyJson + number + "}" << &textReading<RecipeHistory> << refused;
        }
        QTest::newRow("an object for a list")
            << storeJson + "}" << &textReading<QList<Store>> << refused;
        QTest::newRow("a number in a list")
            << QByteArray("[1]") << &textReading<QList<Store>> << refused;
        QTest::newRow("a text for an integer")
            << QByteArray(R"({"id":"1","name":"A"})") << &textReading<Store> << refused;
        QTest::newRow("a required key missing")
            << QByteArray(R"({"id":1})") << &textReading<Store> << refused;
        QTest::newRow("a required key null")
            << QByteArray(R"({"id":1,"name":null})") << &textReading<Store> << refused;
        QTest::newRow("an array for a nested record")
            << QByteArray(R"({"id":1,"userName":"u","userRoleId":1,"userRole":[]})")
            << &textReading<User> << refused;
        QTest::newRow("a date that is no date")
            << QByteArray(R"({"lastErrorTransferDate":"yesterday"})")
            << &textReading<DashboardExport> << refused;
        const auto beforeTheBreak = QStringLiteral("refused before the text breaks");
        // The opening brace alone shows that this is no list, so the refusal comes before the
        // missing end is noticed. The lone "[" of addTextsNoReaderTakes fits a list so far and is
        // left.
        QTest::newRow("an object begun for a list")
            << QByteArray("{") << &textReading<QList<Store>> << beforeTheBreak;
        QTest::newRow("a record that does not fit, then a break")
            << QByteArray(R"([{"id":"1","name":"A"},x)")
            << &textReading<QList<Store>> << beforeTheBreak;
    }

    // Texts are held to the bounds of their fields, lists to the most their reader takes.
    static void addTextsPastTheirBounds() {
        const auto taken = QStringLiteral("taken");
        // These rows expect the exact words, which hold the bounds as digits. A change to a value
        // in record_bounds needs the same change in the messages below.
        const TextCheck recipe = &refusalReading<Recipe>;
        // The bound itself is still allowed: 256 characters are taken and 257 refused.
        QTest::newRow("a recipe name at its bound")
            << recipeWithText("name", record_bounds::longestName) << recipe << taken;
        QTest::newRow("a recipe name past its bound")
            << recipeWithText("name", record_bounds::longestName + 1) << recipe
            << QStringLiteral(R"(refused: Recipe: "name" is longer than 256 characters)");
        QTest::newRow("a picture past its bound")
            << recipeWithText("imageData", record_bounds::longestPicture + 1) << recipe
            << QStringLiteral(R"(refused: Recipe: "imageData" is longer than 1048576 characters)");
        // The bound belongs to the field and not to the key: a store's name may reach 65536
        // characters, while a recipe's name ends at 256.
        QTest::newRow("a text with no bound of its own past the bound of texts")
            << compact(
                   QJsonObject{{"id", 1}, {"name", QString(record_bounds::longestText + 1, 's')}})
            << &refusalReading<
                   Store> << QStringLiteral(R"(refused: Store: "name" is longer than 65536 characters)");
        const QJsonObject role{{"id", 1}, {"name", QString(record_bounds::longestText + 1, 's')}};
        const TextCheck users = &refusalReading<QList<User>>;
        // Each level puts its own place before the message: the index in the list from zero, the
        // record type, the key, then the nested record type. This fixes their order from the
        // outside in.
        QTest::newRow("a text past its bound in a list in a record in a list")
            << compact(QJsonArray{QJsonObject{
                   {"id", 1}, {"userName", "u"}, {"userRoleId", 1}, {"userRole", role}}})
            << users
            << QStringLiteral(R"(refused: [0]: User: "userRole": Role: "name" is longer )"
                              "than 65536 characters");
        // The same three stores run against a bound of 3 and one of 2, so only the bound decides
        // between the two verdicts.
        const QByteArray stores = listOf(storeJson + "}", 3);
        const TextCheck atMostThree = &refusalReading<QList<Store>, 3>;
        const TextCheck atMostTwo = &refusalReading<QList<Store>, 2>;
        QTest::newRow("a list at the most it takes") << stores << atMostThree << taken;
        QTest::newRow("a list past the most it takes")
            << stores << atMostTwo << QStringLiteral("refused: the list holds more than 2 entries");
        // Dropping the last character opens the list again and ",x" breaks it. The third store is
        // already one too many, so the refusal comes before the x.
        QTest::newRow("a list past the most it takes, broken after it")
            << stores.chopped(1) + ",x" << atMostTwo
            << QStringLiteral("refused before the text breaks");
        const TextCheck store = &refusalReading<Store>;
        QTest::newRow("a byte order mark escaped at the start of a text")
            << QByteArray(R"({"id":1,"name":"\ufeffA"})") << store << taken;
        QTest::newRow("a byte order mark escaped within a text")
            << QByteArray(R"({"id":1,"name":"A\ufeff"})") << store << taken;
        // Here the name begins with the raw three bytes of the mark and not with an escape. A
        // conversion that drops a leading mark would lose the first character of the name, and the
        // two readings would differ.
        QTest::newRow("a byte order mark at the start of a text")
            << compact(QJsonObject{{"id", 1}, {"name", QString(QChar(0xFEFF)) + "A"}}) << store
            << taken;
    }
};

// Runs the cases without a GUI. The include after it is needed because the class with Q_OBJECT is
// declared in a .cpp file, so its generated code has to be compiled here.
QTEST_GUILESS_MAIN(TestRecordTextReading)
#include "tst_record_text_reading.moc"
